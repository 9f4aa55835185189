/*
 * Turns and rescales a block of cell codes by walking the target cells and looking up the source
 * cell for each, so the result has no holes. The two drag functions redraw the canvas from the
 * layer and the untouched grabbed block on every move, so rounding does not build up.
 * RotateSelection works on the layer itself and uses up the grabbed block. Both turns go through
 * RotateBlockInto and differ in how they choose the centre and the angle.
 */
#include "korvane/view/core/rotate_stretch.h"

#include <algorithm>
#include <cmath>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/cell_grid.h"

namespace korvane {

using cell_grid::At;
using cell_grid::InGrid;
using cell_grid::Stride;

namespace {

// Drops the fraction towards zero: 2.9 gives 2 and -0.9 gives 0. Adding 0.5 first rounds to the
// nearest cell for positive values.
int32_t Truncate(double v) { return static_cast<int32_t>(v); }

}  // namespace

void RotateBlockInto(const CodeBlock& block, int32_t left, int32_t bottom, double cx, double cy,
                     double angle, int32_t width, int32_t height, uint8_t* grid) {
    if (!UsableBlock(block) || grid == nullptr) return;
    const int32_t right = left + block.width - 1;
    const int32_t top = bottom + block.height - 1;
    // Every cell the turned block can reach lies within its corner's distance of the
    // centre, plus a margin for the rounding.
    const int32_t r = Truncate(std::sqrt((left - cx) * (left - cx) + (bottom - cy) * (bottom - cy)));
    // The distance is measured from the (left, bottom) corner alone, so the centre has to lie near
    // the middle of the block for these bounds to hold.
    const int32_t firstRow = std::max(1, Truncate(cy - r - 2));
    const int32_t lastRow = std::min(height, Truncate(cy + r + 2));
    const int32_t firstCol = std::max(1, Truncate(cx - r - 2));
    const int32_t lastCol = std::min(width, Truncate(cx + r + 2));
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    const int32_t stride = Stride(width);
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        for (int32_t col = firstCol; col <= lastCol; ++col) {
            // With the centre at (3, 3) and a quarter turn, target (3, 5) gives sx = 3 - 2 = 1 and
            // sy = 3: the cell left of the centre moves above it, which is clockwise.
            const int32_t sx = Truncate(cx + (col - cx) * cosA - (row - cy) * sinA + 0.5);
            const int32_t sy = Truncate(cy + (col - cx) * sinA + (row - cy) * cosA + 0.5);
            if (sx < left || sx > right || sy < bottom || sy > top) continue;
            // Block codes are packed row by row from the bottom row up. Code 0 is written like the
            // others, so empty block cells overwrite the grid.
            grid[At(stride, col, row)] =
                block.codes[static_cast<size_t>(sy - bottom) * block.width + (sx - left)];
        }
    }
}

double PointerAngle(double cx, double cy, int32_t px, int32_t py) {
    // The centre column (both of them for an even width) gives the exact quarter turns.
    const int32_t centre = Truncate(cx);
    // Taking these columns first also keeps px - cx from being 0 in the divisions below. A pointer
    // on the centre cell itself counts as below.
    if (px == centre || px == centre + 1) return py > cy ? kQuarterTurn : kThreeQuarterTurn;
    if (px >= cx) {
        return py > cy ? kHalfTurn - std::atan((py - cy) / (px - cx))
                       : kHalfTurn + std::atan((cy - py) / (px - cx));
    }
    // About the centre (3, 3), the pointer at (1, 5) gives 45 degrees, (5, 5) gives 135, (5, 1)
    // gives 225 and (1, 1) gives 315. Level with the centre on the left gives a whole turn, which
    // looks the same as none.
    return py > cy ? std::atan((py - cy) / (cx - px)) : kWholeTurn - std::atan((cy - py) / (cx - px));
}

double DialogAngle(int degrees, bool counterClockwise) {
    const double angle = degrees / 180.0 * kHalfTurn;
    return counterClockwise ? -angle : angle;
}

void RotateDrag(BlockToolContext& c, int32_t x, int32_t y, bool clearSource) {
    if (!HasLayer(c) || c.state.idle) return;
    CSelectBox& box = *c.box;
    LayerToCanvas(c);
    if (!c.state.grabbed) {
        box.SetEndPoint(x, y);
        return;
    }
    if (!UsableBlock(c.buffers.block) || !box.IsValid()) return;
    // The source is cleared before the turned block is drawn; the other way round would erase the
    // turned cells that overlap it.
    if (clearSource)
        cell_blocks::ClearCells(box.GetCells(), c.width, c.height, c.canvas.data(),
                                cell_blocks::kClearInside);
    const zt::POINT o = box.GetOrigin(), far = box.GetFarCorner();
    // Dividing by 2.0 keeps the half cell: columns 3 to 6 turn about 4.5, so a half turn lands on
    // the same columns.
    const double cx = (o.x + far.x) / 2.0;
    const double cy = (o.y + far.y) / 2.0;
    RotateBlockInto(c.buffers.block, o.x, o.y, cx, cy, PointerAngle(cx, cy, x, y), c.width,
                    c.height, c.canvas.data());
}

