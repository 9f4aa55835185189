// Merge-stitch rows: the row scan, the step plans, the check and the exact blocks of
// transfer rows the expansion writes.

#include "korvane/compile/merge_stitch.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/win/message_box.h"
#include "tests/korvane/compile/design_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/quor/quor.h"

namespace korvane {
namespace merge_stitch_test {

using testing::Design;

constexpr uint8_t kArea = 182;
constexpr uint8_t kStep = 183;
constexpr int kMergeByte = 12;

// A plane-0 row from runs of (first, last, code); the rest empty.
std::vector<uint8_t> MakeRow(int width, const std::vector<std::tuple<int, int, uint8_t>>& runs) {
    std::vector<uint8_t> row(static_cast<size_t>((width + 3) / 4 * 4), 0);
    for (auto [first, last, code] : runs) {
        for (int n = first; n <= last; ++n) row[n - 1] = code;
    }
    return row;
}

std::vector<std::tuple<int, int, int, int, int>> Groups(const tagMERGEGROUP& head) {
    std::vector<std::tuple<int, int, int, int, int>> out;  // area, steps, start, end, direction
    for (const tagMERGEGROUP* g = head.next.get(); g != nullptr; g = g->next.get()) {
        out.emplace_back(g->areaCount, g->stepCount, g->start, g->end, g->direction);
    }
    return out;
}

TEST(MergeStitch, ScanFindsGroupsAndRefusesBadOnes) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, uint8_t>> runs;
        int result;
        std::vector<std::tuple<int, int, int, int, int>> groups;
    };
    const std::vector<Case> cases = {
        {"areas then steps move left", {{1, 5, kArea}, {6, 8, kStep}}, 0, {{5, 3, 2, 8, 0}}},
        {"steps then areas move right", {{2, 4, kStep}, {5, 9, kArea}}, 0, {{5, 3, 8, 2, 1}}},
        {"two groups in order", {{1, 3, kArea}, {4, 4, kStep}, {7, 8, kStep}, {9, 11, kArea}}, 0,
         {{3, 1, 2, 4, 0}, {3, 2, 10, 7, 1}}},
        {"a group touching the right edge is dropped",
         {{1, 3, kArea}, {4, 4, kStep}, {14, 15, kArea}, {16, 16, kStep}}, 0, {{3, 1, 2, 4, 0}}},
        {"a group reaching the last needle is dropped", {{10, 13, kArea}, {14, 16, kStep}}, 0, {}},
        {"steps without areas", {{3, 5, kStep}}, -1, {}},
        {"areas without steps", {{3, 5, kArea}}, -1, {}},
        {"more steps than areas", {{1, 4, kArea}, {5, 9, kStep}}, -1, {}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> row = MakeRow(16, c.runs);
        tagMERGEGROUP head;
        EXPECT_EQ(ParseMergeRow(head, row.data(), 16), c.result) << c.what;
        if (c.result == 0) {
            EXPECT_EQ(Groups(head), c.groups) << c.what;
            EXPECT_EQ(head.stepCount, c.groups.size()) << c.what;
        }
    }
}

TEST(MergeStitch, PlansByMode) {
    struct Case {
        int mode, area, steps;
        int result;
        int firstSize, firstCount;
        bool second;
        int secondSize, secondCount;
    };
    const std::vector<Case> cases = {
        {4, 8, 4, 0, 1, 4, false, 0, 0},       // exact, one segment
        {4, 10, 4, 0, 2, 2, true, 1, 2},       // i = 2 of 3 gaps one narrower
        {104, 10, 3, 0, 3, 2, true, 1, 1},     // exact with even q: odd sizes around it
        {104, 13, 4, 0, 3, 3, true, 1, 1},     // even q, i = 2
        {104, 10, 4, 0, 3, 1, true, 1, 3},     // odd q, i = 2
        {204, 10, 5, 0, 2, 5, false, 0, 0},    // q = 2 is already 3k + 2
        {204, 9, 3, 0, 5, 1, true, 2, 2},      // q = 3: sizes 5 and 2
        {204, 8, 2, 0, 5, 1, true, 2, 1},      // q = 4: sizes 5 and 2, one needle left
        {204, 3, 2, -1, 0, 0, false, 0, 0},    // fewer than 2 needles a step
        {4, 5, 1, -1, 0, 0, false, 0, 0},      // a single step has no spacing
        {114, 5, 1, -1, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        tagMERGEPLAN plan;
        plan.mode = static_cast<uint8_t>(c.mode);
        const std::string what = std::to_string(c.mode) + " " + std::to_string(c.area) + "/" +
                                 std::to_string(c.steps);
        ASSERT_EQ(PlanMergeSteps(plan, c.area, c.steps), c.result) << what;
        if (c.result != 0) continue;
        EXPECT_EQ(plan.first.size, c.firstSize) << what;
        EXPECT_EQ(plan.first.count, c.firstCount) << what;
        EXPECT_EQ(plan.hasSecond, c.second) << what;
        if (c.second) {
            EXPECT_EQ(plan.second.size, c.secondSize) << what;
            EXPECT_EQ(plan.second.count, c.secondCount) << what;
        }
    }
}

TEST(MergeStitch, PlansGroupsWiderThanAByte) {
    tagMERGEPLAN plan;
    plan.mode = 4;
    ASSERT_EQ(PlanMergeSteps(plan, 600, 300), 0);
    EXPECT_EQ(plan.first.count + (plan.hasSecond ? plan.second.count : 0), 300);
}

// A 24 × 20 design with the end row at row 8 (0-based).
Design MergeDesign() {
    Design d(24, 20);
    d.SetEnd(8);
    return d;
}

int Check(Design& d) {
    auto planes = d.Planes();
    return CheckMergeStitch(planes.data(), d.width, d.rows.data(), 132, d.height);
}

int Expand(Design& d) {
    auto planes = d.Planes();
    return ExpandMergeStitch(planes.data(), d.width, d.rows.data(), 132, d.height);
}

TEST(MergeStitch, CheckReportsTheFirstBadRowUpToTheEndRow) {
    struct Case {
        const char* what;
        uint8_t value;
        int row;
        std::vector<std::tuple<int, int, uint8_t>> runs;
        int result;
    };
    const std::vector<Case> cases = {
        {"a good group", 4, 3, {{1, 5, kArea}, {6, 8, kStep}}, 1},
        {"a merge row without groups", 4, 3, {{1, 5, 1}}, 0},
        {"steps only", 4, 3, {{3, 5, kStep}}, -101},
        {"a single step cannot be planned", 104, 3, {{1, 5, kArea}, {6, 6, kStep}}, -101},
        {"3k+2 sizes need 2 needles a step", 204, 2, {{1, 5, kArea}, {6, 8, kStep}}, -101},
        {"values 3, 15, 100 do not mark merge rows", 3, 3, {{3, 5, kStep}}, 0},
        {"", 15, 3, {{3, 5, kStep}}, 0},
        {"", 100, 3, {{3, 5, kStep}}, 0},
        {"", 115, 3, {{3, 5, kStep}}, 0},
        {"14, 104, 214 do", 14, 3, {{3, 5, kStep}}, -101},
        {"", 104, 3, {{3, 5, kStep}}, -101},
        {"", 214, 3, {{3, 5, kStep}}, -101},
        {"the end row is checked", 4, 8, {{3, 5, kStep}}, -101},
        {"rows above it are not", 4, 9, {{3, 5, kStep}}, 0},
    };
    for (const Case& c : cases) {
        Design d = MergeDesign();
        d.Rec(c.row, kMergeByte) = c.value;
        for (auto [first, last, code] : c.runs) d.Fill(c.row, first, last, code);
        CQUOR::m_stError = {77, 0};
        EXPECT_EQ(Check(d), c.result) << c.what << " " << int(c.value);
        if (c.result == -101) {
            EXPECT_EQ(CQUOR::m_stError.nRow, c.row + 1) << c.what;
            EXPECT_EQ(CQUOR::m_stError.nCode, 77) << c.what;
        }
    }
    // The lowest bad row is reported.
    Design d = MergeDesign();
    for (int row : {2, 5}) {
        d.Rec(row, kMergeByte) = 4;
        d.Fill(row, 3, 5, kArea);
    }
    EXPECT_EQ(Check(d), -101);
    EXPECT_EQ(CQUOR::m_stError.nRow, 3);

    Design noEnd(24, 20);
    EXPECT_EQ(Check(noEnd), -100);
}

TEST(MergeStitch, CheckFailuresAreShownUnderTheirTexts) {
    zt::ScriptedMessageBoxes boxes;
    CQUOR::m_stError.nRow = 12;
    ShowMergeCheckFailure(-101);
    ShowMergeCheckFailure(-100);
    ShowMergeCheckFailure(0);
    ShowMergeCheckFailure(1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "并针格式错误: 第12行");
    EXPECT_EQ(boxes.shown[1].text, "结束点未设");
    for (const auto& box : boxes.shown) {
        EXPECT_EQ(box.caption, "信息");
        EXPECT_EQ(box.type, zt::MB_OK | zt::MB_ICONINFORMATION | zt::MB_TOPMOST);
    }
}

// The rows r .. r + rows - 1 of plane 0 as lists of (needle, code).
using Cells = std::vector<std::vector<std::pair<int, int>>>;
Cells BlockCells(Design& d, int r, int rows) {
    Cells out(static_cast<size_t>(rows));
    for (int k = 0; k < rows; ++k) {
        for (int n = 1; n <= d.width; ++n) {
            if (d.Cell(r + k, n) != 0) out[k].emplace_back(n, d.Cell(r + k, n));
        }
    }
    return out;
}

std::vector<std::pair<int, int>> Span(int first, int last, int code) {
    std::vector<std::pair<int, int>> out;
    for (int n = first; n <= last; ++n) out.emplace_back(n, code);
    return out;
}

TEST(MergeStitch, ExpandsFourStepsOfOneCycleIntoFiveRows) {
    // v = 4, 8 area needles and 4 steps: one segment (size 1, count 4), one transfer row
    // and four step rows with the codes for distances 1 to 4.
    Design d = MergeDesign();
    const int r = 2;
    d.Fill(r, 1, 8, kArea);
    d.Fill(r, 9, 12, kStep);
    d.Rec(r, kMergeByte) = 4;
    d.Rec(r, 36) = 3;   // transfer speed
    d.Rec(r, 37) = 9;
    d.Rec(r, 45) = 7;
    d.Rec(r, 54) = 6;   // knit type: a one-row mark
    d.Rec(r, 24) = 11;  // density: a setting
    d.Cell(1, r, 4) = 21;
    d.Cell(2, r, 5) = 22;
    d.Fill(r + 1, 1, 2, 1);
    d.Cell(1, r + 1, 1) = 31;
    d.Rec(r + 1, 24) = 12;
    zt::ScriptedMessageBoxes boxes;
    ASSERT_EQ(Check(d), 1);
    ASSERT_EQ(Expand(d), 0);
    EXPECT_TRUE(boxes.shown.empty());

    auto transfer = Span(2, 12, 100);
    transfer.insert(transfer.begin(), {1, 110});  // the area's first needle goes to the front
    auto step1 = Span(2, 3, 41);
    auto step2 = Span(4, 5, 42);
    auto step3 = Span(6, 7, 43);
    auto step4 = Span(8, 12, 44);
    EXPECT_EQ(BlockCells(d, r, 6), (Cells{transfer, step1, step2, step3, step4, Span(1, 2, 1)}));

    // Planes 1 and 2: the merge row's content moves to the block's top row.
    for (int k = 0; k < 4; ++k) {
        for (int n = 1; n <= d.width; ++n) {
            EXPECT_EQ(d.Cell(1, r + k, n), 0);
            EXPECT_EQ(d.Cell(2, r + k, n), 0);
        }
    }
    EXPECT_EQ(d.Cell(1, r + 4, 4), 21);
    EXPECT_EQ(d.Cell(2, r + 4, 5), 22);
    EXPECT_EQ(d.Cell(1, r + 5, 1), 31);

    // Records: every block row is a no-knit row with bytes 37 and 45 cleared; the copies
    // below the top lose the one-row marks; byte 36 takes k45 on the first transfer row
    // and on the cycle's last step.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(d.Rec(r + k, kMergeByte), 1) << k;
        EXPECT_EQ(d.Rec(r + k, 37), 0) << k;
        EXPECT_EQ(d.Rec(r + k, 45), 0) << k;
        EXPECT_EQ(d.Rec(r + k, 24), 11) << k;
        EXPECT_EQ(d.Rec(r + k, 54), k == 4 ? 6 : 0) << k;
        EXPECT_EQ(d.Rec(r + k, 36), k == 0 || k == 4 ? 7 : 3) << k;
    }
    EXPECT_EQ(d.Rec(r + 5, 24), 12);
    EXPECT_EQ(CCPL::GetHeight(d.rows.data(), 132, d.height), 9 + 4);
}

TEST(MergeStitch, LaterCyclesStartWithTheirOwnTransferRow) {
    // 10 area needles, 5 steps, v = 4: a second cycle with one step.
    Design d = MergeDesign();
    const int r = 1;
    d.Fill(r, 1, 10, kArea);
    d.Fill(r, 11, 15, kStep);
    d.Rec(r, kMergeByte) = 4;
    d.Rec(r, 37) = 9;
    d.Rec(r, 45) = 7;
    ASSERT_EQ(Expand(d), 0);
    auto transfer = Span(2, 15, 100);
    transfer.insert(transfer.begin(), {1, 110});
    EXPECT_EQ(BlockCells(d, r, 7),
              (Cells{transfer, Span(2, 3, 41), Span(4, 5, 42), Span(6, 7, 43), Span(8, 15, 44),
                     Span(6, 11, 100), Span(6, 11, 41)}));
    EXPECT_EQ(d.Rec(r, 36), 7);
    EXPECT_EQ(d.Rec(r, 37), 0);
    EXPECT_EQ(d.Rec(r + 4, 36), 7);
    const int later = r + 5;
    EXPECT_EQ(d.Rec(later, 37), 9);
    for (int byte : {36, 40, 44, 48}) EXPECT_EQ(d.Rec(later, byte), 7) << byte;
    EXPECT_EQ(d.Rec(r + 6, 37), 0);
}

TEST(MergeStitch, TheFirstSegmentsLastStepTakesTheSecondsWidth) {
    // 10 area needles in 4 steps, v = 4: sizes 2, 2, 1, 1. The second step, the first
    // segment's last, already moves the second segment's 2 needles.
    Design d = MergeDesign();
    d.Fill(0, 1, 10, kArea);
    d.Fill(0, 11, 14, kStep);
    d.Rec(0, kMergeByte) = 4;
    ASSERT_EQ(Expand(d), 0);
    auto transfer = Span(2, 14, 100);
    transfer.insert(transfer.begin(), {1, 110});
    EXPECT_EQ(BlockCells(d, 0, 5),
              (Cells{transfer, Span(2, 4, 41), Span(5, 6, 42), Span(7, 8, 43), Span(9, 14, 44)}));
}

TEST(MergeStitch, RightwardGroupWithAKeepMarkUsesTheFrontTransfer) {
    // 183 on 2-4, 182 on 5-9 and 181 right of the area: direction 1, transfer code 110;
    // the first transfer row sends the other marks to the back.
    Design d = MergeDesign();
    const int r = 0;
    d.Fill(r, 2, 4, kStep);
    d.Fill(r, 5, 9, kArea);
    d.Cell(r, 10) = 181;
    d.Cell(r, 20) = 1;
    d.Rec(r, kMergeByte) = 4;
    ASSERT_EQ(Expand(d), 0);
    auto transfer = Span(2, 8, 110);
    transfer.insert(transfer.end(), {{9, 100}, {10, 100}, {20, 100}});
    EXPECT_EQ(BlockCells(d, r, 4),
              (Cells{transfer, {{7, 31}, {8, 31}}, {{5, 32}, {6, 32}}, Span(2, 4, 33)}));
}

TEST(MergeStitch, StepCodesByDirectionAndTransfer) {
    // v = 8: eight steps of one needle reach distances 7 and 8.
    struct Case {
        bool right;
        bool keep;  // a 181 beside the area
        int code7, code8;
    };
    for (const Case& c : std::vector<Case>{{false, false, 47, 208},
                                           {false, true, 27, 188},
                                           {true, false, 57, 218},
                                           {true, true, 37, 198}}) {
        Design d = MergeDesign();
        if (c.right) {
            d.Fill(0, 2, 9, kStep);
            d.Fill(0, 10, 17, kArea);
            if (c.keep) d.Cell(0, 18) = 181;
        } else {
            if (c.keep) d.Cell(0, 1) = 181;
            d.Fill(0, 2, 9, kArea);
            d.Fill(0, 10, 17, kStep);
        }
        d.Rec(0, kMergeByte) = 8;
        ASSERT_EQ(Expand(d), 0);
        // Row 7 holds the step of distance 7, row 8 that of distance 8.
        const auto row7 = BlockCells(d, 7, 2);
        ASSERT_FALSE(row7[0].empty());
        ASSERT_FALSE(row7[1].empty());
        EXPECT_EQ(row7[0].front().second, c.code7) << c.right << c.keep;
        EXPECT_EQ(row7[1].front().second, c.code8) << c.right << c.keep;
    }
}

TEST(MergeStitch, BlocksThatDoNotFitChangeNothing) {
    Design d = MergeDesign();  // end row 9 of 20
    d.Fill(5, 1, 8, kArea);
    d.Fill(5, 9, 12, kStep);
    d.Rec(5, kMergeByte) = 4;   // 4 rows
    d.Fill(3, 1, 15, kArea);
    d.Fill(3, 16, 22, kStep);
    d.Rec(3, kMergeByte) = 4;   // 7 + 2 rows
    const Design original = d;
    zt::ScriptedMessageBoxes boxes;
    EXPECT_EQ(Expand(d), -148);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "超出画布高度");
    EXPECT_EQ(boxes.shown[0].caption, "信息");
    EXPECT_EQ(d.planes, original.planes);
    EXPECT_EQ(d.rows, original.rows);

