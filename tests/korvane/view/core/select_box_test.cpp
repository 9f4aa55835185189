// The block selection box: the box itself, its border, and the block operations on its cells.

#include "korvane/view/core/select_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/cell_clipboard.h"
#include "korvane/document/korvane_doc.h"
#include "libs/draw/primitives.h"

namespace korvane {
namespace select_box_test {

using namespace cell_blocks;

constexpr uint8_t kPad = 0xEE;  // row padding; no operation may write it

// Cell codes as characters: '0'-'9' are 0-9, 'A'-'Z' 10-35.
uint8_t CodeOf(char c) { return static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10); }
// Inverse of CodeOf for codes 0-35. The results are compared as text, so codes in a test should
// stay in that range.
char CharOf(uint8_t code) { return static_cast<char>(code < 10 ? '0' + code : 'A' + code - 10); }

// A padded grid written and read as strings of its rows, row 1 first.
struct Grid {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bytes;

    // The byte buffer is sized through Stride(), which reads width, so width has to be declared
    // before bytes. Everything starts as padding and the loop fills in the real cells. Unlike a
    // screen listing, the first string is row 1, the lowest row of the grid.
    explicit Grid(const std::vector<std::string>& rows)
        : width(static_cast<int32_t>(rows.at(0).size())),
          height(static_cast<int32_t>(rows.size())),
          bytes(static_cast<size_t>(Stride()) * rows.size(), kPad) {
        for (int32_t r = 0; r < height; ++r) {
            for (int32_t c = 0; c < width; ++c) bytes[r * Stride() + c] = CodeOf(rows[r][c]);
        }
    }
    // Rounds the width up to a multiple of four: 6 gives 8, so two padding bytes follow the cells
    // of each row, while a width of 12 leaves none.
    int32_t Stride() const { return (width + 3) / 4 * 4; }
    uint8_t* data() { return bytes.data(); }
    // Columns and rows count from 1, as in the box: with a stride of 8, cell (3, 2) is byte 1 * 8
    // + 2 = 10.
    uint8_t At(int32_t x, int32_t y) const { return bytes[(y - 1) * Stride() + x - 1]; }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int32_t r = 1; r <= height; ++r) {
            std::string row;
            for (int32_t c = 1; c <= width; ++c) row += CharOf(At(c, r));
            rows.push_back(row);
        }
        return rows;
    }
    // Looks just at the tails of the rows that belong to the grid; bytes appended after the last
    // row need a check of their own.
    bool PaddingIntact() const {
        for (int32_t r = 0; r < height; ++r) {
            for (int32_t c = width; c < Stride(); ++c) {
                if (bytes[r * Stride() + c] != kPad) return false;
            }
        }
        return true;
    }
};

// A packed block from its rows, lowest first.
std::vector<uint8_t> Block(const std::vector<std::string>& rows) {
    std::vector<uint8_t> block;
    for (const std::string& row : rows) {
        for (const char c : row) block.push_back(CodeOf(c));
    }
    return block;
}

// The corners are passed on unsorted and unchecked, so tests can build reversed and empty boxes
// with it.
CSelectBox Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    CSelectBox box;
    box.SetStartPoint(x1, y1);
    box.SetEndPoint(x2, y2);
    return box;
}

// Mirror pairs: 5 and 6, 2 and 3; every other code is its own partner.
const std::array<uint8_t, 120>& Pairs() {
    static const std::array<uint8_t, 120> pairs = [] {
        std::array<uint8_t, 120> p{};
        p.fill(200);
        p[0] = 5, p[1] = 6, p[2] = 2, p[3] = 3;
        return p;
    }();
    return pairs;
}

// Row records of `height` strip rows, the given rows hidden.
std::vector<uint8_t> RowRecords(int32_t height, const std::vector<int32_t>& hidden) {
    std::vector<uint8_t> records(static_cast<size_t>(height) * kStripStride, 0);
    // Row numbers count from 1, so row 3 has its record at 2 * kStripStride. A nonzero byte 13 in
    // the record is what marks the row hidden.
    for (const int32_t row : hidden) records[(row - 1) * kStripStride + 13] = 1;
    return records;
}

// ---- The box ----

TEST(SelectBoxTest, EmptyBoxHasNoSizeAndContainsNothing) {
    for (CSelectBox box : {CSelectBox(), Box(0, 3, 5, 6), Box(2, 3, 5, -1)}) {
        EXPECT_FALSE(box.IsValid());
        EXPECT_EQ(box.GetWidth(), -1);
        EXPECT_EQ(box.GetHeight(), -1);
        EXPECT_EQ(box.GetOrigin().x, 0);
        EXPECT_EQ(box.GetFarCorner().y, 0);
        EXPECT_FALSE(box.Contains(3, 4));
        EXPECT_EQ(box.HitTestEdge(2, 3), CSelectBox::kHitNone);
    }
}

