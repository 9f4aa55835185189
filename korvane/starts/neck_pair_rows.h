#pragma once
// The split rows of the paired-carrier necks (modes 14, 15, 17, 18): each shoulder
// alternates row by row between two carriers, the left between Gauze1 and Gauze2, the
// right between the pair carriers YARN1_PAIR and YARN2_PAIR.

#include <climits>
#include <cstdint>

namespace korvane {

class NeckFrame;

struct NeckPairs {
    explicit NeckPairs(NeckFrame& frame);
    // Gauze1 and Gauze2 are carriers and both pairs name one.
    bool Valid() const;
    // Strip columns 59, 60 := the pairs / Gauze1, Gauze2.
    void PairCarriers(int row) const;
    void GauzeCarriers(int row) const;

    NeckFrame& frame;
    int gauze1, gauze2;
    uint8_t pair1, pair2;  // as the strip shows them
    int pair1Carrier, pair2Carrier;
};

// Rows first … last become split rows of sub-mode 2: counting from first, even rows bind
// the left part to Gauze1 and the right to YARN1_PAIR, odd rows to Gauze2 and
// YARN2_PAIR; rows from `evenFrom` on take the even carriers.
void PairedSplitRows(const NeckPairs& pairs, int first, int last, int evenFrom = INT_MAX);

// Opens two spare rows at T and lifts the right part (column M to the canvas edge) two
// rows at a time from the top down while the upper row is above `above`. False when the
// canvas has no room.
bool LiftRightPart(NeckFrame& frame, int T, int above);

// The paired split rows first … T − 1 and the two rows T, T + 1 above them. With `handUp`
// the last split row hands its left part up to row T, which knits it with Gauze1 beside
// its right part on YARN1_PAIR.
void PairedTop(const NeckPairs& pairs, int first, int T, bool handUp);

// Steps shared by the split and tied-base paired necks: the right part lifted from the
// first neck row up, the paired split rows from row N + 1 to the body top T = U − 1.
bool LiftedPairedRows(const NeckPairs& pairs);

}  // namespace korvane