    // Without the lower row the rest fits: 9 + 4 <= 20.
    Design fits = original;
    fits.Rec(3, kMergeByte) = 0;
    EXPECT_EQ(Expand(fits), 0);
    EXPECT_EQ(CCPL::GetHeight(fits.rows.data(), 132, fits.height), 13);
}

TEST(MergeStitch, ExpansionStopsBeforeChangingAnythingWhenARowFails) {
    Design d = MergeDesign();
    d.Fill(6, 1, 8, kArea);
    d.Fill(6, 9, 12, kStep);
    d.Rec(6, kMergeByte) = 4;
    d.Fill(2, 3, 5, kStep);  // steps without an area
    d.Rec(2, kMergeByte) = 4;
    const Design original = d;
    EXPECT_EQ(Expand(d), -1);
    EXPECT_EQ(d.planes, original.planes);
    EXPECT_EQ(d.rows, original.rows);
}

TEST(MergeStitch, RowsAboveTheEndRowAreLeftAlone) {
    Design d = MergeDesign();
    d.Fill(12, 1, 8, kArea);
    d.Fill(12, 9, 12, kStep);
    d.Rec(12, kMergeByte) = 4;
    const Design original = d;
    EXPECT_EQ(Expand(d), 0);
    EXPECT_EQ(d.planes, original.planes);
    EXPECT_EQ(d.rows, original.rows);
}

}  // namespace merge_stitch_test
}  // namespace korvane
