/*
 * Checks the routines that draw a cell grid and its contents: which cells a scrolled window shows,
 * the grid lines, sprites from a sheet, a cross and corner triangles. Cell row 0 lies at the
 * bottom of the picture while pixel y grows downward, so many expected values turn rows around.
 * Rasters start in a known colour and single pixels are probed, except where a whole picture or a
 * raster drawn by simpler calls serves as reference.
 */
#include "libs/draw/grid_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "tests/support/raster_picture.h"

namespace grid_drawing_test {

using draw::Pen;
using draw::Raster;

constexpr uint32_t kThin = 0x00A000;
constexpr uint32_t kThick = 0xA00000;
constexpr uint32_t kBackground = 0x808080;

// Window size w × h, scroll position sx, sy in pixels, grid size in cells and cell size cw × ch.
struct SrcCase {
    const char* name;
    int w, h, sx, sy, columns, rows, cw, ch;
    draw::SrcInfo expected;
};

TEST(GetSrcInfoTest, VisiblePartOfScrolledGrid) {
    // Scrolled by 15, a window of 210 pixels covers grid pixels 15 to 224, which are columns 0 to
    // 11, so 12 of them. Rows are counted from the bottom: with 12 rows visible at the top of 100,
    // the first is 100 - 12 = 88. At the bottom, 405 / 10 skips 40 of the 50 rows and the
    // remaining 10 start at row 0.
    const SrcCase cases[] = {
        {"client larger than the grid", 500, 500, 0, 0, 10, 8, 20, 20, {0, 0, 10, 8}},
        // A 5-pixel part of column 0, ten whole columns, a 5-pixel part of column 11.
        {"cut columns at both ends", 210, 210, 15, 15, 100, 100, 20, 20, {0, 88, 12, 12}},
        {"scrolled to a cell boundary", 200, 200, 40, 0, 100, 100, 20, 20, {2, 90, 10, 10}},
        {"scrolled to the right end; top rows",
         210,
         95,
         1790,
         0,
         100,
         50,
         20,
         10,
         {89, 40, 11, 10}},
        {"scrolled to the bottom", 100, 95, 0, 405, 5, 50, 20, 10, {0, 0, 5, 10}},
        {"cell size 0", 100, 100, 0, 0, 10, 10, 0, 20, {0, 0, 0, 0}},
        {"as large as the grid, scrolled a column", 100, 100, 20, 0, 5, 5, 20, 20, {1, 0, 4, 5}},
    };
    for (const SrcCase& c : cases) {
        const draw::SrcInfo info =
            draw::GetSrcInfo(c.w, c.h, c.sx, c.sy, c.columns, c.rows, c.cw, c.ch);
        EXPECT_EQ(info.firstColumn, c.expected.firstColumn) << c.name;
        EXPECT_EQ(info.firstRow, c.expected.firstRow) << c.name;
        EXPECT_EQ(info.columns, c.expected.columns) << c.name;
        EXPECT_EQ(info.rows, c.expected.rows) << c.name;
    }
}

struct PixelCase {
    int x, y;
    uint32_t color;
};

// Pixels on crossings show the drawing order: at (10, 20) without offsets, the thin vertical line
// covers the thick horizontal one.
TEST(DrawGridTest, EveryTenthLineThick) {
    struct GridCase {
        const char* name;
        int xOffset, yOffset, rowBase;
        PixelCase pixels[8];
    };
    // Lines every 10 pixels over 52 × 52; vertical lines are drawn last.
    const GridCase cases[] = {
        {"no offsets",
         0,
         0,
         2,
         {{5, 0, kThin},
          {5, 10, kThin},
          {5, 20, kThick},
          {5, 30, kThin},
          {0, 5, kThick},
          {10, 5, kThin},
          {0, 20, kThick},
          {10, 20, kThin}}},
        {"offsets",
         95,
         25,
         7,
         // Vertical: x = 10 is (95 + 10) / 10 = 10. Horizontal: 7 - y / 10 - 2 is 0 at y = 50.
         {{5, 0, kThin},
          {5, 50, kThick},
          {5, 40, kThin},
          {0, 5, kThin},
          {10, 5, kThick},
          {20, 5, kThin},
          {15, 51, kBackground},
          {51, 15, kBackground}}},
    };
    for (const GridCase& c : cases) {
        // Larger than the 52 × 52 grid, so that lines running too far would land on visible
        // pixels.
        Raster raster(60, 60, kBackground);
        draw::DrawGrid(raster, c.xOffset, c.yOffset, 52, 52, c.rowBase, 10, Pen{.color = kThin},
                       Pen{.color = kThick});
        for (const PixelCase& p : c.pixels)
            EXPECT_EQ(raster.At(p.x, p.y), p.color) << c.name << " " << p.x << "," << p.y;
        // Lines stop before the width and height (end points are not drawn).
        EXPECT_EQ(raster.At(52, 0), kBackground) << c.name;
        EXPECT_EQ(raster.At(0, 52), kBackground) << c.name;
        EXPECT_EQ(raster.At(55, 55), kBackground) << c.name;
    }
}

// The grid's lines are the lines DrawLine draws, whatever the pens, offsets and sizes:
// level lines first, then the upright ones, each from the left or the top edge.
TEST(DrawGridTest, LinesAreThoseOfDrawLine) {
    // The pens make different mistakes visible: the xor pen shows a pixel drawn twice, the dashed
    // pen shows where a line starts, and the wide pens show overlap beside the line.
    const Pen pens[][2] = {{Pen{.color = kThin}, Pen{.color = kThick}},
                           {Pen{.color = kThin, .width = 2}, Pen{.color = kThick, .width = 2}},
                           {Pen{.color = 0x00FF00FF, .op = draw::PenOp::kXor}, Pen{.color = kThick, .width = 2}},
                           {Pen{.color = kThin, .dashOn = 2, .dashOff = 1}, Pen{.color = kThick}}};
    struct Size {
        // The sizes include grids larger than the 64 × 60 raster, a negative offset and a height
        // of 0.
        int width, height, pitch, xOffset;
    } sizes[] = {{52, 52, 10, 0}, {70, 40, 5, 95}, {80, 80, 1, 3}, {30, 65, 20, -40}, {66, 0, 5, 0}};
    for (const auto& pen : pens) {
        for (const Size& z : sizes) {
            Raster grid(64, 60, kBackground);
            draw::DrawGrid(grid, z.xOffset, 25, z.width, z.height, 7, z.pitch, pen[0], pen[1]);
            Raster lines(64, 60, kBackground);
            // The remainder is 0 for negative multiples of ten too, so thick lines go on below row
            // 0: at pitch 1, y = 2 gives 7 - 2 - 25 = -20.
            for (int y = 0; y <= std::min(z.height, 60); y += z.pitch)
                draw::DrawLine(lines, 0, y, z.width, y, (7 - y / z.pitch - 25 / z.pitch) % 10 == 0 ? pen[1] : pen[0]);
            // Must follow the level lines, since the later pen decides the colour where two lines
            // cross.
            for (int x = 0; x <= std::min(z.width, 64); x += z.pitch)
                draw::DrawLine(lines, x, 0, x, z.height, ((z.xOffset + x) / z.pitch) % 10 == 0 ? pen[1] : pen[0]);
            // Stops at the first differing pixel instead of reporting thousands.
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 64; ++x)
                    ASSERT_EQ(grid.At(x, y), lines.At(x, y))
                        << x << "," << y << " in " << z.width << " x " << z.height << " by " << z.pitch;
        }
    }
}

