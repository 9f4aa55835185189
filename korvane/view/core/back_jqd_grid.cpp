/*
 * Sizes, hit-tests and draws a grid of square cells whose row 0 is at the bottom while pixel y
 * grows downwards. The hit test and the drawing must keep the same flip, or a click would land on
 * another cell than the one shown.
 */
#include "korvane/view/core/back_jqd_grid.h"

#include "libs/draw/grid_drawing.h"
#include "libs/draw/primitives.h"

namespace korvane {

BackJqdWindowSize GetBackJqdWindowSize(int width, int height, int caption) {
    return {width * kBackJqdCellPixels + 10, height * kBackJqdCellPixels + caption + 10};
}

std::optional<BackJqdCell> BackJqdCellAt(int x, int y, int width, int height) {
    // Division rounds towards zero, so without this test x = -1 would count as column 0.
    if (x < 0 || y < 0) return std::nullopt;
    const int column = x / kBackJqdCellPixels;
    const int row = height - 1 - y / kBackJqdCellPixels;
    if (column >= width || row < 0) return std::nullopt;
    return BackJqdCell{row, column};
}

draw::Raster RenderBackJqd(std::span<const uint8_t> cells, int width, int height, int pictureWidth,
                           int pictureHeight, uint32_t background) {
    draw::Raster picture(pictureWidth, pictureHeight, background);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const size_t index = static_cast<size_t>(row) * width + column;
            // Cells beyond the end of a short span are drawn as off.
            const bool on = index < cells.size() && cells[index] != 0;
            draw::FillRect(picture, column * kBackJqdCellPixels,
                           (height - 1 - row) * kBackJqdCellPixels, kBackJqdCellPixels,
                           kBackJqdCellPixels, on ? kBackJqdOnColor : kBackJqdOffColor);
        }
    }
    // Comes after the fills, which would otherwise cover the lines.
    draw::DrawGrid(picture, height, width, kBackJqdCellPixels, kBackJqdCellPixels,
                   draw::Pen{kBackJqdGridColor});
    return picture;
}

}  // namespace korvane
