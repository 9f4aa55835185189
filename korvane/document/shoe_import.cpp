/*
 * Sizes a shoe outline from a gauge and puts it into plane 0 of a design. ImportShoeOutline checks
 * the grid and the limits before it touches the design, and enlarges the canvas if needed. It then
 * draws, closes the top and cleans the border, in that order. The last two steps work directly on
 * the plane's bytes, where row 1 is the bottom and zero means empty.
 */
#include "korvane/document/shoe_import.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/resize_canvas.h"
#include "korvane/document/shoe_outline.h"
#include "ulmo/model/ccheck.h"

namespace korvane {
namespace {

constexpr uint8_t kOutline = 255;
constexpr uint8_t kLooseOutline = 254;

int32_t CellsOf(int32_t density, int32_t millimetres) {
    // Multiplied in 64 bits, so no pair of int32 values overflows before the clamp. The default
    // gauge gives 4 × 298 / 10 = 119 needles and 10 × 420 / 10 = 420 rows.
    const int64_t cells = static_cast<int64_t>(density) * millimetres / 10;
    return static_cast<int32_t>(std::clamp<int64_t>(cells, INT32_MIN, INT32_MAX));
}

}  // namespace

ShoeGauge ShoeGaugeFromEdits(int32_t needlesPerCm, int32_t coursesPerCm, int32_t length, int32_t width) {
    const auto atLeast1 = [](int32_t v) { return std::max(v, int32_t{1}); };
    const int64_t rowDensity = 2 * static_cast<int64_t>(atLeast1(coursesPerCm));
    return {atLeast1(needlesPerCm), static_cast<int32_t>(std::min<int64_t>(rowDensity, INT32_MAX)),
            atLeast1(length), atLeast1(width)};
}

ShoeCells ShoeOutlineSize(const ShoeGauge& gauge) {
    return {CellsOf(gauge.needleDensity, gauge.width), CellsOf(gauge.rowDensity, gauge.length)};
}

ShoeCrop WholeWhereUnset(const ShoeCrop& crop) {
    return {crop.left < 0 ? 0.0f : crop.left, crop.right < 0 ? 1.0f : crop.right,
            crop.top < 0 ? 0.0f : crop.top, crop.bottom < 0 ? 1.0f : crop.bottom};
}

void CloseShoeTop(uint8_t* plane, int32_t stride, int32_t width, int32_t row) {
    if (plane == nullptr || row < 1) return;
    uint8_t* cells = plane + static_cast<size_t>(row - 1) * stride;
    const int first = CCheck::GetLeftStart(cells, 1, width);
    const int last = CCheck::GetRghtEnd(cells, 1, width);
    // Needles count from 1 and the array from 0, hence needle - 1. With the ends at 3 and 7,
    // needles 4 to 6 are filled and the ends keep their codes.
    for (int needle = first + 1; needle < last; ++needle) cells[needle - 1] = kOutline;
}

void CleanShoeBorder(uint8_t* plane, int32_t stride, int32_t rows) {
    if (plane == nullptr) return;
    const size_t s = static_cast<size_t>(stride);
    for (int32_t i = 2; i < rows; ++i) {
        uint8_t* row = plane + (i - 1) * s;
        const uint8_t* below = row - s;
        const uint8_t* above = row + s;
        for (int32_t j = 2; j < stride; ++j) {
            uint8_t& cell = row[j - 1];
            if (cell != kOutline) continue;
            // Index 0, 1, 2: the columns j − 1, j, j + 1.
            const uint8_t* b = below + j - 2;
            const uint8_t* a = above + j - 2;
            const bool left = row[j - 2] != 0, right = row[j] != 0;
            const bool anyBelow = b[0] || b[1] || b[2], anyAbove = a[0] || a[1] || a[2];
            if (anyBelow && anyAbove) continue;
            if (left && right) continue;
            if (left && (a[1] || a[2] || b[1] || b[2])) continue;
            if (right && (a[0] || a[1] || b[0] || b[1])) continue;
            // A 254 still counts as set for later neighbours but is not examined again, while a 0
            // can loosen the next cell. The right end of a lone horizontal run has only its left
            // neighbour, so it becomes 254.
            cell = (anyBelow || anyAbove || left || right) ? kLooseOutline : 0;
        }
    }
}

ShoeImport ImportShoeOutline(CKorvaneDoc& doc, std::span<const uint8_t> grid, int32_t gridWidth,
                             int32_t gridHeight, ShoeCells size, const std::function<void()>& onEnlarged) {
    // The width is tested first so that the division never sees zero; dividing also avoids a width
    // × height product.
    if (!doc.HasCanvas() || gridWidth <= 0 || gridHeight <= 0 ||
        grid.size() / static_cast<size_t>(gridWidth) < static_cast<size_t>(gridHeight))
        return ShoeImport::kNoOutline;

    // The outline loses no cell: a canvas too small for it grows first, within the
    // editor's limits.
    const bool wider = size.needles > doc.GetWidth(), taller = size.rows > doc.GetHeight();
    if ((wider && size.needles > kMaxCanvasWidth) || (taller && size.rows > kMaxCanvasHeight))
        return ShoeImport::kTooLarge;
    const bool enlarge = wider || taller;
    if (enlarge) {
        const int32_t width = wider ? size.needles : doc.GetWidth();
        const int32_t height = taller ? size.rows : doc.GetHeight();
        if (!ResizeCanvas(doc, width, height)) return ShoeImport::kTooLarge;
        if (onEnlarged) onEnlarged();
    }

    // After a resize the ring is empty and the design marked modified already: its new
    // plane is nothing to go back to.
    std::optional<DocEdit> edit;
    if (!enlarge) edit.emplace(doc, kUndoFlagPlane0);
    DrawShoeOutline(doc, grid.data(), gridWidth, gridHeight, size.needles, size.rows);
    const int32_t top = std::min(size.rows, doc.GetHeight());
    // Closing comes first, so that cleaning the row beneath sees the filled top cells as set
    // neighbours. The top row itself is only read by the cleaning.
    CloseShoeTop(doc.GetPlane(0), doc.GetRowStride(), doc.GetWidth(), top);
    CleanShoeBorder(doc.GetPlane(0), doc.GetRowStride(), top);
    // DrawShoeOutline's notice went out before the closing and cleaning, so the enlarged case
    // sends another for the finished plane.
    if (edit)
        edit->Commit();
    else
        doc.NotifyChanged(WholeChange(doc, kUndoFlagPlane0));
    return ShoeImport::kDrawn;
}

}  // namespace korvane
