// The user-macro window's panels as pictures: the symbols in the pattern cells, the
// number strips cut at the scroll positions, the setting cells in their codes' colours,
// and the cell under a point.

#include "korvane/document/user_macro_panels.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "korvane/document/app_helpers.h"
#include "libs/draw/symbol_sheets.h"

namespace korvane {
namespace user_macro_panels_test {

using draw::Raster;

// Whether the w x h pixels of `a` from (ax, ay) equal those of `b` from (bx, by).
bool SameBlock(const Raster& a, int ax, int ay, const Raster& b, int bx, int by, int w, int h) {
    // The block is not clipped here, so callers keep it inside both pictures. A block of no width
    // or height counts as equal.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.At(ax + x, ay + y) != b.At(bx + x, by + y)) return false;
    return true;
}

// The grid works on the library through a reference, so lib_ must stay declared before grid_:
// members are built in that order and destroyed in reverse.
class UserMacroPanelsTest : public ::testing::Test {
protected:
    std::unique_ptr<tagUSERMACROLIB> lib_ = std::make_unique<tagUSERMACROLIB>();
    UserMacroGrid grid_{*lib_};
};

TEST_F(UserMacroPanelsTest, TheCutPicturesHaveTheirSizes) {
    const Raster background = MacroCellBackground();
    const Raster columns = MacroColumnNumbers();
    const Raster rows = MacroRowNumbers();
    EXPECT_EQ(background.width(), 32);
    EXPECT_EQ(background.height(), 16);
    // 64 numbers of 32 x 16 pixels side by side; the row strip below stacks its 64 numbers
    // instead.
    EXPECT_EQ(columns.width(), 2048);
    EXPECT_EQ(columns.height(), 16);
    EXPECT_EQ(rows.width(), 32);
    EXPECT_EQ(rows.height(), 1024);
    // Each number differs from its neighbour.
    EXPECT_FALSE(SameBlock(columns, 0, 0, columns, 32, 0, 32, 16));
    EXPECT_FALSE(SameBlock(rows, 0, 0, rows, 0, 16, 32, 16));
    const Raster panel = RenderMacroPatternPanel(grid_);
    // 32 pixels of row numbers plus ten columns of 32 give the width; 22 lines of 16 plus the 16
    // pixels of column numbers give the height.
    EXPECT_EQ(panel.width(), 352);
    EXPECT_EQ(panel.height(), 368);
    // 48 columns of 8 pixels by 22 lines of 16, with no room for number strips.
    EXPECT_EQ(RenderMacroSettingPanel(grid_).width(), 384);
    EXPECT_EQ(RenderMacroSettingPanel(grid_).height(), 352);
}

TEST_F(UserMacroPanelsTest, Code185ShowsTheSymbolOf121AQuarterCellIn) {
    static const Raster sheet = draw::MakeSymbolSheet(draw::SymbolSheet::kSmallStitches);
    const Raster background = MacroCellBackground();
    const int j = 2, line = 3;
    ASSERT_TRUE(grid_.ClickPattern(j, line, 185));
    // A fresh grid shows macro 0 from column 0 and row 0, so the clicked column and line are also
    // the cell's indices in the library.
    ASSERT_EQ(lib_->Pattern(0, j, line), 185);
    const Raster panel = RenderMacroPatternPanel(grid_);
    const int cellX = 32 * (j + 1), cellY = (21 - line) * 16;
    // The sheet holds 16 symbols of 14 x 14 pixels per row, so 121 is column 9 of row 7, at (126,
    // 98).
    const int sx = 121 % 16 * 14, sy = 121 / 16 * 14;
    int inked = 0;
    for (int dy = 0; dy < 16; ++dy) {
        for (int dx = 0; dx < 32; ++dx) {
            // The symbol starts 8 pixels in, a quarter of the cell's width, and 1 pixel down,
            // which centres its 14 rows in the 16.
            const int ix = dx - 8, iy = dy - 1;
            const bool inSymbol = ix >= 0 && ix < 14 && iy >= 0 && iy < 14;
            const uint32_t ink = inSymbol ? sheet.At(sx + ix, sy + iy) : draw::kWhite;
            // White in the sheet counts as transparent, so the background has to show through it
            // as well as around the symbol.
            const uint32_t want = ink != draw::kWhite ? ink : background.At(dx, dy);
            inked += ink != draw::kWhite;
            ASSERT_EQ(panel.At(cellX + dx, cellY + dy), want) << dx << "," << dy;
        }
    }
    // Without any ink the loop would also pass on a cell that shows nothing but background.
    EXPECT_GT(inked, 0);
}

TEST_F(UserMacroPanelsTest, CellsWithoutASymbolShowTheBackground) {
    const Raster background = MacroCellBackground();
    // Written straight into the library, so the code does not have to pass through a click.
    lib_->Pattern(0, 0, 0) = 150;  // from a file: no symbol
    lib_->Pattern(0, 1, 0) = 0;
    const Raster panel = RenderMacroPatternPanel(grid_);
    EXPECT_TRUE(SameBlock(panel, 32, 21 * 16, background, 0, 0, 32, 16));
    EXPECT_TRUE(SameBlock(panel, 64, 21 * 16, background, 0, 0, 32, 16));
    lib_->Pattern(0, 0, 0) = 1;
    // Code 1 does have a symbol, which shows that the two matches above do not come from a panel
    // that draws no symbols.
    EXPECT_FALSE(SameBlock(RenderMacroPatternPanel(grid_), 32, 21 * 16, background, 0, 0, 32, 16));
}

TEST_F(UserMacroPanelsTest, TheCellsFollowTheScrollPositions) {
    lib_->Pattern(0, 54, 42) = 1;  // the lowest left cell with column 54 and position 0
    grid_.SetFirstColumn(54);
    grid_.SetRowPos(0);
    const Raster shown = RenderMacroPatternPanel(grid_);
    grid_.SetFirstColumn(0);
    grid_.SetRowPos(42);
    const Raster start = RenderMacroPatternPanel(grid_);
    // Line 0 (the bottom) at column j = 0.
    EXPECT_FALSE(SameBlock(shown, 32, 21 * 16, start, 32, 21 * 16, 32, 16));
    // The neighbouring cell is empty at both positions, so only the one filled cell makes the
    // difference above.
    EXPECT_TRUE(SameBlock(shown, 64, 21 * 16, start, 64, 21 * 16, 32, 16));
}

TEST_F(UserMacroPanelsTest, TheNumberStripsAreCutAtTheScrollPositions) {
    const Raster rows = MacroRowNumbers();
    const Raster columns = MacroColumnNumbers();
    struct Case {
        int rowPos, firstColumn;
    };
    // Both ends of each scroll range and a place between. At the far ends the cuts finish exactly
    // at the strips' edges: 42 * 16 + 352 = 1024 and 54 * 32 + 320 = 2048.
    for (const Case c : {Case{42, 0}, Case{0, 54}, Case{17, 9}}) {
        grid_.SetRowPos(c.rowPos);
        grid_.SetFirstColumn(c.firstColumn);
        const Raster panel = RenderMacroPatternPanel(grid_);
        EXPECT_TRUE(SameBlock(panel, 0, 0, rows, 0, c.rowPos * 16, 32, 352)) << c.rowPos;
        EXPECT_TRUE(SameBlock(panel, 32, 352, columns, c.firstColumn * 32, 0, 320, 16)) << c.firstColumn;
    }
    // Position 42 puts the strip's lowest number (row 1) at the bottom line.
    grid_.SetRowPos(42);
    EXPECT_TRUE(SameBlock(RenderMacroPatternPanel(grid_), 0, 21 * 16, rows, 0, 1008, 32, 16));
}

TEST_F(UserMacroPanelsTest, SettingCellsShowTheirCodesColoursOverAGreyGrid) {
    const draw::Palette256 palette = draw::Palette256::FromColorRefs(GetColorTable());
    grid_.SetRowPos(40);  // line 2 shows row 4
    lib_->Option(0, 5, 4) = 9;
    Raster panel = RenderMacroSettingPanel(grid_);
    EXPECT_EQ(panel.At(8 * 5 + 1, 19 * 16 + 1), palette[9]);
    // The far corner still has the code's colour, so a cell carries its grid lines on the left and
    // top edges only.
    EXPECT_EQ(panel.At(8 * 5 + 7, 19 * 16 + 15), palette[9]);
    // Code 0 is painted in its own palette colour too, not left blank.
    EXPECT_EQ(panel.At(8 * 6 + 1, 19 * 16 + 1), palette[0]);
    EXPECT_EQ(panel.At(8 * 5, 19 * 16 + 5), kMacroSettingGridColor);
    EXPECT_EQ(panel.At(8 * 5 + 3, 19 * 16), kMacroSettingGridColor);
    // An open line is shown before it is in the macro.
    ASSERT_TRUE(grid_.ClickSetting(6, 2, 3));
    grid_.MoveOverSetting(3, 3);
    panel = RenderMacroSettingPanel(grid_);
    EXPECT_EQ(panel.At(8 * 6 + 1, 19 * 16 + 1), palette[3]);
    EXPECT_EQ(panel.At(8 * 6 + 1, 18 * 16 + 1), palette[3]);
    // The library still holds 0 here, so the colours just checked come from the grid's open line.
    EXPECT_EQ(lib_->Option(0, 6, 4), 0);
}

TEST_F(UserMacroPanelsTest, PointsGiveTheCellUnderThemAndNoneOffTheCells) {
    struct Case {
        int x, y;
        std::optional<MacroCell> pattern, setting;
    };
    const Case cases[] = {
        {0, 0, std::nullopt, MacroCell{0, 21}},        // row numbers
        {31, 200, std::nullopt, MacroCell{3, 9}},      //
        {32, 0, MacroCell{0, 21}, MacroCell{4, 21}},   // top pixel line of the top cell
        {351, 351, MacroCell{9, 0}, MacroCell{43, 0}},  //
        {100, 16, MacroCell{2, 20}, MacroCell{12, 20}},
        {100, 352, std::nullopt, std::nullopt},  // column numbers
        {383, 10, std::nullopt, MacroCell{47, 21}},
        {384, 10, std::nullopt, std::nullopt},
        {-1, 10, std::nullopt, std::nullopt},
        {40, -1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MacroPatternCellAt(c.x, c.y), c.pattern) << c.x << "," << c.y;
        EXPECT_EQ(MacroSettingCellAt(c.x, c.y), c.setting) << c.x << "," << c.y;
    }
}

}  // namespace user_macro_panels_test
}  // namespace korvane
