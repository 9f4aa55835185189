#include "stovik/core/view_frame.h"

#include <algorithm>

#include "libs/draw/cell_render.h"
#include "libs/draw/grid_drawing.h"
#include "libs/draw/primitives.h"
#include "stovik/core/view_symbols.h"

namespace stovik {
namespace {

draw::SrcInfo VisibleCells(const ViewGeometry& g) {
    return draw::GetSrcInfo(g.clientWidth, g.clientHeight, g.scrollX, g.scrollY, g.columns, g.rows, g.cell,
                            g.cell);
}

// The cell layer drawn from (0, 0) of `target`, which shows the frame from frame cell
// (column, row) on: the visible cells of the view from there, the white rows, the grid
// and the symbols. With (0, 0) it is the whole frame's layer.
void DrawCellLayer(draw::Raster& target, const ViewFrameInput& in, int column, int row) {
    const ViewGeometry& g = in.view;
    const int s = g.cell;
    const draw::SrcInfo cells = VisibleCells(g);
    const int x0 = column * s;
    const int y0 = row * s;
    const int columns = std::min(cells.columns - column, (target.width() + s - 1) / s);
    const int rows = std::min(cells.rows - row, (target.height() + s - 1) / s);
    const ViewImage& image = in.image;
    const draw::Plane8View shown = draw::Plane8View::Padded(image.Shown().data(), image.Columns(), image.Rows());
    // Frame row i shows grid row firstRow + rows − 1 − i.
    const int firstRow = cells.firstRow + cells.rows - row - rows;
    if (columns > 0 && rows > 0)
        draw::RenderCells(target, shown, cells.firstColumn + column, firstRow, columns, rows, s, ViewPalette());
    // A marked row shows white across all visible cells.
    for (const int white : in.whiteRows) {
        const int i = cells.firstRow + cells.rows - white;
        if (white >= 1 && i >= 0 && i < cells.rows)
            draw::FillRect(target, -x0, i * s - y0, cells.columns * s, s, draw::kWhite);
    }
    const int paintWidth = cells.columns * s - x0;
    const int paintHeight = cells.rows * s - y0;
    // A block wholly past the painted cells holds no grid line: the last line and its
    // second pixel end a cell before it.
    if (s > kMinCellSize && paintWidth >= 0 && paintHeight >= 0) {
        draw::DrawGrid(target, g.scrollX + x0, g.scrollY, paintWidth, paintHeight, g.rows - row, s,
                       draw::Pen{kViewGridColour, 1}, draw::Pen{kViewTenthLineColour, 2});
    }
    if (s == kMaxCellSize && columns > 0 && rows > 0) {
        draw::ShowStitch(target, in.symbols, cells.firstColumn + column, firstRow, columns, rows, shown,
                         static_cast<uint8_t>(s), kViewSymbolSize);
    }
}

}  // namespace

void RenderViewCells(draw::Raster& frame, const ViewFrameInput& in) {
    const ViewGeometry& g = in.view;
    const int width = g.clientWidth + 2 * g.cell;
    const int height = g.clientHeight + 2 * g.cell;
    if (frame.width() != width || frame.height() != height) frame.Reshape(width, height, in.face);
    frame.Fill(in.face);
    DrawCellLayer(frame, in, 0, 0);
}

void RenderViewCellBlock(draw::Raster& frame, const ViewFrameInput& in, FrameCells block) {
    const int s = in.view.cell;
    const int frameColumns = (frame.width() + s - 1) / s;
    const int frameRows = (frame.height() + s - 1) / s;
    block.left = std::max(block.left, 0);
    block.top = std::max(block.top, 0);
    block.right = std::min(block.right, frameColumns);
    block.bottom = std::min(block.bottom, frameRows);
    if (block.Empty()) return;
    // Drawn with a cell of margin on each side, since a thick grid line spills one pixel
    // into the next cell, and only the block is copied.
    const int column = std::max(block.left - 1, 0);
    const int row = std::max(block.top - 1, 0);
    draw::Raster scratch((std::min(block.right + 1, frameColumns) - column) * s,
                         (std::min(block.bottom + 1, frameRows) - row) * s, in.face);
    DrawCellLayer(scratch, in, column, row);
    const int left = block.left * s;
    const int width = std::min(block.right * s, frame.width()) - left;
    const int bottom = std::min(block.bottom * s, frame.height());
    for (int y = block.top * s; y < bottom; ++y)
        std::copy_n(scratch.Row(y - row * s) + (left - column * s), width, frame.Row(y) + left);
}

void DrawViewOverlay(draw::Raster& frame, const ViewFrameInput& in) {
    const ViewGeometry& g = in.view;
    const int s = g.cell;
    in.image.Selection().Draw(frame, g.rows, g.scrollX, g.scrollY, s);
    const int crossX = in.cursorX >= 0 && in.cursorX < g.clientWidth && in.cursorY >= 0 && in.cursorY < g.clientHeight
                           ? in.cursorX + g.scrollX % s
                           : -1;
    draw::DrawCross(frame, crossX, in.cursorY + g.scrollY % s, frame.width(), frame.height(),
                    draw::Pen{draw::kWhite, 1});
}

void RenderViewFrame(draw::Raster& frame, const ViewFrameInput& in) {
    RenderViewCells(frame, in);
    DrawViewOverlay(frame, in);
}

}  // namespace stovik
