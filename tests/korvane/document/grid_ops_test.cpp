// Row and column operations on padded byte grids.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "korvane/document/grid_ops.h"

namespace korvane {
namespace grid_ops_test {

// A grid of `rows` rows of width 5 (stride 8) whose row r holds r * 10 + column in
// every column and 0xEE in the padding.
struct Grid {
    explicit Grid(int rows, int width = 5) : width(width), height(rows) {
        stride = (width + 3) / 4 * 4;
        bytes.assign(static_cast<size_t>(stride * rows), 0xEE);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= width; ++c) At(r, c) = static_cast<uint8_t>(r * 10 + c);
        }
    }
    uint8_t& At(int r, int c) { return bytes[static_cast<size_t>((r - 1) * stride + c - 1)]; }
    std::vector<uint8_t> RowOf(int r) {
        return {bytes.begin() + (r - 1) * stride, bytes.begin() + (r - 1) * stride + width};
    }
    std::vector<uint8_t> Original(int r) { return Grid(height, width).RowOf(r); }
    int width, height, stride;
    std::vector<uint8_t> bytes;
};

TEST(GridRows, InsertClearsOrCopiesTheNewRows) {
    Grid g(5);
    InsertGridRows(3, 2, 5, 5, g.bytes.data(), 0);
    EXPECT_EQ(g.RowOf(1), g.Original(1));
    EXPECT_EQ(g.RowOf(2), g.Original(2));
    EXPECT_EQ(g.RowOf(3), std::vector<uint8_t>(5, 0));
    EXPECT_EQ(g.RowOf(4), std::vector<uint8_t>(5, 0));
    EXPECT_EQ(g.RowOf(5), g.Original(3));

    Grid h(5);
    InsertGridRows(3, 2, 5, 5, h.bytes.data(), 1);
    for (int r : {3, 4, 5}) EXPECT_EQ(h.RowOf(r), h.Original(3)) << r;
    // The copy leaves the padding of the copied-into row alone.
    h.bytes[(4 - 1) * 8 + 6] = 0x11;
    Grid k(5);
    k.bytes[(3 - 1) * 8 + 6] = 0x22;
    InsertGridRows(3, 2, 5, 5, k.bytes.data(), 1);
    EXPECT_EQ(k.bytes[(4 - 1) * 8 + 6], 0xEE);
    EXPECT_EQ(k.bytes[(5 - 1) * 8 + 6], 0x22);  // the moved row carries its padding
}

TEST(GridRows, InsertOutsideTheGridChangesNothing) {
    for (auto [row, count] : {std::pair{4, 2}, std::pair{0, 1}, std::pair{6, 0}, std::pair{3, 0}}) {
        Grid g(5);
        const std::vector<uint8_t> before = g.bytes;
        InsertGridRows(row, count, 5, 5, g.bytes.data(), 1);
        EXPECT_EQ(g.bytes, before) << row << "," << count;
    }
}

TEST(GridRows, StripInsertKeepsControlsOnTheFirstRowAndTheEndOnTheLast) {
    constexpr int kRows = 14;
    std::vector<uint8_t> strip(static_cast<size_t>(132 * kRows), 0);
    uint8_t* r10 = strip.data() + 9 * 132;
    for (int at : {3, 54, 59, 75, 95, 62, 13}) r10[at] = 7;
    InsertGridRowsClearCtrl(10, 3, 130, kRows, strip.data(), 1);
    const auto at = [&](int row, int byte) { return strip[static_cast<size_t>((row - 1) * 132 + byte)]; };
    EXPECT_EQ(at(10, 54), 7);
    EXPECT_EQ(at(10, 59), 7);
    EXPECT_EQ(at(10, 95), 0);
    for (int row : {11, 12}) {
        EXPECT_EQ(at(row, 54), 0) << row;
        EXPECT_EQ(at(row, 3), 0) << row;
        EXPECT_EQ(at(row, 75), 0) << row;
        EXPECT_EQ(at(row, 95), 0) << row;
        EXPECT_EQ(at(row, 59), 7) << row;
        EXPECT_EQ(at(row, 62), 7) << row;  // mode 1 keeps the knot carrier
    }
    EXPECT_EQ(at(13, 95), 7);
    EXPECT_EQ(at(13, 54), 0);

    // Mode 2 clears the further bytes too, whatever the width.
    std::vector<uint8_t> rows(static_cast<size_t>(68 * 4), 0);
    for (int at2 : {54, 62, 13, 65}) rows[at2] = 9;
    InsertGridRowsClearCtrl(1, 2, 66, 4, rows.data(), 2);
    for (int row : {2, 3}) {
        for (int at2 : {54, 62, 13, 65}) EXPECT_EQ(rows[(row - 1) * 68 + at2], 0) << row << " " << at2;
    }
}

