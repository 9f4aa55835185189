/*
 * Works out what the needles of a row do at their current steps and which transfer should go next.
 * A needle's action is looked up by its code and step; the HasStep tests ask whether such an
 * action occurs, GetTranSeparateMode condenses the answers into one mode, and the section
 * functions list the needle runs that belong to a step, mode or offset. Racking passes between
 * these as a signed offset, a mode number or a cable distance. Nothing is stored between calls.
 */
#include "ulmo/model/act_step.h"

#include <algorithm>
#include <cstdlib>

#include "ulmo/engine/ccompile.h"

using ulmo::ACT_CABLE_DOWN;
using ulmo::ACT_CABLE_UP;
using ulmo::IsFakeTranCode;
using ulmo::IsKnitAction;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;
using ulmo::TRAN_MODE_FIRST_ROCK;
using ulmo::TRAN_MODE_LAST_ROCK;
using ulmo::TRAN_MODE_NONE;
using ulmo::TRAN_MODE_STEP1_KNIT;
using ulmo::TRAN_MODE_STEP1_TRAN;
using ulmo::TRAN_MODE_STEP2_TRAN;
using ulmo::TRAN_MODE_STEP3_TRAN;

namespace {

// The action of a code at step 1-3; any other step has none.
uint8_t ActAt(const uint8_t (*actStep)[5], uint8_t code, int step) {
    return step >= 1 && step <= 3 ? actStep[code][step] : 0;
}

// An action byte is read as signed, so a letter can also come negated: 0xBF is -65, the negated
// 'A', with magnitude 65.
int Magnitude(uint8_t action) { return std::abs(static_cast<int>(static_cast<int8_t>(action))); }
bool IsNegative(uint8_t action) { return static_cast<int8_t>(action) < 0; }

// Needles of a racking letter; H (and h) is skipped in the scale, so I is 8.
int LetterDistance(int letter) {
    if (letter >= 'A' && letter <= 'G') return letter - 'A' + 1;
    if (letter >= 'I' && letter <= 'Q') return letter - 'I' + 8;
    if (letter >= 'a' && letter <= 'g') return letter - 'a' + 1;
    if (letter >= 'i' && letter <= 'q') return letter - 'i' + 8;
    // A result of 0 means no racking. The scale ends at 16 for Q and q, which is also the largest
    // offset that has a mode.
    return 0;
}

// The largest value accepted is 60. Racking letters start at 65 and negated ones are bytes above
// 127, so neither is taken for knitting.
bool IsStepKnitAction(uint8_t a) {
    return (a >= 1 && a <= 15) || (a >= 21 && a <= 23) || (a >= 25 && a <= 32) || a == 42 ||
           a == 44 || (a >= 54 && a <= 60);
}

bool IsCableAction(uint8_t a) { return a == ACT_CABLE_UP || a == ACT_CABLE_DOWN; }

// Modes 4-35 stand for the racking offsets +1, -1, +2, -2, ... +16, -16.
int ModeOfOffset(int offset) {
    // Positive offsets take the even modes and negative ones the odd: +3 gives 4 + 2 * 2 = 8 and
    // -3 gives 9.
    if (offset >= 1 && offset <= 16) return TRAN_MODE_FIRST_ROCK + 2 * (offset - 1);
    if (offset <= -1 && offset >= -16) return TRAN_MODE_FIRST_ROCK + 2 * (-offset - 1) + 1;
    return TRAN_MODE_NONE;
}

// The inverse of ModeOfOffset: mode 9 has p = 5, which is odd, so the offset is -(5 / 2 + 1) = -3.
// Modes outside the racking range give 0.
int OffsetOfMode(int mode) {
    if (mode < TRAN_MODE_FIRST_ROCK || mode > TRAN_MODE_LAST_ROCK) return 0;
    const int p = mode - TRAN_MODE_FIRST_ROCK;
    return p % 2 == 0 ? p / 2 + 1 : -(p / 2 + 1);
}

// A cable racks its loops by minus its cable distance. The cable scale runs from a
// distance of -15 to +16; 0 (a needle in no cable) has no mode.
int CableMode(int distance) {
    if (distance == 0 || distance < -15 || distance > 16) return TRAN_MODE_NONE;
    // The sign turns round here: distance 3 is offset -3, mode 9.
    return ModeOfOffset(-distance);
}

// Racking offset of a needle's action at its current step.
int RockOffsetAt(const uint8_t* codes, const uint8_t* steps, const uint8_t (*actStep)[5],
                 const std::vector<SuoguPair>& pairs, int needle) {
    const uint8_t a = ActAt(actStep, codes[needle], steps[needle]);
    // A cable action has no letter to read a distance from, so its offset comes from the cable
    // pairs.
    if (IsCableAction(a)) return -CCompile::GetSuoguRockNum(pairs, needle);
    return GetActRockValue(a);
}

// Smallest cable mode over the needles whose current action is `cable`; 36 when
// none has one. `found` tells whether any needle carries that action.
int SmallestCableMode(const std::vector<SuoguPair>& pairs, const uint8_t* codes,
                      const uint8_t* steps, int width, const uint8_t (*actStep)[5],
                      uint8_t cable, bool& found) {
    // The start value lies just above the last racking mode, 35, so any real mode replaces it and
    // an unchanged result means that none was found.
    int best = TRAN_MODE_STEP3_TRAN;
    for (int n = 0; n < width; ++n) {
        if (ActAt(actStep, codes[n], steps[n]) != cable) continue;
        found = true;
        const int mode = CableMode(CCompile::GetSuoguRockNum(pairs, n));
        if (mode != TRAN_MODE_NONE) best = std::min(best, mode);
    }
    return best;
}

// Collects the runs of matching needles over the row, noting after each run's last
// fake-transfer code the needle that follows it.
template <class Match>
void CollectRuns(std::vector<tagTRANSECT>& sections, const uint8_t* codes, int width,
                 Match match) {
    sections.clear();
    tagTRANSECT run = {-1, -1, -1};
    for (int n = 0; n < width; ++n) {
        if (match(n)) {
            if (run.nFirst < 0) run.nFirst = static_cast<int16_t>(n);
            run.nLast = static_cast<int16_t>(n);
            // Later fake-transfer codes in the run overwrite this. A run over needles 2 to 4 with
            // such a code on 3 ends as {2, 4, 4}. On the last needle the value equals the width,
            // so it is not always a valid index.
            if (IsFakeTranCode(codes[n])) run.nAfter = n + 1;
            // A run that reaches the last needle has no mismatch after it to close it, so it is
            // stored here.
            if (n == width - 1) sections.push_back(run);
        } else if (run.nFirst >= 0) {
            sections.push_back(run);
            run = {-1, -1, -1};
        }
    }
}

bool RowValid(const uint8_t* codes, const uint8_t* steps, const uint8_t (*actStep)[5]) {
    return codes != nullptr && steps != nullptr && actStep != nullptr;
}

}  // namespace

