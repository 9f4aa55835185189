// The operations on a placed piece's outline: its overlay, the fill inside the piece, the
// erase outside it, the stamping of its code lists and the edge trim "修边".

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "korvane/shaping/shape_outline.h"
#include "libs/draw/primitives.h"
#include "libs/draw/raster.h"

namespace shape_outline_ops_test {

using korvane::CShapeOutline;
using korvane::OutlinePlace;
using Cells = std::set<std::pair<int, int>>;  // (x, y)

constexpr int Stride(int width) { return (width + 3) & ~3; }

// White pixels of a raster.
Cells WhitePixels(const draw::Raster& raster) {
    Cells white;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (raster.At(x, y) == draw::kWhite) white.insert({x, y});
    return white;
}

// Three body rows (the body's extent (6, 3)) and one rib point: on a design of 10 rows at
// origin (3, 2) the piece's top row is screen row 6 and its left column screen column 2.
CShapeOutline SmallPiece() {
    CShapeOutline outline;
    outline.m_vBody = {{0, 0}, {0, 2}, {6, 3}};
    outline.m_vRib = {{1, 0}, {6, 0}};
    return outline;
}

TEST(ShapeOutlineDraw, CentreLineIsOneColumnForAnOddStartWidthAndTwoForAnEven) {
    struct Case {
        int startWidth, leftExtension;
        Cells centre;
    };
    const Case cases[] = {
        {5, 0, {{4, 6}, {4, 7}, {4, 8}}},                          // piece column 2
        {6, 0, {{5, 6}, {5, 7}, {5, 8}, {4, 6}, {4, 7}, {4, 8}}},  // columns 3 and 2
        {5, 1, {{5, 6}, {5, 7}, {5, 8}}},                          // the extension shifts it
    };
    for (const Case& c : cases) {
        draw::Raster raster(12, 12, draw::kBlack);
        SmallPiece().Draw(raster, {3, 2}, 0, 0, 10, 1, c.startWidth, c.leftExtension);
        Cells expected = c.centre;
        expected.insert({{2, 6}, {2, 8}, {3, 6}});  // body points but the last, the rib point
        EXPECT_EQ(WhitePixels(raster), expected) << "start width " << c.startWidth;
    }
}

TEST(ShapeOutlineDraw, CellSizeOneSetsSinglePixelsShiftedByTheScroll) {
    draw::Raster raster(12, 12, draw::kBlack);
    SmallPiece().Draw(raster, {3, 2}, 1, 2, 10, 1, 5, 0);
    EXPECT_EQ(WhitePixels(raster), (Cells{{1, 4}, {1, 6}, {2, 4}, {3, 4}, {3, 5}, {3, 6}}));
}

TEST(ShapeOutlineDraw, FromCellSizeTwoEachCellIsARoundedCellOfWholeScrolledCells) {
    for (const int f : {2, 3, 6}) {
        const int scrollX = 2 * f + 1, scrollY = f;  // two whole cells and one
        draw::Raster raster(12 * f, 12 * f, draw::kBlack);
        SmallPiece().Draw(raster, {3, 2}, scrollX, scrollY, 10, f, 5, 0);
        draw::Raster expected(12 * f, 12 * f, draw::kBlack);
        for (const auto& [x, y] : Cells{{2, 6}, {2, 8}, {3, 6}, {4, 6}, {4, 7}, {4, 8}})
            draw::DrawRoundRect(expected, (x - 2) * f, (y - 1) * f, f, f, f / 4, {draw::kWhite, 1});
        EXPECT_TRUE(raster == expected) << "cell size " << f;
        // Hollow: the middle of a cell keeps the picture.
        if (f >= 6) {
            EXPECT_EQ(raster.At((4 - 2) * f + f / 2, (7 - 1) * f + f / 2), draw::kBlack);
        }
    }
}

TEST(ShapeOutlineDraw, NothingIsDrawnWithoutAnOutline) {
    CShapeOutline outline;
    outline.m_vBody = {{0, 0}, {0, 1}, {4, 2}};  // three points: no outline yet
    draw::Raster raster(8, 8, draw::kBlack);
    outline.Draw(raster, {1, 1}, 0, 0, 8, 1, 4, 0);
    EXPECT_TRUE(WhitePixels(raster).empty());
}

// A 6 × 4 design, row 0 first; the grid's rows are padded to 8 bytes.
struct FillFixture {
    static constexpr int kWidth = 6, kRows = 4;
    std::vector<uint8_t> grid = std::vector<uint8_t>(Stride(kWidth) * kRows, 0);
    std::vector<uint8_t> mask;
    CShapeOutline outline = SmallPiece();

