// The strip's column groups: starts, codes, names, the section of a column and of a
// scroll position, the marker columns.

#include "korvane/view/core/strip_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace korvane {
namespace strip_layout_test {

// Checks one table of thirty start bytes and the lookups that agree with it. Starts are 0-based
// bytes while columns are 1-based, so column c is byte c - 1 and the tests convert between the
// two. The first 27 groups are sections; the three after them have starts of their own but count
// as section 26 when looked up by column. A scroll position does tell those three apart, and the
// marker lookup gives them no code.
constexpr int kStride = 132;

TEST(StripLayoutTest, GroupsStartWhereTheStripLayoutSays) {
    const std::array<uint8_t, 30> starts = {0,  8,  11, 14, 17, 20, 23,  27,  34,  38,  42,  46,  50,  53,  58,
                                            66, 74, 78, 90, 94, 97, 100, 103, 107, 111, 114, 118, 121, 124, 127};
    EXPECT_EQ(GetOptSectStarts(), starts);
    EXPECT_EQ(GetOptSectCount(), 27);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(GetOptSectCodes()[i], 201 + i) << i;
}

TEST(StripLayoutTest, NamesListThirtyGroupsTheTrailingOnesAs227) {
    const auto& names = GetOptSectNames();
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names[0], "201.节约与小图");
    EXPECT_EQ(names[5], "206.程式资源与二段度目");
    EXPECT_EQ(names[14], "215.纱嘴(1)");
    EXPECT_EQ(names[19], "220.结束");
    EXPECT_EQ(names[25], "226.起底板拉力");
    for (int i = 26; i < 30; ++i) EXPECT_EQ(names[i], "227.预备") << i;
}

TEST(StripLayoutTest, ColumnsBelongToTheirSection) {
    struct Case {
        int column;
        int section;
    };
    // The pairs sit on both sides of a start: section 14 starts at byte 58, so column 58 (byte 57)
    // is still section 13 and column 59 is 14. Columns 0 and -5 fall to section 26 rather than to
    // an error value.
    const Case cases[] = {{1, 0},    {8, 0},    {9, 1},    {11, 1},   {12, 2},   {58, 13},  {59, 14},
                          {66, 14},  {67, 15},  {79, 17},  {90, 17},  {91, 18},  {114, 24}, {115, 25},
                          {118, 25}, {119, 26}, {121, 26}, {122, 26}, {125, 26}, {130, 26}, {131, 26},
                          {0, 26},   {-5, 26}};
    for (const Case& c : cases) EXPECT_EQ(GetOptSectOfCol(c.column), c.section) << "column " << c.column;
}

TEST(StripLayoutTest, ScrollPositionNamesTheGroupAtTheLeftEdge) {
    struct Case {
        int scrollX;
        int cellSize;
        int group;
    };
    // The left edge's byte is scrollX / cellSize rounded down: 1159 / 20 is 57, below start 58, so
    // group 13. A cell size of 0 gives group 0.
    const Case cases[] = {
        {0, 20, 0},        {59 * 20, 20, 14},      // column 60 in section 215
        {58 * 20 - 1, 20, 13},                     // column 58 still shows
        {94 * 5, 5, 19},   {121 * 20, 20, 27},     // a trailing group: no section
        {129 * 1, 1, 29},  {500, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetOptSectAtScroll(c.scrollX, c.cellSize), c.group) << c.scrollX << " at " << c.cellSize;
    }
}

TEST(StripLayoutTest, OnlyTheFirstByteOfEachNumberedSectionShowsItsCode) {
    int markers = 0;
    for (int byte = 0; byte < kStride; ++byte) {
        const uint8_t code = GetOptMarkerCode(byte);
        if (code != 0) {
            ++markers;
            // Ties the code to both tables: byte 58 holds 215, its column 59 is section 14, and
            // start 14 is 58 again.
            EXPECT_EQ(code, 201 + GetOptSectOfCol(byte + 1)) << byte;
            EXPECT_EQ(GetOptSectStarts()[code - 201], byte);
        }
    }
    EXPECT_EQ(markers, 27);
    EXPECT_EQ(GetOptMarkerCode(58), 215);
    EXPECT_EQ(GetOptMarkerCode(118), 227);
    for (const int trailing : {121, 124, 127}) EXPECT_EQ(GetOptMarkerCode(trailing), 0) << trailing;
}

// A save clears the markers of the 27 sections and nothing else: the trailing groups'
// first bytes carry imported rows' data (byte 127).
TEST(StripLayoutTest, ClearingMarkersLeavesTheTrailingGroupsAlone) {
    // A nonzero fill lets a cleared byte be told from one left alone; the second row shows that
    // clearing moves on by the stride.
    std::vector<uint8_t> strip(2 * kStride, 0xAA);
    ClearSectionMarkers(strip.data(), 2);
    for (int r = 0; r < 2; ++r) {
        for (int byte = 0; byte < kStride; ++byte) {
            const bool marker = GetOptMarkerCode(byte) != 0;
            EXPECT_EQ(strip[r * kStride + byte], marker ? 0 : 0xAA) << "row " << r << " byte " << byte;
        }
    }
}

}  // namespace strip_layout_test
}  // namespace korvane
