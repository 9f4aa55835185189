/*
 * Returns the given row when its knit type is 76 or 77, and -1 for other types.
 */
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

int CCompile2::UncompiledRow(const uint8_t* const*, const uint8_t* opt, int,
                             int optWidth, int row) const {
    const auto type = [&](int r) { return OptByte(opt, optWidth, r, ZT_OPT::kKnitType); };
    const uint8_t t = type(row);

    if (t == 76 || t == 77) return row;
    return -1;
}