// A box dragged from the bottom-right to the top-left is the normalised box.
TEST(SelectBoxTest, CornersSetInAnyOrderAreNormalised) {
    const CSelectBox box = Box(7, 2, 3, 5);
    ASSERT_TRUE(box.IsValid());
    EXPECT_EQ(box.GetStartPoint().x, 7);  // stored as set
    EXPECT_EQ(box.GetWidth(), 5);
    EXPECT_EQ(box.GetHeight(), 4);
    EXPECT_EQ(box.GetOrigin().x, 3);
    EXPECT_EQ(box.GetOrigin().y, 2);
    EXPECT_EQ(box.GetFarCorner().x, 7);
    EXPECT_EQ(box.GetFarCorner().y, 5);
    const zt::RECT rect = box.GetRect();
    EXPECT_EQ(rect.left, 3);
    EXPECT_EQ(rect.top, 5);
    EXPECT_EQ(rect.right, 7);
    EXPECT_EQ(rect.bottom, 2);
    // The offset leads from the given cell to the box origin: (3 - 4, 2 - 4) = (-1, -2). Added to
    // a pointer position, it gives where the origin belongs.
    EXPECT_EQ(box.GetOffset(4, 4).x, -1);
    EXPECT_EQ(box.GetOffset(4, 4).y, -2);
    EXPECT_TRUE(box.Contains(3, 2));
    EXPECT_TRUE(box.Contains(7, 5));
    EXPECT_FALSE(box.Contains(8, 5));
    EXPECT_FALSE(box.Contains(3, 6));
}

// The document's operations take the boxed cells 0-based; a box set from cells starts at
// their top left cell and ends at their bottom right one.
TEST(SelectBoxTest, CellsAreTheNormalisedBoxCountedFromZero) {
    EXPECT_EQ(Box(7, 2, 3, 5).GetCells(), (DocRect{2, 1, 5, 4}));
    EXPECT_EQ(Box(4, 4, 4, 4).GetCells(), (DocRect{3, 3, 1, 1}));
    for (const CSelectBox& empty : {CSelectBox(), Box(0, 3, 5, 6), Box(2, 3, 5, -1)}) {
        EXPECT_EQ(empty.GetCells(), DocRect{});
        EXPECT_FALSE(HasCells(empty.GetCells()));
    }

    CSelectBox box;
    box.SetCells({2, 1, 5, 4});
    EXPECT_EQ(box.GetStartPoint().x, 3);
    EXPECT_EQ(box.GetStartPoint().y, 5);
    EXPECT_EQ(box.GetEndPoint().x, 7);
    EXPECT_EQ(box.GetEndPoint().y, 2);
    EXPECT_EQ(box.GetCells(), (DocRect{2, 1, 5, 4}));
    // A rectangle without width must empty a box that was valid before, not leave the old corners
    // in place.
    box.SetCells({2, 1, 0, 4});
    EXPECT_FALSE(box.IsValid());
}

// The box named wide covers columns 2-6 and rows 2-5. Corners win over edges, and cells inside and
// outside both give 0, so a zero does not tell the two apart. Where opposite edges fall together,
// top wins over bottom and left over right, which makes a single cell the top left corner, code 8.
TEST(SelectBoxTest, HitTestGivesTheEdgeCodes) {
    struct Case {
        CSelectBox box;
        int32_t x, y;
        int code;
    };
    const CSelectBox wide = Box(6, 5, 2, 2);
    const CSelectBox oneRow = Box(3, 5, 7, 5);
    const CSelectBox oneColumn = Box(2, 1, 2, 4);
    const Case cases[] = {
        {wide, 2, 5, 8},
        {wide, 2, 2, 5},
        {wide, 2, 3, 4},
        {wide, 6, 5, 7},
        {wide, 6, 2, 6},
        {wide, 6, 4, 2},
        {wide, 4, 2, 1},
        {wide, 4, 5, 3},
        {wide, 4, 3, 0},
        {wide, 1, 3, 0},
        {wide, 2, 6, 0},
        {wide, 7, 2, 0},
        // A one-row box reports the top codes, a one-column box the left ones.
        {oneRow, 3, 5, 8},
        {oneRow, 5, 5, 3},
        {oneRow, 7, 5, 7},
        {oneColumn, 2, 4, 8},
        {oneColumn, 2, 1, 5},
        {oneColumn, 2, 2, 4},
        {Box(4, 4, 4, 4), 4, 4, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.box.HitTestEdge(c.x, c.y), c.code) << c.x << "," << c.y;
    }
}

// A box pushed against an edge shrinks instead of stopping.
TEST(SelectBoxTest, MoveShiftsByTheAnchorAndClampsEachCorner) {
    struct Case {
        const char* name;
        CSelectBox box;
        zt::POINT anchor, to;
        zt::RECT want;  // left, top, right, bottom
    };
    const Case cases[] = {
        {"inside", Box(1, 3, 5, 5), {3, 4}, {10, 8}, {8, 9, 12, 7}},
        {"three past the left edge", Box(1, 3, 5, 5), {3, 4}, {0, 4}, {1, 5, 2, 3}},
        {"two past the top", Box(4, 8, 6, 10), {5, 9}, {5, 11}, {4, 10, 6, 10}},
        {"past the right and bottom", Box(17, 1, 20, 2), {18, 2}, {20, 1}, {19, 1, 20, 1}},
        {"negative anchor", Box(1, 3, 5, 5), {-1, 4}, {9, 9}, {1, 5, 5, 3}},
    };
    for (const Case& c : cases) {
        CSelectBox box = c.box;
        box.SetAnchor(c.anchor.x, c.anchor.y);
        box.MoveTo(c.to.x, c.to.y, 20, 10);
        const zt::RECT r = box.GetRect();
        EXPECT_EQ(r.left, c.want.left) << c.name;
        EXPECT_EQ(r.top, c.want.top) << c.name;
        EXPECT_EQ(r.right, c.want.right) << c.name;
        EXPECT_EQ(r.bottom, c.want.bottom) << c.name;
    }
    const CSelectBox narrowed = [&] {
        CSelectBox box = Box(1, 3, 5, 5);
        box.SetAnchor(3, 4);
        box.MoveTo(0, 4, 20, 10);
        return box;
    }();
    // The three columns pushed past the left edge are missing from the width.
    EXPECT_EQ(narrowed.GetWidth(), 5 - 3);
}