TEST(DrawGridTest, NegativeHeightDrawsNoHorizontalLines) {
    Raster raster(30, 30, kBackground);
    draw::DrawGrid(raster, 0, 0, 25, -1, 0, 10, Pen{.color = kThin}, Pen{.color = kThick});
    for (int x = 1; x < 30; ++x) {
        // Each vertical line still leaves one pixel at y = 0, so the multiples of ten are left
        // out.
        if (x % 10 == 0) continue;
        EXPECT_EQ(raster.At(x, 0), kBackground) << x;
    }
    EXPECT_EQ(raster.At(0, 0), kThick);  // the vertical lines' first pixel
    // With height -1 the vertical line runs upward from y = 0, so nothing appears below its first
    // pixel.
    EXPECT_EQ(raster.At(0, 1), kBackground);
}

using zt_test::Picture;

TEST(DrawGridTest, PlainGrid) {
    Raster raster(14, 8);
    // Two rows and three columns of cells, each 4 pixels wide and 3 high. The corner at (12, 6)
    // stays blank because both lines that meet there leave out their end points.
    draw::DrawGrid(raster, 2, 3, 4, 3, Pen{.color = draw::kBlack});
    EXPECT_EQ(Picture(raster),
              "#############.\n"
              "#...#...#...#.\n"
              "#...#...#...#.\n"
              "#############.\n"
              "#...#...#...#.\n"
              "#...#...#...#.\n"
              "############..\n"
              "..............\n");

    // With cells only 1 pixel wide nothing is drawn.
    Raster narrow(14, 8);
    draw::DrawGrid(narrow, 2, 3, 1, 3, Pen{.color = draw::kBlack});
    EXPECT_EQ(narrow, Raster(14, 8));
}

