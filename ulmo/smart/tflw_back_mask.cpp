/*
 * Builds the mask of carriers that knit each back needle of one jacquard row. MakeTflwBackMask
 * clamps the range, fills a local buffer with the whole carrier set, finds each needle's front
 * carrier and hands it all to ChoosePattern, which selects a pattern by carrier count first and
 * backing type second. Patterns write to the local buffer while they read the previous call's
 * masks from ctx, so the copy into ctx comes last. The caller must pass the same phase from row to
 * row, because several patterns advance it.
 */
#include "ulmo/smart/tflw_back_mask.h"

#include <algorithm>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/smart/tflw_back_members.h"

namespace {

constexpr int kRefused = -122;  // too many back needles would stay empty

// Types 1 to 4 are also arithmetic: type + 1 is the needle step, so type 2 backs indexes 0, 3, 6.
// Renumbering them would change the patterns.
enum TflwBackType {
    kNone = 0,
    kStep1x1 = 1,
    kStep1x2 = 2,
    kStep1x3 = 3,
    kStep1x4 = 4,
    kBirdseye = 11,
    kAirLayer = 12,
    kAirBirdseye = 13,
    kAllNeedles = 14,
    kAlternate = 15
};

// The front carrier of a needle: its carrier colour's, else that of the nearest
// carrier colour to its left, else the range's first.
void GetFronts(uint16_t* fronts, const uint8_t* row, int first, int last) {
    uint16_t current = CCPL::GetMaskFromGauze(CCPL::HasYarnColor(row, first, last));
    for (int x = first; x <= last; ++x) {
        if (IsTflwCarrierColor(row[x - 1])) current = CCPL::GetGauzeMask(row[x - 1]);
        fronts[x - 1] = current;
    }
}

// The clamped empty range 1..0 gives equal iterators here, so nothing is written.
void FillNone(const TflwBackCall& c) { std::fill(c.masks + c.first - 1, c.masks + c.last, 0); }

int TwoCarriers(const TflwBackCall& c, int type, int& phase) {
    switch (type) {
        case kNone: FillNone(c); break;
        case kStep1x1:
        case kStep1x2:
        case kStep1x3:
        case kStep1x4: TflwBackStep(c, type + 1); break;
        case kAirLayer: TflwBackStep(c, 1); break;
        case kAllNeedles: break;
        case kBirdseye:
        case kAlternate:
            // Toggled before use, unlike the patterns that step the phase afterwards: a phase of 0
            // coming in makes this row with 1.
            ToggleTflwPhase(phase);
            TflwBackBirdseye2(c, phase, type == kBirdseye && CCPL::m_bOptmise != 0);
            break;
        // Types without a case, 13 among them, read the phase but leave it as it is, so the parity
        // does not swap between rows.
        default: TflwBackBirdseye2(c, phase, false); break;
    }
    return 0;
}

// Three to five carriers; types the table does not name are refused.
int FewCarriers(const TflwBackCall& c, int n, int type, int& phase) {
    const bool newMethod = CCPL::m_nNewTflwMode != 0;
    switch (type) {
        case kNone: FillNone(c); return 0;
        case kStep1x1:
            if (newMethod) {
                TflwBack1x1New(c, phase);
            } else {
                TflwBack1x1Old(c, phase);
            }
            return 0;
        case kStep1x2:
        case kStep1x3:
            if (n != 3) return kRefused;
            TflwBackThinStep(c, type + 1);
            return 0;
        case kBirdseye: TflwBackRotate(c, phase); return 0;
        case kAirLayer:
            if (n == 5) {
                // Five carriers are tested first, so neither the new method nor shoe mode affects
                // them.
                TflwBackAir5(c);
            } else if (newMethod || CCPL::m_bShoe != 0) {
                TflwBackAirNew(c);
            } else if (n == 3) {
                TflwBackAir3(c);
            } else {
                TflwBackAir4(c);
            }
            return 0;
        case kAirBirdseye: TflwBackAirBirdseye(c); return 0;
        case kAllNeedles: return 0;
        case kAlternate: TflwBack1x1A(c, phase); return 0;
        // Type 4 ends here too, as do types 2 and 3 above with four or five carriers.
        default: return kRefused;
    }
}

// Unlike FewCarriers this refuses nothing: a type without a case keeps all six carriers on every
// needle and returns 0.
int SixCarriers(const TflwBackCall& c, int type, int& phase) {
    switch (type) {
        case kNone: FillNone(c); break;
        case kBirdseye: TflwBackRotate(c, phase); break;
        case kAlternate: TflwBack1x1A(c, phase); break;
        default: break;
    }
    return 0;
}

int ChoosePattern(const TflwBackCall& c, int type, int& phase) {
    const int n = CCPL::GetColorNum(c.gauzes);
    switch (n) {
        case 1:
            if (type == kNone) FillNone(c);
            return 0;
        case 2: return TwoCarriers(c, type, phase);
        case 3:
        case 4:
        case 5: return FewCarriers(c, n, type, phase);
        case 6: return SixCarriers(c, type, phase);
        default: return 0;  // none or seven and more: every carrier on every needle
    }
}

}  // namespace

