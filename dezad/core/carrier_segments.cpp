/*
 * Divides the needles of a pass into inclusive, 0-based ranges and names the carrier of each.
 * PassSegments chooses one of three builders by the form of the pass; the plain one looks at both
 * beds, the other two at the front row alone. Runs and areas without a carrier stay in the list,
 * because carriers are handed out by position and a dropped entry would shift those after it.
 */
#include "dezad/core/carrier_segments.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dezad {

std::vector<CarrierSegment> PlainSegment(std::span<const uint8_t> back,
                                         std::span<const uint8_t> front, uint8_t carrier,
                                         uint8_t second) {
    if (carrier == 0) return {};
    const int width = static_cast<int>(std::max(back.size(), front.size()));
    const auto used = [&](int j) {
        const size_t k = static_cast<size_t>(j);
        return (k < back.size() && back[k] != 0) || (k < front.size() && front[k] != 0);
    };
    int first = 0;
    while (first < width && !used(first)) ++first;
    if (first == width) return {};
    // The scan from the right needs no lower bound, since needle `first` is known to be used.
    int last = width - 1;
    while (!used(last)) --last;
    return {{first, last, carrier, second}};
}

std::vector<CarrierSegment> PerSystemSegments(const tagPASSDATA& pass,
                                              std::span<const uint8_t> front) {
    std::vector<CarrierSegment> out;
    const int width = static_cast<int>(front.size());
    for (int j = 0; j < width;) {
        if (front[static_cast<size_t>(j)] == 0) {
            ++j;
            continue;
        }
        const int start = j;
        while (j < width && front[static_cast<size_t>(j)] != 0) ++j;
        const size_t k = out.size();
        const uint8_t carrier = k < std::size(pass.bGauze) ? pass.bGauze[k] : 0;
        out.push_back({start, j - 1, carrier, 0});
    }
    return out;
}

std::vector<CarrierSegment> IntarsiaSegments(const tagPASSDATA& pass,
                                             std::span<const uint8_t> front, bool oddPass) {
    const int width = static_cast<int>(front.size());
    const int step = oddPass ? 1 : -1;
    const int first = oddPass ? 0 : width - 1;
    const auto inside = [&](int j) { return j >= 0 && j < width; };

    // Rank of each colour by its first appearance in the walking direction.
    std::array<int, 16> rank{};
    int ranked = 0;
    for (int j = first; inside(j); j += step) {
        const int v = front[static_cast<size_t>(j)] & 0x0F;
        if (v != 0 && rank[static_cast<size_t>(v)] == 0) rank[static_cast<size_t>(v)] = ++ranked;
    }

    // Each set mask bit closes an area of the colours up to a rank limit.
    std::vector<CarrierSegment> out;
    const uint16_t mask = IntarsiaMask(pass);
    int at = first;
    for (int bit = 14; bit >= 0; --bit) {
        if ((mask & (1u << bit)) == 0) continue;
        // Bit 14 allows one colour, bit 13 two, and so on. The walk resumes where the last area
        // stopped: in an odd pass, front row 1 1 2 2 1 3 with bits 14 and 13 set gives the areas
        // 0-1 and 2-4, and needle 5 belongs to none.
        const int limit = 15 - bit;
        int taken0 = -1;
        int taken1 = -1;
        for (; inside(at); at += step) {
            const int v = front[static_cast<size_t>(at)] & 0x0F;
            if (front[static_cast<size_t>(at)] == 0) continue;
            if (v != 0 && rank[static_cast<size_t>(v)] > limit) break;
            if (taken0 < 0) taken0 = at;
            taken1 = at;
        }
        if (taken0 < 0) {
            // An area without needles still takes its carrier.
            out.push_back({0, -1, 0, 0});
            continue;
        }
        // An even pass walks leftwards and meets the last needle first.
        if (taken0 > taken1) std::swap(taken0, taken1);
        out.push_back({taken0, taken1, 0, 0});
    }

    size_t next = 0;
    for (int s = 1; s <= 8 && next < out.size(); ++s) {
        if ((pass.bSlotMask & (1u << (8 - s))) == 0) continue;
        CarrierSegment& segment = out[next++];
        segment.bCarrier = pass.bGauze[s - 1];
        // Bit 7 stands for slot 1. If the slot before a named one is not named itself, it supplies
        // the second carrier: mask 0x50 names slots 2 and 4, with slots 1 and 3 as their seconds.
        if (s > 1 && (pass.bSlotMask & (1u << (9 - s))) == 0) segment.bSecond = pass.bGauze[s - 2];
    }
    return out;
}

std::vector<CarrierSegment> PassSegments(const tagPASSDATA& pass, std::span<const uint8_t> back,
                                         std::span<const uint8_t> front, bool oddPass,
                                         uint8_t plainCarrier, uint8_t plainSecond) {
    // Tested first, so a pass in this form never reaches the intarsia walk, whatever its colour
    // mask holds.
    if (IsPerSystemForm(pass)) return PerSystemSegments(pass, front);
    if (IntarsiaMask(pass) != 0) return IntarsiaSegments(pass, front, oddPass);
    return PlainSegment(back, front, plainCarrier, plainSecond);
}

}  // namespace dezad