// Reset keeps the anchor; an empty box is not revived by a move.
TEST(SelectBoxTest, ResetEmptiesTheBoxAndKeepsTheAnchor) {
    CSelectBox box = Box(2, 2, 3, 3);
    box.SetAnchor(2, 2);
    box.Reset();
    EXPECT_FALSE(box.IsValid());
    EXPECT_EQ(box.GetStartPoint().x, -1);
    EXPECT_EQ(box.GetEndPoint().y, -1);
    box.MoveTo(5, 5, 20, 10);
    EXPECT_FALSE(box.IsValid());
    box.SetStartPoint(2, 2);
    box.SetEndPoint(3, 3);
    box.MoveTo(4, 2, 20, 10);
    EXPECT_EQ(box.GetOrigin().x, 4);
}

// ---- Border ----

TEST(SelectBoxTest, FrameAtCellSizeOneSetsTheBorderPixels) {
    draw::Raster raster(20, 20, draw::kBlack);
    const CSelectBox box = Box(2, 2, 4, 4);
    box.DrawFrame(raster, 10, 0, 1, 1, 20, 20);
    for (int32_t r = 2; r <= 4; ++r) {
        for (int32_t c = 2; c <= 4; ++c) {
            const bool border = r != 3 || c != 3;
            EXPECT_EQ(raster.At(c - 1, 10 - r - 1), border ? draw::kWhite : draw::kBlack)
                << c << "," << r;
        }
    }
    int white = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) white += raster.At(x, y) == draw::kWhite;
    }
    EXPECT_EQ(white, 8);
}

// From cell size 2 each border cell is a rounded square where the view draws the cell;
// cells wholly outside the client area are left out.
TEST(SelectBoxTest, FrameDrawsRoundedCellsInsideTheClientArea) {
    const int g = 4;
    draw::Raster raster(60, 60, draw::kBlack);
    draw::Raster want(60, 60, draw::kBlack);
    const draw::Pen pen{draw::kWhite, 1, 0, 0, draw::PenOp::kCopy};
    // Scrolled 9 pixels down: two whole rows off the top.
    for (const int32_t c : {2, 3}) {
        // Row 2 has 10 - 2 = 8 rows above it. Scrolling by 9 pixels takes off 9 / 4 = 2 whole rows
        // and the odd pixel is dropped, so the squares start at y = 6 * 4 = 24.
        draw::DrawRoundRect(want, (c - 1) * g, (10 - 2 - 2) * g, g, g, 1, pen);
    }
    Box(3, 2, 2, 2).DrawFrame(raster, 10, 0, 9, g, 60, 60);
    EXPECT_TRUE(raster == want);

    // Column 3 starts at x = 8, right of a client area 8 pixels wide.
    draw::Raster clipped(60, 60, draw::kBlack);
    draw::Raster one(60, 60, draw::kBlack);
    draw::DrawRoundRect(one, g, 24, g, g, 1, pen);
    Box(3, 2, 2, 2).DrawFrame(clipped, 10, 0, 9, g, 8, 60);
    EXPECT_TRUE(clipped == one);

    draw::Raster untouched(60, 60, draw::kBlack);
    CSelectBox().DrawFrame(untouched, 10, 0, 0, g, 60, 60);
    EXPECT_TRUE(untouched == draw::Raster(60, 60, draw::kBlack));
}

// ---- Copy, clear, clipboard ----

TEST(SelectBoxTest, CopyBlockPacksTheBoxFromItsLowestRow) {
    Grid grid({"12345", "6789A", "BCDEF", "GHIJK"});
    EXPECT_EQ(CopyBlock(Box(4, 3, 2, 1).GetCells(), grid.width, grid.height, grid.data()),
              Block({"234", "789", "CDE"}));
    EXPECT_EQ(CopyRectBlock(2, 3, 4, 1, grid.width, grid.height, grid.data()),
              Block({"234", "789", "CDE"}));
    // Cells past the grid read 0; padding is never read as a cell.
    EXPECT_EQ(CopyBlock(Box(4, 4, 6, 4).GetCells(), grid.width, grid.height, grid.data()),
              Block({"JK0"}));
    EXPECT_TRUE(CopyBlock(CSelectBox().GetCells(), grid.width, grid.height, grid.data()).empty());
    EXPECT_TRUE(CopyRectBlock(0, 1, 2, 2, grid.width, grid.height, grid.data()).empty());
}

// The clipboard is shared by the whole test program, so the test empties it at the start and again
// at the end. Otherwise the fill tests would depend on the order in which tests run.
TEST(SelectBoxTest, CopyAndCutFillTheCellClipboard) {
    Grid grid({"123", "456"});
    CellClipboard() = {};
    CopyToClipboard(Box(3, 2, 2, 1).GetCells(), grid.width, grid.height, grid.data());
    EXPECT_EQ(CellClipboard().width, 2);
    EXPECT_EQ(CellClipboard().height, 2);
    EXPECT_EQ(CellClipboard().codes, Block({"23", "56"}));

    // An empty box leaves the clipboard as it was.
    CopyToClipboard(CSelectBox().GetCells(), grid.width, grid.height, grid.data());
    EXPECT_EQ(CellClipboard().codes, Block({"23", "56"}));

    // The cut has to copy before it clears: the clipboard gets the old codes 1 and 4, while column
    // 1 of the grid becomes 0.
    CutToClipboard(Box(1, 1, 1, 2).GetCells(), grid.width, grid.height, grid.data());
    EXPECT_EQ(CellClipboard().width, 1);
    EXPECT_EQ(CellClipboard().codes, Block({"1", "4"}));
    EXPECT_EQ(grid.Rows(), (std::vector<std::string>{"023", "056"}));
    CellClipboard() = {};
}

