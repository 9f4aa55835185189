#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dezad/core/pass_data.h"

// Which carrier knits which needles of a pass whose carriers are given per needle run
// (the per-system carrier form) or per intarsia area.
namespace dezad {

struct CarrierSegment {
    int nStart;        // first needle, 0-based
    int nEnd;          // last needle, inclusive
    uint8_t bCarrier;  // 0 = none
    uint8_t bSecond;   // second carrier of the area, 0 = none
};

// The per-system carrier form: every run of non-zero needles of the front row is a
// segment; the k-th from the left gets the k-th carrier of the pass (none after the
// eighth).
std::vector<CarrierSegment> PerSystemSegments(const tagPASSDATA& pass,
                                              std::span<const uint8_t> front);

// An intarsia pass (colour mask not 0): the areas that the mask cuts the front row
// into, built from the left in an odd pass and from the right in an even one, with
// the carriers of the slots the slot mask names.
std::vector<CarrierSegment> IntarsiaSegments(const tagPASSDATA& pass,
                                             std::span<const uint8_t> front, bool oddPass);

}  // namespace dezad
