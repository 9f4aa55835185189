// V-neck rows: the neck opening splits the row into two sides, each with its own
// carrier (and partner). The ordinary form knits each side in a carriage pass of its
// own; a wide opening may be knitted in one pass (ccompile1_ztv.cpp).
#include <algorithm>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_area_walk.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/vneck_sides.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/zt_opt.h"

using ulmo::ReadVNeckSides;

namespace {

// Sub-mode that knits a wide opening's two sides in one pass.
constexpr uint8_t kOnePass = 2;

bool IsWideRow(const CCompile1& e, const uint8_t* opt, int optWidth, const uint8_t* line,
               int16_t row, int16_t width0) {
    const auto width = static_cast<int16_t>(std::clamp<int>(width0, 0, e.m_nWidth));
    return e.OptByte(opt, optWidth, row, ZT_OPT::kStyle) == kOnePass &&
           e.m_nVLen <= CCompile::GetHllwLen(line, width);
}

int VCllrWalk(CCompile1& e, CAreaWalk::Side side, uint8_t* opt, int optWidth,
              uint8_t** planeRows, uint8_t* stepRow, int16_t row, int16_t width0) {
    CAreaWalk walk(e, side, row);
    const uint8_t* codes = planeRows[0];
    const uint8_t* line = planeRows[1];
    std::vector<tagSUOGU> sides;
    if (!ReadVNeckSides(e, opt, optWidth, line, row, width0, sides)) return 0;

    const int width = walk.Width(width0);
    std::vector<tagSUOGU> areas;
    if (width > 0) CGauze::ReadYintaGauze(line, areas, 0, width - 1);
    if (areas.empty()) return walk.Finish(opt, optWidth);

    // With the carriers at the left the right side comes first; the side flag names
    // the side still to be met (1 left, 0 right) and so its partner byte.
    const bool down = e.m_Gauze.GetYarnDrt(areas.front().bValue) == 0;
    const int stride = down ? -1 : 1;
    const int last = down ? 0 : width - 1;
    uint8_t leftSide = down ? 0 : 1;

    uint8_t carrier = 0;  // current area: carrier (0 none), partner, first needle met
    uint8_t partner = 0;
    int16_t start = 0;
    uint8_t nextCam = 4;
    bool seeking = true;
    int i = down ? width - 1 : 0;
    for (;;) {
        const uint8_t v = line[i];
        if (seeking && v != 0) {
            uint8_t* block = walk.Block();
            block[0] = v;
            block[1] = e.OptByte(opt, optWidth, row,
                                 leftSide ? ZT_OPT::kGauze1 : ZT_OPT::kWideGauze1);
            if (e.m_Gauze.CheckGauzePos(v, e.m_bDirection) == 2) {
                if (!walk.EmptyTraverse()) return 0;
                continue;
            }
            partner = block[1];
            leftSide ^= 1;
            seeking = false;
            if (carrier == 0) {
                carrier = v;
                start = static_cast<int16_t>(i);
            }
        }
        if (v == 0 && i != last) {  // the opening, or empty needles before a side
            i += stride;
            continue;
        }

        if (v != 0 && v == carrier) {
            const uint8_t action = ulmo::CurrentAction(codes, stepRow, i);
            e.ProcessYintaAct(planeRows, walk.Work(), stepRow, i, nextCam, row);
            walk.Knitted(codes, stepRow, i, action);
        }
        const bool differs = v != carrier;
        if (differs || i == last) {
            if (!walk.WorkEmpty()) {
                walk.MarkCarrier(carrier, 1, e.m_nWidth);
                walk.MarkCarrier(partner, 1, e.m_nWidth);
                const auto end = static_cast<int16_t>(start + 1);
                walk.MoveCarrier(carrier, end);
                // A partner byte that repeats the carrier names no second carrier;
                // turning it twice would leave it on the wrong side.
                if (partner != carrier) walk.MoveCarrier(partner, end);
                if (!walk.ClosePass()) return 0;
            }
            carrier = v;
            start = static_cast<int16_t>(i);
            walk.ClearWork();
            if (i != last || (v != 0 && differs)) {
                seeking = true;
                continue;
            }
        }
        if (i == last) break;
        i += stride;
    }
    return walk.Finish(opt, optWidth);
}

}  // namespace

int CCompile1::ProcessVCllrDat(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t*, uint8_t* stepRow, int16_t row, int16_t width0,
                               int16_t) {
    const bool wide = IsWideRow(*this, opt, optWidth, planeRows[1], row, width0);
    const int result =
        wide ? ProcessZTVCllrDat2(opt, optWidth, rows, planeRows, stepRow, row, width0)
             : ProcessVCllrDat2(opt, optWidth, rows, planeRows, stepRow, row, width0);
    return result != 0 ? 1 : 0;
}

int CCompile1::ProcessVCllrCon(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t*, uint8_t* stepRow, int16_t row, int16_t width0,
                               int16_t) {
    const bool wide = IsWideRow(*this, opt, optWidth, planeRows[1], row, width0);
    const int result =
        wide ? ProcessZTVCllrCon2(opt, optWidth, rows, planeRows, stepRow, row, width0)
             : ProcessVCllrCon2(opt, optWidth, rows, planeRows, stepRow, row, width0);
    return result != 0 ? 1 : 0;
}

int CCompile1::ProcessVCllrDat2(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                                uint8_t* stepRow, int16_t row, int16_t width0) {
    return VCllrWalk(*this, CAreaWalk::kDat, opt, optWidth, planeRows, stepRow, row, width0);
}

int CCompile1::ProcessVCllrCon2(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                                uint8_t* stepRow, int16_t row, int16_t width0) {
    return VCllrWalk(*this, CAreaWalk::kCon, opt, optWidth, planeRows, stepRow, row, width0);
}