// The box covers columns 2-3 of rows 2-3, and clearing writes code 0. A mode other than the two
// named ones changes nothing, and neither does an empty box, which must not be taken as everything
// being outside it.
TEST(SelectBoxTest, ClearCellsInsideOrOutsideTheBox) {
    struct Case {
        int mode;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {kClearInside, {"11111", "10011", "10011", "11111"}},
        {kClearOutside, {"00000", "01100", "01100", "00000"}},
        {2, {"11111", "11111", "11111", "11111"}},
    };
    for (const Case& c : cases) {
        Grid grid({"11111", "11111", "11111", "11111"});
        ClearCells(Box(3, 3, 2, 2).GetCells(), grid.width, grid.height, grid.data(), c.mode);
        EXPECT_EQ(grid.Rows(), c.want) << c.mode;
        EXPECT_TRUE(grid.PaddingIntact());
    }
    Grid grid({"11", "11"});
    ClearCells(CSelectBox().GetCells(), grid.width, grid.height, grid.data(), kClearInside);
    EXPECT_EQ(grid.Rows(), (std::vector<std::string>{"11", "11"}));
}

// ---- Paste ----

TEST(SelectBoxTest, PasteBlockByMode) {
    struct Case {
        const char* name;
        std::vector<std::string> grid;
        std::vector<std::string> block;
        int32_t x, y;
        // Modes 1 and 2 look up the block's code in this list, mode 3 the code already in the
        // grid. An empty list makes 2 and 3 behave as plain, but lets mode 1 write nothing.
        std::vector<uint8_t> codes;
        int mode;
        // The column about which pasted cells are mirrored: about 3.5, column 1 goes to 2 * 3.5 -
        // 1 = 6. Both 0 and 0.1 leave mirroring off.
        float centre;
        std::vector<int32_t> hidden;  // rows the row records mark hidden
        std::vector<std::string> want;
    };
    const std::vector<std::string> ones = {"111111", "111111", "111111", "111111"};
    // Two groups of cases are easy to misread. Off the left, a block at x = -1 loses its columns
    // -1 and 0, so its third column lands on column 1. With row 2 hidden, plain mode counts in
    // shown rows: block rows 1, 2, 3 go to grid rows 1, 3, 4 and a fourth is dropped, while mode 2
    // takes the row numbers as they are.
    const Case cases[] = {
        {"plain writes code 0",
         ones,
         {"05", "50"},
         2,
         2,
         {},
         0,
         0,
         {},
         {"111111", "105111", "150111", "111111"}},
        {"unlisted keeps what 0 would clear",
         ones,
         {"05", "50"},
         2,
         2,
         {0},
         2,
         0,
         {},
         {"111111", "115111", "151111", "111111"}},
        {"unlisted without a list is plain",
         ones,
         {"05", "50"},
         2,
         2,
         {},
         2,
         0,
         {},
         {"111111", "105111", "150111", "111111"}},
        {"listed writes only listed codes",
         ones,
         {"05", "50"},
         2,
         2,
         {0},
         1,
         0,
         {},
         {"111111", "101111", "110111", "111111"}},
        {"listed without a list writes nothing", ones, {"05", "50"}, 2, 2, {}, 1, 0, {}, ones},
        {"unmasked spares listed grid codes",
         {"111111", "121111", "111111", "111111"},
         {"55"},
         2,
         2,
         {1},
         3,
         0,
         {},
         {"111111", "151111", "111111", "111111"}},
        {"unmasked without a list is plain and unmirrored",
         ones,
         {"55"},
         2,
         2,
         {},
         3,
         3.5f,
         {},
         {"111111", "155111", "111111", "111111"}},
        {"off the left and top",
         ones,
         {"234", "567", "89A"},
         -1,
         3,
         {},
         0,
         0,
         {},
         {"111111", "111111", "411111", "711111"}},
        {"off the right and bottom",
         ones,
         {"234", "567", "89A"},
         5,
         0,
         {},
         0,
         0,
         {},
         {"111156", "111189", "111111", "111111"}},
        {"unknown mode", ones, {"55"}, 2, 2, {}, 4, 0, {}, ones},
        {"hidden rows receive nothing",
         ones,
         {"5", "6", "7"},
         1,
         1,
         {},
         0,
         0,
         {2},
         {"511111", "111111", "611111", "711111"}},
        {"rows pushed past the top are dropped",
         ones,
         {"5", "6", "7", "8"},
         1,
         1,
         {},
         0,
         0,
         {2},
         {"511111", "111111", "611111", "711111"}},
        {"listed modes write hidden rows",
         ones,
         {"5", "6"},
         1,
         1,
         {},
         2,
         0,
         {2},
         {"511111", "611111", "111111", "111111"}},
        {"mirror about 3.5",
         ones,
         {"59"},
         1,
         1,
         {},
         0,
         3.5f,
         {},
         {"591196", "111111", "111111", "111111"}},
        {"mirror with 0.1 is off",
         ones,
         {"59"},
         1,
         1,
         {},
         0,
         0.1f,
         {},
         {"591111", "111111", "111111", "111111"}},
    };
    for (const Case& c : cases) {
        Grid grid(c.grid);
        const std::vector<uint8_t> block = Block(c.block);
        const auto blockWidth = static_cast<int32_t>(c.block[0].size());
        const auto blockHeight = static_cast<int32_t>(c.block.size());
        // With no hidden rows the records stay empty, which also covers pasting without any strip
        // data.
        const std::vector<uint8_t> records =
            c.hidden.empty() ? std::vector<uint8_t>{} : RowRecords(grid.height, c.hidden);
        PasteBlock(block.data(), c.x, c.y, blockWidth, blockHeight, grid.width, grid.height,
                   grid.data(), c.codes, c.mode, c.centre, records, Pairs().data());
        EXPECT_EQ(grid.Rows(), c.want) << c.name;
        EXPECT_TRUE(grid.PaddingIntact()) << c.name;
    }
}

