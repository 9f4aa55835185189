// The backing patterns that follow the needle index and the phase alone.
#include "ulmo/smart/tflw_back_members.h"

#include <vector>

#include "ulmo/model/ccpl.h"

namespace {

bool IsOdd(int64_t value) { return (value & 1) != 0; }

// k is a 0-based position within the set, not a carrier number, so callers keep it in 0..n - 1.
uint16_t Carrier(uint16_t gauzes, int k) {
    return CCPL::GetMaskFromGauze(CCPL::GetGauzeFromMask(gauzes, k));
}

}  // namespace

void TflwBackStep(const TflwBackCall& c, int k) {
    for (int i = c.first - 1; i < c.last; ++i) {
        c.masks[i] = i % k == 0 ? TflwHiddenCarriers(c, i) : 0;
    }
}

// The phase comes by value: any toggling between rows is up to the caller.
void TflwBackBirdseye2(const TflwBackCall& c, int phase, bool optimised) {
    const uint16_t odd = optimised ? c.gauzes : CCPL::GetMinMask(c.gauzes);
    const uint16_t even = optimised ? 0 : CCPL::GetMaxMask(c.gauzes);
    for (int i = c.first - 1; i < c.last; ++i) {
        if (c.row[i] == 0) {
            c.masks[i] = 0;
        } else {
            // Widened to 64 bits so that a large phase cannot overflow the sum.
            c.masks[i] = IsOdd(static_cast<int64_t>(i) + phase) ? odd : even;
        }
    }
}

void TflwBackRotate(const TflwBackCall& c, int& phase) {
    const int n = CCPL::GetColorNum(c.gauzes);
    for (int i = c.first - 1; i < c.last; ++i) {
        if (c.row[i] == 0) {
            c.masks[i] = 0;
        } else {
            // With three carriers, indexes 0, 1, 2 take positions 0, 1, 2 at phase 0 and 2, 0, 1
            // at phase 1, a shift of one needle to the right.
            c.masks[i] = Carrier(c.gauzes, TflwPosMod(static_cast<int64_t>(i) - phase, n));
        }
    }
    StepTflwPhase(phase, n);
}

void TflwBack1x1New(const TflwBackCall& c, int& phase) {
    // Group 0 pairs the outer carriers, then one group per inner carrier; with three
    // carriers the phase only toggles.
    const int n = CCPL::GetColorNum(c.gauzes);
    // Four carriers give three groups: positions 0 and 3 together, then 1, then 2. The n - 1 used
    // below is this group count.
    std::vector<uint16_t> groups = {
        static_cast<uint16_t>(Carrier(c.gauzes, 0) | Carrier(c.gauzes, n - 1))};
    for (int k = 1; k < n - 1; ++k) groups.push_back(Carrier(c.gauzes, k));
    for (int i = c.first - 1; i < c.last; ++i) {
        if (IsOdd(i)) {
            c.masks[i] = 0;
            continue;
        }
        // i / 2 numbers the even needles, so index 4 at phase 1 takes group 1.
        const uint16_t group = groups[TflwPosMod(static_cast<int64_t>(i / 2) - phase, n - 1)];
        // A single-carrier group whose carrier shows at the needle leaves it without backing.
        // Needles without a code are not skipped here.
        c.masks[i] = TflwWithout(group, c.fronts[i]);
    }
    StepTflwPhase(phase, n - 1);
}

void TflwBack1x1A(const TflwBackCall& c, int& phase) {
    uint16_t groups[2] = {};
    // Groups go by position in the set: with five carriers, positions 0, 2, 4 against 1, 3.
    for (int k = 0; k < CCPL::GetColorNum(c.gauzes); ++k) groups[k % 2] |= Carrier(c.gauzes, k);
    for (int i = c.first - 1; i < c.last; ++i) {
        if (c.row[i] == 0) {
            c.masks[i] = 0;
        } else {
            c.masks[i] = groups[IsOdd(static_cast<int64_t>(i) + phase) ? 1 : 0];
        }
    }
    // Toggled after the row is filled, so the next row starts with the other group.
    ToggleTflwPhase(phase);
}
