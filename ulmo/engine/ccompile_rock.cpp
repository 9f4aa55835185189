#include <algorithm>
#include <cstdlib>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"

using ulmo::ACT_CABLE_DOWN;
using ulmo::CurrentAction;
using ulmo::IsCableRock;
using ulmo::IsLowerRock;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;

namespace {

// Direction class of a racking letter: 1 for a positive lower-case or a negated
// upper-case letter (the racking goes the same way), else 0.
int LetterClass(uint8_t action) {
    const bool negative = static_cast<int8_t>(action) < 0;
    return IsLowerRock(action) != negative ? 1 : 0;
}

// The racking of a needle's action as the analysis compares it: a cable cross takes
// the needle's cable distance.
struct Rock {
    int nClass;     // direction class
    int nDistance;  // needles, by absolute value
};

Rock RockOf(const CCompile& e, int needle, uint8_t action) {
    if (IsCableRock(action)) {
        const int d = CCompile::GetSuoguRockNum(e.m_vSuoguPair, needle);
        return {d <= 0 ? 1 : 0, std::abs(d)};
    }
    return {LetterClass(action), std::abs(GetActRockNum(action))};
}

// A cable cross compared with letters: distances 1-7 as A-G, 8-16 as I-Q (0 as
// '@'), negated for a negative cable distance. Other actions stay as they are.
uint8_t LetterForm(const CCompile& e, int needle, uint8_t action) {
    if (!IsCableRock(action)) return action;
    const int d = CCompile::GetSuoguRockNum(e.m_vSuoguPair, needle);
    const int m = std::abs(d);
    const int letter = m < 8 ? 64 + m : 65 + m;
    return static_cast<uint8_t>(d < 0 ? 256 - letter : letter);
}

// -H may go only after its upper cable was executed.
bool CableWaits(const CCompile& e, const uint8_t* steps, int needle, uint8_t action) {
    return action == ACT_CABLE_DOWN &&
           !CCompile::IsUpSuoguExecuted(e.m_vSuoguPair, steps, needle, CCPL::m_bActStep);
}

// Signed racking of the bed for an action: lower-case letters positive, upper-case
// negative, a negation the opposite; a cable cross racks by minus its distance.
int SignedRock(const CCompile& e, int needle, uint8_t action, bool otherSide) {
    if (IsCableRock(action)) {
        return otherSide ? -e.m_nPassRock : -CCompile::GetSuoguRockNum(e.m_vSuoguPair, needle);
    }
    return GetActRockValue(action);
}

}  // namespace

int CCompile::HasRock(uint8_t code) {
    for (int step = 1; step <= 3; ++step) {
        if (IsRockLetter(m_bActStep[code][step])) return 1;
    }
    return 0;
}

int CCompile::IsRockFinished(const uint8_t* row, const uint8_t* steps) const {
    if (!m_bRockPending || row == nullptr || steps == nullptr) return 1;
    if (const CStepFacts* facts = m_stepFacts.For(row, steps)) return facts->AnyRock() ? 0 : 1;
    for (int i = 0; i < m_nWidth; ++i) {
        if (IsRockLetter(CurrentAction(row, steps, i))) return 0;
    }
    return 1;
}

int CCompile::IsSameRock(int needle, uint8_t action, const std::vector<tagACT>& list, int,
                         const uint8_t*, int) const {
    if (list.empty()) return 1;
    if (!IsRockLetter(action)) return 0;
    const tagACT& back = list.back();
    const uint8_t last = LetterForm(*this, back.nNeedle, back.bAct);
    const uint8_t mine = LetterForm(*this, needle, action);
    const int spacing = m_nTranMode == 0 || m_bTranAllowed ? 1 : 0;
    if (mine == last) return spacing;
    if (m_bRDF) return 0;
    const Rock a = RockOf(*this, needle, mine);
    const Rock b = RockOf(*this, back.nNeedle, last);
    return a.nClass == b.nClass && a.nDistance == b.nDistance ? spacing : 0;
}

int CCompile::IsSameRock2(int needle, uint8_t action, const std::vector<tagACT>& list,
                          const uint8_t* steps) const {
    if (list.empty() || !IsRockLetter(action)) return 0;
    if (steps != nullptr && CableWaits(*this, steps, needle, action)) return 0;
    const tagACT& back = list.back();
    const uint8_t last = LetterForm(*this, back.nNeedle, back.bAct);
    const uint8_t mine = LetterForm(*this, needle, action);
    if (mine == last) return 1;
    const Rock a = RockOf(*this, needle, mine);
    const Rock b = RockOf(*this, back.nNeedle, last);
    return a.nClass == b.nClass && a.nDistance == b.nDistance ? 1 : 0;
}