// A cell pasted at column 8 with the centre at 10.5 is mirrored to column 13 as its
// partner code.
TEST(SelectBoxTest, PasteMirrorsToThePartnerCode) {
    Grid grid({"00000000000000"});
    const uint8_t cell = 5;
    PasteBlock(&cell, 8, 1, 1, 1, grid.width, grid.height, grid.data(), {}, 0, 10.5f, {},
               Pairs().data());
    EXPECT_EQ(grid.At(8, 1), 5);
    EXPECT_EQ(grid.At(13, 1), 6);
    EXPECT_EQ(grid.Rows()[0], "00000005000060");
}

// A size of 2 × 2 is passed with the null block, so the pointer itself must be checked and not
// just the size. The pair table is left out as well.
TEST(SelectBoxTest, PasteWithoutABlockDoesNothing) {
    Grid grid({"11", "11"});
    PasteBlock(nullptr, 1, 1, 2, 2, grid.width, grid.height, grid.data(), {}, 0, 0, {});
    EXPECT_EQ(grid.Rows(), (std::vector<std::string>{"11", "11"}));
}

// ---- Flip, fills ----

TEST(SelectBoxTest, MirrorBlockFlipsRowsOrColumns) {
    struct Case {
        int mode;
        bool replace;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {kFlipTopBottom, true, {"347", "125"}},
        {kFlipLeftRight, false, {"521", "743"}},
        // Partners for every code, the middle column too.
        {kFlipLeftRight, true, {"631", "742"}},
        {2, true, {"125", "347"}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> block = Block({"125", "347"});
        CSelectBox box;
        box.Context().mirrorPairs = Pairs().data();
        box.Context().mirrorReplace = c.replace;
        MirrorBlock(block.data(), 3, 2, c.mode, box.Context());
        EXPECT_EQ(block, Block(c.want)) << c.mode << c.replace;
    }
}

// The clipboard is tiled from the box origin over the box cells of the clicked code.
TEST(SelectBoxTest, FillCodeFromClipboardTilesOverOneCode) {
    CellClipboard() = {
        2,
        1,
        {7, 8},
    };
    Grid grid({"111211", "111111"});
    FillCodeFromClipboard(Box(2, 1, 5, 2).GetCells(), 1, 1, grid.width, grid.height, grid.data());
    EXPECT_EQ(grid.Rows(), (std::vector<std::string>{"178281", "178781"}));

    CellClipboard() = {};
    Grid unchanged({"111211", "111111"});
    FillCodeFromClipboard(Box(2, 1, 5, 2).GetCells(), 1, 1, unchanged.width, unchanged.height,
                          unchanged.data());
    EXPECT_EQ(unchanged.Rows(), (std::vector<std::string>{"111211", "111111"}));
}

// Without shift a box row is filled from its first to its last nonzero cell: row 2 has codes in
// columns 2 and 4, so 2-4 become 9, while row 1 is empty and stays so. Row 3 has nonzero codes in
// columns 1 and 6 too, but they are outside the box and do not lengthen the run.
TEST(SelectBoxTest, FillBoxFillsRunsOrTheWholeBoxWithShift) {
    for (const bool shift : {false, true}) {
        Grid grid({"000000", "020300", "100201"});
        FillBox(Box(2, 1, 5, 3).GetCells(), grid.width, grid.height, grid.data(), 9, shift);
        const std::vector<std::string> want =
            shift ? std::vector<std::string>{"099990", "099990", "199991"}
                  : std::vector<std::string>{"000000", "099900", "100901"};
        EXPECT_EQ(grid.Rows(), want) << shift;
    }
}

// ---- Repeats ----

TEST(SelectBoxTest, LinearRepeatPlacesWholeCopiesTowardsThePointer) {
    struct Case {
        const char* name;
        int32_t x, y;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"less than a box away",
         4,
         2,
         {"123400000000", "567800000000", "000000000000", "000000000000"}},
        // 2.5 box widths: two copies side by side from the box.
        {"two and a half widths right",
         11,
         1,
         {"123412341234", "567856785678", "000000000000", "000000000000"}},
        {"one height up", 1, 4, {"123400000000", "567800000000", "123400000000", "567800000000"}},
    };
    for (const Case& c : cases) {
        Grid grid({"123400000000", "567800000000", "000000000000", "000000000000"});
        const CSelectBox box = Box(1, 1, 4, 2);
        const std::vector<uint8_t> block =
            CopyBlock(box.GetCells(), grid.width, grid.height, grid.data());
        // The box is grabbed at its own origin, so the offset is (0, 0) and the pointer distance
        // counts from the first cell.
        const zt::POINT offset = box.GetOffset(1, 1);
        RepeatAlongLine(box.GetCells(), box.Context(), block.data(), c.x, c.y, offset.x, offset.y,
                        grid.width, grid.height, grid.data(), 0);
        EXPECT_EQ(grid.Rows(), c.want) << c.name;
        EXPECT_TRUE(grid.PaddingIntact()) << c.name;
    }
}

