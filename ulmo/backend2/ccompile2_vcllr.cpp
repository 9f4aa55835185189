// V-neck rows: the width of the opening, the V length and option bytes 55 and 57 pick
// the mode of the row.
#include <algorithm>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace {

using Side = CCompile2::Side;

int Dispatch(CCompile2& e, Side side, uint8_t* opt, int optWidth, int rows, uint8_t** cur,
             uint8_t* step, int16_t row, int16_t wd0) {
    const bool con = side == Side::Con;
    const auto extent = static_cast<int16_t>(std::clamp<int>(wd0, 0, e.m_nWidth));
    const bool wide = CCompile::GetHllwLen(cur[1], extent) >= e.m_nVLen;
    const uint8_t face = e.OptByte(opt, optWidth, row, ZT_OPT::kTflwFace);
    if ((face == ZT_OPT::kFaceVNeckLeft || face == ZT_OPT::kFaceVNeckRight) && wide) {
        // Mode 3 reports the rows it refuses; its other failures stop the compile without
        // a status of their own (the row is in CQUOR::m_stError).
        return (con ? e.ProcessZTVCllrCon3(opt, optWidth, rows, cur, step, row, wd0)
                    : e.ProcessZTVCllrDat3(opt, optWidth, rows, cur, step, row, wd0)) >= 0;
    }
    if (e.OptByte(opt, optWidth, row, ZT_OPT::kStyle) == ZtKnit::kVNeckSidesInOneRow && wide) {
        return (con ? e.ProcessZTVCllrCon2(opt, optWidth, rows, cur, step, row, wd0)
                    : e.ProcessZTVCllrDat2(opt, optWidth, rows, cur, step, row, wd0)) != 0;
    }
    // A locked carrier cannot wait beside an opening narrower than the V length. The
    // control walk only follows a needle walk that passed.
    if (!con && !wide && e.m_nYarnLock != 0) {
        CCPL::SendStatus(ZT_ST_LOCK_NECK_COLLIDE, CCompile::SrcRow(opt, optWidth, row));
        return 0;
    }
    return (con ? e.ProcessZTVCllrCon1(opt, optWidth, rows, cur, step, row, wd0)
                : e.ProcessZTVCllrDat1(opt, optWidth, rows, cur, step, row, wd0)) != 0;
}

}  // namespace

int CCompile2::ProcessVCllrDat(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t*,
                               uint8_t* step, int16_t row, int16_t wd0, int16_t) {
    return Dispatch(*this, Side::Dat, opt, optWidth, rows, cur, step, row, wd0);
}

int CCompile2::ProcessVCllrCon(uint8_t* opt, int optWidth, int rows, uint8_t** cur, uint8_t*,
                               uint8_t* step, int16_t row, int16_t wd0, int16_t) {
    return Dispatch(*this, Side::Con, opt, optWidth, rows, cur, step, row, wd0);
}
