// Checking small-figure definition blocks: where each fault is reported and what a
// sound block records.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/win/message_box.h"
#include "small_pics_test_design.h"

namespace korvane {
namespace small_pics_check_test {

using namespace small_pics_test;

// The row handed to the checker as the design's last one; blocks in these tests start at row 4 or
// higher.
constexpr int kEnd = 2;

// Passes just the colour plane and the row records, and hands back the raw result: 1 for sound
// blocks, 0 for none, -1 for a fault. Sound definitions land in defs and the codes they define in
// codes.
int Check(Design& d, std::vector<tagSMALLPIC>& defs, std::vector<uint8_t>& codes) {
    return CheckSmallPicDef(d.planes[0].data(), d.width, d.height, d.rows.data(), kRec, defs, codes,
                            kEnd);
}

// Marks the same row in the records (byte 95) that Check passes as kEnd, so both sources agree on
// where the design ends.
Design WithEndRow() {
    Design d(10, 40);
    d.Rec(kEnd, 95) = 1;
    return d;
}

// One body row gives code row, two empty rows, body, two empty rows and count row: from 4 that is
// 4 to 10. The count is 2 because the two neighbouring 120 cells form one run and 121 the other.
Block SevenRows(int start) {
    return {start, 1, {120, 120, 0, 121}, {{{5, 6, 0, 7}}}, 2};
}

TEST(SmallPicCheck, SevenRowBlockIsTheSmallestAccepted) {
    zt::ScriptedMessageBoxes boxes;
    Design d = WithEndRow();
    EXPECT_EQ(AddBlock(d, SevenRows(4)), 10);
    // A second block with a code of the first and three codes counted by 103.
    AddBlock(d, {13, 100, {121, 122, 123}, {{{1, 2, 3}}, {{4, 5, 6}}}, 103});
    std::vector<tagSMALLPIC> defs;
    std::vector<uint8_t> codes;
    // Code 121 stands in both blocks, which is allowed across blocks; codes still lists it once.
    // Of the count 103, the 100 is a flag and the 3 matches the three codes.
    ASSERT_EQ(Check(d, defs, codes), 1);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].nFirstRow, 4);
    EXPECT_EQ(defs[0].nLastRow, 10);
    EXPECT_EQ(defs[0].bMark, 1);
    EXPECT_EQ(defs[0].bVariant, 0);
    EXPECT_EQ(defs[0].nCountCode, 2);
    EXPECT_EQ(defs[1].nFirstRow, 13);
    EXPECT_EQ(defs[1].nLastRow, 20);
    EXPECT_EQ(defs[1].bMark, 100);
    EXPECT_EQ(defs[1].nCountCode, 103);
    EXPECT_EQ(codes, (Cells{120, 121, 122, 123}));
}

