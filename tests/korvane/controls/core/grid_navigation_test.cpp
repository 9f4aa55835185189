/*
 * Checks the arithmetic behind moving an editor through a grid: where a key leads from a cell, how
 * far to scroll for a column, and which rows a drag covers. The functions take plain numbers and
 * cells, so no window is needed. A move's consumed flag is checked apart from its cell, because a
 * key can be consumed without going anywhere.
 */
#include "korvane/controls/core/grid_navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace grid_navigation_test {

struct MoveCase {
    GridKey key;
    GridCell from;
    bool consumed;
    GridCell to;
};

TEST(GridNavigation, FillGridKeepsTheEditorInColumnsOneToFiveAndInsideTheRows) {
    const std::vector<MoveCase> cases = {
        {GridKey::kRight, {3, 2}, true, {3, 3}},
        {GridKey::kRight, {3, 5}, true, {3, 5}},  // stays at 5
        {GridKey::kLeft, {3, 2}, true, {3, 1}},
        {GridKey::kLeft, {3, 1}, true, {3, 1}},   // stays at 1
        {GridKey::kUp, {3, 2}, true, {2, 2}},
        {GridKey::kUp, {0, 2}, true, {0, 2}},     // consumed without a move
        {GridKey::kDown, {3, 2}, true, {4, 2}},
        {GridKey::kDown, {9, 2}, true, {9, 2}},   // last of 10 rows
        {GridKey::kTab, {3, 2}, false, {3, 2}},   // not its key
        {GridKey::kEnter, {3, 2}, false, {3, 2}},
    };
    for (const MoveCase& c : cases) {
        const GridMove move = MoveInFillGrid(c.key, c.from, 10);
        EXPECT_EQ(move.consumed, c.consumed) << static_cast<int>(c.key) << " from " << c.from.row << "," << c.from.column;
        EXPECT_EQ(move.cell, c.to) << static_cast<int>(c.key) << " from " << c.from.row << "," << c.from.column;
    }
}

TEST(GridNavigation, ShapeGridWrapsTabAndEnterThroughItsFiftyRows) {
    // Tab and Enter leave a row at different columns: Tab goes to column 1 of the next row from
    // column 6 on, while Enter goes from 6 to 7 and leaves there. Left and Right are consumed even
    // at their edges; Up in the first row and Down in the last are not.
    const std::vector<MoveCase> cases = {
        {GridKey::kTab, {10, 5}, true, {10, 6}},
        {GridKey::kTab, {10, 6}, true, {11, 1}},
        {GridKey::kTab, {10, 8}, true, {11, 1}},   // right of the cycle: next row too
        {GridKey::kTab, {49, 6}, true, {0, 1}},
        {GridKey::kEnter, {10, 6}, true, {10, 7}},
        {GridKey::kEnter, {10, 7}, true, {11, 1}},
        {GridKey::kEnter, {49, 7}, true, {0, 1}},
        {GridKey::kLeft, {10, 1}, true, {10, 1}},
        {GridKey::kLeft, {10, 4}, true, {10, 3}},
        {GridKey::kRight, {10, 8}, true, {10, 9}},
        {GridKey::kRight, {10, 9}, true, {10, 9}},  // the second last of 11 columns
        {GridKey::kUp, {10, 3}, true, {9, 3}},
        {GridKey::kUp, {0, 3}, false, {0, 3}},      // left to the list
        {GridKey::kDown, {10, 3}, true, {11, 3}},
        {GridKey::kDown, {49, 3}, false, {49, 3}},
    };
    for (const MoveCase& c : cases) {
        const GridMove move = MoveInShapeGrid(c.key, c.from, 50, 11);
        EXPECT_EQ(move.consumed, c.consumed) << static_cast<int>(c.key) << " from " << c.from.row << "," << c.from.column;
        EXPECT_EQ(move.cell, c.to) << static_cast<int>(c.key) << " from " << c.from.row << "," << c.from.column;
    }
}

TEST(GridNavigation, ShapeGridShorterThanFiftyRowsWrapsAtItsOwnEnd) {
    // Row 9 is the last of 10, so the wrap follows the smaller row count and not the 50.
    EXPECT_EQ(MoveInShapeGrid(GridKey::kTab, {9, 6}, 10, 11).cell, (GridCell{0, 1}));
    EXPECT_FALSE(MoveInShapeGrid(GridKey::kDown, {9, 3}, 10, 11).consumed);
    // More rows than the table's 50: the cycle still ends at row 49.
    EXPECT_EQ(MoveInShapeGrid(GridKey::kTab, {49, 6}, 60, 11).cell, (GridCell{0, 1}));
}

TEST(GridNavigation, ScrollsHorizontallyOnlyByWhatTheColumnsUpToTheCellOverflow) {
    // The result is the summed widths up to and including the column, less the view width, and at
    // least 0. Column 3 in a view of 160: 40 + 60 + 60 + 60 = 220, and 220 - 160 = 60.
    const std::vector<int> widths = {40, 60, 60, 60, 60};
    EXPECT_EQ(HorizontalScrollFor(widths, 1, 200), 0);
    EXPECT_EQ(HorizontalScrollFor(widths, 2, 160), 0);    // 160 fits exactly
    EXPECT_EQ(HorizontalScrollFor(widths, 3, 160), 60);
    EXPECT_EQ(HorizontalScrollFor(widths, 4, 160), 120);
    EXPECT_EQ(HorizontalScrollFor(widths, 9, 160), 120);  // past the columns: all of them
}

TEST(GridNavigation, RowDragSelectsFromThePointerTowardTheCurrentRow) {
    // The row given first is left out and the second included, whichever way the drag goes: 5 to 9
    // gives 6-9, 5 to 2 gives 2-4. Equal rows therefore leave nothing.
    RowRange down = RowsDraggedOver(5, 9);
    EXPECT_EQ(down.first, 6);
    EXPECT_EQ(down.last, 9);
    RowRange up = RowsDraggedOver(5, 2);
    EXPECT_EQ(up.first, 2);
    EXPECT_EQ(up.last, 4);
    EXPECT_TRUE(RowsDraggedOver(5, 5).empty());
    EXPECT_TRUE(RowsDraggedOver(5, -1).empty());  // outside the rows
}

}  // namespace grid_navigation_test
}  // namespace korvane
