// Ellipses and diamonds of the draw tool.

#include "korvane/edit/draw_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/korvane/edit/draw_grid.h"

namespace korvane {
namespace draw_tool_shapes_test {

using Rows = std::vector<std::string>;

// One row of a shape table. Draw turns its inputs into text, so a case is checked by comparing two
// lists of strings.
struct ShapeCase {
    const char* name;
    int32_t x1, y1, x2, y2;
    int type;
    bool shift;
    DrawSettings settings;
    Rows expected;  // top row first; the grid's size is taken from here
};

// Default settings apart from the reference point. With base 3 the first point is the centre, so
// an ellipse from (3, 3) to (5, 2) covers columns 1-5 and rows 2-4.
DrawSettings Base(int16_t base) {
    DrawSettings s;
    s.g_nShapeBase = base;
    return s;
}

// Settings for a shape of fixed size, whose lower left corner is the end point: 4 x 3 with end
// point (2, 2) covers columns 2-5 and rows 2-4. The deltas are the cell steps of the fixed
// diamond; the ellipse case leaves them at 0.
DrawSettings Sized(uint16_t width, uint16_t height, uint16_t dx = 0, uint16_t dy = 0,
                   bool widthFirst = true) {
    DrawSettings s;
    s.g_bShapeSized = 1;
    s.g_nShapeWidth = width;
    s.g_nShapeHeight = height;
    s.g_nShapeDeltaX = dx;
    s.g_nShapeDeltaY = dy;
    s.g_bShapeWidthFirst = widthFirst ? 1 : 0;
    return s;
}

// Runs one case on a fresh tool, so no settings or stored points carry over. The grid takes its
// size from the expected text, which must therefore hold at least one row.
Rows Draw(const ShapeCase& c) {
    CDrawTool tool;
    tool.Settings() = c.settings;
    tool.SetModifierQuery([&] { return korvane::Modifiers{c.shift}; });
    DrawGrid grid(static_cast<int32_t>(c.expected[0].size()),
                  static_cast<int32_t>(c.expected.size()));
    tool.DrawShape(c.x1, c.y1, c.x2, c.y2, 1, grid.width, grid.height, grid.data(), c.type, 3);
    return grid.Rows();
}

// Corner order must not matter: the filled ellipse is given as (5, 3)-(1, 1) and still fills
// columns 1-5 of rows 1-3. Under SHIFT the shorter side rules, so the 6 x 4 box gives a circle 4
// cells across.
TEST(DrawToolShapesTest, EllipsesFillTheirBox) {
    const ShapeCase cases[] = {
        {"even box 1-4 x 1-4", 1, 1, 4, 4, CDrawTool::kHollowEllipse, false, {},
         {"......", "......", ".XX...", "X..X..", "X..X..", ".XX..."}},
        {"box 1-5 x 1-3 centres on (3, 2)", 1, 1, 5, 3, CDrawTool::kHollowEllipse, false, {},
         {"......", "......", "......", ".XXX..", "X...X.", ".XXX.."}},
        {"filled 1-5 x 1-3", 5, 3, 1, 1, CDrawTool::kFilledEllipse, false, {},
         {"......", "......", "......", ".XXX..", "XXXXX.", ".XXX.."}},
        {"a flat box draws its whole row", 1, 2, 6, 2, CDrawTool::kHollowEllipse, false, {},
         {"......", "......", "......", "......", "XXXXXX", "......"}},
        {"SHIFT circle keeps to the left and top sides", 1, 1, 6, 4,
         CDrawTool::kHollowEllipse, true, {},
         {"......", "......", ".XX...", "X..X..", "X..X..", ".XX..."}},
        {"base 3: centred on the first point", 3, 3, 5, 2, CDrawTool::kFilledEllipse, false,
         Base(3), {"......", "......", ".XXX..", "XXXXX.", ".XXX..", "......"}},
        {"base 1: centred on (x1, y2)", 3, 5, 5, 3, CDrawTool::kHollowEllipse, false, Base(1),
         {"......", ".XXX..", "X...X.", "X...X.", "X...X.", ".XXX.."}},
        {"fixed 4 x 3 from the end point", 6, 6, 2, 2, CDrawTool::kFilledEllipse, false,
         Sized(4, 3), {"......", "......", "..XX..", ".XXXX.", "..XX..", "......"}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Draw(c), c.expected);
    }
}

// A regular diamond may be smaller than the box of its points: (1, 1)-(8, 4) spans 8 x 4 cells but
// draws 7 x 3. The fixed diamond with steps 2 / 2 is made of 2 x 2 blocks, so its filled rows go
// in pairs 2, 6, 10, 6 and 2 cells wide.
TEST(DrawToolShapesTest, DiamondsByReferencePoint) {
    const ShapeCase cases[] = {
        {"base 0 spans the two points", 1, 1, 7, 5, CDrawTool::kHollowDiamond, false, {},
         {".......", "...X...", ".XX.XX.", "X.....X", ".XX.XX.", "...X..."}},
        {"base 0 filled", 7, 5, 1, 1, CDrawTool::kFilledDiamond, false, {},
         {".......", "...X...", ".XXXXX.", "XXXXXXX", ".XXXXX.", "...X..."}},
        {"base 3 centred on the first point", 4, 3, 6, 5, CDrawTool::kFilledDiamond, false,
         Base(3), {".......", "...X...", "..XXX..", ".XXXXX.", "..XXX..", "...X..."}},
        {"regular, base 0, (1,1)-(8,4)", 1, 1, 8, 4, CDrawTool::kHollowDiamond, true, {},
         {".......", ".......", ".......", "..XXX..", "XX...XX", "..XXX.."}},
        {"regular filled", 1, 1, 8, 4, CDrawTool::kFilledDiamond, true, {},
         {".......", ".......", ".......", "..XXX..", "XXXXXXX", "..XXX.."}},
        {"regular, tall", 1, 1, 4, 8, CDrawTool::kHollowDiamond, true, {},
         {".X.....", ".X.....", "X.X....", "X.X....", ".X.....", ".X....."}},
        {"fixed 10 x 10, steps 2 / 2", 3, 3, 1, 1, CDrawTool::kHollowDiamond, false,
         Sized(10, 10, 2, 2),
         {"....XX....", "....XX....", "..XX..XX..", "..XX..XX..", "XX......XX",
          "XX......XX", "..XX..XX..", "..XX..XX..", "....XX....", "....XX...."}},
        {"fixed, filled", 3, 3, 1, 1, CDrawTool::kFilledDiamond, false, Sized(10, 10, 2, 2),
         {"....XX....", "....XX....", "..XXXXXX..", "..XXXXXX..", "XXXXXXXXXX",
          "XXXXXXXXXX", "..XXXXXX..", "..XXXXXX..", "....XX....", "....XX...."}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Draw(c), c.expected);
    }
}

// True when the set cells of every row and every column form one run.
bool HasNoHoles(const DrawGrid& grid) {
    // Reads the bytes directly because At has no const form.
    auto set = [&](int32_t x, int32_t y) {
        return grid.bytes[static_cast<size_t>((y - 1) * grid.stride + x - 1)] != 0;
    };
    for (int32_t y = 1; y <= grid.height; ++y) {
        int runs = 0;
        // A run starts at a set cell in column 1 or after a clear one, so "X.XX" counts 2. The x
        // == 1 test must come first: it prevents a lookup of column 0, which for row 1 lies before
        // the first byte.
        for (int32_t x = 1; x <= grid.width; ++x) runs += set(x, y) && (x == 1 || !set(x - 1, y));
        if (runs > 1) return false;
    }
    // Rows alone are not enough: two full rows with an empty row between them pass the first loop
    // and fail only here.
    for (int32_t x = 1; x <= grid.width; ++x) {
        int runs = 0;
        for (int32_t y = 1; y <= grid.height; ++y) runs += set(x, y) && (y == 1 || !set(x, y - 1));
        if (runs > 1) return false;
    }
    return true;
}

// Draws both forms from the same points for sizes 1 x 1 to 11 x 11; the filled one must set at
// least the cells of the hollow one.
TEST(DrawToolShapesTest, FilledShapesHaveNoHolesAndCoverTheirOutline) {
    struct Kind {
        const char* name;
        int hollow, filled;
        bool shift;
    };
    const Kind kinds[] = {
        {"ellipse", CDrawTool::kHollowEllipse, CDrawTool::kFilledEllipse, false},
        {"circle", CDrawTool::kHollowEllipse, CDrawTool::kFilledEllipse, true},
        {"diamond", CDrawTool::kHollowDiamond, CDrawTool::kFilledDiamond, false},
        {"regular diamond", CDrawTool::kHollowDiamond, CDrawTool::kFilledDiamond, true},
    };
    for (const Kind& kind : kinds) {
        for (int32_t w = 1; w <= 11; ++w) {
            for (int32_t h = 1; h <= 11; ++h) {
                SCOPED_TRACE(testing::Message() << kind.name << " " << w << " x " << h);
                CDrawTool tool;
                tool.SetModifierQuery([&] { return korvane::Modifiers{kind.shift}; });
                // The box starts at (2, 2) and ends at (12, 12) at the largest, which leaves a
                // margin to show cells drawn outside it.
                DrawGrid hollow(14, 14), filled(14, 14);
                tool.DrawShape(2, 2, 1 + w, 1 + h, 1, 14, 14, hollow.data(), kind.hollow, 3);
                tool.DrawShape(2, 2, 1 + w, 1 + h, 1, 14, 14, filled.data(), kind.filled, 3);
                EXPECT_TRUE(HasNoHoles(filled));
                // Compares the raw bytes, padding included. A width of 14 has a stride of 16, so a
                // reported cell 35 is column 4 of row 3.
                for (size_t i = 0; i < hollow.bytes.size(); ++i) {
                    if (hollow.bytes[i]) { ASSERT_TRUE(filled.bytes[i]) << "cell " << i; }
                }
                // The box checks are for the plain ellipse; a SHIFT circle takes the shorter side
                // and leaves part of a longer box empty.
                if (kind.hollow != CDrawTool::kHollowEllipse || kind.shift) continue;
                // An ellipse touches the four sides of its box and nothing beyond, and
                // is symmetric about both middle lines.
                for (int32_t y = 1; y <= 14; ++y) {
                    for (int32_t x = 1; x <= 14; ++x) {
                        const bool inBox = x >= 2 && x <= 1 + w && y >= 2 && y <= 1 + h;
                        if (!inBox) { ASSERT_EQ(filled.At(x, y), 0) << x << "," << y; }
                        if (inBox) {
                            // The box covers columns 2 to 1 + w, so a column and its mirror add up
                            // to 3 + w: for w = 4, 2 pairs with 5 and 3 with 4. Rows work the same
                            // way with h.
                            ASSERT_EQ(hollow.At(x, y), hollow.At(3 + w - x, y)) << x << "," << y;
                            ASSERT_EQ(hollow.At(x, y), hollow.At(x, 3 + h - y)) << x << "," << y;
                        }
                    }
                }
                // The middle of each side must be set. An even size has two middle cells and the
                // higher one is tested: h = 4 covers rows 2-5 and tests row 4.
                EXPECT_TRUE(filled.At(2, 2 + h / 2) && filled.At(1 + w, 2 + h / 2));
                EXPECT_TRUE(filled.At(2 + w / 2, 2) && filled.At(2 + w / 2, 1 + h));
            }
        }
    }
}

TEST(DrawToolShapesTest, DiamondSizes) {
    // The staircase of a SHIFT diamond.
    struct StepsCase {
        int32_t x1, y1, x2, y2;
        int base;
        std::optional<RegularDiamondSteps> expected;
    };
    // The second row swaps the points of the first and expects the same steps. In the last row
    // both points share a column, which gives no staircase.
    const StepsCase steps[] = {
        {1, 1, 8, 4, 0, RegularDiamondSteps{4, 2, 2, 4, 2, 2, 1}},
        {8, 4, 1, 1, 0, RegularDiamondSteps{4, 2, 2, 4, 2, 2, 1}},
        {1, 1, 4, 8, 0, RegularDiamondSteps{2, 4, 2, 2, 4, 1, 2}},
        {1, 1, 7, 3, 0, RegularDiamondSteps{3, 1, 3, 3, 1, 3, 1}},  // ratio 3
        {1, 1, 6, 3, 0, RegularDiamondSteps{3, 1, 3, 3, 1, 3, 1}},  // 2.5 rounds to 3
        {5, 5, 7, 6, 1, RegularDiamondSteps{3, 2, 2, 4, 2, 2, 1}},  // 1.5 rounds to 2
        {1, 1, 1, 8, 0, std::nullopt},
    };
    for (const StepsCase& c : steps) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        const auto s = CDrawTool::GetRegularDiamondSteps(c.x1, c.y1, c.x2, c.y2, c.base);
        // Must stop the test on a mismatch, since the comparison below reads through c.expected.
        ASSERT_EQ(s.has_value(), c.expected.has_value());
        if (!s) continue;
        EXPECT_EQ((std::vector<int32_t>{s->hw, s->hh, s->o, s->rx, s->ry, s->cs, s->rs}),
                  (std::vector<int32_t>{c.expected->hw, c.expected->hh, c.expected->o,
                                        c.expected->rx, c.expected->ry, c.expected->cs,
                                        c.expected->rs}));
    }

