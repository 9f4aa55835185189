#pragma once
// The pictures the tips' mark-up names: "stitch" + code (bitmaps 460-715, the stitch
// symbols of plane 0) and "num" + code (bitmaps 716-971, the numbers of planes 1 and 2).

#include <cstdint>

#include <wx/bitmap.h>

namespace korvane {

inline constexpr uint32_t kStitchImageFirst = 460;
inline constexpr uint32_t kNumberImageFirst = 716;

// The 16 × 16 picture of bitmap `id`; an invalid bitmap for any other id and for icons.
wxBitmap LoadTipImage(uint32_t id, bool icon);

}  // namespace korvane
