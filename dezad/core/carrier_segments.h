#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dezad/core/pass_data.h"

// Which carrier knits which needles of a pass: one segment for a plain pass, one per
// needle run in the per-system carrier form, one per intarsia area.
namespace dezad {

struct CarrierSegment {
    int nStart;        // first needle, 0-based
    int nEnd;          // last needle, inclusive
    uint8_t bCarrier;  // 0 = none
    uint8_t bSecond;   // second carrier of the area, 0 = none
};

// A plain pass: one segment from the first to the last needle used on either bed,
// knitted with `carrier` (and `second`); none without a carrier or without a needle.
std::vector<CarrierSegment> PlainSegment(std::span<const uint8_t> back,
                                         std::span<const uint8_t> front, uint8_t carrier,
                                         uint8_t second);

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

// The segments of any pass: the per-system form, the intarsia areas, or else the plain
// segment knitted with plainCarrier and plainSecond.
std::vector<CarrierSegment> PassSegments(const tagPASSDATA& pass, std::span<const uint8_t> back,
                                         std::span<const uint8_t> front, bool oddPass,
                                         uint8_t plainCarrier, uint8_t plainSecond);

}  // namespace dezad
