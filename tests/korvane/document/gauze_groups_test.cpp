// The carrier groups' model: where a cell lies in the yarn table, the group paging, the
// names of the cells and pad codes, and storing the table into the design.

#include "korvane/document/gauze_groups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"

namespace korvane {
namespace gauze_groups_test {

// Groups and rows count from 1, columns from 0. A group takes 96 cells and a row 6, so group 3,
// row 4, column 2 lies at 2 * 96 + 3 * 6 + 2 = 212, and the last cell at 3071.
TEST(GauzeGroups, CellsLieGroupMajorInRowsOfTwoRecords) {
    struct Case { int group, row, column; size_t offset; };
    for (const Case c : {Case{1, 1, 0, 0}, Case{1, 1, 5, 5}, Case{1, 2, 0, 6}, Case{1, 16, 5, 95},
                         Case{2, 1, 0, 96}, Case{3, 4, 2, 2 * 96 + 3 * 6 + 2}, Case{32, 16, 5, 3071}}) {
        EXPECT_EQ(GauzeCellOffset(c.group, c.row, c.column), c.offset)
            << c.group << "/" << c.row << "/" << c.column;
    }
}

// A step past either end stays on the end group; it does not wrap from 32 to 1.
TEST(GauzeGroups, PagingStaysWithinTheThirtyTwoGroups) {
    EXPECT_EQ(StepGauzeGroup(1, -1), 1);
    EXPECT_EQ(StepGauzeGroup(32, +1), 32);
    EXPECT_EQ(StepGauzeGroup(1, +1), 2);
    EXPECT_EQ(StepGauzeGroup(32, -1), 31);
    EXPECT_EQ(GauzeGroupLabel(1), "1/32");
    EXPECT_EQ(GauzeGroupLabel(32), "32/32");
}

// Odd rows point right and even rows left. The number is padded to two characters, so labels keep
// one width.
TEST(GauzeGroups, RowsAreLabelledWithTheirKnittingDirection) {
    EXPECT_EQ(GauzeRowLabel(1), "--> 1");
    EXPECT_EQ(GauzeRowLabel(2), "<-- 2");
    EXPECT_EQ(GauzeRowLabel(15), "-->15");
    EXPECT_EQ(GauzeRowLabel(16), "<--16");
}

TEST(GauzeGroups, CodesAreNamedAsThePadLabelsThem) {
    struct Case { uint8_t code; const char* text; };
    // Codes 9 to 16 read as code + 2, so 9 gives "11", and 17 gives "9". Code 0 is valid yet has
    // no text, so an empty name does not mean an invalid code.
    for (const Case c : {Case{0, ""}, Case{1, "1"}, Case{8, "8"}, Case{9, "11"}, Case{16, "18"},
                         Case{17, "9"}, Case{18, ""}, Case{255, ""}}) {
        EXPECT_EQ(GauzeCodeText(c.code), c.text) << int(c.code);
    }
    EXPECT_TRUE(IsGauzeCode(0));
    EXPECT_TRUE(IsGauzeCode(17));
    EXPECT_FALSE(IsGauzeCode(18));
    EXPECT_FALSE(IsGauzeCode(255));  // the pad's Esc
}

TEST(GauzeGroups, ResetClearsOnlyItsOwnGroup) {
    YarnTable table;
    table.fill(7);
    ResetGauzeGroup(table, 2);
    for (size_t i = 0; i < table.size(); ++i) {
        const bool inGroup2 = i >= 96 && i < 192;
        ASSERT_EQ(table[i], inGroup2 ? 0 : 7) << i;
    }
}

TEST(GauzeGroups, StoringMarksTheDesignModifiedWithoutAnUndoStep) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(6, 4));
    // Cleared here so that the flag checked below can only come from the store.
    doc.SetModifiedFlag(false);
    YarnTable table{};
    // The very last cell, offset 3071, so a store that stopped early would show.
    table[GauzeCellOffset(32, 16, 5)] = 17;
    StoreGauzeGroups(doc, table);
    EXPECT_EQ(doc.YarnTable(), table);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());
}

}  // namespace gauze_groups_test
}  // namespace korvane
