/*
 * Paints a block of palette-index cells as squares of pitch pixels, with the block's highest row
 * at the top. The block is clipped to the raster, and the columns that lie in the plane are worked
 * out once for all rows. Each cell row is then built as one scanline and copied down over its
 * height.
 */
#include "libs/draw/cell_render.h"

#include <algorithm>
#include <cstring>

namespace draw {

void RenderCells(Raster& raster, const Plane8View& cells, int firstColumn, int firstRow,
                 int columns, int rows, int pitch, const Palette256& palette) {
    if (pitch < 1 || columns < 1 || rows < 1) return;
    const int width =
        static_cast<int>(std::min<int64_t>(static_cast<int64_t>(columns) * pitch, raster.width()));
    const int visibleRows =
        static_cast<int>(std::min<int64_t>(rows, (raster.height() + pitch - 1) / pitch));
    // The block's columns [inFirst, inEnd) lie in the plane; the others show colour 0.
    const int shownColumns = (width + pitch - 1) / pitch;
    // With firstColumn -2, a plane 10 wide and 20 columns shown, the inside range is 2 to 12.
    // Using inFirst as the lower bound of inEnd keeps the range empty, not reversed, when the
    // block misses the plane.
    const int inFirst = static_cast<int>(std::clamp<int64_t>(-static_cast<int64_t>(firstColumn), 0, shownColumns));
    const int inEnd = static_cast<int>(
        std::clamp<int64_t>(static_cast<int64_t>(cells.width) - firstColumn, inFirst, shownColumns));
    const uint32_t outside = palette[0];
    for (int i = 0; i < visibleRows; ++i) {
        // With firstRow 5 and 3 rows, i = 0 shows row 7 and i = 2 shows row 5.
        const int row = firstRow + rows - 1 - i;
        const int top = i * pitch;
        const bool rowInside = row >= 0 && row < cells.height;
        const uint8_t* source = rowInside ? cells.Row(row) : nullptr;
        // A row outside the plane gets an empty range, so its null source is never read.
        const int from = rowInside ? inFirst : shownColumns, to = rowInside ? inEnd : shownColumns;
        // One scanline of the cell row, then copied down over the cell height.
        uint32_t* first = raster.Row(top);
        if (pitch == 1) {
            std::fill(first, first + from, outside);
            // Four pixels to a store: the stores, not the look-ups, bound this loop.
            int c = from;
            for (; c + 4 <= to; c += 4) {
                const uint8_t* values = source + firstColumn + c;
                const uint32_t quad[4] = {palette[values[0]], palette[values[1]], palette[values[2]],
                                          palette[values[3]]};
                std::memcpy(first + c, quad, sizeof quad);
            }
            for (; c < to; ++c) first[c] = palette[source[firstColumn + c]];
            std::fill(first + std::max(from, to), first + width, outside);
        } else {
            for (int c = 0, x = 0; x < width; ++c, x += pitch) {
                const uint32_t pixel = c >= from && c < to ? palette[source[firstColumn + c]] : outside;
                std::fill(first + x, first + std::min(x + pitch, width), pixel);
            }
        }
        // The last cell row may be cut: height 25 at pitch 10 shows three rows, the third 5 pixels
        // high.
        const int bottom = std::min(top + pitch, raster.height());
        for (int y = top + 1; y < bottom; ++y)
            std::memcpy(raster.Row(y), first, sizeof(uint32_t) * width);
    }
}

}  // namespace draw
