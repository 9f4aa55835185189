// The fake second stitch: 197 before a row's start of 72 / 73 or after its run of
// 102 / 103, and the command over the design's rows.

#include "korvane/document/fake_stitch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/document/doc_contents.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace fake_stitch_test {

using Row = std::vector<uint8_t>;

// Positions first and last count from 1 and are both inclusive, so 3 and 5 cover row[2] to row[4].
struct MarkCase {
    const char* name;
    Row row;
    int first;
    int last;
    Row want;
};

// Marking the start puts 197 in the cell before the first stitch and recodes the row: 72 to 89 and
// its partner 102 to 62, or 73 to 98 and 103 to 63. The cell before must lie within first..last,
// otherwise nothing changes at all, not even the 72s. Codes 0, 16 and 186 do not count as
// stitches, and a 16 in that cell is overwritten.
TEST(FakeStitch, MarkStart) {
    const MarkCase cases[] = {
        {"72 run and trailing 102",
         {0, 0, 72, 72, 8, 102, 102, 0},
         1,
         8,
         {0, 197, 89, 89, 8, 62, 62, 0}},
        {"first stitch not 72 or 73", {0, 8, 72, 102, 102}, 1, 5, {0, 8, 72, 102, 102}},
        {"72 in the first cell", {72, 72, 102}, 1, 3, {72, 72, 102}},
        {"72 at the first position", {0, 72, 102}, 2, 3, {0, 72, 102}},
        {"73 after 16, over 186", {16, 73, 103, 186}, 1, 4, {197, 98, 63, 186}},
        {"103 does not end 72", {0, 72, 103}, 1, 3, {197, 89, 103}},
        {"102 up to the first other code", {0, 72, 8, 102, 0, 102}, 1, 6, {197, 89, 8, 62, 0, 62}},
        {"only within first..last", {0, 0, 0, 72, 102, 102}, 3, 5, {0, 0, 197, 89, 62, 102}},
        {"empty row", {0, 16, 186, 0}, 1, 4, {0, 16, 186, 0}},
        {"last cut to the row", {0, 72, 102}, 1, 99, {197, 89, 62}},
    };
    for (const MarkCase& c : cases) {
        // The marking functions edit the row in place, so each case works on a copy.
        Row row = c.row;
        MarkFakeStitchStart(row, c.first, c.last);
        EXPECT_EQ(row, c.want) << c.name;
    }
}

// Marking the end leaves 102 and 103 as they are and only adds 197, and only where the cell right
// after the run holds 0. A 16 there blocks it, unlike at the start. The run itself must lie within
// first..last: a 102 in cell 1 does not count when first is 2.
TEST(FakeStitch, MarkEnd) {
    const MarkCase cases[] = {
        {"197 right after the run of 102", {8, 102, 102, 0, 0}, 1, 5, {8, 102, 102, 197, 0}},
        {"after 103", {103, 0}, 1, 2, {103, 197}},
        {"16 between", {8, 102, 16, 0}, 1, 4, {8, 102, 16, 0}},
        {"over 186 to a stitch", {8, 102, 186}, 1, 3, {8, 102, 186}},
        {"another code before the 0", {102, 8, 0}, 1, 3, {102, 8, 0}},
        {"empty row", {0, 0, 0}, 1, 3, {0, 0, 0}},
        {"the first cell is only a neighbour", {102, 0, 0}, 2, 3, {102, 0, 0}},
        {"only within first..last", {102, 0, 102, 0}, 1, 2, {102, 197, 102, 0}},
    };
    for (const MarkCase& c : cases) {
        Row row = c.row;
        MarkFakeStitchEnd(row, c.first, c.last);
        EXPECT_EQ(row, c.want) << c.name;
    }
}

// A 12 x 8 design: row r gets the codes, direction and knit type of kRows[r - 1]; the
// end row is 6, so row 7 is left alone.
class FakeSecondStitchCommand : public ::testing::Test {
protected:
    static constexpr int kW = 12;
    struct Design {
        Row codes;
        Row carriers;  // plane 1, the carrier line of a V-neck row
        // 1 marks the start of the row, 2 marks its end, and 0 leaves the row alone.
        uint8_t direction;
        // 91 makes the command treat the row as a V-neck row and go by the runs of its carrier
        // line.
        uint8_t knitType;
        Row want;
    };

    FakeSecondStitchCommand() { doc_.CreateCanvas(kW, 8); }