// Here the sign comes only from the byte, not from the letter's case: 'C' and 'c' both give 3, and
// their negated forms give -3.
int GetActRockNum(uint8_t action) {
    const int d = LetterDistance(Magnitude(action));
    return IsNegative(action) ? -d : d;
}

int GetActRockValue(uint8_t action) {
    const int letter = Magnitude(action);
    // Lower case moves the loop to the back, racked to the right; upper case the
    // other way round.
    const int d = letter >= 'a' ? LetterDistance(letter) : -LetterDistance(letter);
    // Negation flips the direction that the case has set: 'c' gives 3 and 'C' gives -3, while
    // negated 'C' gives 3.
    return IsNegative(action) ? -d : d;
}

int HasStepTran(const uint8_t* codes, const uint8_t* steps, int width,
                const uint8_t (*actStep)[5], int step) {
    if (!RowValid(codes, steps, actStep)) return 0;
    for (int n = 0; n < width; ++n) {
        if (steps[n] == step && IsTranAction(ActAt(actStep, codes[n], step))) return 1;
    }
    return 0;
}

int HasStepKnit(const uint8_t* codes, const uint8_t* steps, int width,
                const uint8_t (*actStep)[5], int step) {
    if (!RowValid(codes, steps, actStep)) return 0;
    for (int n = 0; n < width; ++n) {
        if (steps[n] == step && IsStepKnitAction(ActAt(actStep, codes[n], step))) return 1;
    }
    return 0;
}

int HasStepRock(const uint8_t* codes, const uint8_t* steps, int width,
                const uint8_t (*actStep)[5], int offset) {
    // Offset 0 is refused because actions without racking also have the value 0 and would all
    // match. Cable pairs are not consulted here; GetSuoguTranMode covers them.
    if (!RowValid(codes, steps, actStep) || offset == 0) return 0;
    for (int n = 0; n < width; ++n) {
        if (GetActRockValue(ActAt(actStep, codes[n], steps[n])) == offset) return 1;
    }
    return 0;
}

