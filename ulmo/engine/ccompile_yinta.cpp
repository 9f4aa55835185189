/*
 * Turns the action of one needle into the value of its cell in the output row and updates the loop
 * state of that needle. Both methods look up the action by code and step, pick a cam value, and
 * then call UpdateLoops. ProcessYintaAct keeps new cam assignments in m_Cam, while ProcessZTVAct
 * keeps them in the list the caller passes. The caller's nextCam has to carry on from needle to
 * needle, so that a new assignment does not reuse a number.
 */
#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/ccompile_row_content.h"
#include "ulmo/model/act_step.h"

using ulmo::ACT_EMPTY;
using ulmo::IsOneOf;

namespace {

// Loop counts (flags) of the needle by its action; origins only where `origins` is
// set. 0 leaves both records; actions 8, 9 and 10 flag the loops they leave.
void UpdateLoops(tagKNITINFO& cnt, tagKNITINFO& org, uint8_t a, bool origins, uint16_t needle,
                 uint16_t row) {
    if (a == 0) return;
    bool front = false;
    bool back = false;
    if (a == 1) {
        cnt.bFront = 1;
        cnt.bBack = 0;
        front = true;
    } else if (a == 2) {
        cnt.bFront = 0;
        cnt.bBack = 1;
        back = true;
    } else if (IsOneOf(a, {3, 6, 7, 42, 44})) {
        cnt.bFront = 1;
        cnt.bBack = 1;
        front = back = true;
    } else {
        cnt.bFront = 0;
        cnt.bBack = 0;
        front = a == 8 || a == 10;
        back = a == 9 || a == 10;
    }
    if (front) {
        // Origin flags are raised here and not lowered: action 1 followed by action 2 leaves both
        // set, while the counts show the back loop alone.
        org.bFront = 1;
        if (origins) {
            org.wFrontNeedle = needle;
            org.wFrontRow = row;
        }
    }
    if (back) {
        org.bBack = 1;
        if (origins) {
            org.wBackNeedle = needle;
            org.wBackRow = row;
        }
    }
}

}  // namespace

void CCompile::ProcessYintaAct(const uint8_t* const* rows, uint8_t* out, const uint8_t* steps,
                               int needle, uint8_t& nextCam, int srcRow) {
    if (rows == nullptr || rows[0] == nullptr || out == nullptr || steps == nullptr ||
        needle < 0 || needle >= m_nWidth) {
        return;
    }
    const uint8_t step = steps[needle];
    const uint8_t code = rows[0][needle];
    const uint8_t a = step >= 1 && step <= 3 ? m_bActStep[code][step] : 0;

    if (a != ACT_EMPTY && !IsKnitWithTran(code, step, m_bActStep, m_nRowKnitOpt)) {
        if (code == 16 || code == 186) {
            out[needle] = 0xFF;
        } else if (a > 3) {
            tagCODEINFO info{needle, a, 0};
            GetCorrespondCode(info, rows[0], m_nWidth);
            // A bCam of 0 after the lookup means that no cam fits yet. With nextCam at 4, the new
            // action gets 4 and the cell ends as 0x44. nextCam has to start above 3, because
            // actions 1 to 3 go into the cell as they are.
            if (info.bCam == 0) {
                info.bCam = nextCam++;
                m_Cam.AddCodeInfo(info);
            }
            out[needle] = info.bCam;
        } else if (a != 0) {
            out[needle] = a;
        }
        out[needle] = ulmo::BothNibbles(out[needle]);
    }

    if (needle < static_cast<int>(m_pLoopCount.size()) &&
        needle < static_cast<int>(m_pLoopOrigin.size())) {
        // Outside the block above, so the loops follow the action even where the cell was left
        // alone. Both positions are stored 1-based: needle 5 of source row 9 becomes 6 and 10.
        UpdateLoops(m_pLoopCount[needle], m_pLoopOrigin[needle], a, true,
                    static_cast<uint16_t>(needle + 1), static_cast<uint16_t>(srcRow + 1));
    }
}

void CCompile::ProcessZTVAct(std::vector<tagZTVACT>& acts, const uint8_t* const* rows,
                             uint8_t* out, const uint8_t* steps, int needle, uint8_t& nextCam) {
    if (rows == nullptr || rows[0] == nullptr || rows[1] == nullptr || out == nullptr ||
        steps == nullptr || needle < 0 || needle >= m_nWidth) {
        return;
    }
    const uint8_t step = steps[needle];
    const uint8_t code = rows[0][needle];
    const uint8_t a = step >= 1 && step <= 3 ? m_bActStep[code][step] : 0;

    if (a != ACT_EMPTY && a != 0 && !IsKnitWithTran(code, step, m_bActStep, m_nRowKnitOpt)) {
        // Knitting without link shares the cam of plain knitting on the same bed.
        const uint8_t key = a >= 8 && a <= 10 ? static_cast<uint8_t>(a - 7) : a;
        if (key == 15 || key == 26) {
            out[needle] = 15;
        } else {
            // 0xFF stands for "not found": every cam value is a nibble.
            tagZTVACT act{key, rows[1][needle], 0xFF};
            GetVCorrespondCode(acts, act);
            // Action 9 has become key 2 here. If its value in rows[1] is 5 and nextCam is 3, the
            // entry {2, 5, 3} is added and the cell becomes 0x33; a later action 2 with value 5
            // can then share that cam.
            if (act.bCam == 0xFF) {
                act.bCam = nextCam++;
                acts.push_back(act);
            }
            out[needle] = ulmo::BothNibbles(act.bCam);
        }
    }

    if (needle < static_cast<int>(m_pLoopCount.size()) &&
        needle < static_cast<int>(m_pLoopOrigin.size())) {
        // Takes a and not key: actions 8 to 10 leave both loop counts at 0, where keys 1 to 3
        // would set them. The zeros go unused because origins is false.
        UpdateLoops(m_pLoopCount[needle], m_pLoopOrigin[needle], a, false, 0, 0);
    }
}
