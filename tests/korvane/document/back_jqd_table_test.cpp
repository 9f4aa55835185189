// The back-jacquard table's edits: a cell toggled by a click and a new size, each
// marking the design modified without an undo step.

#include "korvane/document/back_jqd_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace back_jqd_table_test {

using Bytes = std::vector<uint8_t>;

// Runs the two table edits, toggling a cell and resizing, against a document that the fixture
// gives an 8 by 8 canvas and a table 3 wide and 2 high. The tests set the bytes directly through
// BackJqd(), call an edit, then read back the table, its size and the modified flag.
class BackJqdTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(doc_.CreateCanvas(8, 8));
        doc_.SetBackJqdSize(3, 2);
    }
    CKorvaneDoc doc_;
};

TEST_F(BackJqdTableTest, ToggleTurnsOffEveryNonZeroValueAndOnlyZeroOn) {
    // Bytes run row by row, three to a row, so the 255 is row 1, column 2: index 1 * 3 + 2 = 5.
    doc_.BackJqd() = {0, 1, 7, 0, 0, 255};
    for (const int column : {0, 1, 2}) EXPECT_TRUE(ToggleBackJqdCell(doc_, 0, column));
    EXPECT_TRUE(ToggleBackJqdCell(doc_, 1, 2));
    EXPECT_EQ(doc_.GetBackJqd(), (Bytes{1, 0, 0, 0, 0, 0}));
    // The toggle before cleared the 255, and this one gives 1: the old value is not remembered.
    EXPECT_TRUE(ToggleBackJqdCell(doc_, 1, 2));
    EXPECT_EQ(doc_.GetBackJqd(), (Bytes{1, 0, 0, 0, 0, 1})) << "row 1 is the second row of bytes";
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_FALSE(doc_.UndoRing().CanUndo()) << "undo covers the planes and the strip only";
}

TEST_F(BackJqdTableTest, CellsOutsideTheTableChangeNothing) {
    struct Cell {
        int row;
        int column;
    };
    // Column 3 of row 0 must be refused by the width, since its index 3 would otherwise hit row
    // 1's first cell.
    for (const Cell cell : {Cell{-1, 0}, Cell{0, -1}, Cell{2, 0}, Cell{0, 3}}) {
        EXPECT_FALSE(ToggleBackJqdCell(doc_, cell.row, cell.column))
            << cell.row << "," << cell.column;
    }
    EXPECT_EQ(doc_.GetBackJqd(), Bytes(6, 0));
    EXPECT_FALSE(doc_.IsModified());

    doc_.BackJqd().resize(4);  // shorter than its size says, as a damaged file may leave it
    // Row 1, column 1 lies within the 3 by 2 size, but its index 4 is past the four bytes left.
    EXPECT_FALSE(ToggleBackJqdCell(doc_, 1, 1));
    EXPECT_EQ(doc_.GetBackJqd().size(), 4u);
}

TEST_F(BackJqdTableTest, ResizeGivesAZeroTableWithinTheRanges) {
    doc_.BackJqd() = {1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(ResizeBackJqd(doc_, 10, 4));
    EXPECT_EQ(doc_.GetBackJqdWidth(), 10);
    EXPECT_EQ(doc_.GetBackJqdHeight(), 4);
    EXPECT_EQ(doc_.GetBackJqd(), Bytes(40, 0));
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_TRUE(ResizeBackJqd(doc_, 64, 32));
    EXPECT_TRUE(ResizeBackJqd(doc_, 1, 1));
    EXPECT_EQ(doc_.GetBackJqd(), Bytes(1, 0));

    // The accepted resizes set the flag, so it is cleared to show that refused ones leave it
    // alone.
    doc_.SetModifiedFlag(false);
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{0, 4}, Size{65, 4}, Size{10, 0}, Size{10, 33}, Size{-1, -1}}) {
        EXPECT_FALSE(ResizeBackJqd(doc_, size.width, size.height))
            << size.width << "x" << size.height;
    }
    EXPECT_EQ(doc_.GetBackJqdWidth(), 1);
    EXPECT_EQ(doc_.GetBackJqdHeight(), 1);
    EXPECT_FALSE(doc_.IsModified());
}

}  // namespace back_jqd_table_test
}  // namespace korvane
