/*
 * Counts the loops of each carrier over the shown passes and turns the counters into rounded
 * percentages. ComputeCarrierShares walks the pass list, CountPassStitches gets the carrier ranges
 * from PassSegments, and CountBed tests their needles against the bed's selection tables. The
 * counters are only added to, so they must start at zero.
 */
#include "dezad/core/carrier_shares.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "dezad/core/carrier_segments.h"

namespace dezad {
namespace {

// A loop knitted with two carriers adds one to each and so weighs two in the total.
void AddLoop(const CarrierSegment& segment, CarrierCounts& counts) {
    for (uint8_t carrier : {segment.bCarrier, segment.bSecond}) {
        if (carrier >= 1 && carrier <= kCarriers) ++counts[carrier - 1u];
    }
}

// One bed: loops of the main action (knitting with yarn) and of secondary action 6.
void CountBed(uint8_t act, const uint8_t (&mainValues)[15], const uint8_t (&secondValues)[15],
              bool yarn, std::span<const uint8_t> row, const std::vector<CarrierSegment>& segments,
              CarrierCounts& counts) {
    const int main = MainAction(act);
    const bool knits = (main == kActKnit && yarn) || main == kActKnitArrow;
    const bool thick = SecondaryAction(act) == kActThick;
    if (!knits && !thick) return;
    const SelectTable mainTable(mainValues);
    const SelectTable secondTable(secondValues);
    for (const CarrierSegment& segment : segments) {
        if (segment.bCarrier == 0) continue;
        for (int j = std::max(segment.nStart, 0);
             j <= segment.nEnd && static_cast<size_t>(j) < row.size(); ++j) {
            const uint8_t v = row[static_cast<size_t>(j)];
            // A needle selected by both actions counts twice.
            if (knits && mainTable.Selects(v)) AddLoop(segment, counts);
            if (thick && secondTable.Selects(v)) AddLoop(segment, counts);
        }
    }
}

}  // namespace

void CountPassStitches(const tagPASSDATA& pass, std::span<const uint8_t> back,
                       std::span<const uint8_t> front, bool oddPass, CarrierCounts& counts) {
    // A plain pass counts for the first two carrier slots as they are.
    const std::vector<CarrierSegment> segments =
        PassSegments(pass, back, front, oddPass, pass.bGauze[0], pass.bGauze[1]);
    if (segments.empty()) return;

    // The first segment decides for the whole pass: if it has no carrier, main action 1 counts
    // nothing in later segments either, while main action 4 and secondary action 6 still count.
    const bool yarn = segments.front().bCarrier != 0;
    CountBed(pass.bBackAct, pass.bBackMain, pass.bBackSecond, yarn, back, segments, counts);
    CountBed(pass.bFrontAct, pass.bFrontMain, pass.bFrontSecond, yarn, front, segments, counts);
}

void ComputeCarrierShares(const BuildupPicture& picture, CarrierShares& shares) {
    shares.Clear();
    if (picture.grid.Empty() || picture.passes.empty()) return;

    CarrierCounts counts{};
    for (size_t i = 0; i < picture.passes.size(); ++i) {
        const tagPASSDATA& pass = picture.passes[i];
        if (!IsShownPass(picture, pass)) continue;
        CountPassStitches(pass, picture.grid.Row(pass.wBackRow), picture.grid.Row(pass.wFrontRow),
                          i % 2 == 1, counts);
    }
    int64_t total = 0;
    for (int64_t c : counts) total += c;
    // Leaves the cleared zeros in place and avoids dividing by zero.
    if (total == 0) return;
    // Each share is rounded half up on its own, so the sum can miss 100: counts of 5 and 3 give
    // 62.5 and 37.5, stored as 63 and 38.
    for (int c = 0; c < kCarriers; ++c)
        shares.values[static_cast<size_t>(c)] =
            static_cast<int32_t>(std::floor(counts[static_cast<size_t>(c)] * 100.0 / total + 0.5));
    shares.values[kCarriers] = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

}  // namespace dezad