// The pointer is 4 columns away, which makes two copies of the 2-wide box, on columns 3-4 and 5-6.
// The code 3 in column 4 is listed as masked, so the copy goes round it while the cells on both
// sides are written.
TEST(SelectBoxTest, LinearRepeatKeepsMaskedCodesAndSkipsHiddenRows) {
    Grid masked({"550300000000"});
    CSelectBox box = Box(1, 1, 2, 1);
    const std::vector<uint8_t> list = {3};
    box.Context().maskedCodes = list;
    const std::vector<uint8_t> block = {5, 5};
    RepeatAlongLine(box.GetCells(), box.Context(), block.data(), 5, 1, 0, 0, masked.width,
                    masked.height, masked.data(), 0);
    EXPECT_EQ(masked.Rows()[0], "555355000000");

    // Row 3 is hidden: the copy one box height up lands on rows 4 and 5.
    Grid grid({"12", "34", "00", "00", "00", "00"});
    CSelectBox tall = Box(1, 1, 2, 2);
    const std::vector<uint8_t> records = RowRecords(grid.height, {3});
    tall.Context().rowRecords = records;
    tall.Context().hideEmptyRows = true;
    const std::vector<uint8_t> tallBlock = Block({"12", "34"});
    RepeatAlongLine(tall.GetCells(), tall.Context(), tallBlock.data(), 1, 3, 0, 0, grid.width,
                    grid.height, grid.data(), 0);
    EXPECT_EQ(grid.Rows(), (std::vector<std::string>{"12", "34", "00", "12", "34", "00"}));
}

// The copy is mirrored as partner codes; the box's own block is mirrored as it is.
TEST(SelectBoxTest, LinearRepeatMirrorsCopiesAndTheBox) {
    Grid grid({"5700000000"});
    CSelectBox box = Box(1, 1, 2, 1);
    box.Context().mirrorPairs = Pairs().data();
    const std::vector<uint8_t> block = {5, 7};
    RepeatAlongLine(box.GetCells(), box.Context(), block.data(), 3, 1, 0, 0, grid.width,
                    grid.height, grid.data(), 5.5f);
    EXPECT_EQ(grid.Rows()[0], "5757007675");
}

// Copies never pass the rectangle of the box and the pointer cell.
TEST(SelectBoxTest, RectangleRepeatIsCutAtThePointerCell) {
    struct Case {
        const char* name;
        int32_t x, y;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"up and right", 6, 5, {"0000000", "0121910", "0343430", "0121210", "0343430"}},
        {"down and left", 1, 1, {"4340000", "2120900", "4340000", "0000000", "0000000"}},
    };
    for (const Case& c : cases) {
        Grid grid({"0000000", "0120900", "0340000", "0000000", "0000000"});
        CSelectBox box = Box(2, 2, 3, 3);
        const std::vector<uint8_t> list = {9};
        box.Context().maskedCodes = list;
        const std::vector<uint8_t> block = Block({"12", "34"});
        RepeatOverRect(box.GetCells(), box.Context(), block.data(), c.x, c.y, grid.width,
                       grid.height, grid.data(), 0);
        EXPECT_EQ(grid.Rows(), c.want) << c.name;
        EXPECT_TRUE(grid.PaddingIntact()) << c.name;
    }
}

// About 4.5 column 1 goes to 9 - 1 = 8. Here the box's own row is mirrored with the partner code
// as well, giving 6 in row 1, whereas the repeat along a line keeps the box's codes.
TEST(SelectBoxTest, RectangleRepeatSkipsHiddenRowsAndMirrors) {
    Grid grid({"50000000", "00000000", "00000000", "00000000"});
    CSelectBox box = Box(1, 1, 1, 1);
    const std::vector<uint8_t> records = RowRecords(grid.height, {2});
    box.Context().rowRecords = records;
    box.Context().hideEmptyRows = true;
    box.Context().mirrorPairs = Pairs().data();
    const uint8_t cell = 5;
    // Rows 1-3 counted in shown rows land on 1, 3 and 4; column 1 mirrors to 8 about 4.5.
    RepeatOverRect(box.GetCells(), box.Context(), &cell, 1, 3, grid.width, grid.height, grid.data(),
                   4.5f);
    EXPECT_EQ(grid.Rows(),
              (std::vector<std::string>{"50000006", "00000000", "50000006", "50000006"}));
}

// ---- Tiling ----

TEST(SelectBoxTest, TileGridStartsAtTheFirstCell) {
    Grid grid({"056000", "000000"});
    TileGrid(Box(2, 1, 3, 1).GetCells(), grid.width, grid.height, grid.data());
    EXPECT_EQ(grid.Rows(), (std::vector<std::string>{"565656", "565656"}));
}

