// Lines, rectangles and the plotting modes of the draw tool.

#include "korvane/edit/draw_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/edit/draw_grid.h"

namespace korvane {
namespace draw_tool_test {

using Rows = std::vector<std::string>;

// Makes every plot add 1 to its cell: the grid is its own replacement source and the
// code map sends each count to the next.
void CountPlots(CDrawTool& tool, DrawGrid& grid) {
    // Codes 0-8 go to 1-9, so a cell plotted twice shows as '2' in Rows while one plot shows as
    // 'X'.
    std::vector<uint8_t> from(9), to(9);
    std::iota(from.begin(), from.end(), 0);
    std::iota(to.begin(), to.end(), 1);
    tool.SetColorMap(from, to);
    // The source is the live grid, not a copy, so a second plot reads the count left by the first.
    // The drawing code passed to the tool then no longer matters, and the grid must outlive the
    // drawing.
    tool.SetReplaceSource(grid.data());
}

struct LineCase {
    const char* name;
    int32_t x1, y1, x2, y2;
    uint16_t draw, gap;
    int type;
    bool shift;
    Rows expected;  // 9 x 5 grid, top row first
};

// A line advances one cell at a time along its longer direction and rounds the other coordinate,
// halves upwards: (1, 1)-(5, 3) passes rows 1, 1.5, 2, 2.5, 3 and plots 1, 2, 2, 3, 3. Dashes
// repeat every draw + gap steps, counted from the first point: from column 0 with 2 / 1, steps 0,
// 1, 3, 4, 6, 7 and 9 are drawn, and step 0 falls outside the grid.
TEST(DrawToolTest, LinesPlotTheirRoundedSteps) {
    const LineCase cases[] = {
        {"shallow: rows 1, 2, 2, 3, 3", 1, 1, 5, 3, 0, 0, CDrawTool::kLine, false,
         {".........", ".........", "...XX....", ".XX......", "X........"}},
        {"shallow drawn backwards gives the same cells", 5, 3, 1, 1, 0, 0, CDrawTool::kLine,
         false, {".........", ".........", "...XX....", ".XX......", "X........"}},
        {"steep: columns 2, 2, 3, 3, 3", 2, 1, 3, 5, 0, 0, CDrawTool::kLine, false,
         {"..X......", "..X......", "..X......", ".X.......", ".X......."}},
        {"steep drawn downwards", 3, 5, 2, 1, 0, 0, CDrawTool::kLine, false,
         {"..X......", "..X......", "..X......", ".X.......", ".X......."}},
        {"one cell", 4, 2, 4, 2, 0, 0, CDrawTool::kLine, false,
         {".........", ".........", ".........", "...X.....", "........."}},
        {"vertical", 6, 5, 6, 2, 0, 0, CDrawTool::kLine, false,
         {".....X...", ".....X...", ".....X...", ".....X...", "........."}},
        {"dashes 2 / 1 draw steps 0, 1, 3, 4, 6, 7", 1, 1, 9, 1, 2, 1, CDrawTool::kLine, false,
         {".........", ".........", ".........", ".........", "XX.XX.XX."}},
        {"dashes count steps outside the grid", 0, 1, 9, 1, 2, 1, CDrawTool::kLine, false,
         {".........", ".........", ".........", ".........", "X.XX.XX.X"}},
        {"gap 0 is solid", 1, 1, 9, 1, 2, 0, CDrawTool::kLine, false,
         {".........", ".........", ".........", ".........", "XXXXXXXXX"}},
        {"the thin line has no dashes", 1, 1, 9, 1, 2, 1, CDrawTool::kThinLine, false,
         {".........", ".........", ".........", ".........", "XXXXXXXXX"}},
        {"SHIFT with equal distances goes vertical", 2, 1, 5, 4, 0, 0, CDrawTool::kLine, true,
         {".........", ".X.......", ".X.......", ".X.......", ".X......."}},
        {"SHIFT with the longer run across goes horizontal", 2, 1, 6, 4, 0, 0,
         CDrawTool::kLine, true,
         {".........", ".........", ".........", ".........", ".XXXXX..."}},
        {"SHIFT leaves the thin line alone", 1, 1, 5, 3, 0, 0, CDrawTool::kThinLine, true,
         {".........", ".........", "...XX....", ".XX......", "X........"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDrawTool tool;
        tool.Settings().g_nLineDraw = c.draw;
        tool.Settings().g_nLineGap = c.gap;
        tool.SetModifierQuery([&] { return korvane::Modifiers{c.shift}; });
        DrawGrid grid(9, 5);
        tool.DrawShape(c.x1, c.y1, c.x2, c.y2, 1, grid.width, grid.height, grid.data(), c.type,
                       CDrawTool::kSingleCell);
        EXPECT_EQ(grid.Rows(), c.expected);
    }
}

TEST(DrawToolTest, ShapesStoreTheirPointsAfterShift) {
    CDrawTool tool;
    bool shift = true;
    tool.SetModifierQuery([&] { return korvane::Modifiers{shift}; });
    DrawGrid grid(12, 6);
    // SHIFT turns this line vertical, as both distances are 3, so the stored end is (2, 4) and not
    // the (5, 4) passed in.
    tool.DrawShape(2, 1, 5, 4, 1, grid.width, grid.height, grid.data(), CDrawTool::kLine, 1);
    EXPECT_EQ(tool.GetStartPoint().x, 2);
    EXPECT_EQ(tool.GetStartPoint().y, 1);
    EXPECT_EQ(tool.GetEndPoint().x, 2);
    EXPECT_EQ(tool.GetEndPoint().y, 4);

    // A point keeps the stored points; a negative coordinate draws and stores nothing.
    tool.DrawShape(7, 3, 7, 3, 1, grid.width, grid.height, grid.data(), CDrawTool::kPoint, 3);
    tool.DrawShape(9, 5, -1, 5, 1, grid.width, grid.height, grid.data(), CDrawTool::kLine, 1);
    tool.DrawShape(9, 5, 11, 5, 1, grid.width, grid.height, grid.data(), 11, 1);
    EXPECT_EQ(tool.GetEndPoint().x, 2);
    EXPECT_EQ(grid.Count(1), 5);

    // Reset puts -1 in the points, a value no drawing can store because negative coordinates are
    // refused.
    tool.Reset();
    EXPECT_EQ(tool.GetStartPoint().x, -1);
    EXPECT_EQ(tool.GetEndPoint().y, -1);
}

// Counts plots instead of just looking at the cells, so the pictures also prove that no corner or
// shared side is plotted twice; with a replacement map a second plot could change the cell again.
TEST(DrawToolTest, RectanglesCoverTheirCellsOnce) {
    struct Case {
        const char* name;
        int32_t x1, y1, x2, y2;
        int type;
        bool shift;
        Rows expected;  // plot counts, 10 x 5
    };
    // The SHIFT square takes the shorter side and grows from the first point towards the second:
    // (10, 5)-(2, 3) spans 9 x 3 cells and becomes columns 8-10 of rows 3-5. In a box one cell
    // high or wide the opposite sides coincide and must still be plotted once.
    const Case cases[] = {
        {"SHIFT square towards (10, 4)", 1, 1, 10, 4, CDrawTool::kFilledRect, true,
         {"..........", "XXXX......", "XXXX......", "XXXX......", "XXXX......"}},
        {"SHIFT square drawn leftwards and down", 10, 5, 2, 3, CDrawTool::kFilledRect, true,
         {".......XXX", ".......XXX", ".......XXX", "..........", ".........."}},
        {"hollow, one row high", 2, 2, 8, 2, CDrawTool::kHollowRect, false,
         {"..........", "..........", "..........", ".XXXXXXX..", ".........."}},
        {"hollow, one column wide", 3, 1, 3, 5, CDrawTool::kHollowRect, false,
         {"..X.......", "..X.......", "..X.......", "..X.......", "..X......."}},
        {"hollow box", 7, 4, 2, 1, CDrawTool::kHollowRect, false,
         {"..........", ".XXXXXX...", ".X....X...", ".X....X...", ".XXXXXX..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrawTool tool;
        tool.SetModifierQuery([&] { return korvane::Modifiers{c.shift}; });
        DrawGrid grid(10, 5);
        CountPlots(tool, grid);
        tool.DrawShape(c.x1, c.y1, c.x2, c.y2, 1, grid.width, grid.height, grid.data(), c.type,
                       3);
        EXPECT_EQ(grid.Rows(), c.expected);
    }
    // Shows that the square's own corner is what gets stored: four cells from column 1 end at
    // column 4, not at the 10 passed in.
    CDrawTool tool;
    tool.SetModifierQuery([] { return korvane::Modifiers{true}; });
    DrawGrid grid(10, 5);
    tool.DrawShape(1, 1, 10, 4, 1, grid.width, grid.height, grid.data(), CDrawTool::kHollowRect,
                   3);
    EXPECT_EQ(tool.GetEndPoint().x, 4);
    EXPECT_EQ(tool.GetEndPoint().y, 4);
}

TEST(DrawToolTest, MaskedCodesSurviveAndReplacementReadsTheLayerBeforeTheStroke) {
    CDrawTool tool;
    DrawGrid grid(6, 4);
    grid.At(2, 2) = 5;
    grid.At(3, 2) = 5;
    grid.At(5, 3) = 6;
    const std::vector<uint8_t> masked = {5};
    // The tool gets a pointer to the list, so the list has to live as long as the drawing calls.
    // Code 6 at (5, 3) is not in it and is overwritten.
    tool.Context().maskedCodes = &masked;
    tool.DrawShape(1, 1, 6, 4, 1, grid.width, grid.height, grid.data(), CDrawTool::kFilledRect,
                   3);
    EXPECT_EQ(grid.Rows(), (Rows{"XXXXXX", "XXXXXX", "X55XXX", "XXXXXX"}));

    // 3 -> 7 while the stroke crosses itself on a former 3: the source is the layer as it
    // was, so the second pass writes 7 again, not the drawing code. Masked codes do not
    // apply while replacing.
    DrawGrid layer(6, 4);
    layer.At(3, 2) = 3;
    layer.At(1, 2) = 3;
    layer.At(5, 2) = 5;
    const DrawGrid before = layer;
    // Code 3 becomes 7 and 4 stays 4. Source codes without an entry, here 0 and 5, take the
    // drawing code 1.
    const std::array<uint8_t, 2> codes = {3, 4}, replacements = {7, 4};
    tool.SetColorMap(codes, replacements);
    tool.SetReplaceSource(before.bytes.data());
    // Point indices 0 to 3 give three segments: along row 2, diagonally up to (3, 4) and straight
    // down column 3, which crosses row 2 a second time at (3, 2).
    const std::array<zt::POINT, 4> points = {{{1, 2}, {5, 2}, {3, 4}, {3, 1}}};
    tool.DrawPolyline(0, 3, points, 1, layer.width, layer.height, layer.data());
    EXPECT_EQ(layer.Rows(), (Rows{"..X...", "..XX..", "7X7XX.", "..X..."}));

    // SetColorMap starts again from the identity.
    const std::array<uint8_t, 1> none = {9}, same = {9};
    // The source still holds 3 at (1, 2). If 3 -> 7 were still in force that cell would be 7
    // again; the expected 2 shows that the earlier entries are gone.
    tool.SetColorMap(none, same);
    tool.DrawShape(6, 4, 6, 4, 2, layer.width, layer.height, layer.data(), CDrawTool::kLine, 1);
    tool.DrawShape(1, 2, 1, 2, 2, layer.width, layer.height, layer.data(), CDrawTool::kLine, 1);
    EXPECT_EQ(layer.At(6, 4), 2);
    EXPECT_EQ(layer.At(1, 2), 2);
}

// Strip rows for a grid of `rows` rows with the given rows hidden.
std::vector<uint8_t> StripWithHidden(int32_t rows, std::vector<int32_t> hidden) {
    std::vector<uint8_t> strip(static_cast<size_t>(rows) * kStripStride);
    // Row numbers start at 1, so row 3 uses the record at 2 * kStripStride. A non-zero byte 13
    // marks the row hidden; the other bytes stay 0. A number outside 1 to rows would write outside
    // the vector.
    for (int32_t r : hidden) strip[static_cast<size_t>(r - 1) * kStripStride + 13] = 1;
    return strip;
}

// The bounds of the grid's non-zero cells, 0-based with rows in stored order (as the
// draw tool reports what it wrote); an empty area when every cell is 0.
DocRect NonZeroBounds(const DrawGrid& grid) {
    // Starts with an inverted area, so the first non-zero cell sets the four edges. If top is
    // still -1 after the loops, no cell was found.
    int32_t left = grid.width, right = -1, bottom = grid.height, top = -1;
    for (int32_t y = 0; y < grid.height; ++y) {
        for (int32_t x = 0; x < grid.width; ++x) {
            if (grid.bytes[static_cast<size_t>(y * grid.stride + x)] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (top < 0) return {};
    return {left, bottom, right - left + 1, top - bottom + 1};
}

TEST(DrawToolTest, HiddenRowsPushCellsUp) {
    struct Case {
        const char* name;
        std::vector<int32_t> hidden;
        bool hideEmptyRows;
        int32_t x, y;
        uint16_t brushWidth, brushHeight;
        int mode;
        Rows expected;  // 4 x 5
    };
    // A cell aimed at a hidden row moves to the nearest visible row above, so with rows 2 and 3
    // hidden row 2 becomes 4. In a brush the later rows move too: three rows from row 1 with row 2
    // hidden land on 1, 3 and 4. Rows pushed past the top are dropped.
    const Case cases[] = {
        {"a cell on a hidden row lands on the next visible row above", {2, 3}, true, 2, 2, 1, 1,
         1, {"....", ".X..", "....", "....", "...."}},
        {"hidden rows count only while the flag is on", {2, 3}, false, 2, 2, 1, 1, 1,
         {"....", "....", "....", ".X..", "...."}},
        {"no visible row above: nothing", {4, 5}, true, 2, 4, 1, 1, 1,
         {"....", "....", "....", "....", "...."}},
        {"a hidden row moves the rest of the brush up", {2}, true, 1, 1, 2, 3, 3,
         {"....", "XX..", "XX..", "....", "XX.."}},
        {"a brush at the top row draws only that row", {}, true, 2, 5, 3, 3, 3,
         {".XXX", "....", "....", "....", "...."}},
        {"a brush is cut at the right edge", {}, true, 3, 1, 5, 1, 3,
         {"....", "....", "....", "....", "..XX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tool context holds a bare pointer into this vector, so it is a named local that
        // outlives the plotting.
        const std::vector<uint8_t> strip = StripWithHidden(5, c.hidden);
        CDrawTool tool;
        tool.Context().stripRows = strip.data();
        tool.Context().stripRowCount = 5;
        tool.Context().hideEmptyRows = c.hideEmptyRows;
        tool.Settings().g_nPointWidth = c.brushWidth;
        tool.Settings().g_nPointHeight = c.brushHeight;
        DrawGrid grid(4, 5);
        tool.PlotCell(c.x, c.y, 1, grid.width, grid.height, grid.data(), c.mode);
        EXPECT_EQ(grid.Rows(), c.expected);
        // What it reports written is exactly what it wrote, wherever the rows pushed it.
        EXPECT_EQ(tool.Written(), NonZeroBounds(grid));
    }
}

TEST(DrawToolTest, SymmetricDrawingMirrorsOneCellPerPlot) {
    // Codes are listed two by two and the pairing works both ways: 21 and 31 are partners. A code
    // without a partner, such as 40, is kept when mirrored.
    std::array<uint8_t, 120> pairs{};
    pairs[0] = 21;
    pairs[1] = 31;
    CDrawTool tool;
    tool.Context().symmetric = true;
    // A column x mirrors to 2 * 10.5 - x, so 3 lands on 18, and columns 1 and 20 are partners.
    tool.Context().centreColumn = 10.5f;
    tool.Context().mirrorPairs = pairs.data();

    DrawGrid grid(20, 4);
    tool.PlotCell(3, 2, 1, grid.width, grid.height, grid.data(), CDrawTool::kSingleCell);
    EXPECT_EQ(grid.Rows()[2], "..X..............X..");

    // A 3 x 3 brush mirrors only its first cell.
    DrawGrid brush(20, 4);
    tool.Settings().g_nPointWidth = 3;
    tool.Settings().g_nPointHeight = 3;
    // Drops the area left by the plot on the first grid, so that Written describes the brush
    // alone.
    tool.ForgetWritten();
    tool.DrawShape(3, 1, 3, 1, 1, brush.width, brush.height, brush.data(), CDrawTool::kPoint, 1);
    EXPECT_EQ(brush.Rows(), (Rows{"....................", "..XXX...............",
                                  "..XXX...............", "..XXX............X.."}));
    // The mirrored cell counts among the written ones.
    EXPECT_EQ(tool.Written(), NonZeroBounds(brush));
    // The brush itself is 3 wide; the mirrored cell in stored column 17 stretches the area to 16.
    EXPECT_EQ(tool.Written(), (DocRect{2, 0, 16, 3}));
    tool.ForgetWritten();
    EXPECT_EQ(tool.Written(), DocRect{});

    // Each plotted cell of a shape mirrors once; beyond the grid nothing is written.
    DrawGrid line(20, 4);
    CountPlots(tool, line);
    // The drawing code is 0, so the X marks can come only from the counting map. An X also means
    // one plot per cell, mirrored ones included.
    tool.DrawShape(1, 1, 3, 1, 0, line.width, line.height, line.data(), CDrawTool::kThinLine, 1);
    EXPECT_EQ(line.Rows()[3], "XXX..............XXX");
    // Ends the counting, so the next plot writes its own code 1. With the centre at 1, column 4
    // mirrors to -2 and is dropped: 6 cells from the line and 1 from this plot make 7.
    tool.SetReplaceSource(nullptr);
    tool.Context().centreColumn = 1.0f;
    tool.PlotCell(4, 4, 1, line.width, line.height, line.data(), CDrawTool::kSingleCell);
    EXPECT_EQ(line.Count(1), 7);

    // Mirror replacement writes the partner code on the mirrored cell.
    tool.Context().centreColumn = 10.5f;
    tool.Context().mirrorReplace = true;
    DrawGrid paired(20, 1);
    tool.PlotCell(3, 1, 21, paired.width, paired.height, paired.data(), CDrawTool::kSingleCell);
    tool.PlotCell(5, 1, 31, paired.width, paired.height, paired.data(), CDrawTool::kSingleCell);
    tool.PlotCell(7, 1, 40, paired.width, paired.height, paired.data(), CDrawTool::kSingleCell);
    EXPECT_EQ(paired.At(18, 1), GetMirrorCode(21, pairs.data()));
    EXPECT_EQ(paired.At(18, 1), 31);
    EXPECT_EQ(paired.At(16, 1), 21);
    EXPECT_EQ(paired.At(14, 1), 40);
}

}  // namespace draw_tool_test
}  // namespace korvane