TEST(GridRows, DeleteMovesDownAndClearsTheTop) {
    Grid g(5);
    DeleteGridRows(1, 2, 5, 5, g.bytes.data());
    EXPECT_EQ(g.RowOf(1), g.Original(3));
    EXPECT_EQ(g.RowOf(3), g.Original(5));
    EXPECT_EQ(g.RowOf(4), std::vector<uint8_t>(5, 0));
    EXPECT_EQ(g.RowOf(5), std::vector<uint8_t>(5, 0));

    Grid last(5);
    DeleteGridRows(5, 1, 5, 5, last.bytes.data());
    EXPECT_EQ(last.RowOf(5), std::vector<uint8_t>(5, 0));
    EXPECT_EQ(last.RowOf(4), last.Original(4));

    // A count past the top deletes only the rows there are.
    Grid past(5);
    DeleteGridRows(4, 9, 5, 5, past.bytes.data());
    EXPECT_EQ(past.RowOf(3), past.Original(3));
    EXPECT_EQ(past.RowOf(4), std::vector<uint8_t>(5, 0));
}

TEST(GridCols, InsertAndDeleteColumns) {
    Grid g(2, 8);
    InsertGridCols(4, 2, 8, 2, g.bytes.data(), 1);
    EXPECT_EQ(g.RowOf(1), (std::vector<uint8_t>{11, 12, 13, 14, 14, 14, 15, 16}));
    Grid z(2, 8);
    InsertGridCols(4, 2, 8, 2, z.bytes.data(), 0);
    EXPECT_EQ(z.RowOf(2), (std::vector<uint8_t>{21, 22, 23, 0, 0, 24, 25, 26}));

    Grid d(2, 8);
    DeleteGridCols(3, 2, 8, 2, d.bytes.data());
    EXPECT_EQ(d.RowOf(1), (std::vector<uint8_t>{11, 12, 15, 16, 17, 18, 0, 0}));
    Grid past(1, 7);
    DeleteGridCols(6, 5, 7, 1, past.bytes.data());
    EXPECT_EQ(past.RowOf(1), (std::vector<uint8_t>{11, 12, 13, 14, 15, 0, 0}));
    EXPECT_EQ(past.bytes[7], 0xEE);  // nothing written into the padding
}

TEST(GridScan, FillByteRunAndLastUsedColumn) {
    std::vector<uint8_t> bytes(6, 0);
    FillByteRun(bytes.data(), 2, 2, 5);
    FillByteRun(bytes.data(), 5, 4, 9);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 5, 0, 0, 0, 0}));

    // Codes 16 and 186 select no needle and do not count as used.
    std::vector<uint8_t> grid(8 * 3, 0);
    grid[0 * 8 + 2] = 1;
    grid[1 * 8 + 6] = 16;
    grid[2 * 8 + 5] = 186;
    grid[2 * 8 + 4] = 3;
    EXPECT_EQ(GetLastUsedCol(grid.data(), 7, 1, 3), 5);
    EXPECT_EQ(GetLastUsedCol(grid.data(), 7, 1, 2), 3);
    EXPECT_EQ(GetLastUsedCol(grid.data(), 7, 2, 2), 0);
}

