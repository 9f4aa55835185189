/*
 * Compares draw::RenderCells with a slow reference that looks up the cell of each pixel on its
 * own. Both start from a raster filled with a colour that the palette lacks, so the comparison
 * also shows pixels that should not have been drawn. The cases move the block across the plane's
 * edges, cut it with the raster and send rows through a map.
 */
#include "libs/draw/cell_render.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace cell_render_test {

// Each pixel the colour of the cell it lies in, 0's colour outside the plane: the
// block's definition, pixel by pixel.
draw::Raster Expected(int w, int h, const draw::Plane8View& cells, int firstColumn, int firstRow, int columns,
                      int rows, int pitch, const draw::Palette256& palette, uint32_t untouched) {
    draw::Raster raster(w, h);
    raster.Fill(untouched);
    // Pixel rows run down while cell rows run up. With firstRow 1, two rows and pitch 3, y 0 to 2
    // show cell row 2 and y 3 to 5 show row 1. Pixels past the block or the raster are skipped.
    for (int y = 0; y < std::min(h, rows * pitch); ++y)
        for (int x = 0; x < std::min(w, columns * pitch); ++x)
            raster.Set(x, y, palette[cells.At(firstColumn + x / pitch, firstRow + rows - 1 - y / pitch)]);
    return raster;
}

TEST(CellRenderTest, EachPixelShowsItsCellAndOutsideThePlaneColourZero) {
    draw::Palette256 palette;
    for (int v = 0; v < 256; ++v) palette.colors[v] = 0x010101u * static_cast<uint32_t>(v) + 0x400000u;
    // 7 × 5 cells in rows of 8 bytes, every cell its own value; a row map showing the
    // plane's rows 4, 2 and 0.
    std::vector<uint8_t> bytes(8 * 5);
    // Values run from 1 to 40, so colour 0 can come only from outside the plane. The eighth byte
    // of each row is padding but not zero, so reading it as a cell would show.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(1 + i);
    const int32_t map[] = {4, 2, 0};
    const draw::Plane8View plain{bytes.data(), 7, 5, 8, nullptr};
    const draw::Plane8View mapped{bytes.data(), 7, 3, 8, map};
    struct Case {
        const char* name;
        draw::Plane8View cells;
        int firstColumn, firstRow, columns, rows, pitch, w, h;
    };
    // In the 13 × 9 case at pitch 4, three whole columns and one pixel of the fourth fit across,
    // and two whole rows and one pixel row of the third fit down.
    const Case cases[] = {
        {"whole plane, pitch 1", plain, 0, 0, 7, 5, 1, 7, 5},
        {"inner block, pitch 3", plain, 2, 1, 3, 2, 3, 9, 6},
        {"left of and below the plane", plain, -2, -1, 6, 4, 1, 6, 4},
        {"right of and above the plane", plain, 5, 3, 4, 4, 2, 8, 8},
        {"wholly outside", plain, 9, 6, 3, 2, 1, 3, 2},
        {"raster cuts the last cells", plain, 0, 0, 7, 5, 4, 13, 9},
        {"raster wider than the block", plain, 1, 0, 2, 2, 5, 20, 12},
        {"row map", mapped, -1, 0, 9, 3, 1, 9, 3},
        {"row map, pitch 2", mapped, 3, 1, 4, 2, 2, 8, 4},
        {"pitch 1, three columns left of the plane", plain, -3, 0, 10, 5, 1, 10, 5},
        {"pitch 1, one column left, raster cuts a column", plain, -1, 0, 8, 5, 1, 6, 5},
        {"pitch 1, from the second column, five shown", plain, 1, 2, 5, 3, 1, 5, 3},
        {"pitch 1, single column", plain, 6, 0, 1, 5, 1, 1, 5},
    };
    constexpr uint32_t kUntouched = 0xABCDEF;
    for (const Case& c : cases) {
        draw::Raster raster(c.w, c.h);
        raster.Fill(kUntouched);
        draw::RenderCells(raster, c.cells, c.firstColumn, c.firstRow, c.columns, c.rows, c.pitch, palette);
        EXPECT_EQ(raster, Expected(c.w, c.h, c.cells, c.firstColumn, c.firstRow, c.columns, c.rows, c.pitch,
                                   palette, kUntouched))
            << c.name;
    }
}

}  // namespace cell_render_test
