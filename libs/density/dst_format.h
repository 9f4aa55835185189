#pragma once

#include <cstddef>
#include <cstdint>

// Layout of the density-section file: a 32-byte head ("ZT", 1, 2, the 32-bit length of
// the data part, 24 zero bytes), then one section per control line: the marker
// 0xFFFFFFFF followed by the line's 6-byte density entries.
namespace density {

constexpr size_t kDstHeadSize = 32;
constexpr size_t kDstLengthOffset = 4;
constexpr uint8_t kDstMagic[4] = {'Z', 'T', 1, 2};
constexpr uint32_t kDstSectionMarker = 0xFFFFFFFFu;
constexpr size_t kDstMarkerSize = 4;
constexpr size_t kDstEntrySize = 6;
// The largest density file read: a generous fixed bound, as the format's 32-bit length
// allows gigabytes that no design's few runs per pass come near.
constexpr size_t kDstLargestFile = kDstHeadSize + (size_t{64} << 20);

}  // namespace density
