#include "stovik/core/view_frame.h"

#include "libs/draw/cell_render.h"
#include "libs/draw/grid_drawing.h"
#include "libs/draw/primitives.h"
#include "stovik/core/view_symbols.h"

namespace stovik {

void RenderViewFrame(draw::Raster& frame, const ViewFrameInput& in) {
    const ViewGeometry& g = in.view;
    const int s = g.cell;
    const int width = g.clientWidth + 2 * s;
    const int height = g.clientHeight + 2 * s;
    if (frame.width() != width || frame.height() != height) frame = draw::Raster(width, height, in.face);
    frame.Fill(in.face);

    const draw::SrcInfo cells =
        draw::GetSrcInfo(g.clientWidth, g.clientHeight, g.scrollX, g.scrollY, g.columns, g.rows, s, s);
    const ViewImage& image = in.image;
    const draw::Plane8View shown = draw::Plane8View::Padded(image.Shown().data(), image.Columns(), image.Rows());
    draw::RenderCells(frame, shown, cells.firstColumn, cells.firstRow, cells.columns, cells.rows, s, ViewPalette());
    // A marked row shows white across all visible cells.
    for (const int row : in.whiteRows) {
        const int i = cells.firstRow + cells.rows - row;
        if (row >= 1 && i >= 0 && i < cells.rows) draw::FillRect(frame, 0, i * s, cells.columns * s, s, draw::kWhite);
    }
    const int paintWidth = cells.columns * s;
    const int paintHeight = cells.rows * s;
    if (s > kMinCellSize) {
        draw::DrawGrid(frame, g.scrollX, g.scrollY, paintWidth, paintHeight, g.rows, s,
                       draw::Pen{kViewGridColour, 1}, draw::Pen{kViewTenthLineColour, 2});
    }
    if (s == kMaxCellSize) {
        draw::ShowStitch(frame, in.symbols, cells.firstColumn, cells.firstRow, cells.columns, cells.rows, shown,
                         static_cast<uint8_t>(s), kViewSymbolSize);
    }
    image.Selection().Draw(frame, g.rows, g.scrollX, g.scrollY, s);
    const int crossX = in.cursorX >= 0 && in.cursorX < g.clientWidth && in.cursorY >= 0 && in.cursorY < g.clientHeight
                           ? in.cursorX + g.scrollX % s
                           : -1;
    draw::DrawCross(frame, crossX, in.cursorY + g.scrollY % s, width, height, draw::Pen{draw::kWhite, 1});
}

}  // namespace stovik
