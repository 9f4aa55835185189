// Intarsia rows of mode 2: every run of one carrier in the carrier line (plane 1) is a
// machine row of its own on the next cam system of the pass. The runs are taken against
// the carriers' travel, so each run ends beside the run whose carrier still waits there,
// and the run tucks on that neighbour's edge needle to join the two areas.
#include <algorithm>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/row_pass.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/yinta_join.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"

namespace {

using Side = CCompile2::Side;

// The checks keep carrier-line values outside 1-16 out of a compile; such a run has no
// carrier to move, so a row handed over without the checks stops here.
bool NamesCarriers(const std::vector<tagSUOGU>& runs) {
    return std::all_of(runs.begin(), runs.end(),
                       [](const tagSUOGU& r) { return ulmo::IsValidGauze(r.bValue); });
}

// The run of the carrier has knitted into the work row; `first` is its first needle in
// walk order, the far end of its travel. 0 when the pass could not be closed.
int CloseRun(CCompile2& e, CRowPass& pass, uint8_t carrier, int first) {
    pass.MarkCarrier(carrier, 1, e.m_nWidth);
    pass.StoreRow();
    e.m_Gauze.ChangeGauzePos(carrier, static_cast<int16_t>(first + 1));
    e.m_Gauze.ShiftGauzeDrt(carrier);
    pass.NameLine(true);
    ++e.m_nCurSys;
    if (!pass.TurnIfFull()) return 0;
    ++e.m_nDatCount;
    e.m_Cam.ClearCodeInfo();
    return 1;
}

int YintaWalk2(CCompile2& e, Side side, uint8_t* opt, int optWidth, uint8_t** cur,
               uint8_t* step, int16_t row, int16_t wd0) {
    CRowPass pass(e, side, opt, optWidth, row);
    // An intarsia row starts on a fresh pass.
    if (e.m_nCurSys > 1 && !pass.Turn()) return 0;

    const int extent = std::clamp<int>(wd0, 0, e.m_nWidth);
    const uint8_t* codes = cur[0];
    const uint8_t* line = cur[1];
    std::vector<tagSUOGU> runs;
    if (extent > 0) CGauze::ReadYintaGauze(line, runs, 0, extent - 1);
    if (!NamesCarriers(runs)) {
        CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, pass.SrcRow());
        return 0;
    }
    // The carriers stand on one side; a side byte other than 0 and 1 would send the
    // carriage to and fro for ever.
    const bool oneSide = e.m_Gauze.IsGauzeSameDrt(runs) &&
                         (runs.empty() || e.m_Gauze.GetYarnDrt(runs.front().bValue) <= 1);
    if (!oneSide) {
        CCPL::SendStatus(ZT_ST_YINTA_DRT_DIFFER, pass.SrcRow());
        return 0;
    }
    if (runs.empty()) return 1;

    // With the carriers at the left the rightmost run comes first.
    const bool down = e.m_Gauze.GetYarnDrt(runs.front().bValue) == 0;
    const int stride = down ? -1 : 1;
    const int last = down ? 0 : extent - 1;

    uint8_t cam = 4;
    uint8_t carrier = 0;  // the run being knitted (0 none) and its first needle
    int first = 0;
    bool seeking = true;  // looking for the carrier of the next run
    int i = down ? extent - 1 : 0;
    for (;;) {
        const uint8_t c = line[i];
        if (seeking && c != 0) {
            cam = 4;
            pass.Block()[0] = c;
            if (e.m_Gauze.CheckGauzePos(c, e.m_bDirection) == 2) {
                if (!pass.TurnWrongSide()) return 0;
                continue;
            }
            seeking = false;
            if (carrier == 0) {
                carrier = c;
                first = i;
            }
        }
        if (seeking) {
            if (i == last) break;
            i += stride;
            continue;
        }

        if (c == carrier) {
            const uint8_t action = ulmo::CurrentAction(codes, step, i);
            e.ProcessYintaAct(cur, pass.Work(), step, i, cam, row);
            pass.Knitted(codes, step, i, action);
        }
        const bool differs = c != carrier;
        if (differs || i == last) {
            if (!pass.WorkEmpty()) {
                if (differs && c != 0 && codes[i] != 0) {
                    const uint8_t code = static_cast<uint8_t>(cam & 0x0F);
                    pass.Work()[i] = static_cast<uint8_t>(code * 0x11);
                    const uint8_t action = ulmo::CurrentAction(codes, step, i);
                    pass.AddAction(ulmo::JoinTuckAction(action, e.m_bDirection), code);
                    ++cam;
                }
                if (!CloseRun(e, pass, carrier, first)) return 0;
            }
            carrier = c;
            first = i;
            pass.ClearWork();
            if (differs) {
                seeking = true;
                continue;
            }
        }
        if (i == last) break;
        i += stride;
    }
    return 1;
}

}  // namespace

int CCompile2::ProcessYintaDat2(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                int16_t row, int16_t wd0) {
    return YintaWalk2(*this, Side::Dat, opt, optWidth, cur, step, row, wd0);
}

int CCompile2::ProcessYintaCon2(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                int16_t row, int16_t wd0) {
    return YintaWalk2(*this, Side::Con, opt, optWidth, cur, step, row, wd0);
}