int GetSuoguTranMode(const std::vector<SuoguPair>& pairs, const uint8_t* codes,
                     const uint8_t* steps, int width, const uint8_t (*actStep)[5]) {
    if (!RowValid(codes, steps, actStep)) return TRAN_MODE_NONE;
    bool found = false;
    int best = SmallestCableMode(pairs, codes, steps, width, actStep, ACT_CABLE_UP, found);
    // Downward cables are looked at only when no needle is at an upward one, even if the upward
    // ones yielded no mode.
    if (!found) {
        best = SmallestCableMode(pairs, codes, steps, width, actStep, ACT_CABLE_DOWN, found);
    }
    return best == TRAN_MODE_STEP3_TRAN ? TRAN_MODE_NONE : best;
}

// The order of the tests is the priority: step 1 transfers, step 1 knitting, step 2 transfers,
// racking, and step 3 transfers last. Only needles currently standing at the tested step count.
uint8_t GetTranSeparateMode(const uint8_t* codes, const uint8_t* steps, int width,
                            const uint8_t (*actStep)[5], const std::vector<SuoguPair>& pairs) {
    if (HasStepTran(codes, steps, width, actStep, 1)) return TRAN_MODE_STEP1_TRAN;
    if (HasStepKnit(codes, steps, width, actStep, 1)) return TRAN_MODE_STEP1_KNIT;
    if (HasStepTran(codes, steps, width, actStep, 2)) return TRAN_MODE_STEP2_TRAN;

    int mode = TRAN_MODE_NONE;
    // Going up through the modes finds the smallest offset first, with plus before minus: a row
    // holding +2 (mode 6) and -1 (mode 5) gives 5.
    for (int m = TRAN_MODE_FIRST_ROCK; m <= TRAN_MODE_LAST_ROCK; ++m) {
        if (HasStepRock(codes, steps, width, actStep, OffsetOfMode(m))) {
            mode = m;
            break;
        }
    }
    const int cable = GetSuoguTranMode(pairs, codes, steps, width, actStep);
    // Letters and cables share one mode scale, so the lower of the two goes first.
    if (cable != TRAN_MODE_NONE) mode = mode == TRAN_MODE_NONE ? cable : std::min(mode, cable);

    if (mode == TRAN_MODE_NONE && HasStepTran(codes, steps, width, actStep, 3)) {
        mode = TRAN_MODE_STEP3_TRAN;
    }
    return static_cast<uint8_t>(mode);
}

void GetStepTranSect(std::vector<tagTRANSECT>& sections, const uint8_t* codes,
                     const uint8_t* steps, int width, const uint8_t (*actStep)[5], int step) {
    if (!RowValid(codes, steps, actStep)) {
        sections.clear();
        return;
    }
    CollectRuns(sections, codes, width, [&](int n) {
        return steps[n] == step && IsTranAction(ActAt(actStep, codes[n], step));
    });
}

void GetRockTranSect(std::vector<tagTRANSECT>& sections, const uint8_t* codes,
                     const uint8_t* steps, int width, const uint8_t (*actStep)[5], int mode,
                     const std::vector<SuoguPair>& pairs) {
    const int offset = OffsetOfMode(mode);
    // A mode without an offset returns before the list is touched, so the runs already in it stay.
    if (offset == 0) return;
    GetRockValueSect(sections, codes, steps, width, actStep, offset, pairs);
}

void GetRockValueSect(std::vector<tagTRANSECT>& sections, const uint8_t* codes,
                      const uint8_t* steps, int width, const uint8_t (*actStep)[5], int offset,
                      const std::vector<SuoguPair>& pairs) {
    if (!RowValid(codes, steps, actStep)) {
        sections.clear();
        return;
    }
    CollectRuns(sections, codes, width, [&](int n) {
        // Letters and cables with the same offset fall into the same run. Offset 0 matches no
        // needle and leaves an empty list.
        return offset != 0 && RockOffsetAt(codes, steps, actStep, pairs, n) == offset;
    });
}

int IsKnitWithTran(uint8_t code, int step, const uint8_t (*actStep)[5], int flag) {
    // Only the first step can qualify, and a flag of 0 turns the test off.
    if (flag == 0 || step != 1 || actStep == nullptr) return 0;
    return IsKnitAction(actStep[code][1]) && CCompile::HasTransfer(code, actStep[code]) ? 1 : 0;
}

// Tells whether the first move among three actions is a racking one: 1 for racking, 0 for another
// transfer, -1 for none or a null pointer. The caller must supply at least three entries.
int IsFirstMoveRock(const uint8_t* actions) {
    if (actions == nullptr) return -1;
    for (int i = 0; i < 3; ++i) {
        // Racking is tested first, so an action that passes both tests counts as racking.
        if (IsRockLetter(actions[i])) return 1;
        if (IsTranAction(actions[i])) return 0;
    }
    return -1;
}
