/*
 * Settles what the inline knit-on test in the header leaves open: whether needle n can join the
 * pass now. The needle's own action is tested first, then the pass-wide transfer and racking
 * state, then agreement with the actions already in the pass. The order matters, because
 * m_bNextTran, m_bRockPending and m_bTranAllowed are updated on the way and read by later tests. A
 * result of 0 normally leaves the needle waiting at its step.
 */
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/model/act_step.h"

using ulmo::ACT_EMPTY;
using ulmo::IsKnitAction;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;

int CCompile1::IsRightActGeneral(const uint8_t* codes, uint8_t* step, int n, int& special,
                                 std::vector<tagACT>& acts, int count, int16_t wd0) {
    if (codes == nullptr || step == nullptr || n < 0 || n >= m_nWidth) return 0;
    const uint8_t code = codes[n];
    // Steps outside 1-3 hold no action.
    if (step[n] < 1 || step[n] > 3) return 0;
    const uint8_t a = m_bActStep[code][step[n]];
    if (a == 0) return 0;

    if (m_bTranFirst && a != 16 && a != 17) return 0;
    // The needle number is shifted past the small results: needle 0 gives 65536, which cannot be
    // taken for 0 or 1.
    if (IsSuogu(code) && !CheckSuogu(codes, n)) return (n + 1) << 16;

    const bool cancelled = m_nRowKnitOpt != 0 && IsKnitAction(a) &&
                           HasTransfer(code, m_bActStep[code]) && step[n] == 1;
    // Nothing is knitted here, yet the step moves on, so the next call for this needle sees its
    // following action.
    if (cancelled || a == ACT_EMPTY) {
        if (static_cast<size_t>(n) < m_pLoopCount.size()) RecordSkippedLoop(m_pLoopCount[n], a);
        ++step[n];
        m_stepFacts.Moved(n, static_cast<uint8_t>(step[n] - 1));
        return 0;
    }

    // Only the lowest pending transfer step goes into a pure transfer pass.
    if (m_bNextTran) m_bNextTran = static_cast<uint8_t>(IsNextFanzhen(codes, step));
    if (m_bNextTran && IsTranAction(a) && step[n] > GetMinStep(codes, step, nullptr, 0)) return 0;

    if (m_bRockPending) m_bRockPending = IsRockFinished(codes, step) ? 0 : 1;
    if (m_bRockPending && !IsRockLetter(a)) return 0;

    if (!m_bKnitPass) m_bTranAllowed = IsRightTran(codes, step, wd0, n);
    if (!acts.empty() && !IsSameAct(static_cast<int16_t>(n), a, acts, count, codes, wd0)) return 0;

    if (IsRockLetter(a)) {
        if (!IsRightRock(codes, step, n, step[n], acts, count, wd0)) return 0;
        if (!m_bRockPending) {
            // Set before the -1 is returned: from now on needles without a racking action are held
            // back above until IsRockFinished clears it.
            m_bRockPending = 1;
            // The bed racks from here on: what the pass holds so far goes first.
            if (!acts.empty() || m_nCurSys != 1) return -1;
        }
        if (m_Cam.GetCodeInfoSize() > 0) {
            tagCODEINFO info{n, code, 0};
            GetCorrespondCode(info, codes, wd0);
            tagCODEINFO last{};
            m_Cam.GetCodeInfo(last, m_Cam.GetCodeInfoSize() - 1);
            // No cam code left for another racking: the pass is full.
            if (info.bCam == 0 && last.bCam >= RowMaxCode(codes, wd0) &&
                !IsSameRock(n, a, acts, count, codes, wd0)) {
                special = 1;
                return 1;
            }
        }
    }

    if (!m_bNextTran) {
        m_bNextTran = static_cast<uint8_t>(IsNextFanzhen(codes, step));
        // A needle at step 2 whose step 1 was a racking or a transfer asks for a new pass through
        // special.
        if (m_bNextTran && step[n] > 1) {
            const uint8_t prev = m_bActStep[code][step[n] - 1];
            if (IsRockLetter(prev) || IsTranAction(prev)) special = 1;
        }
    }
    if (!m_bNextTran && IsTranAction(a) && !m_bTranFirst) return 0;

    // Only the action that opens the pass is stored here.
    if (acts.empty()) {
        if ((IsTranAction(a) || IsRockLetter(a)) && m_nTranMode != 0 && m_bTranAllowed == 0) {
            return 0;
        }
        acts.push_back(tagACT{static_cast<int16_t>(n), a});
    }
    return 1;
}
