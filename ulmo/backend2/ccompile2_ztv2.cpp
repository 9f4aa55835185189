#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"

int CCompile2::ProcessZTVCllrDat2(uint8_t* opt, int optWidth, int, uint8_t**, uint8_t*, int16_t row, int16_t) {
    CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, SrcRow(opt, optWidth, row));
    return 0;
}

int CCompile2::ProcessZTVCllrCon2(uint8_t* opt, int optWidth, int, uint8_t**, uint8_t*, int16_t row, int16_t) {
    CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, SrcRow(opt, optWidth, row));
    return 0;
}