TEST(SmallPicCheck, WithoutBlocksNothingIsShown) {
    zt::ScriptedMessageBoxes boxes;
    Design d = WithEndRow();
    // Code cells in the design do not make a block by themselves, so the result is 0 and not a
    // fault about undefined codes.
    d.Set(0, 1, {120, 120});
    // A marked row below the end row is design, not a block.
    d.Rec(1, kSmallPicMarkCol) = 1;
    std::vector<tagSMALLPIC> defs;
    std::vector<uint8_t> codes;
    EXPECT_EQ(Check(d, defs, codes), 0);
    EXPECT_TRUE(defs.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

struct Fault {
    const char* name;
    std::function<void(Design&)> build;
    const char* message;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

class SmallPicCheckFault : public testing::TestWithParam<Fault> {};

TEST_P(SmallPicCheckFault, StopsWithItsMessage) {
    zt::ScriptedMessageBoxes boxes;
    Design d = WithEndRow();
    GetParam().build(d);
    std::vector<tagSMALLPIC> defs;
    std::vector<uint8_t> codes;
    EXPECT_EQ(Check(d, defs, codes), -1);
    // Exactly one box proves that the check ends at the first fault instead of reporting follow-up
    // errors from the same block.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, GetParam().message);
    EXPECT_EQ(boxes.shown[0].caption, "信息");
    EXPECT_EQ(boxes.shown[0].type, zt::MB_OK | zt::MB_ICONINFORMATION | zt::MB_TOPMOST);
    EXPECT_TRUE(defs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SmallPicCheckFault,
    testing::Values(Fault{"SixRows",
                          [](Design& d) {
                              AddBlock(d, SevenRows(4));
                              d.Rec(10, kSmallPicMarkCol) = 0;  // rows 4..9 only
                          },
                          "第4行小图定义不正确"},
                    Fault{"NoEmptyPairBeforeCount",
                          [](Design& d) {
                              AddBlock(d, SevenRows(4));
                              // Row 8 is the first of the two empty rows between body row 7 and
                              // count row 10; the message names the count row.
                              d.Set(0, 8, {1});
                          },
                          "第10行小图色数前应该有两行空行"},
                    Fault{"CodeRowNotFollowedByEmptyRows",
                          [](Design& d) {
                              AddBlock(d, {4, 1, {120}, {{{5}}, {{5}}, {{5}}}, 1});
                              // Row 6 is the second empty row after the code row; the body begins
                              // at row 7, and the message names the code row.
                              d.Set(0, 6, {9});
                          },
                          "第4行后应该有两行空行"},
                    Fault{"CodeOutOfRange",
                          [](Design& d) {
                              AddBlock(d, {4, 1, {120, 0, 0, 184}, {{{5}}}, 2});
                          },
                          "第4行4列色码不在120-183之间"},
                    Fault{"CodeTwiceInOneRow",
                          [](Design& d) {
                              // Here 120 returns after another code, unlike the neighbouring 120
                              // cells of SevenRows. The count 3 equals the number of runs, so it
                              // cannot be the fault.
                              AddBlock(d, {4, 1, {120, 121, 120}, {{{5}}}, 3});
                          },
                          "第120号色码重复定义"},
                    Fault{"CountOtherThanRuns",
                          [](Design& d) {
                              // 101 stands for one code, while the code row has two runs.
                              AddBlock(d, {4, 1, {120, 121}, {{{5}}}, 101});
                          },
                          "第10行1列小图色数有误"},
                    Fault{"CountCellsDiffer",
                          [](Design& d) {
                              AddBlock(d, {4, 1, {120, 121}, {{{5}}}, 2});
                              // 2 and 102 both stand for two codes, but the cells of a count row
                              // must be identical; the differing one, in column 4, is named.
                              d.Set(0, 10, {2, 0, 0, 102});
                          },
                          "第10行4列小图色数有误"},
                    Fault{"CountMissing",
                          [](Design& d) {
                              AddBlock(d, SevenRows(4));
                              d.Set(0, 10, {0});
                          },
                          "第10行小图色数未定义"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// Width 9 is stored in rows of 12 bytes, so a scan stepping by the width alone would read the
// wrong cells. Column numbers start at 1, and -1 means that no cell is set.
TEST(SmallPicUsedWidth, HighestNonZeroColumnOfTheFirstRows) {
    Design d(9, 4);
    EXPECT_EQ(GetUsedWidth(d.planes[0].data(), 9, 4), -1);
    d.Set(0, 1, {0, 16, 0, 186});  // codes without a stitch still count
    d.Set(0, 2, {0, 0, 3});
    // Column 9 of row 3 counts once three rows are asked for: the result is 4 for two rows and 9
    // for three.
    d.Set(0, 3, {0, 0, 0, 0, 0, 0, 0, 0, 7});
    EXPECT_EQ(GetUsedWidth(d.planes[0].data(), 9, 2), 4);
    EXPECT_EQ(GetUsedWidth(d.planes[0].data(), 9, 3), 9);
}

}  // namespace small_pics_check_test
}  // namespace korvane