int MakeTflwBackMask(tagINSROWS& ctx, const uint8_t* row, int width, int first, int last,
                     uint16_t gauzes, int backType, const uint8_t* prev, int& phase) {
    width = std::max(width, 0);
    first = std::max(first, 1);
    last = std::min(last, width);
    if (first > last) {
        // Nothing to make, but the type is still checked against the carriers.
        first = 1;
        // Loops over 1..0 do not run, yet a pattern that steps the phase still does so.
        last = 0;
    }
    // A buffer shorter than the row reads as a row below without backing.
    if (ctx.m_pNeedleMask.size() < static_cast<size_t>(width)) ctx.m_pNeedleMask.resize(width, 0);
    // A null row reads as all empty needles. The vector stays in function scope because row points
    // into it until the pattern is done.
    const std::vector<uint8_t> noCodes(row == nullptr ? width : 0, 0);
    if (row == nullptr) row = noCodes.data();

    std::vector<uint16_t> masks(width, 0);
    std::vector<uint16_t> fronts(width, 0);
    const auto begin = masks.begin() + (first - 1);
    const auto end = masks.begin() + last;
    std::fill(begin, end, gauzes);
    GetFronts(fronts.data(), row, first, last);
    // The order must match the fields of TflwBackCall; swapping the two mask pointers would still
    // compile.
    const TflwBackCall call{
        masks.data(), ctx.m_pNeedleMask.data(), row, prev, fronts.data(), first, last, gauzes};
    // A refused type leaves the buffer as filled.
    const int status = ChoosePattern(call, backType, phase);
    // Needles outside the range keep the masks of earlier calls.
    std::copy(begin, end, ctx.m_pNeedleMask.begin() + (first - 1));
    return status;
}

void ToggleTflwPhase(int& phase) { phase = phase == 0 ? 1 : 0; }

// A phase left over from a longer cycle restarts: 3 with a cycle of 3 gives 0.
void StepTflwPhase(int& phase, int cycle) {
    phase = phase >= 0 && phase < cycle - 1 ? phase + 1 : 0;
}

// The remainder takes the sign of value, so -1 mod 3 is first -1, then 2. n must be positive.
int TflwPosMod(int64_t value, int n) {
    const int64_t r = value % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

bool IsTflwCarrierColor(uint8_t code) { return CCPL::GetKnitFromYarnColor(code) != 0; }

uint16_t TflwHiddenCarriers(const TflwBackCall& c, int i) {
    return c.row[i] != 0 ? TflwWithout(c.gauzes, c.fronts[i]) : 0;
}

// With nothing in common the mask stays whole, so the needle keeps a backing: 110 over 011 gives
// 010, but 110 over 001 stays 110.
uint16_t TflwKeepShared(uint16_t mask, uint16_t below) {
    return (mask & below) != 0 ? static_cast<uint16_t>(mask & below) : mask;
}
