// Intarsia mode 4: the carriers of the row one by one, in the order they first appear
// from the left, each knitting all of its needles in one machine row of the pass. A
// carrier whose knitting stops short of the edge it travels to tucks near that edge,
// and each further such carrier of the call one needle further in, so that the tucks
// of several carriers do not pile up on one needle.
#include <algorithm>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/row_pass.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/status_codes.h"

namespace {

using Side = CCompile2::Side;

// Edge tucks made so far in this call, at the right and at the left edge.
struct EdgeTucks {
    int right = 0;
    int left = 0;
};

// The needle at which a carrier travelling in `direction` tucks after its machine row
// `work`; -1 when it does not. The zone is the setting + 1 needles at the edge the
// carrier travels to: the row's last needles rightwards, the needles from the first
// stitch (start) leftwards, there clipped to the bed. A carrier that uses the zone
// needs no tuck and leaves the count as it is.
int TuckNeedle(const uint8_t* work, int bed, int extent, int start, uint8_t direction,
               EdgeTucks& tucks) {
    const int safe = CCPL::m_nTflwTuckSafe;
    const int zone = safe + 1;
    if (safe == 0 || extent <= zone) return -1;
    const int first = direction == 0 ? extent - zone : start;
    const int width = direction == 0 ? zone : std::min(zone, bed - start);
    if (width <= 0) return -1;
    if (std::any_of(work + first, work + first + width, [](uint8_t b) { return b != 0; })) {
        return -1;
    }
    if (direction == 0) return extent - 1 - tucks.right++ % width;
    return start + tucks.left++ % width;
}

int Mode4Walk(CCompile2& e, Side side, uint8_t* opt, int optWidth, uint8_t** cur,
              uint8_t* step, int16_t row, int16_t wd0) {
    CRowPass pass(e, side, opt, optWidth, row);
    const int bed = std::max<int>(e.m_nWidth, 0);
    const int extent = std::clamp<int>(wd0, 0, bed);
    const uint8_t* codes = cur[0];
    const uint8_t* line = cur[1];

    std::vector<uint8_t> carriers;
    CCompile::GetColorVct(line, extent, carriers);
    // A number outside 1-16 names no carrier that could stand on a side or feed a
    // needle; the checks keep such rows out, and one handed over without them stops.
    if (std::any_of(carriers.begin(), carriers.end(), [](uint8_t c) { return c > 16; })) {
        CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, pass.SrcRow());
        return 0;
    }
    const int start = e.GetStartPos(codes, bed, 0);
    EdgeTucks tucks;
    uint8_t cam = CCompile::kFirstYintaCam;

    for (const uint8_t c : carriers) {
        if (e.IsNeedTurn(pass.Rule()) && !pass.Turn()) return 0;
        if (e.m_Gauze.GetYarnDrt(c) != e.m_bDirection && !pass.TurnWrongSide()) return 0;

        pass.ClearWork();
        for (int j = 0; j < bed; ++j) {
            if (line[j] != c) continue;
            const uint8_t action = ulmo::CurrentAction(codes, step, j);
            const bool knits = ulmo::IsKnitAction(action);
            // Transfers, racking and the like wait for a later call.
            if (!knits && action != 0 && action != ulmo::ACT_EMPTY) continue;
            e.ProcessYintaAct(cur, pass.Work(), step, j, cam, row);
            if (knits) {
                pass.Knitted(codes, step, j, action);
            } else {
                CCompile::StepOn(codes, step, j);
            }
        }

        if (!pass.WorkEmpty()) {
            const int tuck = TuckNeedle(pass.Work(), bed, extent, start, e.m_Gauze.GetYarnDrt(c), tucks);
            if (tuck >= 0) {
                // The tuck shares the cam of a tuck the machine row already has.
                tagCODEINFO info{tuck, ulmo::ACT_FRONT_TUCK, 0};
                e.GetCorrespondCode(info, codes, bed);
                if (info.bCam == 0) {
                    info.bCam = cam++;
                    e.m_Cam.AddCodeInfo(info);
                }
                const auto nibble = static_cast<uint8_t>(info.bCam & 0x0F);
                pass.Work()[tuck] = static_cast<uint8_t>(nibble * 0x11);
                pass.AddAction(ulmo::ACT_FRONT_TUCK, nibble);
            }
            // Only the carrier's side changes: this mode leaves its needle as it was.
            e.m_Gauze.ShiftGauzeDrt(c);
            pass.Block()[0] = c;
            pass.MarkCarrier(c, 1, bed);
            pass.StoreRow();
            pass.NameLine(true);
            ++e.m_nDatCount;
            ++e.m_nCurSys;
        }
        cam = CCompile::kFirstYintaCam;
        e.m_Cam.ClearCodeInfo();
    }
    return e.IsNeedTurn(pass.Rule()) ? pass.Turn() : 1;
}

}  // namespace

int CCompile2::ProcessYintaDat4(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                int16_t row, int16_t wd0, int16_t) {
    return Mode4Walk(*this, Side::Dat, opt, optWidth, cur, step, row, wd0);
}

int CCompile2::ProcessYintaCon4(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                int16_t row, int16_t wd0, int16_t) {
    return Mode4Walk(*this, Side::Con, opt, optWidth, cur, step, row, wd0);
}