    void SetRows(const std::vector<const char*>& codes, const std::vector<const char*>& masks) {
        mask.assign(kWidth * kRows, 0);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kWidth; ++c) {
                grid[r * Stride(kWidth) + c] = static_cast<uint8_t>(codes[r][c] - '0');
                mask[r * kWidth + c] = static_cast<uint8_t>(masks[r][c] - '0');
            }
        }
    }
    std::vector<std::string> Codes() const {
        std::vector<std::string> rows;
        for (int r = 0; r < kRows; ++r) {
            std::string row;
            for (int c = 0; c < kWidth; ++c) row += static_cast<char>('0' + grid[r * Stride(kWidth) + c]);
            rows.push_back(row);
        }
        return rows;
    }
};

TEST(ShapeOutlineFill, FillStaysInMaskOneAndStopsAtMarkedEdgesHoldingTheOldCode) {
    FillFixture f;
    f.SetRows({"111111", "111211", "111111", "111111"},
              {"011211", "111211", "112211", "000011"});
    f.outline.FillInside(f.grid, {2, 2}, 1, 5, FillFixture::kWidth, FillFixture::kRows, f.mask);
    // Row 0's column 0 (mask 0), the mask-2 wall and what lies behind it keep code 1;
    // the code-2 cell is no old code.
    EXPECT_EQ(f.Codes(), (std::vector<std::string>{"155111", "555211", "551111", "111111"}));
    EXPECT_TRUE(f.outline.IsFilled());
}

TEST(ShapeOutlineFill, NothingHappensWithoutAreaEqualCodesOrASeedOffTheDesign) {
    struct Case {
        const char* name;
        bool noArea;
        uint8_t newCode;
        zt::POINT seed;
    };
    const Case cases[] = {
        {"no area", true, 5, {2, 2}},
        {"equal codes", false, 1, {2, 2}},
        {"seed right of the design", false, 5, {7, 2}},
        {"seed below row 1", false, 5, {2, 0}},
    };
    for (const Case& c : cases) {
        FillFixture f;
        f.SetRows({"111111", "111111", "111111", "111111"}, {"111111", "111111", "111111", "111111"});
        if (c.noArea) f.outline.m_vRib.clear(), f.outline.m_vBody = {{0, 0}};
        const std::vector<uint8_t> before = f.grid;
        f.outline.FillInside(f.grid, c.seed, 1, c.newCode, FillFixture::kWidth, FillFixture::kRows, f.mask);
        EXPECT_EQ(f.grid, before) << c.name;
        EXPECT_FALSE(f.outline.IsFilled()) << c.name;
    }
}

TEST(ShapeOutlineErase, ClearsTheCellsOutsideTheMaskOnlyWhileAnOutlineExists) {
    FillFixture f;
    f.SetRows({"123456", "123456", "123456", "123456"}, {"001100", "012210", "000000", "111111"});
    CShapeOutline none;
    none.EraseOutside(f.grid, FillFixture::kWidth, FillFixture::kRows, f.mask);
    EXPECT_EQ(f.Codes()[2], "123456");
    f.outline.EraseOutside(f.grid, FillFixture::kWidth, FillFixture::kRows, f.mask);
    EXPECT_EQ(f.Codes(), (std::vector<std::string>{"003400", "023450", "000000", "123456"}));
}

TEST(ShapeOutlineStamp, CodesGoToThePiecesRowsFromItsTopAndOffGridOnesAreSkipped) {
    CShapeOutline outline = SmallPiece();  // 3 rows high
    outline.m_patternCodes = {{0, 0, 7}, {2, 2, 8}, {-3, 1, 9}, {9, 1, 9}, {1, 5, 9}};
    outline.m_stripCodes = {{0, 0, 40}, {5, 2, 41}};
    const OutlinePlace place{2, 2, 6, 5};
    std::vector<uint8_t> grid(Stride(6) * 5, 0);
    outline.StampCodes(place, grid, false);
    std::vector<uint8_t> expected(grid.size(), 0);
    expected[3 * 8 + 1] = 7;  // piece row 0 is pattern row (2 − 1) + (3 − 1 − 0) = 3
    expected[1 * 8 + 3] = 8;
    EXPECT_EQ(grid, expected);
    // The strip list by its own byte column.
    std::vector<uint8_t> strip(Stride(6) * 5, 0);
    outline.StampCodes(place, strip, true);
    std::vector<uint8_t> expectedStrip(strip.size(), 0);
    expectedStrip[3 * 8 + 0] = 40;
    expectedStrip[1 * 8 + 5] = 41;
    EXPECT_EQ(strip, expectedStrip);
}

