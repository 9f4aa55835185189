// The paint bar's tables: tip texts with the frame's key letters, what right presses
// select and what right releases open.

#include "korvane/frame/core/paint_bar_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "korvane/document/tool_commands.h"

namespace korvane {
namespace paint_bar_tables_test {

using R = PaintRightRelease;

TEST(PaintBarTablesTest, TipsNameTheToolAndItsKey) {
    struct Case {
        int index;
        std::string tip;
    };
    const Case cases[] = {
        {0, "画笔(P)"},           {10, "填充: F"},   // no closing parenthesis
        {12, "无操作"},           {13, "魔术棒(I)"},  // the wand takes slot 19
        {15, "圈选(A)"},          {18, "圈内擦除(Ctrl + I)"},
        {30, "成型(M)"},          {34, "提花修边"},
        {36, "拉伸(V)"},          {39, "边框(Ctrl + F)"},
        {65, "隐藏空行"},         {-1, ""},
        {66, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PaintBarTipText(c.index, kDefaultToolKeys), c.tip) << c.index;
}

TEST(PaintBarTablesTest, TipsFollowAChangedKeyTable) {
    ToolKeyLetters letters = kDefaultToolKeys;
    letters[0] = 'Q';
    letters[10] = 'G';
    letters[19] = 'W';
    EXPECT_EQ(PaintBarTipText(0, letters), "画笔(Q)");
    EXPECT_EQ(PaintBarTipText(10, letters), "填充: G");
    EXPECT_EQ(PaintBarTipText(13, letters), "魔术棒(W)");
    EXPECT_EQ(PaintBarTipText(1, letters), "直线(L)");
}

TEST(PaintBarTablesTest, RightPressSelectsTheToolAndTheReleaseOpensItsOptions) {
    struct Case {
        int index;
        int press;
        R release;
    };
    const Case cases[] = {
        {0, 32786, R::kPointDlg},    {1, 32787, R::kLineDlg},    {2, 32769, R::kNothing},
        {3, 32768, R::kCurveDlg},    {5, 32789, R::kNothing},    {6, 32790, R::kRhombusDlg},
        {9, 32793, R::kRhombusDlg},  {10, 32794, R::kFillDlg},   {11, 32799, R::kTextFont},
        {12, 32798, R::kNothing},    {18, -1, R::kNothing},      // "圈内擦除" does nothing
        {22, 32814, R::kNothing},    {30, -1, R::kNothing},      {34, -1, R::kNothing},
        {35, 32764, R::kRotateDlg},  {36, 32767, R::kZoom},      {38, 32820, R::kFillPicDlg},
        {41, 32774, R::kNothing},    {42, -1, R::kNothing},      {60, -1, R::kNothing},
        {-1, -1, R::kNothing},       {66, -1, R::kNothing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaintBarRightPressCommand(c.index), c.press) << c.index;
        EXPECT_EQ(PaintBarRightRelease(PaintBarRightPressCommand(c.index)), c.release) << c.index;
    }
}

TEST(PaintBarTablesTest, EachToolButtonSelectsItsToolThroughTheCommandHub) {
    // Button index -> tool number its command selects; every other button is an
    // operation. "模块替换" (63) picks the format brush, though a right press on it
    // selects nothing.
    const std::pair<int, int> tools[] = {
        {0, 3},   {1, 4},   {2, 33},  {3, 34},  {4, 5},   {5, 6},   {6, 7},   {7, 8},
        {8, 9},   {9, 10},  {10, 11}, {11, 14}, {12, 0},  {13, 32}, {14, 31}, {15, 2},
        {16, 12}, {17, 13}, {21, 37}, {24, 17}, {25, 18}, {26, 16}, {27, 20}, {28, 21},
        {29, 19}, {35, 35}, {36, 36}, {37, 23}, {38, 24}, {39, 28}, {40, 29}, {41, 30}, {63, 38},
    };
    std::set<int> commands;
    for (int i = 0; i < kPaintBarButtonCount; ++i) {
        EXPECT_TRUE(commands.insert(PaintBarCommand(i)).second) << "command of " << i << " twice";
        std::optional<int> expected;
        for (const auto& [index, tool] : tools) {
            if (index == i) expected = tool;
        }
        const std::optional<uint8_t> tool = ToolOfCommand(PaintBarCommand(i));
        EXPECT_EQ(tool.has_value(), expected.has_value()) << i;
        if (tool && expected) {
            EXPECT_EQ(*tool, *expected) << i;
        }
    }
    EXPECT_EQ(PaintBarCommand(66), -1);
    EXPECT_EQ(PaintBarStatusText(10), "填充(shift-填充行,ctrl-填充列)");
}

}  // namespace paint_bar_tables_test
}  // namespace korvane
