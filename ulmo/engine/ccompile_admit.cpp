/*
 * Reduces what needles and cam systems do to small summary values and compares those.
 * IsSameActByRef holds one action against a list of earlier ones, while GetSrcAct and GetDesAct
 * turn knitting into a mask of the beds it uses and hand other actions on unchanged. IsConflict
 * weighs two such summaries with their rackings, so knitting should be summarised before it gets
 * there. HasKnit and AnyKnitAt share one scan for the beds that knit at the needles' present
 * steps.
 */
#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/ccompile_row_content.h"
#include "ulmo/model/act_step.h"

using ulmo::CurrentAction;
using ulmo::IsKnitAction;
using ulmo::IsNonKnitCode;
using ulmo::IsOneOf;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;

// Pass admission: may a needle's action join the pass of its cam system, and does it
// clash with what an earlier cam system of the same pass does?

namespace {

bool IsFrontKnit(uint8_t a) { return IsOneOf(a, {1, 4, 8, 15, 21, 54}); }
bool IsBackKnit(uint8_t a) { return IsOneOf(a, {2, 5, 9, 22, 26, 55}); }
bool IsBothBedAct(uint8_t a) {
    return IsOneOf(a, {3, 6, 7, 10, 13, 14, 23, 28, 29, 42, 44}) || (a >= 56 && a <= 60);
}
// Knitting actions with the drops that press the other bed.
bool IsWideKnit(uint8_t a) { return IsKnitAction(a) || a == 14 || a == 28 || a == 29; }

// Bed mask of one action: 1 front, 2 back, 4 both, 0 none.
uint8_t BedBit(uint8_t a) {
    if (IsFrontKnit(a)) return 1;
    if (IsBackKnit(a)) return 2;
    if (IsBothBedAct(a)) return 4;
    return 0;
}

// A summary value of 1-7 is a bed mask, not an action.
bool IsBedMask(uint8_t v) { return v >= 1 && v <= 7; }
// Front and back knitting by separate actions adds up to 3 and does not count here; 4 to 7 contain
// an action that uses both beds at once.
bool IsBothBedMask(uint8_t v) { return IsBedMask(v) && (v & 4) != 0; }
bool IsAnyTran(uint8_t v) { return IsTranAction(v) || ulmo::IsFakeTranAction(v); }

}  // namespace

int CCompile::IsSameActByRef(int16_t needle, uint8_t action, const std::vector<tagACT>& acts,
                             int x, const uint8_t* row, int16_t len) const {
    if (acts.empty()) return 0;
    // A fake transfer follows the pass; the action before it says what the pass is.
    uint8_t ref = acts.back().bAct;
    // Walks back to the latest real action. When the list holds nothing but fake transfers, ref
    // stays one and gets its own test below.
    for (auto it = acts.rbegin(); it != acts.rend() && ulmo::IsFakeTranAction(ref); ++it) {
        if (!ulmo::IsFakeTranAction(it->bAct)) ref = it->bAct;
    }
    if (IsKnitAction(ref)) return IsKnitAction(action) ? 1 : 0;
    if (ulmo::IsFakeTranAction(ref)) return IsKnitAction(action) ? 0 : 1;
    // Reached only when the reference is not knitting, so a fake transfer joins without a look at
    // direction or racking.
    if (ulmo::IsFakeTranAction(action)) return 1;
    if (IsTranAction(ref)) {
        if (!m_bRDF) {
            if (!IsTranAction(action)) return 0;
        } else {
            // With m_bRDF set, 16 and 18 form one group and 17 and 19 the other: after a 16 an 18
            // may join, a 17 may not.
            const bool refBack = ref == 16 || ref == 18;
            const bool refFront = ref == 17 || ref == 19;
            const bool back = action == 16 || action == 18;
            const bool front = action == 17 || action == 19;
            if (!((refBack && back) || (refFront && front))) return 0;
        }
        return m_nTranMode == 0 || m_bTranAllowed ? 1 : 0;
    }
    if (IsRockLetter(ref)) return IsSameRock(needle, action, acts, x, row, len);
    return 1;
}

// Knitting on one bed gives its own bed plus the beds of the step-1 actions of the row's codes:
// action 1 in a row where another code starts with action 2 gives 1 | 2 = 3. Without a row only
// the action's own bed remains.
uint8_t CCompile::GetSrcAct(uint8_t action, const uint8_t* row) const {
    if (!IsWideKnit(action)) return action;
    if (IsBothBedAct(action)) return 4;
    uint8_t mask = 0;
    if (row != nullptr) {
        // The beds only add up: each code of the row once.
        m_rowCodes.ForEach(row, m_nWidth, [&](uint8_t code) {
            if (m_nRowKnitOpt && !IsNonKnitCode(code) && HasTransfer(code, m_bActStep[code])) return;
            mask |= BedBit(m_bActStep[code][1]);
        });
    }
    return mask | BedBit(action);
}