TEST(GridScan, UsedAndNonZeroColumnsOfPaddedRows) {
    // Width 7, stride 8; row 1 holds only the no-selection codes, row 2 a stitch.
    std::vector<uint8_t> grid(8 * 3, 0);
    grid[0 * 8 + 1] = 16;
    grid[0 * 8 + 5] = 186;
    grid[1 * 8 + 3] = 9;
    grid[2 * 8 + 7] = 0xEE;  // padding never counts
    struct Case {
        const char* name;
        int (*scan)(const uint8_t*, int, int, int);
        int first, last, want;
    };
    const Case cases[] = {
        {"first used, no-selection codes only", GetFirstUsedCol, 1, 1, 8},
        {"last non-zero finds them", GetLastNonZeroCol, 1, 1, 6},
        {"last used, no-selection codes only", GetLastUsedCol, 1, 1, 0},
        {"first used over both rows", GetFirstUsedCol, 1, 3, 4},
        {"last non-zero over all rows", GetLastNonZeroCol, 1, 3, 6},
        {"last non-zero, empty range", GetLastNonZeroCol, 3, 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.scan(grid.data(), 7, c.first, c.last), c.want) << c.name;
    EXPECT_EQ(GetRowFirstUsedCol(grid.data(), 7, 2), 4);
    EXPECT_EQ(GetRowLastUsedCol(grid.data(), 7, 2), 4);
    EXPECT_EQ(GetRowFirstUsedCol(grid.data(), 7, 3), 8);
}

TEST(GridScan, PackedBlockRowsAndColumns) {
    // 5 x 4 block, no padding: row 2 holds 16 in column 2, row 3 holds 7 in column 4.
    std::vector<uint8_t> block(5 * 4, 0);
    block[1 * 5 + 1] = 16;
    block[2 * 5 + 3] = 7;
    EXPECT_EQ(GetFirstRowPacked(block.data(), 5, 1, 4), 2);
    EXPECT_EQ(GetLastRowPacked(block.data(), 5, 1, 4), 3);
    EXPECT_EQ(GetFirstColPacked(block.data(), 5, 1, 4), 2);
    EXPECT_EQ(GetLastColPacked(block.data(), 5, 1, 4), 4);
    EXPECT_EQ(GetLastColPacked(block.data(), 5, 1, 2), 2);
    // An empty range of rows: the answers lie just outside it.
    EXPECT_EQ(GetLastRowPacked(block.data(), 5, 4, 4), 3);
    EXPECT_EQ(GetFirstRowPacked(block.data(), 5, 4, 4), 5);
    EXPECT_EQ(GetLastRowPacked(block.data(), 5, 1, 1), 0);
    EXPECT_EQ(GetFirstRowPacked(block.data(), 5, 1, 1), 2);
    EXPECT_EQ(GetFirstColPacked(block.data(), 5, 4, 4), 6);
    EXPECT_EQ(GetLastColPacked(block.data(), 5, 4, 4), 0);
}

TEST(GridScan, CentreColumnOfTheLowestUsedRow) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;  // (row, column) set to code 9
        float centre;
    };
    const Case cases[] = {
        {"columns 3 and 8 of row 2", {{2, 3}, {2, 8}, {3, 1}}, 5.5f},
        {"one cell", {{4, 7}}, 7.0f},
        {"the lowest row decides", {{3, 1}, {3, 2}, {1, 6}}, 6.0f},
        {"no code", {}, 0.0f},
    };
    for (const Case& c : cases) {
        // Width 9, stride 12: the padding holds codes that must not count.
        std::vector<uint8_t> grid(12 * 4, 0);
        for (int r = 0; r < 4; ++r) grid[r * 12 + 10] = 0xEE;
        for (const auto& [row, col] : c.cells) grid[(row - 1) * 12 + col - 1] = 9;
        EXPECT_FLOAT_EQ(GetCenterCol(grid.data(), 9, 4), c.centre) << c.name;
    }
}

TEST(GridRecolour, ReplaceChangesEachCellOnceAndOnlyInsideTheRectangle) {
    const std::vector<uint8_t> from{3, 5}, to{5, 9};
    Grid g(4);  // row r, column c holds r * 10 + c
    g.At(2, 2) = 3;
    g.At(2, 3) = 5;
    g.At(3, 4) = 3;
    g.At(1, 2) = 3;  // below the rectangle
    g.At(2, 5) = 3;  // right of it
    ReplaceCodesInRect(g.bytes.data(), 5, 4, zt::RECT{2, 3, 4, 2}, from, to);
    EXPECT_EQ(g.At(2, 2), 5);  // 3 -> 5, not on to 9
    EXPECT_EQ(g.At(2, 3), 9);
    EXPECT_EQ(g.At(3, 4), 5);
    EXPECT_EQ(g.At(1, 2), 3);
    EXPECT_EQ(g.At(2, 5), 3);
    EXPECT_EQ(g.At(3, 3), 33);
    EXPECT_EQ(g.bytes[5], 0xEE);  // padding untouched

    // A rectangle reaching past the grid is cut to it; the padding stays.
    Grid h(2);
    for (uint8_t& b : h.bytes) b = 3;
    ReplaceCodesInRect(h.bytes.data(), 5, 2, zt::RECT{-3, 9, 40, -1}, from, to);
    for (size_t i = 0; i < h.bytes.size(); ++i) EXPECT_EQ(h.bytes[i], i % 8 < 5 ? 5 : 3) << i;
}

TEST(GridRecolour, SwapExchangesThroughEitherList) {
    const std::vector<uint8_t> from{3, 5}, to{5, 7};
    Grid g(1);
    g.At(1, 1) = 5;
    g.At(1, 2) = 7;
    g.At(1, 3) = 3;
    g.At(1, 4) = 8;
    SwapCodesInRect(g.bytes.data(), 5, 1, zt::RECT{1, 1, 5, 1}, from, to);
    EXPECT_EQ(g.RowOf(1), (std::vector<uint8_t>{3, 5, 5, 8, 15}));
}

}  // namespace grid_ops_test
}  // namespace korvane
