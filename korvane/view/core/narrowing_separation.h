#pragma once

#include <cstdint>
#include <span>

#include "platform/win/types.h"

namespace korvane {

class CKorvaneDoc;

struct NarrowingSeparation {
    int rowsSeparated = 0;  // box rows whose codes were spread over new rows
    // A row could not get its new rows: too few rows above it, or the rows the insertion
    // would push off the top of the canvas hold something in a plane or the strip. The
    // rows below it were left as they were.
    bool stopped = false;
};

// Command "收针分离": spreads the compound narrowing codes of plane 0 inside box
// (1-based columns left..right, rows bottom..top) over new rows inserted above their
// row. Box rows are taken from the top down; a row holding codes of the knit-transfer-
// back set S (72-77, 82-87, 89, 98, 99, 113-115) gains two rows, of set F (62-67,
// 92-97, 102-104, 106-108) two, of both three. The new rows are empty in every plane,
// copies of the strip row above in the strip with "取消编织" (byte 12) set; the cell
// keeps its knit code and the new rows take the two single transfers. filter (the
// colour stack's codes) limits it to the listed codes; empty admits every code.
// Everything done is one undo step of the planes and the strip, recorded only when a
// row was separated.
NarrowingSeparation SeparateNarrowing(CKorvaneDoc& doc, const zt::RECT& box, std::span<const uint8_t> filter);

}  // namespace korvane