// The last action decides the form of the answer: after knitting it is the beds of the system's
// whole list, otherwise that action itself. An empty or out-of-range system gives 0.
uint8_t CCompile::GetDesAct(int sys) const {
    if (sys < 0 || sys >= 4 || m_vActInfo[sys].empty()) return 0;
    const std::vector<tagACTINFO>& acts = m_vActInfo[sys];
    if (!IsWideKnit(acts.back().bAct)) return acts.back().bAct;
    uint8_t mask = 0;
    for (const tagACTINFO& info : acts) mask |= BedBit(info.bAct);
    return mask;
}

int CCompile::IsConflict(uint8_t a, int8_t rockA, uint8_t b, int8_t rockB, int needle) {
    const bool moveA = IsAnyTran(a) || IsRockLetter(a);
    const bool moveB = IsAnyTran(b) || IsRockLetter(b);
    if (m_nKnitAgainstTran & 1) {
        if ((IsBedMask(a) && moveB) || (IsBedMask(b) && moveA)) return 1;
    }
    if ((IsBothBedMask(a) && IsTranAction(b)) || (IsBothBedMask(b) && IsTranAction(a))) {
        // Bit 1 tolerates this clash but leaves a mark in m_nDrop4Tran, which ClearPassState takes
        // out again. The rackings are not compared in that case.
        if (m_nKnitAgainstTran & 2) {
            m_nDrop4Tran |= kDropRockConflict;
            return 0;
        }
        return 1;
    }
    // Two real transfers are settled here by racking alone, so the tests below meet at most one.
    if (IsTranAction(a) && IsTranAction(b)) return rockA != rockB ? 1 : 0;
    const bool rackedA = IsRockLetter(a) || rockA != 0;
    const bool rackedB = IsRockLetter(b) || rockB != 0;
    if (rackedB && IsAnyTran(a)) return 1;
    if (rackedA && IsAnyTran(b)) return 1;
    if (IsRockLetter(a) && IsRockLetter(b)) return IsSameRock2(needle, a, b) ? 0 : 1;
    // Must stand before the mask tests: equal nonzero rackings go together even when both beds are
    // in use.
    if (rockA != 0 && rockB != 0 && rockA == rockB) return 0;
    // Masks from 3 up involve both beds. With a = 3, rockA = 0 and b = 1, rockB = 2 the answer is
    // 1; with a = 1 it is 0.
    if (rackedB && IsBedMask(a) && a >= 3) return 1;
    if (rackedA && IsBedMask(b) && b >= 3) return 1;
    return 0;
}

namespace {

// HasKnit's scan; kFirst stops at the first needle that knits.
template <bool kFirst>
uint8_t KnitBedsIn(const uint8_t* row, const uint8_t* steps, int first, int end,
                   const uint8_t (*actStep)[5], uint8_t cancel, const uint8_t* mask) {
    if (row == nullptr || steps == nullptr || actStep == nullptr) return 0;
    // The bed bits of each code at each step, found once per call (bit 7: found).
    constexpr uint8_t kKnown = 0x80;
    uint8_t bedsOf[3][256] = {};
    const auto bedsAt = [&](uint8_t code, int step) {
        uint8_t& b = bedsOf[step - 1][code];
        // The found bit keeps b nonzero even for a code that does not knit, so that code is not
        // worked out twice.
        if (b != 0) return b;
        b = kKnown;
        const uint8_t s = actStep[code][step];
        if (!IsKnitAction(s)) return b;
        if (cancel && step == 1 && CCompile::HasTransfer(code, actStep[code])) return b;
        if (IsFrontKnit(s)) {
            b |= 1;
        } else if (IsBackKnit(s)) {
            b |= 2;
        } else if (IsOneOf(s, {3, 6, 7, 10, 13, 23, 42, 44})) {
            b |= 4;
        }
        return b;
    };
    uint8_t beds = 0;
    // first and end count from 1 and are both included: 3 and 5 visit indices 2 to 4. end is not
    // clipped, so the caller keeps it within the arrays.
    for (int i = first < 1 ? 0 : first - 1; i < end; ++i) {
        if (mask != nullptr && mask[i] == 0) continue;
        const int step = steps[i];
        if (step < 1 || step > 3) continue;
        beds |= bedsAt(row[i], step);
        if (kFirst && (beds & 7) != 0) break;
    }
    return beds & 7;
}

}  // namespace

uint8_t CCompile::HasKnit(const uint8_t* row, const uint8_t* steps, int first, int end,
                          const uint8_t (*actStep)[5], uint8_t cancel, const uint8_t* mask) {
    return KnitBedsIn<false>(row, steps, first, end, actStep, cancel, mask);
}

bool CCompile::AnyKnitAt(const uint8_t* row, const uint8_t* steps, int first, int end,
                         const uint8_t (*actStep)[5], uint8_t cancel, const uint8_t* mask) {
    return KnitBedsIn<true>(row, steps, first, end, actStep, cancel, mask) != 0;
}

int CCompile::HasSameRock(const uint8_t* row, const uint8_t* steps,
                          const std::vector<tagACT>& acts) const {
    if (row == nullptr || steps == nullptr) return 0;
    for (int i = 0; i < m_nWidth; ++i) {
        const uint8_t action = CurrentAction(row, steps, i);
        if (action != 0 && IsSameRock2(i, action, acts, steps)) return 1;
    }
    return 0;
}
