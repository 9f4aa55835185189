// Small-figure expansion: one small design per way of writing a figure, checked cell by
// cell, and the failures that must leave the buffers as they were given.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/win/message_box.h"
#include "small_pics_test_design.h"
#include "ulmo/model/ccpl.h"

namespace korvane {
namespace small_pics_expand_test {

using namespace small_pics_test;

// Reads the end row back from the records, since expansion has to move the end mark when rows are
// added.
int EndRow(Design& d) {
    return CCPL::GetHeight(d.rows.data(), kRec, d.height);
}

// Takes the expected rows from row 1 upwards, each with exactly the canvas width in cells, because
// Get returns the whole row without its padding.
void ExpectRows(Design& d, int plane, const std::vector<Cells>& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(d.Get(plane, static_cast<int>(r) + 1), rows[r])
            << "plane " << plane << " row " << r + 1;
    }
    // The remaining rows up to the canvas height must be zero. That also proves that the
    // definition blocks were removed, and an empty list means an entirely blank plane.
    for (int r = static_cast<int>(rows.size()) + 1; r <= d.height; ++r) {
        EXPECT_EQ(d.Get(plane, r), Cells(static_cast<size_t>(d.width), 0))
            << "plane " << plane << " row " << r;
    }
}

// Count 101 ties the pattern to the canvas: column c takes code column (c - 1) % 2, counted from
// 0, so column 2 starts with 6. The second body row becomes a new row 2 and the old row 2 moves to
// row 3.
TEST(SmallPicExpand, TilingFollowsTheCanvasColumns) {
    zt::ScriptedMessageBoxes boxes;
    Design d(8, 30);
    d.Set(0, 1, {1, 120, 120, 120, 120, 120, 1});
    d.Set(0, 2, {1, 1, 1, 1, 1, 1, 1});
    d.Rec(2, 95) = 1;
    d.Rec(1, 24) = 3;
    AddBlock(d, {4, 1, {120, 120}, {{{5, 6}}, {{7, 8}}}, 101});
    d.Rec(8, 24) = 9;  // the second body row's density
    int steps = 0;
    ASSERT_EQ(Expand(d, 2, [&] { ++steps; }), 1);
    EXPECT_TRUE(boxes.shown.empty());
    // The run starts at column 2, so it starts with the code's second column.
    ExpectRows(d, 0,
               {{1, 6, 5, 6, 5, 6, 1, 0}, {0, 8, 7, 8, 7, 8, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 0}});
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(EndRow(d), 3);
    EXPECT_EQ(d.Rec(1, 24), 3);  // zero bytes of a body row do not overwrite
    EXPECT_EQ(d.Rec(2, 24), 9);
    // The block bytes of the body rows must not travel into the design; a leftover mark would make
    // a later check see a block there.
    for (int r = 1; r <= 3; ++r) {
        for (int col : {kSmallPicMarkCol, kSmallPicSegmentCol, kSmallPicOffsetCol})
            EXPECT_EQ(d.Rec(r, col), 0);
    }
    // Above the new end row whole records are cleared, including the marks of the block and the
    // density set on row 8.
    for (int r = 4; r <= d.height; ++r) {
        for (int b = 0; b < kRec; ++b) ASSERT_EQ(d.Rec(r, b), 0) << r << " " << b;
    }
}

struct CutOutCase {
    uint8_t offset;
    Cells plane0, plane1, plane2;
};

void PrintTo(const CutOutCase& c, std::ostream* os) {
    *os << "offset " << int(c.offset);
}

class SmallPicCutOut : public testing::TestWithParam<CutOutCase> {};

// The run has two cells and the code four, so only part of the figure fits. Offset 0 takes 11 and
// 12 from the left end, offset 11 takes 13 and 14 from the right.
TEST_P(SmallPicCutOut, TakesTheCodeFromItsLeftOrRightEnd) {
    Design d(6, 30);
    d.Set(0, 1, {1, 1, 120, 120, 1});
    d.Set(1, 1, {7, 7, 7, 7, 7});
    d.Set(2, 1, {9, 9, 9, 9, 9});
    d.Rec(1, 95) = 1;
    // Byte 67 of the body row is zero, and yet this 5 is replaced by it, because byte 59 of the
    // body row carries a value. Byte 24 in the tiling test behaves differently: there a zero
    // leaves the old value.
    d.Rec(1, 67) = 5;
    AddBlock(d, {3, 1, {120, 120, 120, 120}, {{{11, 12, 13, 14}, 1, GetParam().offset}}, 1});
    d.Set(1, 6, {1, 0, 3, 4});      // non-zero cells travel
    // For offset 0 the cells 40 and 20 are taken: 40 is not below 33, so the 9 stays, and 20
    // replaces the next 9.
    d.Set(2, 6, {40, 20, 30, 50});  // cells below 33 travel
    d.Rec(6, 59) = 2;
    ASSERT_EQ(Expand(d, 1), 1);
    ExpectRows(d, 0, {GetParam().plane0});
    ExpectRows(d, 1, {GetParam().plane1});
    ExpectRows(d, 2, {GetParam().plane2});
    EXPECT_EQ(d.Rec(1, 59), 2);
    EXPECT_EQ(d.Rec(1, 67), 0);  // the wide carrier follows the body row's carrier
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, SmallPicCutOut,
    testing::Values(CutOutCase{0, {1, 1, 11, 12, 1, 0}, {7, 7, 1, 7, 7, 0}, {9, 9, 9, 20, 9, 0}},
                    CutOutCase{11, {1, 1, 13, 14, 1, 0}, {7, 7, 3, 4, 7, 0}, {9, 9, 30, 9, 9, 0}}));

TEST(SmallPicExpand, NumberedRunsClimbAndEmptyRowsAreDropped) {
    struct Case {
        uint8_t offset;
        std::vector<Cells> rows;
    };
    const Case cases[] = {
        {0, {{0, 11, 0, 0, 0, 1}, {0, 0, 0, 11, 0, 0}}},   // numbered left to right
        {12, {{0, 0, 0, 11, 0, 1}, {0, 11, 0, 0, 0, 0}}},  // right to left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.offset));
        Design d(6, 30);
        d.Set(0, 1, {0, 120, 0, 120, 0, 1});
        d.Rec(1, 95) = 1;
        // The block has its code at row 3, body at 6 and count at 9; the 2 goes into the
        // extra-rows row 11. The offset decides which of the two runs is numbered first and so
        // stays on row 1.
        AddBlock(d, {3, 3, {120}, {{{11}, 1, c.offset}}, 1, {}, {2}});
        ASSERT_EQ(Expand(d, 1), 1);
        // The second run is raised by 2 rows; the empty row between them is dropped.
        ExpectRows(d, 0, c.rows);
        EXPECT_EQ(EndRow(d), 2);
    }
}

// The marked middle column of the code fills the space between the outer ones: five cells less two
// fixed ones make three copies. The stepped body row puts one 5 on each of three rows, and its 4
// and 6 are not written. The rows below and above it place 2 and 8 where the climb begins and
// ends, giving 1 + 3 + 1 = 5 rows.
TEST(SmallPicExpand, SteppedOffsetRowsClimbPerCopy) {
    struct Case {
        uint8_t offset;
        std::vector<Cells> rows;
    };
    const Case cases[] = {
        {1, {{1, 2, 0, 0, 3}, {0, 5, 0, 0, 0}, {0, 0, 5, 0, 0}, {0, 0, 0, 5, 0}, {7, 0, 0, 8, 9}}},
        {11, {{1, 0, 0, 2, 3}, {0, 0, 0, 5, 0}, {0, 0, 5, 0, 0}, {0, 5, 0, 0, 0}, {7, 8, 0, 0, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.offset));
        Design d(5, 30);
        d.Set(0, 1, {120, 120, 120, 120, 120});
        d.Rec(1, 95) = 1;
        AddBlock(d, {3,
                     100,
                     {120, 120, 120},
                     {{{1, 2, 3}}, {{4, 5, 6}, 1, c.offset}, {{7, 8, 9}}},
                     1,
                     {0, 1, 0},
                     {0, 1, 0}});
        ASSERT_EQ(Expand(d, 1), 1);
        ExpectRows(d, 0, c.rows);
        EXPECT_EQ(EndRow(d), 5);
    }
}

// The one-column code repeats three times, and the extra-rows value 1 lifts each repeat one row
// above the last. The 4s therefore take rows 1 to 3, and the body row above them is pushed up to
// row 4 instead of overlapping the climb.
TEST(SmallPicExpand, ClimbingRepeatRaisesEachRepeatAndTheRowsAbove) {
    struct Case {
        uint8_t offset;
        std::vector<Cells> plane0;
        std::vector<Cells> plane1;
    };
    const Case cases[] = {
        {1, {{4, 0, 0}, {0, 4, 0}, {0, 0, 4}, {6, 6, 6}}, {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}},
        // Right to left; the other planes stay behind.
        {11, {{0, 0, 4}, {0, 4, 0}, {4, 0, 0}, {6, 6, 6}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.offset));
        Design d(3, 30);
        d.Set(0, 1, {120, 120, 120});
        d.Rec(1, 95) = 1;
        AddBlock(d, {3, 1, {120}, {{{4}, 1, c.offset}, {{6}, 1, 0}}, 1, {}, {1}});
        // Row 6 is the climbing body row, so this value shows whether a second plane climbs with
        // the colour cells.
        d.Set(1, 6, {3});
        ASSERT_EQ(Expand(d, 1), 1);
        ExpectRows(d, 0, c.plane0);
        ExpectRows(d, 1, c.plane1);
        EXPECT_EQ(EndRow(d), 4);
    }
}

// Both blocks bring one extra row. They do not share row 2: the first takes it and the second goes
// to row 3. Count 1 starts the pattern at the run itself, so column 4 gets 7, where canvas
// alignment would give 8.
TEST(SmallPicExpand, SecondBlockOfARowStacksAboveTheFirst) {
    Design d(8, 40);
    d.Set(0, 1, {120, 120, 0, 121, 121, 121});
    d.Rec(1, 95) = 1;
    AddBlock(d, {3, 1, {120}, {{{5}}, {{6}}}, 101});
    AddBlock(d, {13, 1, {121, 121}, {{{7, 8}}, {{9, 10}}}, 1});
    ASSERT_EQ(Expand(d, 1), 1);
    ExpectRows(d, 0,
               {{5, 5, 0, 7, 8, 7, 0, 0}, {6, 6, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 9, 10, 9, 0, 0}});
    // The end mark tops all the rows added, not only the first block's.
    EXPECT_EQ(EndRow(d), 3);
    EXPECT_EQ(d.Rec(2, 95), 0);
}

// A run of one cell takes the left column of each body row, 11 and then 0. The second row would be
// blank and is dropped, so the end mark must sit on row 1 again.
TEST(SmallPicExpand, DroppedTopRowLeavesTheEndMarkBehind) {
    Design d(3, 30);
    d.Set(0, 1, {120, 0, 5});
    d.Rec(1, 95) = 1;
    AddBlock(d, {3, 1, {120, 120}, {{{11, 12}}, {{0, 12}}}, 1});
    ASSERT_EQ(Expand(d, 1), 1);
    ExpectRows(d, 0, {{11, 0, 5}});
    EXPECT_EQ(EndRow(d), 1);
}

// Each run begins on the row where the one before it ends, so figures of 3 and 2 rows need 3 + 2 -
// 1 = 4. With direction 0 the right run is lowest, with 1 the left one. The plain cell 9 stays
// level with the top of the left run in the first case and its bottom in the second.
TEST(SmallPicExpand, SequentialRunsStackOneAboveAnother) {
    struct Case {
        uint8_t direction;  // design row column 5: 1 handles the runs from the right
        std::vector<Cells> rows;
    };
    const Case cases[] = {
        {0, {{0, 0, 7, 0}, {0, 0, 8, 0}, {0, 5, 9, 0}, {9, 6, 0, 0}}},
        {1, {{9, 5, 0, 0}, {0, 6, 7, 0}, {0, 0, 8, 0}, {0, 0, 9, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Design d(4, 30);
        d.Set(0, 1, {9, 120, 121});
        d.Rec(1, 95) = 1;
        d.Rec(1, kSmallPicOffsetCol) = c.direction;
        d.Rec(1, 63) = 2;  // carrier in: not repeated on the inserted rows
        AddBlock(d, {3, 101, {120}, {{{5}, 0}, {{6}, 0}}, 1});
        AddBlock(d, {13, 101, {121}, {{{7}, 0}, {{8}, 0}, {{9}, 0}}, 1});
        ASSERT_EQ(Expand(d, 1), 1);
        ExpectRows(d, 0, c.rows);
        EXPECT_EQ(EndRow(d), 4);
        EXPECT_EQ(d.Rec(1, 63), 2);
        for (int r = 2; r <= 4; ++r) EXPECT_EQ(d.Rec(r, 63), 0) << r;
    }
}

// The first pass puts 121 into the design, which is itself a code; another pass has to replace it
// with 7.
TEST(SmallPicExpand, NestedFigureExpandsInTheNextPass) {
    Design d(2, 30);
    d.Set(0, 1, {120});
    d.Rec(1, 95) = 1;
    AddBlock(d, {3, 1, {120}, {{{121}}}, 1});
    AddBlock(d, {12, 1, {121}, {{{7}}}, 1});
    ASSERT_EQ(Expand(d, 1), 1);
    ExpectRows(d, 0, {{7, 0}});
}

// Both rows hold the same code, and a single record byte of row 1 sets them apart. Row 1 keeps 120
// without any message about a missing definition, while row 2 expands to 5.
TEST(SmallPicExpand, ExemptRowsKeepTheirCodes) {
    const std::pair<int, uint8_t> exemptions[] = {{9, 1},   {54, 40}, {54, 50}, {54, 59}, {54, 60},
                                                  {54, 70}, {54, 91}, {12, 4},  {12, 114}};
    for (const auto& [byte, value] : exemptions) {
        SCOPED_TRACE(std::to_string(byte) + "=" + std::to_string(value));
        zt::ScriptedMessageBoxes boxes;
        Design d(2, 30);
        d.Set(0, 1, {120});
        d.Set(0, 2, {120});
        d.Rec(1, byte) = value;
        d.Rec(2, 95) = 1;
        AddBlock(d, {4, 1, {120}, {{{5}}}, 1});
        ASSERT_EQ(Expand(d, 2), 1);
        EXPECT_TRUE(boxes.shown.empty());
        ExpectRows(d, 0, {{120, 0}, {5, 0}});
    }
}

// Failures: each shows its message and gives back the buffers exactly as they were.
struct Failure {
    const char* name;
    std::function<Design()> build;
    int endRow;
    const char* message;
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

class SmallPicExpandFailure : public testing::TestWithParam<Failure> {};

TEST_P(SmallPicExpandFailure, RestoresThePlanesAndRows) {
    zt::ScriptedMessageBoxes boxes;
    Design d = GetParam().build();
    // Copied after the build and before the expansion, so the comparison covers the padding, the
    // block rows and the records too.
    const Design before = d;
    EXPECT_EQ(Expand(d, GetParam().endRow), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, GetParam().message);
    EXPECT_EQ(boxes.shown[0].caption, "信息");
    for (int n = 0; n < 3; ++n) EXPECT_EQ(d.planes[n], before.planes[n]) << "plane " << n;
    EXPECT_EQ(d.rows, before.rows);
}

// A design that differs from a sound one by nothing until a case changes it. It has codes on both
// rows and a value in a second plane, so restoring has more than one row and plane to cover.
Design TilingDesign() {
    Design d(8, 30);
    d.Set(0, 1, {1, 120, 120, 120, 120, 120, 1});
    d.Set(0, 2, {121, 121});
    d.Set(1, 2, {4, 4});
    d.Rec(2, 95) = 1;
    AddBlock(d, {4, 1, {120, 120, 121}, {{{5, 6, 7}}, {{7, 8, 9}}}, 102});
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SmallPicExpandFailure,
    testing::Values(Failure{"ClimbPastTheCanvasTop",
                            [] {
                                Design d(4, 24);
                                d.Set(0, 1, {120, 120, 120});
                                d.Set(0, 2, {121, 121});
                                d.Rec(2, 95) = 1;
                                AddBlock(d, {4, 1, {121}, {{{5}}, {{6}}}, 101});
                                // The three repeats climb by 20 rows each, so the third would land
                                // on row 1 + 2 * 20 = 41 of a canvas of 24.
                                AddBlock(d, {14, 1, {120}, {{{4}, 1, 1}}, 1, {}, {20}});
                                return d;
                            },
                            2, "超出画布范围"},
                    Failure{"SequentialPastTheCanvasTop",
                            [] {
                                Design d(24, 10);
                                // Twelve separate runs, each sharing one row with the next, need
                                // 12 * (2 - 1) + 1 = 13 rows; the canvas has 10.
                                for (int col = 1; col <= 23; col += 2) d.Set(0, 1, {120}, col);
                                d.Rec(1, 95) = 1;
                                AddBlock(d, {2, 101, {120}, {{{5}, 0}, {{6}, 0}}, 1});
                                return d;
                            },
                            1, "超出画布范围"},
                    Failure{"SegmentWithoutBody",
                            [] {
                                Design d = TilingDesign();
                                // The body rows all belong to segment 1, so a design row asking
                                // for segment 7 finds no body for its code.
                                d.Rec(1, kSmallPicSegmentCol) = 7;
                                return d;
                            },
                            2, "第1行色码缺少定义"},
                    Failure{"FigureHoldsItsOwnCode",
                            [] {
                                Design d(2, 30);
                                d.Set(0, 1, {120});
                                d.Rec(1, 95) = 1;
                                // Replacing 120 with 120 makes no progress however many passes
                                // run. The expansion has to give up with a message instead of
                                // looping.
                                AddBlock(d, {3, 1, {120}, {{{120}}}, 1});
                                return d;
                            },
                            1, "第1行色码120缺少定义"}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

}  // namespace small_pics_expand_test
}  // namespace korvane
