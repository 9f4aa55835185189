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
    for (int i = 0; i < visibleRows; ++i) {
        const int row = firstRow + rows - 1 - i;
        const int top = i * pitch;
        // One scanline of the cell row, then copied down over the cell height.
        uint32_t* first = raster.Row(top);
        for (int c = 0, x = 0; x < width; ++c, x += pitch)
            std::fill(first + x, first + std::min(x + pitch, width),
                      palette[cells.At(firstColumn + c, row)]);
        const int bottom = std::min(top + pitch, raster.height());
        for (int y = top + 1; y < bottom; ++y)
            std::memcpy(raster.Row(y), first, sizeof(uint32_t) * width);
    }
}

}  // namespace draw
