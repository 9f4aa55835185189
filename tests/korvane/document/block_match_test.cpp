// Finding a packed block in a padded grid and writing it there, mirrored for one row.

#include "korvane/document/block_match.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace korvane {
namespace block_match_test {

constexpr uint8_t kPad = 9;  // row padding: the blocks below are made of 9s where it matters

// Width 5 (stride 8), height 3; row 1 first. Padding holds 9s so that a search running
// past the width would find them.
std::vector<uint8_t> Grid() {
    return {
        1, 2, 9, 9, 9, kPad, kPad, kPad,  //
        3, 4, 9, 9, 9, kPad, kPad, kPad,  //
        5, 6, 7, 9, 9, kPad, kPad, kPad,  //
    };
}

struct MatchCase {
    const char* name;
    int32_t column, row;
    CodeBlock block;
    bool match;
};

TEST(BlockMatch, MatchesOnlyWholeBlocksInsideTheGrid) {
    const MatchCase cases[] = {
        {"two rows at the origin", 0, 0, {2, 2, {1, 2, 3, 4}}, true},
        {"one cell differs", 0, 1, {2, 2, {3, 4, 5, 7}}, false},
        {"last column", 3, 0, {2, 1, {9, 9}}, true},
        {"past the width into the padding", 4, 0, {2, 1, {9, 9}}, false},
        {"past the top", 3, 2, {2, 2, {9, 9, 9, 9}}, false},
        {"negative column", -1, 0, {2, 1, {0, 1}}, false},
        {"negative row", 0, -1, {1, 2, {0, 1}}, false},
        {"empty block", 0, 0, {}, false},
        {"codes shorter than the size", 0, 0, {2, 2, {1, 2, 3}}, false},
    };
    const std::vector<uint8_t> grid = Grid();
    for (const MatchCase& c : cases) {
        EXPECT_EQ(MatchBlockAt(grid.data(), 5, 3, c.column, c.row, c.block), c.match) << c.name;
    }
}

TEST(BlockMatch, WritesTheCellsInsideTheGridAndLeavesThePadding) {
    std::vector<uint8_t> grid = Grid();
    // 2 x 2 at column 4, row 1 (0-based): its right column and top row fall outside.
    WriteBlockAt(grid.data(), 5, 3, 4, 2, {2, 2, {7, 8, 7, 8}}, -1.0);
    std::vector<uint8_t> expected = Grid();
    expected[2 * 8 + 4] = 7;
    EXPECT_EQ(grid, expected);
    // Negative positions write only what reaches the grid.
    WriteBlockAt(grid.data(), 5, 3, -1, -1, {2, 2, {1, 1, 1, 0}}, -1.0);
    expected[0] = 0;
    EXPECT_EQ(grid, expected);
}

struct MirrorCase {
    const char* name;
    CodeBlock block;
    int32_t column;
    double centre;
    std::vector<int32_t> written;  // 0-based columns of row 0 that hold 4 afterwards
};

TEST(BlockMatch, AOneRowBlockWithACentreAlsoWritesEachChangedCellMirrored) {
    // Width 60; cells 20 and 22 already hold 4, so only cell 21 changes.
    const MirrorCase cases[] = {
        {"mirrored at 2 x 30.5 - c - 2", {3, 1, {4, 4, 4}}, 20, 30.5, {20, 21, 22, 38}},
        {"no centre", {3, 1, {4, 4, 4}}, 20, -1.0, {20, 21, 22}},
        {"two rows are never mirrored", {3, 2, {4, 4, 4, 4, 4, 4}}, 20, 30.5, {20, 21, 22}},
        {"a mirror column outside the grid is left out", {1, 1, {4}}, 0, 40.0, {0, 20, 22}},
    };
    for (const MirrorCase& c : cases) {
        std::vector<uint8_t> grid(60 * 2, 0);
        grid[20] = grid[22] = 4;
        WriteBlockAt(grid.data(), 60, 2, c.column, 0, c.block, c.centre);
        std::vector<int32_t> fours;
        for (int32_t col = 0; col < 60; ++col) {
            if (grid[col] == 4) fours.push_back(col);
        }
        EXPECT_EQ(fours, c.written) << c.name;
    }
}

}  // namespace block_match_test
}  // namespace korvane
