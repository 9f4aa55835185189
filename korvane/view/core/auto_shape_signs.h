#pragma once

#include "korvane/document/dec_table.h"
#include "korvane/document/fill_region.h"
#include "platform/win/types.h"

namespace korvane {

// Command "自动输入收针符号": writes narrowing and widening signs into the pattern plane
// inside box (1-based columns left..right, rows bottom..top, cut to the plane) from the
// difference between each box row and the row above it, as table says. Only box rows
// below the top one are written; the row above is only read. The caller checks that the
// box is valid and wraps the call in one undo step of plane 0. True when a cell changed.
bool AutoShapeSigns(const FillGrid& pattern, const zt::RECT& box, const tagDECTABLE& table);

}  // namespace korvane