// The clicked code marks the region, and the box is passed through though its codes differ. The
// tiling counts from the box origin to both sides: in the one-row case column 1 is three left of
// column 4, which is position 1 in a pattern of two, hence 8. The remainder must therefore come
// out non-negative on the left and below.
TEST(SelectBoxTest, TileRegionFillsTheReachedCellsFromTheBoxOrigin) {
    struct Case {
        const char* name;
        std::vector<std::string> grid;
        CSelectBox box;
        zt::POINT click;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        // The run passes through the box and stops at the 3; the 1 above joins it.
        {"one row box",
         {"22222222", "11178113", "21222222"},
         Box(4, 2, 5, 2),
         {1, 2},
         {"22222222", "87878783", "27222222"}},
        // Below the box the tiling runs on downwards from the box origin.
        {"two row box",
         {"1111", "1781", "19A1", "2222"},
         Box(2, 2, 3, 3),
         {1, 1},
         {"A9A9", "8787", "A9A9", "2222"}},
        {"clicked off the grid",
         {"1111", "1781", "19A1", "2222"},
         Box(2, 2, 3, 3),
         {5, 1},
         {"1111", "1781", "19A1", "2222"}},
    };
    for (const Case& c : cases) {
        Grid grid(c.grid);
        TileRegion(c.box.GetCells(), grid.width, grid.height, grid.data(), c.click.x, c.click.y);
        EXPECT_EQ(grid.Rows(), c.want) << c.name;
    }
}

// ---- Rows and columns inside the box ----

TEST(SelectBoxTest, InsertRowsAtChangesOnlyTheBoxColumns) {
    struct Case {
        int mode;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {0, {"111", "202", "303", "424", "535"}},
        {1, {"111", "222", "323", "424", "535"}},
        {2, {"111", "222", "333", "424", "535"}},
    };
    for (const Case& c : cases) {
        Grid grid({"111", "222", "333", "444", "555"});
        InsertRowsAt(Box(2, 1, 2, 1).GetCells(), 2, 2, grid.width, grid.height, grid.data(),
                     c.mode);
        EXPECT_EQ(grid.Rows(), c.want) << c.mode;
    }
}

// Inserting puts count empty lines after each full interval, also after one that ends with the
// box: columns 2-3 with 1/1 become 2 0 3 0. Deleting keeps interval lines and then drops count, so
// rows 2-6 with 2/1 lose row 4. Where count equals the box size, the whole box goes and no first
// interval is kept. Counts or intervals below 1 change nothing.
TEST(SelectBoxTest, IntervalOperationsOnRowsAndColumns) {
    enum Op { kInsRows, kDelRows, kInsCols, kDelCols };
    struct Case {
        const char* name;
        Op op;
        std::vector<std::string> grid;
        CSelectBox box;
        int32_t interval, count;
        std::vector<std::string> want;
    };
    const std::vector<std::string> rows = {"1111", "2222", "3333", "4444", "5555",
                                           "6666", "7777", "8888", "9999"};
    const std::vector<std::string> cols = {"123456", "123456", "123456"};
    const Case cases[] = {
        // Box rows 1, 2, empty, 3, 4, empty, 5; the rows above move up by 2.
        {"insert rows 2/1",
         kInsRows,
         rows,
         Box(2, 2, 3, 6),
         2,
         1,
         {"1111", "2222", "3333", "4004", "5445", "6556", "7007", "8668", "9779"}},
        {"insert rows interval 0", kInsRows, rows, Box(2, 2, 3, 6), 0, 1, rows},
        {"insert rows count 0", kInsRows, rows, Box(2, 2, 3, 6), 2, 0, rows},
        {"insert rows empty box", kInsRows, rows, CSelectBox(), 2, 1, rows},
        {"delete rows 2/1",
         kDelRows,
         rows,
         Box(2, 2, 3, 6),
         2,
         1,
         {"1111", "2222", "3333", "4554", "5665", "6776", "7887", "8998", "9009"}},
        // The whole box goes and the rows above come down.
        {"delete every box row",
         kDelRows,
         rows,
         Box(2, 2, 3, 6),
         1,
         5,
         {"1111", "2772", "3883", "4994", "5005", "6006", "7007", "8008", "9009"}},
        {"delete rows negative count", kDelRows, rows, Box(2, 2, 3, 6), 1, -1, rows},
        // Near the right edge: column 6 is pushed out, nothing spills into the next row.
        {"insert columns at the right edge",
         kInsCols,
         cols,
         Box(4, 2, 5, 2),
         1,
         1,
         {"123456", "123405", "123456"}},
        {"insert columns 1/1",
         kInsCols,
         cols,
         Box(2, 1, 3, 3),
         1,
         1,
         {"120304", "120304", "120304"}},
        {"delete columns 1/1",
         kDelCols,
         cols,
         Box(2, 1, 4, 3),
         1,
         1,
         {"124560", "124560", "124560"}},
        {"delete every box column",
         kDelCols,
         cols,
         Box(2, 2, 3, 2),
         1,
         2,
         {"123456", "145600", "123456"}},
        {"delete columns interval 0", kDelCols, cols, Box(2, 1, 4, 3), 0, 1, cols},
    };
    for (const Case& c : cases) {
        Grid grid(c.grid);
        // The operations receive the unedited cells as a second, constant grid, since lines move
        // within the grid they write. The copy has to be made before the call.
        const Grid backup = grid;
        const uint8_t* b = backup.bytes.data();
        switch (c.op) {
            case kInsRows:
                InsertRowsInBox(c.box.GetCells(), grid.data(), b, grid.width, grid.height,
                                c.interval, c.count);
                break;
            case kDelRows:
                DeleteRowsInBox(c.box.GetCells(), grid.data(), b, grid.width, grid.height,
                                c.interval, c.count);
                break;
            case kInsCols:
                InsertColsInBox(c.box.GetCells(), grid.data(), b, grid.width, grid.height,
                                c.interval, c.count);
                break;
            case kDelCols:
                DeleteColsInBox(c.box.GetCells(), grid.data(), b, grid.width, grid.height,
                                c.interval, c.count);
                break;
        }
        EXPECT_EQ(grid.Rows(), c.want) << c.name;
        EXPECT_TRUE(grid.PaddingIntact()) << c.name;
    }
}

