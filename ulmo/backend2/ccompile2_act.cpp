/*
 * Decides whether needle n can join the carriage pass being collected in acts with the action of
 * its current step. Tests of the needle's own state come first, then those against the other
 * needles, the cam codes and the earlier systems. A result of 1 accepts the needle and 0 leaves it
 * out; a negative result reports a cable error or a system conflict. Rejection can still change
 * state: a step may advance, or done may be set.
 */
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::ACT_EMPTY;
using ulmo::IsKnitAction;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;
using ulmo::StatusRowCol;

int CCompile2::IsRightActGeneral(const uint8_t* codes, uint8_t* step, int n, int& done,
                                 std::vector<tagACT>& acts, int count, int16_t row,
                                 int16_t wd0, const uint8_t* opt, int16_t optWidth,
                                 const uint8_t* mask) {
    if (codes == nullptr || step == nullptr || n < 0 || n >= m_nWidth) return 0;
    const uint8_t code = codes[n];
    const uint8_t s = step[n];
    const uint8_t a = s >= 1 && s <= 3 ? m_bActStep[code][s] : 0;
    if (a == 0) {
        // An idle step is passed over here, so s = 3 becomes 4 and then stays there. The call
        // still returns 0, so the new step's action waits for a later call.
        if (m_bShoe && s < 4) {
            ++step[n];
            m_stepFacts.Moved(n, s);
        }
        return 0;
    }
    if (!m_bTranFirst && m_bKnitPass && ulmo::IsFakeTranAction(a)) return 0;
    if (mask != nullptr && mask[n] == 0) return 0;
    if (m_bTranFirst && a != 16 && a != 17) return 0;
    if (IsSuogu(code) && !CheckSuogu(codes, n)) {
        SendStatus(ZT_ST_CABLE_ERROR, StatusRowCol(SrcRow(opt, optWidth, row), n + 1));
        return -2;
    }

    // With the row option set, a knit at step 1 gives way to the code's transfer: the step
    // advances without knitting.
    const bool cancelled = m_nRowKnitOpt != 0 && IsKnitAction(a) &&
                           HasTransfer(code, m_bActStep[code]) && s == 1;
    if (cancelled || a == ACT_EMPTY) {
        if (static_cast<size_t>(n) < m_pLoopCount.size()) RecordSkippedLoop(m_pLoopCount[n], a);
        ++step[n];
        m_stepFacts.Moved(n, s);
        return 0;
    }

    if (!m_bKnitPass && m_nTranMode != 0) {
        m_bTranAllowed = (m_nDrop4Tran & kDropAltTran) ? 1 : IsRightTran(codes, step, wd0, n);
    }
    if (!acts.empty()) {
        if (!IsSameAct(static_cast<int16_t>(n), a, acts, count, codes, wd0)) return 0;
        // A matching knit skips all later checks and leaves m_bTranAfterRock unchanged.
        if (IsKnitAction(a)) return 1;
    }
    if (IsTranAction(a) && s > GetMinStep(codes, step, mask, 1)) return 0;
    if (IsTranAction(a) && s == 3) {
        // A transfer waits while a racking is still pending at the same step.
        for (int k = 0; k < wd0 && k < m_nWidth; ++k) {
            if (step[k] == 3 && IsRockLetter(m_bActStep[codes[k]][3])) return 0;
        }
    }
    if (IsRockLetter(a) && !IsRightRock2(codes, step, n, s, acts, count, wd0, mask)) return 0;

    if (m_Cam.GetCodeInfoSize() > 0 && IsRockLetter(a)) {
        tagCODEINFO info{n, code, 0};
        GetCorrespondCode(info, codes, wd0);
        tagCODEINFO last{};
        m_Cam.GetCodeInfo(last, m_Cam.GetCodeInfoSize() - 1);
        // No cam code left for another racking: the machine row is full.
        if (last.bCam == RowMaxCode(codes, wd0) && info.bCam == 0 &&
            !IsSameRock(n, a, acts, count, codes, wd0)) {
            done = 1;
            return 0;
        }
    }

    // The flag makes this stop happen once: the next call gets past it, and an accepted
    // non-transfer clears the flag again.
    if (!m_bTranAfterRock && IsTranAction(a)) {
        const uint8_t prev = s > 1 ? m_bActStep[code][s - 1] : 0;
        if (IsTranAction(prev) || IsRockLetter(prev)) {
            m_bTranAfterRock = 1;
            done = 1;
            return 0;
        }
    }

    if (m_nCurSys > 1) {
        const int8_t rock = RowRock(opt, optWidth, row);
        const uint8_t src = GetSrcAct(a, codes);
        for (int k = 1; k < m_nCurSys && k <= 4; ++k) {
            const int8_t sysRock = RowRock(opt, optWidth, m_nSysOptRow[k - 1]);
            if (IsConflict(src, rock, GetDesAct(k - 1), sysRock, n)) return -1;
        }
    }

    // A fake transfer is accepted without an entry, so acts can still be empty for the next
    // needle.
    if (!ulmo::IsFakeTranAction(a) && acts.empty()) {
        if ((IsTranAction(a) || IsRockLetter(a)) && m_nTranMode != 0 && m_bTranAllowed == 0) {
            return 0;
        }
        acts.push_back(tagACT{static_cast<int16_t>(n), a});
    }
    if (!IsTranAction(a)) m_bTranAfterRock = 0;
    return 1;
}

int8_t CCompile2::RowRock(const uint8_t* opt, int optWidth, int row) const {
    const int needles = OptByte(opt, optWidth, row, ZT_OPT::kRockNum);
    // Direction becomes the sign: 2 needles give -2 when kRockDrt is 1, otherwise 2.
    return static_cast<int8_t>(OptByte(opt, optWidth, row, ZT_OPT::kRockDrt) == 1 ? -needles : needles);
}
