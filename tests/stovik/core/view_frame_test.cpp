#include "stovik/core/view_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "stovik/core/view_symbols.h"

namespace view_frame_test {

using stovik::ViewFrameInput;
using stovik::ViewGeometry;
using stovik::ViewImage;

constexpr uint32_t kFace = 0xF0F0F0;

// A 100 × 80 image whose needle n of row r holds index (n + r) % 16.
ViewImage Diagonals() {
    std::vector<uint8_t> rows(100 * 80);
    for (int r = 1; r <= 80; ++r)
        for (int n = 1; n <= 100; ++n) rows[static_cast<size_t>((r - 1) * 100 + n - 1)] = (n + r) % 16;
    ViewImage image;
    image.Load(stovik::NeedleRowsView{rows, 100, 80});
    return image;
}

// The client 10 cells wide and 8 high, scrolled to the bottom left.
ViewGeometry Geometry(int cell) {
    ViewGeometry g;
    g.cell = cell;
    g.clientWidth = 10 * cell;
    g.clientHeight = 8 * cell;
    g.scrollY = 80 * cell - g.clientHeight;
    return g;
}

draw::Raster Render(const ViewGeometry& g, const ViewImage& image, std::vector<int> white = {},
                    int cursorX = -1, int cursorY = -1) {
    static const draw::Raster sheet = stovik::MakeViewSymbolSheet();
    draw::Raster frame;
    stovik::RenderViewFrame(frame, ViewFrameInput{g, image, sheet, white, cursorX, cursorY, kFace});
    return frame;
}

// The colour of palette index i.
uint32_t Colour(int i) { return stovik::ViewPalette()[static_cast<uint8_t>(i)]; }

TEST(ViewFrameTest, PaletteHoldsTheSwatchColours) {
    EXPECT_EQ(Colour(0), draw::Xrgb(0, 0, 0));
    EXPECT_EQ(Colour(4), draw::Xrgb(0, 0, 128));
    EXPECT_EQ(Colour(9), draw::Xrgb(166, 202, 240));
    EXPECT_EQ(Colour(10), draw::Xrgb(223, 0, 0));
    EXPECT_EQ(Colour(15), draw::Xrgb(0, 191, 191));
}

TEST(ViewFrameTest, AtCellSizeTwoEveryPixelIsItsCellsColourWithoutGrid) {
    const ViewGeometry g = Geometry(2);
    const draw::Raster frame = Render(g, Diagonals());
    ASSERT_EQ(frame.width(), 24);
    ASSERT_EQ(frame.height(), 20);
    // Frame row y shows machine row 8 − y / 2 (the bottom eight rows).
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(frame.At(x, y), Colour((x / 2 + 1 + 8 - y / 2) % 16)) << x << "," << y;
    EXPECT_EQ(frame.At(22, 0), kFace);  // beyond the visible cells
}

TEST(ViewFrameTest, GridFromCellSizeThreeWithEveryTenthLineThick) {
    const ViewGeometry g = Geometry(8);
    const draw::Raster frame = Render(g, Diagonals());
    // Needle 1's left edge is a tenth line, 2 pixels wide; needle 2's a thin one.
    EXPECT_EQ(frame.At(0, 4), stovik::kViewTenthLineColour);
    EXPECT_EQ(frame.At(1, 4), stovik::kViewTenthLineColour);
    EXPECT_EQ(frame.At(8, 4), stovik::kViewGridColour);
    EXPECT_EQ(frame.At(9, 4), Colour((2 + 8) % 16));
    // Cell centres keep their colour: no symbols below 16 pixels.
    EXPECT_EQ(frame.At(12, 4), Colour((2 + 8) % 16));
}

TEST(ViewFrameTest, SymbolsOnlyAtCellSizeSixteen) {
    const ViewImage image = Diagonals();
    const auto inkPixels = [&](int cell) {
        const draw::Raster frame = Render(Geometry(cell), image);
        // Needle 2 of row 7 (index 9): pixels inside the cell that are not its colour.
        int ink = 0;
        for (int y = cell * 1 + 2; y < cell * 2 - 2; ++y)
            for (int x = cell + 2; x < 2 * cell - 2; ++x) ink += frame.At(x, y) != Colour(9);
        return ink;
    };
    EXPECT_EQ(inkPixels(15), 0);
    EXPECT_GT(inkPixels(16), 10);
}

TEST(ViewFrameTest, SymbolsOfTheSixteenIndexesDiffer) {
    const draw::Raster sheet = stovik::MakeViewSymbolSheet();
    ASSERT_EQ(sheet.width(), 256);
    ASSERT_EQ(sheet.height(), 16);
    std::vector<std::vector<uint32_t>> symbols;
    for (int i = 0; i < 16; ++i) {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) pixels.push_back(sheet.At(16 * i + x, y) == draw::kWhite);
        for (const auto& other : symbols) EXPECT_NE(pixels, other) << i;
        symbols.push_back(pixels);
    }
    for (uint32_t p : symbols[0]) EXPECT_EQ(p, 1u);  // index 0 is blank
}

TEST(ViewFrameTest, BlinkingRowsAndTheSelectionAreWhite) {
    ViewImage image = Diagonals();
    image.SetTool(stovik::ViewTool::kRegion);
    image.LeftDown({3, 2});
    image.LeftDown({3, 2});
    const ViewGeometry g = Geometry(4);
    const draw::Raster frame = Render(g, image, {5, 99});
    // Row 5 is frame row 3 of the eight visible rows.
    for (int x = 2; x < 40; ++x) {
        if (x % 4 == 0) continue;  // grid lines; the tenth line at 0 is 2 pixels wide
        EXPECT_EQ(frame.At(x, 3 * 4 + 1), draw::kWhite) << x;
    }
    EXPECT_EQ(frame.At(5, 2 * 4 + 2), Colour((2 + 6) % 16));
    // The one-cell selection at (3, 2) is outlined: frame cell column 2, row 6.
    EXPECT_EQ(frame.At(2 * 4 + 2, 6 * 4), draw::kWhite);
}

TEST(ViewFrameTest, CrossHairFollowsTheCursorInsideTheClientOnly) {
    const ViewImage image = Diagonals();
    ViewGeometry g = Geometry(8);
    const draw::Raster plain = Render(g, image);
    const draw::Raster crossed = Render(g, image, {}, 21, 30);
    EXPECT_EQ(crossed.At(21, 3), plain.At(21, 3) ^ draw::kWhite);
    EXPECT_EQ(crossed.At(70, 30), plain.At(70, 30) ^ draw::kWhite);
    EXPECT_EQ(crossed.At(22, 3), plain.At(22, 3));
    const draw::Raster outside = Render(g, image, {}, 500, 30);
    EXPECT_EQ(outside.At(500 % outside.width(), 3), plain.At(500 % outside.width(), 3));
}

TEST(ViewFrameTest, ScrolledFrameStartsAtTheFirstVisibleCell) {
    const ViewImage image = Diagonals();
    ViewGeometry g = Geometry(8);
    g.scrollX = 8 * 5 + 3;  // needle 6 partly visible
    g.scrollY -= 8 * 2;     // rows 3-10
    const draw::Raster frame = Render(g, image);
    EXPECT_EQ(frame.At(4, 4), Colour((6 + 10) % 16));
}

}  // namespace view_frame_test
