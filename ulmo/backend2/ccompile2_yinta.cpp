// Intarsia rows: option byte 55 picks the mode of the row.
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace {

constexpr uint8_t kMode4 = 1;  // option byte 55 of a type-81 row
constexpr uint8_t kMode2 = 2;

// The checks keep other sub-modes out of a compile; a row handed over without them
// would be called again and again without a step moving, so it stops here.
int UnknownMode(const uint8_t* opt, int optWidth, int16_t row) {
    CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, CCompile::SrcRow(opt, optWidth, row));
    return 0;
}

}  // namespace

int CCompile2::ProcessYintaDat(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t*,
                               uint8_t* step, int16_t row, int16_t wd0, int16_t wdNext1) {
    switch (OptByte(opt, optWidth, row, ZT_OPT::kStyle)) {
        case kMode2: return ProcessYintaDat2(opt, optWidth, rows, cur, step, row, wd0) != 0;
        case kMode4: return ProcessYintaDat4(opt, optWidth, rows, cur, step, row, wd0, wdNext1) != 0;
        default: return UnknownMode(opt, optWidth, row);
    }
}

int CCompile2::ProcessYintaCon(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t*,
                               uint8_t* step, int16_t row, int16_t wd0, int16_t wdNext1) {
    switch (OptByte(opt, optWidth, row, ZT_OPT::kStyle)) {
        case kMode2: return ProcessYintaCon2(opt, optWidth, rows, cur, step, row, wd0) != 0;
        case kMode4: return ProcessYintaCon4(opt, optWidth, rows, cur, step, row, wd0, wdNext1) != 0;
        default: return UnknownMode(opt, optWidth, row);
    }
}