bool RotateSelection(BlockToolContext& c, double angle, bool clearSource) {
    if (!HasLayer(c)) return false;
    CSelectBox& box = *c.box;
    LayerToCanvas(c);
    const int32_t w = box.GetWidth(), h = box.GetHeight();
    // An invalid box reports -1 for both sizes and ends here with the layer unchanged.
    if (w < 1 || h < 1) return true;
    CodeBlock block = std::move(c.buffers.block);
    // The move leaves the old width and height behind, so the buffer is reset to keep it from
    // claiming a size without codes.
    c.buffers.block = {};
    // A block left by another box would be read past its own size.
    if (!UsableBlock(block) || block.width != w || block.height != h) {
        block = {w, h, cell_blocks::CopyBlock(box.GetCells(), c.width, c.height, c.layer)};
    }
    // The layer is both source and target, so the block must have been copied before its cells are
    // cleared.
    if (clearSource)
        cell_blocks::ClearCells(box.GetCells(), c.width, c.height, c.layer,
                                cell_blocks::kClearInside);
    // The centre rounded down to a whole cell.
    const zt::POINT o = box.GetOrigin(), far = box.GetFarCorner();
    // This is a whole-number division: columns 3 to 6 give 4, and a half turn then lands on
    // columns 2 to 5.
    const double cx = (o.x + far.x) / 2;
    const double cy = (o.y + far.y) / 2;
    RotateBlockInto(block, o.x, o.y, cx, cy, angle, c.width, c.height, c.layer);
    return true;
}

void StretchDrag(BlockToolContext& c, int32_t x, int32_t y) {
    if (!HasLayer(c) || c.state.idle) return;
    CSelectBox& box = *c.box;
    LayerToCanvas(c);
    const int handle = c.state.grabHandle;
    if (handle == CSelectBox::kHitNone) {
        box.SetEndPoint(x, y);
        return;
    }
    const CodeBlock& block = c.buffers.block;
    if (!UsableBlock(block) || !box.IsValid()) return;
    uint8_t* grid = c.canvas.data();
    cell_blocks::ClearCells(box.GetCells(), c.width, c.height, grid, cell_blocks::kClearInside);
    const zt::POINT o = box.GetOrigin(), far = box.GetFarCorner();
    // The new rectangle: first column and row, and the counts m and n.
    int32_t x0 = o.x, y0 = o.y, m = block.width, n = block.height;
    // A corner handle appears in both switches and changes both directions; an edge handle changes
    // one. For columns 3 to 6, the left handle at x = 1 gives x0 = 1 and m = 6, while the right
    // handle at x = 10 gives m = 8.
    switch (handle) {
        case CSelectBox::kHitBottomLeft:
        case CSelectBox::kHitTopLeft:
        case CSelectBox::kHitLeft: x0 = x, m = far.x - x + 1; break;
        case CSelectBox::kHitBottomRight:
        case CSelectBox::kHitTopRight:
        case CSelectBox::kHitRight: m = x - o.x + 1; break;
        default: break;
    }
    switch (handle) {
        case CSelectBox::kHitBottomLeft:
        case CSelectBox::kHitBottomRight:
        case CSelectBox::kHitBottom: y0 = y, n = far.y - y + 1; break;
        case CSelectBox::kHitTopLeft:
        case CSelectBox::kHitTopRight:
        case CSelectBox::kHitTop: n = y - o.y + 1; break;
        default: break;
    }
    // Dragging past the opposite edge makes the count 0 or negative. Holding it at 1 leaves one
    // column or row and avoids dividing by zero below.
    m = std::max(m, 1);
    n = std::max(n, 1);
    const int32_t stride = Stride(c.width);
    for (int32_t i = 0; i < n; ++i) {
        // As i stays below n, sy stays below the block height: 2 rows stretched to 5 take source
        // rows 0, 0, 0, 1, 1. The 64-bit product cannot overflow.
        const int64_t sy = static_cast<int64_t>(i) * block.height / n;
        for (int32_t j = 0; j < m; ++j) {
            // Cells off the grid are skipped while the scale still uses the full m and n, so the
            // picture is cut at the edge and not squeezed.
            if (!InGrid(c.width, c.height, x0 + j, y0 + i)) continue;
            const int64_t sx = static_cast<int64_t>(j) * block.width / m;
            grid[At(stride, x0 + j, y0 + i)] = block.codes[static_cast<size_t>(sy * block.width + sx)];
        }
    }
}

}  // namespace korvane
