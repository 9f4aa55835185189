// Intarsia rows: every carrier area of the carrier line (plane 1) is knitted in a
// carriage pass of its own, the areas taken against the carriers' direction of travel,
// with an empty traverse wherever the carriage stands on the other side from the next
// area's carrier.
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_area_walk.h"
#include "ulmo/engine/yinta_join.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace {

// Only this sub-mode has passes in this back end.
constexpr uint8_t kAreaPasses = 2;

int YintaWalk(CCompile1& e, CAreaWalk::Side side, uint8_t* opt, int optWidth,
              uint8_t** planeRows, uint8_t* stepRow, int16_t row, int16_t width0) {
    CAreaWalk walk(e, side, row);
    const int width = walk.Width(width0);
    const uint8_t* codes = planeRows[0];
    const uint8_t* line = planeRows[1];

    std::vector<tagSUOGU> areas;
    if (width > 0) CGauze::ReadYintaGauze(line, areas, 0, width - 1);
    if (!e.m_Gauze.IsGauzeSameDrt(areas)) {
        CCPL::SendStatus(ZT_ST_YINTA_DRT_DIFFER, CCompile1::SrcRow(opt, optWidth, row));
        return 0;
    }
    if (areas.empty()) return walk.Finish(opt, optWidth);

    // With the carriers at the left the rightmost area comes first.
    const bool down = e.m_Gauze.GetYarnDrt(areas.front().bValue) == 0;
    const int stride = down ? -1 : 1;
    const int last = down ? 0 : width - 1;

    uint8_t carrier = 0;  // current area: its carrier (0 none) and first needle met
    int16_t start = 0;
    uint8_t nextCam = 4;
    bool seeking = true;
    int i = down ? width - 1 : 0;
    for (;;) {
        const uint8_t v = line[i];
        if (seeking && v != 0) {
            nextCam = 4;
            walk.Block()[0] = v;
            if (e.m_Gauze.CheckGauzePos(v, e.m_bDirection) == 2) {
                if (!walk.EmptyTraverse()) return 0;
                continue;
            }
            seeking = false;
            if (carrier == 0) {
                carrier = v;
                start = static_cast<int16_t>(i);
            }
        }
        if (seeking) {  // an empty needle before the next area
            if (i == last) break;
            i += stride;
            continue;
        }

        if (v == carrier) {
            const uint8_t action = CAreaWalk::CurrentAction(codes, stepRow, i);
            e.ProcessYintaAct(planeRows, walk.Work(), stepRow, i, nextCam, row);
            walk.Knitted(codes, stepRow, i, action);
        }
        const bool differs = v != carrier;
        if (differs || i == last) {
            if (!walk.WorkEmpty()) {
                if (differs && carrier != 0 && v != 0 && codes[i] != 0) {
                    const uint8_t action = CAreaWalk::CurrentAction(codes, stepRow, i);
                    walk.Work()[i] = static_cast<uint8_t>((nextCam & 0x0F) * 0x11);
                    walk.AddAction(ulmo::JoinTuckAction(action, e.m_bDirection),
                                   static_cast<uint8_t>(nextCam & 0x0F));
                    ++nextCam;
                }
                walk.MarkCarrier(carrier, 1, width);
                walk.MoveCarrier(carrier, static_cast<int16_t>(start + 1));
                if (!walk.ClosePass()) return 0;
                e.m_Cam.ClearCodeInfo();
            }
            carrier = v;
            start = static_cast<int16_t>(i);
            walk.ClearWork();
            if (differs) {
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

int CCompile1::ProcessYintaDat(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t*, uint8_t* stepRow, int16_t row, int16_t width0,
                               int16_t) {
    if (OptByte(opt, optWidth, row, ZT_OPT::kStyle) != kAreaPasses) {
        return CAreaWalk::KnitTypeError(opt, optWidth, row);
    }
    return ProcessYintaDat2(opt, optWidth, rows, planeRows, stepRow, row, width0) ? 1 : 0;
}

int CCompile1::ProcessYintaCon(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t*, uint8_t* stepRow, int16_t row, int16_t width0,
                               int16_t) {
    if (OptByte(opt, optWidth, row, ZT_OPT::kStyle) != kAreaPasses) {
        return CAreaWalk::KnitTypeError(opt, optWidth, row);
    }
    return ProcessYintaCon2(opt, optWidth, rows, planeRows, stepRow, row, width0) ? 1 : 0;
}

int CCompile1::ProcessYintaDat2(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                                uint8_t* stepRow, int16_t row, int16_t width0) {
    return YintaWalk(*this, CAreaWalk::kDat, opt, optWidth, planeRows, stepRow, row, width0);
}

int CCompile1::ProcessYintaCon2(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                                uint8_t* stepRow, int16_t row, int16_t width0) {
    return YintaWalk(*this, CAreaWalk::kCon, opt, optWidth, planeRows, stepRow, row, width0);
}
