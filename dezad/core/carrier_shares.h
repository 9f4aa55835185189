#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "dezad/core/buildup_picture.h"

// How many loops of the panel each of the 16 yarn carriers knits, as whole percent of
// all counted loops.
namespace dezad {

inline constexpr int kCarriers = 16;

// The main frame's 17 integers: the shares of carriers 1-16, then the loop total.
struct CarrierShares {
    std::array<int32_t, kCarriers + 1> values{};

    int32_t Share(int carrier) const { return values[static_cast<size_t>(carrier - 1)]; }
    int32_t Total() const { return values[kCarriers]; }
    void Clear() { values.fill(0); }
};

using CarrierCounts = std::array<int64_t, kCarriers>;

// Adds the loops of one pass to the counters of its carriers: knitted loops (main
// action 1 with a carrier, or 4) and loops of secondary action 6, on both beds.
// Carriers outside 1-16 count nothing. back and front are the pass's needle rows.
void CountPassStitches(const tagPASSDATA& pass, std::span<const uint8_t> back,
                       std::span<const uint8_t> front, bool oddPass, CarrierCounts& counts);

// Fills shares from every pass the picture draws (both rows not 0).
void ComputeCarrierShares(const BuildupPicture& picture, CarrierShares& shares);

}  // namespace dezad
