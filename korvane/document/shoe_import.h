#pragma once

#include <cstdint>
#include <functional>
#include <span>

// The shoe-outline import without its windows: the outline's size from the machine
// gauge, the crop of the picture, and the outline drawn, closed and cleaned in plane 0.
namespace korvane {

class CKorvaneDoc;

// The gauge and the real size of the piece, as the shoe dialog takes them.
struct ShoeGauge {
    int32_t needleDensity = 4;  // needles per cm
    int32_t rowDensity = 10;    // rows per cm: twice the courses per cm
    int32_t length = 420;       // mm
    int32_t width = 298;        // mm
};

// The gauge from the values typed in the dialog, each below 1 taken as 1: the row
// density is twice the courses per cm (at most INT32_MAX).
ShoeGauge ShoeGaugeFromEdits(int32_t needlesPerCm, int32_t coursesPerCm, int32_t length, int32_t width);

// The outline's size in cells.
struct ShoeCells {
    int32_t needles = 0;
    int32_t rows = 0;
};

// needles = needle density × width ÷ 10, rows = row density × length ÷ 10, truncated;
// a size beyond the range of int32 becomes INT32_MAX (more than any canvas holds).
ShoeCells ShoeOutlineSize(const ShoeGauge& gauge);

// Crop fractions of the picture; negative while a crop line is unset.
struct ShoeCrop {
    float left = -1;
    float right = -1;
    float top = -1;
    float bottom = -1;
};

// An unset line crops nothing: left and top become 0, right and bottom 1.
ShoeCrop WholeWhereUnset(const ShoeCrop& crop);

// Closes the outline's top: in the 1-based row of the plane, every cell strictly between
// the row's first and last non-zero needle of 1..width becomes 255.
void CloseShoeTop(uint8_t* plane, int32_t stride, int32_t width, int32_t row);

// Cleans up loose outline cells in rows 2..rows − 1 and columns 2..stride − 1 (1-based),
// row by row, left to right. A 255 stays when cells below and above it are set, when
// both sides are, or when one side and the cells next to it above or below on that
// side are; otherwise it becomes 254 when any neighbour is set, else 0. Changes count
// at once for the cells that follow.
void CleanShoeBorder(uint8_t* plane, int32_t stride, int32_t rows);

enum class ShoeImport {
    kDrawn,
    kNoOutline,  // no canvas or an empty grid: nothing changed
    kTooLarge,   // the canvas would grow past the editor's limits: nothing changed
};

// Draws the code grid (gridWidth × gridHeight, row 0 the bottom; cells of code 3 are
// the outline) onto size.needles × size.rows cells of plane 0, closes its top row and
// cleans its border. A canvas smaller than the outline is enlarged first, which empties
// the undo ring; onEnlarged then runs before anything is drawn. Without an enlargement
// the import is one undo step of plane 0. The design is marked modified either way.
ShoeImport ImportShoeOutline(CKorvaneDoc& doc, std::span<const uint8_t> grid, int32_t gridWidth,
                             int32_t gridHeight, ShoeCells size,
                             const std::function<void()>& onEnlarged = {});

}  // namespace korvane