int CCompile::IsSameRock2(int needle, uint8_t action, uint8_t other) const {
    if (!IsRockLetter(action)) return 0;
    return SignedRock(*this, needle, action, false) == SignedRock(*this, needle, other, true)
               ? 1
               : 0;
}

namespace {

// Scans the row for what keeps the needle's racking back: a plain transfer of an
// earlier step, or a matching racking that is smaller (or as small and preferred).
// mask null for back end 1, whose plain-transfer test also waits for a pending racking.
int ScanRightRock(const CCompile& e, const uint8_t* row, const uint8_t* steps, int step,
                  const Rock& mine, const std::vector<tagACT>& list, int x, int y,
                  const uint8_t* mask, bool backEnd2) {
    int least = 255;
    for (int i = 0; i < e.m_nWidth; ++i) {
        if (backEnd2 && mask != nullptr && mask[i] == 0) continue;
        const uint8_t b = CurrentAction(row, steps, i);
        if (!IsRockLetter(b)) {
            // A plain transfer of an earlier step goes first.
            const bool early = backEnd2 ? steps[i] <= step && steps[i] <= 2
                                        : !e.m_bRockPending && steps[i] <= step && steps[i] < 3;
            if (IsTranAction(b) && early) return 0;
            continue;
        }
        if (!e.IsSameRock(i, b, list, x, row, y)) continue;
        if (CableWaits(e, steps, i, b)) continue;
        const Rock other = RockOf(e, i, b);
        least = std::min(least, other.nDistance);
        if (least < mine.nDistance) return 0;  // a smaller racking comes first
        if (least == mine.nDistance && other.nDistance == mine.nDistance) {
            if (other.nClass == 1 && mine.nClass == 0) return 0;
            if (other.nClass == mine.nClass && e.m_nTranMode && !e.m_bTranAllowed) return 0;
        }
    }
    return 1;
}

// The same answer from the plain walk's kept counts. Which needle holds a racking
// does not change the answer, and without cable crosses a racking's class and
// distance are its letter's, so each pending letter is looked at once instead of
// every needle of the row. Back end 2's plain transfers go first even while a
// racking is pending.
int RightRockFromFacts(const CCompile& e, const CStepFacts& facts, int step, const Rock& mine,
                       const std::vector<tagACT>& list, int x, const uint8_t* row, int y,
                       bool backEnd2) {
    if ((backEnd2 || !e.m_bRockPending) &&
        (facts.TranAt(1) != 0 || (step >= 2 && facts.TranAt(2) != 0))) {
        return 0;
    }
    const bool held = facts.AnyRockAction([&](uint8_t b) {
        if (!e.IsSameRock(0, b, list, x, row, y)) return false;
        const Rock other = RockOf(e, 0, b);
        if (other.nDistance != mine.nDistance) return other.nDistance < mine.nDistance;
        return (other.nClass == 1 && mine.nClass == 0) ||
               (other.nClass == mine.nClass && e.m_nTranMode && !e.m_bTranAllowed);
    });
    return held ? 0 : 1;
}

// The walk shared by IsRightRock and IsRightRock2.
int RightRock(const CCompile& e, const uint8_t* row, const uint8_t* steps, int needle,
              int step, const std::vector<tagACT>& list, int x, int y, const uint8_t* mask,
              bool backEnd2) {
    const int width = e.m_nWidth;
    if (row == nullptr || steps == nullptr || needle < 0 || needle >= width || step < 1 ||
        step > 3) {
        return 0;
    }
    const uint8_t a = CCPL::m_bActStep[row[needle]][step];
    if (!IsRockLetter(a)) return 0;
    if (CableWaits(e, steps, needle, a)) return 0;
    const Rock mine = RockOf(e, needle, a);
    // The counts cover the whole row: a masked walk scans its needles.
    const CStepFacts* facts = mask != nullptr ? nullptr : e.m_stepFacts.For(row, steps);
    if (facts == nullptr || facts->AnyCable()) {
        return ScanRightRock(e, row, steps, step, mine, list, x, y, mask, backEnd2);
    }
    const int answer = RightRockFromFacts(e, *facts, step, mine, list, x, row, y, backEnd2);
    if (CStepFacts::s_verify &&
        answer != ScanRightRock(e, row, steps, step, mine, list, x, y, mask, backEnd2)) {
        CStepFacts::Disagrees("IsRightRock");
    }
    return answer;
}

}  // namespace

int CCompile::IsRightRock(const uint8_t* row, const uint8_t* steps, int needle, int step,
                          const std::vector<tagACT>& list, int x, int y) const {
    return RightRock(*this, row, steps, needle, step, list, x, y, nullptr, false);
}

int CCompile::IsRightRock2(const uint8_t* row, const uint8_t* steps, int needle, int step,
                           const std::vector<tagACT>& list, int x, int y,
                           const uint8_t* mask) const {
    return RightRock(*this, row, steps, needle, step, list, x, y, mask, true);
}