    // The status-bar size from the stored points.
    struct SizeCase {
        int16_t base;
        bool shift;
        int32_t x1, y1, x2, y2;
        int32_t width, height;
    };
    // Base 0 counts both end cells: 1 to 8 is 8. Bases 1 and 3 reach equally far to both sides of
    // a centre: a distance of 7 gives 2 * 7 + 1 = 15. With SHIFT the size is that of the regular
    // diamond, and 0 x 0 when there is no staircase.
    const SizeCase sizes[] = {
        {0, false, 1, 1, 8, 4, 8, 4},  {0, false, 8, 4, 1, 1, 8, 4}, {1, false, 1, 1, 8, 4, 15, 7},
        {3, false, 5, 5, 3, 4, 5, 3},  {0, true, 1, 1, 8, 4, 7, 3},  {0, true, 1, 1, 4, 8, 3, 6},
        {0, true, 1, 1, 1, 8, 0, 0},
    };
    for (const SizeCase& c : sizes) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " shift " << c.shift << " "
                                        << c.x2 << "," << c.y2);
        CDrawTool tool;
        tool.Settings().g_nShapeBase = c.base;
        tool.SetModifierQuery([&] { return korvane::Modifiers{c.shift}; });
        DrawGrid grid(20, 20);
        tool.DrawShape(c.x1, c.y1, c.x2, c.y2, 1, 20, 20, grid.data(), CDrawTool::kHollowDiamond,
                       3);
        const zt::SIZE size = tool.GetDiamondSize();
        EXPECT_EQ(size.cx, c.width);
        EXPECT_EQ(size.cy, c.height);
    }

    // The fixed diamond: an even step count drops one step.
    struct FixedCase {
        uint16_t width, height, dx, dy;
        bool widthFirst;
        int32_t steps;
        int64_t cellsWide, cellsHigh;
    };
    // The leading side divided by its step gives the count: 12 / 2 = 6 is even and drops to 5, so
    // 5 * 2 = 10 cells. The other side follows from the count: 7 x 4 comes out 7 x 7, as a step of
    // 0 acts as 1. A side shorter than its step, 1 / 2, leaves 0 steps.
    const FixedCase fixed[] = {
        {10, 10, 2, 2, true, 5, 10, 10}, {12, 10, 2, 2, true, 5, 10, 10},
        {12, 9, 2, 3, false, 3, 6, 9},   {7, 4, 0, 0, true, 7, 7, 7},
        {1, 9, 2, 1, true, 0, 0, 0},
    };
    for (const FixedCase& c : fixed) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        CDrawTool tool;
        tool.Settings() = Sized(c.width, c.height, c.dx, c.dy, c.widthFirst);
        const FixedDiamondSize size = tool.GetFixedDiamondSize();
        EXPECT_EQ(size.steps, c.steps);
        EXPECT_EQ(size.width, c.cellsWide);
        EXPECT_EQ(size.height, c.cellsHigh);
        DrawGrid grid(16, 16);
        tool.DrawShape(9, 9, 2, 2, 1, 16, 16, grid.data(), CDrawTool::kFilledDiamond, 3);
        int32_t maxX = 0, maxY = 0, minX = 99, minY = 99;
        for (int32_t y = 1; y <= 16; ++y) {
            for (int32_t x = 1; x <= 16; ++x) {
                if (!grid.At(x, y)) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        // With no steps nothing may be drawn, and the start values of the extremes would make the
        // checks below meaningless.
        if (c.steps == 0) {
            EXPECT_EQ(grid.Count(1), 0);
            continue;
        }
        // The lower left corner is the end point (2, 2); the first point (9, 9) has no part in it.
        // The widest case ends at column 11, inside the grid.
        EXPECT_EQ(minX, 2);
        EXPECT_EQ(minY, 2);
        EXPECT_EQ(maxX - minX + 1, c.cellsWide);
        EXPECT_EQ(maxY - minY + 1, c.cellsHigh);
    }
}

}  // namespace draw_tool_shapes_test
}  // namespace korvane
