#pragma once

#include <cstdint>
#include <vector>

// The patterns behind MakeTflwBackMask. Each fills the backing masks of needles
// first..last (1-based) of one call; every array is indexed by needle - 1 and the
// needle index below is that 0-based position, so repeats count from the bed's left
// end. A needle "holds a code" when its code is not 0.
struct TflwBackCall {
    uint16_t* masks = nullptr;            // filled with the carrier set on entry
    const uint16_t* prevMasks = nullptr;  // what the previous call left at each needle
    const uint8_t* row = nullptr;         // this row's codes
    const uint8_t* prevRow = nullptr;     // the row below's codes, null when none
    const uint16_t* fronts = nullptr;     // each needle's front carrier as a mask
    int first = 0;
    int last = 0;
    uint16_t gauzes = 0;  // the carrier set
};

// Phase steps kept by the caller from row to row.
void ToggleTflwPhase(int& phase);
// Up by one, back to 0 after cycle - 1 (and from any value outside 0..cycle - 1).
void StepTflwPhase(int& phase, int cycle);
// value mod n in 0..n - 1.
int TflwPosMod(int64_t value, int n);
// A code of carriers 121-136, 141-156 or 161-176.
bool IsTflwCarrierColor(uint8_t code);
inline uint16_t TflwWithout(uint16_t mask, uint16_t carriers) {
    return static_cast<uint16_t>(mask & ~carriers);
}
// The carriers of the set that do not show at needle index i when it holds a code; 0
// at an empty needle.
uint16_t TflwHiddenCarriers(const TflwBackCall& c, int i);
// A mask that shares carriers with the row below keeps only those.
uint16_t TflwKeepShared(uint16_t mask, uint16_t below);

// Two carriers: a stitch every k needles, knitted by the carrier that does not show.
void TflwBackStep(const TflwBackCall& c, int k);
// Two carriers alternating along the row by the parity of index + phase; optimised,
// the odd needles take both carriers and the even ones none.
void TflwBackBirdseye2(const TflwBackCall& c, int phase, bool optimised);
// Type 11 with 3 to 6 carriers: one carrier per needle, shifting by one each row.
void TflwBackRotate(const TflwBackCall& c, int& phase);
// TflwBack1x1New3, TflwBack1x1New4, TflwBack1x1New5: groups of carriers on the even
// needles, cycling along the row and from row to row.
void TflwBack1x1New(const TflwBackCall& c, int& phase);
// TflwBack1x1A3 to TflwBack1x1A6: the odd-numbered carriers and the even-numbered
// ones alternating on every needle, swapped each row.
void TflwBack1x1A(const TflwBackCall& c, int& phase);

// Settles the needles first..last whose index is a multiple of s and that hold
// exactly two carriers to one, unlike their step neighbours.
void ReduceTflwPairs(uint16_t* masks, int first, int last, int s);
// Types 2 and 3 with three carriers: every s-th needle, thinned against the row below.
void TflwBackThinStep(const TflwBackCall& c, int s);
// Type 13 with 3 to 5 carriers.
void TflwBackAirBirdseye(const TflwBackCall& c);
// Type 12 with three carriers, old method.
void TflwBackAir3(const TflwBackCall& c);
// TflwBack1x1Old3, TflwBack1x1Old4, TflwBack1x1Old5: one carrier on each even needle
// holding a code.
void TflwBack1x1Old(const TflwBackCall& c, int& phase);
// The one carrier of the mask that even needle index i keeps, looking ahead
// `lookAhead` needles.
uint16_t TflwPick1x1Gauze(const TflwBackCall& c, int i, uint16_t mask, int lookAhead);

// Type 12 with five carriers, and TflwBackAir4 with four: one carrier per needle
// spread along the stretches of one front carrier.
void TflwBackAir5(const TflwBackCall& c);
void TflwBackAir4(const TflwBackCall& c);
// TflwBackAirNew3, TflwBackAirNew4: type 12 with 3 or 4 carriers by the new method or
// in shoe mode.
void TflwBackAirNew(const TflwBackCall& c);
// The set's carriers (as masks) in the order their colours first appear in the range,
// the missing ones after them in ascending order.
std::vector<uint16_t> TflwGetGauzeOrder(const uint8_t* row, int first, int last, uint16_t gauzes);
// Needles from `from` on whose colours alternate between the carrier of `from` and
// one other carrier (0 when `from` holds no carrier colour).
int TflwGetTwoColorRun(const uint8_t* row, int from, int last);
