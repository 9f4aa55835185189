#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/suogu.h"

// The carrier runs of an intarsia row, as both back ends knit them: every run of one
// carrier in the carrier line (plane 1) is a machine row of its own, taken against the
// carriers' travel so that each run ends beside the run whose carrier still waits
// there, and a tuck on that neighbour's edge needle joins the two areas.

namespace ulmo {

// The join tuck goes to the bed where the edge needle's loop is made at its current
// step (action): a back tuck (5) for back knitting and for knitting on both beds while
// the carriage moves right (direction 0), a front tuck (4) otherwise.
inline uint8_t JoinTuckAction(uint8_t action, uint8_t direction) {
    if (action == 2 || action == 9 || action == 22) return 5;
    if ((action == 3 || action == 10 || action == 13) && direction == 0) return 5;
    return 4;
}

// One sweep over needles 0..extent-1 of the row (0-based) whose carrier runs, all on
// one side, are `runs`. Pass is the back end's bookkeeping of the walk (Block, Work,
// WorkEmpty, ClearWork, Knitted, AddAction); turn() takes the carriage to the other
// side before a carrier standing there, closeRun(carrier, first) ends the run whose
// machine row is in the work row, first being its first needle in walk order. Both
// return 0 when a pass could not be closed, and so does the sweep.
template <class Pass, class Turn, class CloseRun>
int KnitIntarsiaRuns(CCompile& e, Pass& pass, Turn turn, CloseRun closeRun,
                     const uint8_t* const* cur, uint8_t* step, int16_t row, int extent,
                     const std::vector<tagSUOGU>& runs) {
    if (runs.empty() || extent <= 0) return 1;
    const uint8_t* codes = cur[0];
    const uint8_t* line = cur[1];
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
                if (!turn()) return 0;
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
            const uint8_t action = CurrentAction(codes, step, i);
            e.ProcessYintaAct(cur, pass.Work(), step, i, cam, row);
            pass.Knitted(codes, step, i, action);
        }
        const bool differs = c != carrier;
        if (differs || i == last) {
            if (!pass.WorkEmpty()) {
                if (differs && c != 0 && codes[i] != 0) {
                    const auto code = static_cast<uint8_t>(cam & 0x0F);
                    pass.Work()[i] = static_cast<uint8_t>(code * 0x11);
                    pass.AddAction(JoinTuckAction(CurrentAction(codes, step, i), e.m_bDirection),
                                   code);
                    ++cam;
                }
                if (!closeRun(carrier, first)) return 0;
                e.m_Cam.ClearCodeInfo();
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

}  // namespace ulmo