    // Writes straight into the document without an undo step, so snapshots for comparison are
    // taken after it. Only as many cells as the vector holds are copied; a short one leaves the
    // rest of the row as it was, and one longer than the row would run into the next.
    void Set(int row, const Design& d) {
        std::memcpy(Plane(0, row), d.codes.data(), d.codes.size());
        std::memcpy(Plane(1, row), d.carriers.data(), d.carriers.size());
        uint8_t* record = doc_.GetOptData() + (row - 1) * kStripStride;
        record[ZT_OPT::kGauzeDrt] = d.direction;
        record[ZT_OPT::kKnitType] = d.knitType;
    }
    // Rows count from 1. The step between rows is the document's stride, not kW, since a row may
    // be stored wider than its cells.
    uint8_t* Plane(int n, int row) { return doc_.GetPlane(n) + (row - 1) * doc_.GetRowStride(); }
    Row Codes(int row) { return Row(Plane(0, row), Plane(0, row) + kW); }

    CKorvaneDoc doc_;
};

// Rows 3 and 6 have their stitches against the edge of the design, so there is no cell for the 197
// and they stay unchanged. Row 7 holds codes that would become 197, 89, 62 if the command went
// past the end row.
TEST_F(FakeSecondStitchCommand, MarksTheDirectedRowsUpToTheEndRowInOneStep) {
    const Row none(kW, 0);
    const Design rows[] = {
        {{0, 0, 72, 72, 102, 0, 0, 0, 0, 0, 0, 0},
         none,
         1,
         0,
         {0, 197, 89, 89, 62, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 8, 72, 102, 0, 0, 0, 0, 0, 0, 0, 0},
         none,
         1,
         0,
         {0, 8, 72, 102, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{72, 72, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         none,
         1,
         0,
         {72, 72, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{8, 102, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         none,
         2,
         0,
         {8, 102, 102, 197, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 72, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         none,
         0,
         0,
         {0, 72, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 102},
         none,
         2,
         0,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 102}},
        {{0, 72, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         none,
         1,
         0,
         {0, 72, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (int r = 1; r <= 7; ++r) Set(r, rows[r - 1]);
    // Index 5 is the record of row 6. The mark is set before the snapshot, so the comparison after
    // undo includes it.
    doc_.GetOptData()[5 * kStripStride + ZT_OPT::kEndMark] = 1;
    const auto before = korvane_test::Contents(doc_);

    ASSERT_TRUE(OnFakeSecondStitch(doc_));
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(Codes(r), rows[r - 1].want) << "row " << r;
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagPlane0);
    EXPECT_TRUE(doc_.IsModified());
    // One undo must restore every row, which shows that the whole command is a single step.
    ASSERT_TRUE(OnUndo(doc_));
    EXPECT_EQ(korvane_test::Contents(doc_), before);
}

// A V-neck row is marked at each side of the neck, one run of its carrier line at a time.
TEST_F(FakeSecondStitchCommand, VNeckRowsRunByRun) {
    // Carrier 1 runs over cells 2-4 and carrier 2 over cells 9-10. The 197s fall just outside
    // these runs: in cells 1 and 8 for the starts, in cells 5 and 11 for the ends. The neck
    // markers 159 between them keep their code.
    const Row carriers = {0, 1, 1, 1, 0, 0, 0, 0, 2, 2, 0, 0};
    const Design right = {{0, 72, 72, 102, 0, 159, 159, 0, 72, 102, 0, 0},
                          carriers,
                          1,
                          91,
                          {197, 89, 89, 62, 0, 159, 159, 197, 89, 62, 0, 0}};
    const Design left = {{0, 8, 8, 102, 0, 159, 159, 0, 8, 102, 0, 0},
                         carriers,
                         2,
                         91,
                         {0, 8, 8, 102, 197, 159, 159, 0, 8, 102, 197, 0}};
    Set(1, right);
    Set(2, left);
    doc_.GetOptData()[1 * kStripStride + ZT_OPT::kEndMark] = 1;
    ASSERT_TRUE(OnFakeSecondStitch(doc_));
    EXPECT_EQ(Codes(1), right.want);
    EXPECT_EQ(Codes(2), left.want);
}

// The row would be marked if an end row existed. Without one the command returns false before it
// changes a cell or the modified flag, and a document without a canvas is refused as well.
TEST_F(FakeSecondStitchCommand, NothingWithoutAnEndRow) {
    // The last member stays empty because this test compares the whole document instead of the
    // row's expected codes.
    Set(1, {{0, 72, 102}, Row(kW, 0), 1, 0, {}});
    const auto before = korvane_test::Contents(doc_);
    EXPECT_FALSE(OnFakeSecondStitch(doc_));
    EXPECT_EQ(korvane_test::Contents(doc_), before);
    EXPECT_FALSE(doc_.IsModified());
    CKorvaneDoc empty;
    EXPECT_FALSE(OnFakeSecondStitch(empty));
}

}  // namespace fake_stitch_test
}  // namespace korvane