// Boxes reaching past the grid, pointers off it and odd counts never write outside the
// grid's cells: not into the row padding, not past the last row.
TEST(SelectBoxTest, NoOperationWritesOutsideTheGrid) {
    const std::vector<std::string> rows = {"123456", "234561", "345612", "456123"};
    const CSelectBox boxes[] = {Box(4, 3, 9, 7), Box(1, 1, 6, 4), Box(6, 4, 6, 4), Box(8, 6, 12, 9),
                                Box(2, 2, 3, 3)};
    const zt::POINT pointers[] = {
        {-3, -2}, {1, 1}, {6, 4}, {11, 9}, {3, 12},
    };
    // With two of the four rows hidden, operations that count in shown rows run out of grid
    // sooner, which puts the limit at the top row to the test.
    const std::vector<uint8_t> records = RowRecords(4, {2, 4});
    CellClipboard() = {
        3,
        2,
        {7, 8, 9, 7, 8, 9},
    };
    int n = 0;
    for (const CSelectBox& proto : boxes) {
        for (const zt::POINT p : pointers) {
            // The bound must grow with the switch below, or a new operation would not be run. The
            // counter n numbers the cases for the failure message.
            for (int op = 0; op < 14; ++op, ++n) {
                Grid grid(rows);
                // The guard has to be added before the data pointer is taken, because resizing may
                // move the bytes. The backup is copied afterwards and carries the same guard.
                grid.bytes.resize(grid.bytes.size() + 64, kPad);  // guard after the last row
                const Grid backup = grid;
                CSelectBox box = proto;
                box.Context().mirrorPairs = Pairs().data();
                box.Context().rowRecords = records;
                box.Context().hideEmptyRows = true;
                box.SetAnchor(2, 2);
                const int32_t w = grid.width, h = grid.height;
                uint8_t* g = grid.data();
                std::vector<uint8_t> block = CopyBlock(box.GetCells(), w, h, g);
                // An empty box reports -1 for its sizes, and the paste must not be handed a
                // negative one.
                const int32_t bw = std::max(box.GetWidth(), 0), bh = std::max(box.GetHeight(), 0);
                const uint8_t* b = backup.bytes.data();
                switch (op) {
                    case 0:
                        // About 7.5 column c mirrors to 15 - c, so columns 1-6 go to 14-9, all
                        // past the right edge of the 6-column grid.
                        PasteBlock(block.data(), p.x, p.y, bw, bh, w, h, g, {}, 0, 7.5f, records,
                                   box.Context().mirrorPairs);
                        break;
                    case 1:
                        // A negative centre sends columns 1-6 to -8 to -13, to the left of the
                        // grid, where a missing lower bound would write into bytes before the row.
                        PasteBlock(block.data(), p.x, p.y, bw, bh, w, h, g, {}, 2, -3.5f, {},
                                   box.Context().mirrorPairs);
                        break;
                    case 2:
                        // Here the mirror columns are 19 - c, 18 to 13 for the grid's own columns,
                        // again beyond the right edge.
                        RepeatAlongLine(box.GetCells(), box.Context(), block.data(), p.x, p.y, -1,
                                        0, w, h, g, 9.5f);
                        break;
                    case 3:
                        // About 0.5 column 1 mirrors to 0, just before the first cell of its row,
                        // and the others lie further left.
                        RepeatOverRect(box.GetCells(), box.Context(), block.data(), p.x, p.y, w, h,
                                       g, 0.5f);
                        break;
                    case 4: TileGrid(box.GetCells(), w, h, g); break;
                    case 5: TileRegion(box.GetCells(), w, h, g, p.x, p.y); break;
                    case 6: FillCodeFromClipboard(box.GetCells(), p.x, p.y, w, h, g); break;
                    case 7: FillBox(box.GetCells(), w, h, g, 9, false); break;
                    case 8: ClearCells(box.GetCells(), w, h, g, kClearOutside); break;
                    case 9: InsertRowsAt(box.GetCells(), 1, 2, w, h, g, 1); break;
                    case 10: InsertRowsInBox(box.GetCells(), g, b, w, h, 1, 3); break;
                    case 11: DeleteRowsInBox(box.GetCells(), g, b, w, h, 2, 1); break;
                    case 12: InsertColsInBox(box.GetCells(), g, b, w, h, 1, 2); break;
                    case 13:
                        DeleteColsInBox(box.GetCells(), g, b, w, h, 1, 1);
                        // The move clamps the box into the grid, so the cut that follows finds
                        // cells even for the box that started outside. It also replaces the
                        // clipboard, so for the next pointer the clipboard fill tiles what was cut
                        // here.
                        box.MoveTo(p.x, p.y, w, h);
                        CutToClipboard(box.GetCells(), w, h, g);
                        break;
                }
                // Checks the guard bytes that follow the last row's padding; the padding within
                // the rows is checked separately below.
                EXPECT_TRUE(std::all_of(grid.bytes.begin() + grid.Stride() * h, grid.bytes.end(),
                                        [](uint8_t v) { return v == kPad; }))
                    << "op " << op << " case " << n;
                grid.bytes.resize(static_cast<size_t>(grid.Stride()) * h);
                EXPECT_TRUE(grid.PaddingIntact()) << "op " << op << " case " << n;
            }
        }
    }
    // Leaves the shared clipboard empty for whatever test runs next.
    CellClipboard() = {};
}

}  // namespace select_box_test
}  // namespace korvane