// A sheet of 16 × 16 sprites: sprite v is filled with colour v + 1, its
// top-left pixel white (transparent).
Raster TestSheet() {
    // 16 sprites a row: code 0x23 is 35, so it sits in column 3, row 2 and has colour 0x24. A
    // pixel's colour therefore names the code that drew it.
    Raster sheet(256, 256);
    for (int v = 0; v < 256; ++v) {
        draw::FillRect(sheet, (v % 16) * 16, (v / 16) * 16, 16, 16, static_cast<uint32_t>(v + 1));
        sheet.Set((v % 16) * 16, (v / 16) * 16, draw::kWhite);
    }
    return sheet;
}

TEST(ShowStitchTest, SpritesCentredInCellsFromTheTopRow) {
    // Grid row 0 is the bottom row of the picture.
    const uint8_t cells[] = {0x23, 0, 1, 0,   // row 0
                             0,    2, 0, 0};  // row 1
    // Rows of three cells take four bytes; the fourth is padding, not a cell.
    const draw::Plane8View plane = draw::Plane8View::Padded(cells, 3, 2);
    const Raster sheet = TestSheet();
    Raster raster(60, 40, kBackground);
    // A 16-pixel sprite in a 20-pixel cell starts (20 - 16) / 2 = 2 pixels in. Grid row 0 fills y
    // 20 to 39, so its first sprite covers (2, 22) to (17, 37).
    EXPECT_EQ(draw::ShowStitch(raster, sheet, 0, 0, 3, 2, plane, 20, 16), 1);
    const PixelCase pixels[] = {
        {2, 22, kBackground},  // the sprite's transparent corner, 2 pixels in
        {3, 22, 0x24},         // code 0x23: sheet column 3, row 2
        {17, 37, 0x24},        // last pixel of the sprite
        {18, 38, kBackground}, {1, 21, kBackground}, {23, 2, 3},  // code 2 in the top row
        {43, 22, 2},                                              // code 1
        {3, 2, kBackground},                                      // empty cells draw nothing
        {23, 22, kBackground},
    };
    for (const PixelCase& p : pixels) EXPECT_EQ(raster.At(p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST(ShowStitchTest, BlockStartsAtFirstColumnAndRow) {
    const uint8_t cells[] = {0x23, 5, 1, 0, 7, 2, 9, 0};
    const draw::Plane8View plane = draw::Plane8View::Padded(cells, 3, 2);
    Raster raster(60, 40, kBackground);
    // The block holds the cells with codes 2 and 9, drawn from the raster's top-left corner
    // whatever their place in the plane.
    draw::ShowStitch(raster, TestSheet(), 1, 1, 2, 1, plane, 20, 16);
    EXPECT_EQ(raster.At(3, 3), 3u);    // code 2 of row 1, column 1
    EXPECT_EQ(raster.At(23, 3), 10u);  // code 9
    // Only one row was asked for, so the space below stays empty.
    EXPECT_EQ(raster.At(3, 23), kBackground);

    // Cells beyond the plane are empty; sprites larger than the pitch are clipped.
    Raster clipped(60, 40, kBackground);
    // At pitch 10 the centring offset is (10 - 16) / 2 = -3, so sprites begin outside their cells
    // and overlap their neighbours.
    draw::ShowStitch(clipped, TestSheet(), 2, 0, 5, 5, plane, 10, 16);
    // Code 9's sprite from the row above spans y 27 to 42 and reaches this pixel too; the lower
    // row's sprite has to end up on top.
    EXPECT_EQ(clipped.At(0, 37), 2u);  // code 1 of row 0 at (-3, 37)
    EXPECT_EQ(clipped.At(0, 27), 10u);
}

TEST(DrawCrossTest, XorCrossAndSecondDrawRestores) {
    Raster raster(30, 20);
    // Neighbouring pixels differ, so an xor with the pixel below can be told from a plain
    // overwrite.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            raster.Set(x, y, static_cast<uint32_t>(0x0F0F0F * ((x + 2 * y) % 7)));
    const Raster before = raster;
    // The pen does not ask for xor; DrawCross applies it by itself.
    const Pen pen{.color = 0xFF0000};
    EXPECT_EQ(draw::DrawCross(raster, 5, 7, 25, 15, pen), 1);
    EXPECT_EQ(raster.At(3, 7), before.At(3, 7) ^ 0xFF0000);
    EXPECT_EQ(raster.At(5, 3), before.At(5, 3) ^ 0xFF0000);
    // Two xors with the same colour cancel out.
    EXPECT_EQ(raster.At(5, 7), before.At(5, 7));  // crossed by both lines
    EXPECT_EQ(raster.At(25, 7), before.At(25, 7));
    EXPECT_EQ(raster.At(5, 15), before.At(5, 15));
    EXPECT_EQ(raster.At(6, 8), before.At(6, 8));
    // The same call again xors the same pixels, so the whole raster returns to its first state,
    // which makes the cross removable without a saved copy.
    draw::DrawCross(raster, 5, 7, 25, 15, pen);
    EXPECT_EQ(raster, before);
}

TEST(ShowFBTest, CornerTriangleInEveryCell) {
    const uint8_t cells[] = {1, 0, 0, 0, 3, 4, 0, 0};
    const draw::Plane8View plane = draw::Plane8View::Padded(cells, 2, 2);
    draw::Palette256 palette;
    // A separate colour for each code, code 0 included: unlike ShowStitch, ShowFB also draws cells
    // that hold 0.
    for (int v = 0; v < 256; ++v) palette.colors[v] = 0x100000u * (v + 1);
    Raster raster(20, 20);
    EXPECT_EQ(draw::ShowFB(raster, 0, 0, 2, 2, plane, 10, palette), 1);
    const uint32_t w = draw::kWhite;
    // Top row shows grid row 1: (3, 4); bottom row grid row 0: (1, 0).
    const struct {
        // Top-left pixel of the cell in the raster.
        int ox, oy;
        uint32_t color;
    } corners[] = {
        {0, 0, palette[3]}, {10, 0, palette[4]}, {0, 10, palette[1]}, {10, 10, palette[0]}};
    for (const auto& corner : corners) {
        const uint32_t c = corner.color;
        // The cell's first row and column stay white, and the triangle loses one pixel a row:
        // three, two, then one.
        const uint32_t expected[4][4] = {{w, w, w, w}, {w, c, c, c}, {w, c, c, w}, {w, c, w, w}};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(raster.At(corner.ox + x, corner.oy + y), expected[y][x])
                    << corner.ox << "," << corner.oy;
    }
}

}  // namespace grid_drawing_test