// Edge trim on a 10 × 12 design, piece 8 rows high at origin (3, 2): an edge point at
// piece row py starts at pattern row 1 + (7 − py). Every cell holds code 1 unless set.
struct TrimCase {
    const char* name;
    std::vector<zt::POINT> left, right;
    int leftKeep = 0, rightKeep = 0;
    Cells cleared;  // (column, row) 0-based
};

Cells RunTrim(const TrimCase& c, uint8_t leftDirection, uint8_t rightDirection, uint8_t code = 1) {
    constexpr int kWidth = 10, kRows = 12, kStride = 132;
    CShapeOutline outline;
    outline.m_vBody = {{0, 0}, {0, 1}, {0, 2}, {9, 8}};
    outline.m_vLeftEdge = c.left;
    outline.m_vRightEdge = c.right;
    std::vector<uint8_t> plane(Stride(kWidth) * kRows, code);
    std::vector<uint8_t> strip(kStride * kRows, 0);
    // Rows 0-5 take the first direction, rows 6-11 the second.
    for (int r = 0; r < kRows; ++r) strip[r * kStride + 65] = r < 6 ? leftDirection : rightDirection;
    outline.TrimEdges({3, 2, kWidth, kRows}, plane, strip, kStride, c.leftKeep, c.rightKeep);
    Cells cleared;
    for (int r = 0; r < kRows; ++r)
        for (int col = 0; col < kWidth; ++col)
            if (plane[r * Stride(kWidth) + col] != code) cleared.insert({col, r});
    return cleared;
}

TEST(ShapeOutlineTrim, ShortRunsBeforeAnInwardStepKeepTheirCells) {
    const TrimCase cases[] = {
        {"left: 4 before an inward step kept, the last run trimmed",
         {{0, 7}, {0, 6}, {0, 5}, {0, 4}, {1, 3}, {1, 2}}, {}, 0, 0, {{3, 5}}},
        {"left: 5 before an inward step trimmed",
         {{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {1, 2}}, {}, 0, 0,
         {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        {"left: 4 before an outward step trimmed",
         {{1, 7}, {1, 6}, {1, 5}, {1, 4}, {0, 3}}, {}, 0, 0, {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 5}}},
        {"left: the kept position stays", {{0, 7}, {0, 6}, {0, 5}}, {}, 2, 0, {{2, 1}, {2, 3}}},
        {"right: 4 before an inward step kept", {}, {{7, 3}, {7, 2}, {7, 1}, {7, 0}, {6, -1}}, 0, 0, {{8, 9}}},
        {"right: a run at the end trimmed but the kept position",
         {}, {{7, 2}, {7, 1}, {7, 0}}, 0, 3, {{9, 6}, {9, 7}}},
    };
    for (const TrimCase& c : cases) EXPECT_EQ(RunTrim(c, 2, 1), c.cleared) << c.name;
}

TEST(ShapeOutlineTrim, OnlyKnittedCellsOfRowsLeavingTheEdgeAreCleared) {
    const TrimCase left{"left", {{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}, {}, 0, 0, {}};
    // Rows 0-5 run left to right (1) and 6-11 right to left (2): only row 6 and 7 go.
    EXPECT_EQ(RunTrim(left, 1, 2), (Cells{{2, 6}, {2, 7}}));
    EXPECT_EQ(RunTrim(left, 2, 2, 2).size(), 7u);  // code 2 is knitted too
    EXPECT_TRUE(RunTrim(left, 2, 2, 3).empty());   // code 3 is not
    // A piece reaching below the design: its cells off the design are skipped.
    const TrimCase low{"low", {{0, 9}, {0, 8}, {0, 7}}, {}, 0, 0, {}};
    EXPECT_EQ(RunTrim(low, 2, 2), (Cells{{2, 0}, {2, 1}}));
}

}  // namespace shape_outline_ops_test
