// The visible-decrease pre-passes: marker runs, the rows they insert and the exact
// transfer sequences they write.

#include "korvane/compile/rib_decrease.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/win/message_box.h"
#include "tests/korvane/compile/design_fixture.h"
#include "ulmo/model/ccpl.h"

namespace korvane {
namespace rib_decrease_test {

using testing::Design;

constexpr int kW = 30;
constexpr int kH = 40;
constexpr int kR = 5;            // marker row
constexpr uint8_t kAbove = 99;   // content of the design row right above the marker row
constexpr int kDensity = 24;     // a setting that copied compile rows keep
constexpr int kKnitType = 54;    // a one-row mark that they lose

// A design with the marker row kR, a design row above it and the end row at kR + 3.
Design MarkerDesign(const std::vector<MarkerRun>& runs) {
    Design d(kW, kH);
    for (const MarkerRun& run : runs) d.Fill(kR, run.first, run.last, run.code);
    d.Cell(kR + 1, 1) = kAbove;
    d.Cell(1, kR + 1, 2) = 61;
    d.Cell(2, kR + 1, 3) = 62;
    d.Rec(kR + 1, kDensity) = 7;
    d.Rec(kR + 1, kKnitType) = 5;
    d.SetEnd(kR + 3);
    return d;
}

struct Cell {
    int dr;  // row relative to the marker row
    int column;
    uint8_t code;
};

using Pass = int (*)(uint8_t* const*, int, uint8_t*, int, int, int);

struct SequenceCase {
    std::string name;
    Pass pass;
    std::vector<MarkerRun> runs;
    int inserted;
    std::vector<Cell> cells;  // every non-empty plane-0 cell of rows kR-1 .. kR+inserted
    std::set<int> noKnit;     // rows (relative) whose compile row gets byte 12 = 1
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

std::vector<SequenceCase> SequenceCases() {
    std::vector<SequenceCase> cases;
    // 237 over columns 20-24: the marker row becomes 10 10 10 10 8 and a staircase of
    // 110 and 21 climbs to row r + 10.
    cases.push_back({"Right1Over20To24", ExpandFullRibDecrease, {{237, 20, 24}}, 10,
                     {{-1, 20, 30}, {0, 20, 10}, {0, 21, 10}, {0, 22, 10}, {0, 23, 10}, {0, 24, 8},
                      {1, 20, 17}, {2, 21, 21}, {3, 20, 110}, {3, 21, 110}, {4, 21, 21}, {4, 22, 21},
                      {5, 21, 110}, {5, 22, 110}, {6, 22, 21}, {6, 23, 21}, {7, 22, 110},
                      {7, 23, 110}, {8, 23, 21}, {8, 24, 21}, {9, 23, 110}, {9, 24, 110},
                      {10, 24, 21}},
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    cases.push_back({"Right2Over5To7", ExpandFullRibDecrease, {{238, 5, 7}}, 4,
                     {{-1, 5, 30}, {0, 5, 10}, {0, 6, 10}, {0, 7, 8}, {1, 5, 17}, {2, 6, 21},
                      {2, 7, 21}, {3, 5, 41}, {3, 6, 41}},
                     {1, 2, 3}});
    cases.push_back({"Left1Over5To6", ExpandFullRibDecrease, {{239, 5, 6}}, 5,
                     {{-1, 6, 30}, {0, 5, 10}, {0, 6, 10}, {1, 6, 17}, {2, 6, 100}, {3, 6, 51},
                      {3, 5, 51}, {4, 6, 100}, {4, 5, 100}, {5, 5, 51}},
                     {1, 2, 3, 4, 5}});
    cases.push_back({"Left2Over5To6", ExpandFullRibDecrease, {{240, 5, 6}}, 6,
                     {{-1, 6, 30}, {0, 5, 10}, {0, 6, 10}, {1, 6, 17}, {2, 6, 100}, {3, 6, 52},
                      {4, 5, 51}, {5, 5, 31}, {5, 6, 31}, {6, 6, 51}},
                     {1, 2, 3, 4, 5, 6}});
    // 237 and 240 share the inserted rows: f = 6, g = 6, m = f + g - 1; the 240
    // sequence starts after the first group's F = 5 rows.
    cases.push_back({"Right1AndLeft2Share", ExpandFullRibDecrease, {{237, 3, 5}, {240, 10, 11}}, 11,
                     {{-1, 3, 30}, {0, 3, 10}, {0, 4, 10}, {0, 5, 8}, {1, 3, 17}, {2, 4, 21},
                      {3, 3, 110}, {3, 4, 110}, {4, 4, 21}, {4, 5, 21}, {5, 4, 110}, {5, 5, 110},
                      {6, 5, 21},
                      {-1, 11, 30}, {0, 10, 10}, {0, 11, 10}, {1, 11, 17}, {7, 11, 100},
                      {8, 11, 52}, {9, 10, 51}, {10, 10, 31}, {10, 11, 31}, {11, 11, 51}},
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    // 238 beside 240: no first group (F = 0), so 240 starts right above the marker row
    // and 238 two rows later.
    cases.push_back({"Right2AndLeft2Share", ExpandFullRibDecrease, {{238, 3, 5}, {240, 10, 11}}, 6,
                     {{-1, 3, 30}, {0, 3, 10}, {0, 4, 10}, {0, 5, 8}, {1, 3, 17}, {4, 4, 21},
                      {4, 5, 21}, {5, 3, 41}, {5, 4, 41},
                      {-1, 11, 30}, {0, 10, 10}, {0, 11, 10}, {1, 11, 17}, {2, 11, 100},
                      {3, 11, 52}, {4, 10, 51}, {5, 10, 31}, {5, 11, 31}, {6, 11, 51}},
                     {1, 2, 3, 4, 5, 6}});
    // A 241 run of 9 cells (B = 1) becomes 2 1 3 2 1 3 2 1 0 and inserts 10 rows; the
    // transfer one column left of the run is part of the sequence.
    cases.push_back({"TwoByOneRightNine", Expand2x1RibDecrease, {{241, 10, 18}}, 10,
                     {{0, 10, 2}, {0, 11, 1}, {0, 12, 3}, {0, 13, 2}, {0, 14, 1}, {0, 15, 3},
                      {0, 16, 2}, {0, 17, 1}, {1, 10, 17}, {2, 11, 21}, {2, 12, 21},
                      {3, 17, 100}, {3, 9, 110}, {3, 14, 100}, {4, 15, 51}, {4, 16, 51},
                      {4, 17, 51}, {5, 15, 100}, {5, 16, 100}, {5, 17, 100}, {5, 18, 100},
                      {6, 10, 42}, {6, 11, 42}, {6, 12, 42}, {6, 13, 42}, {6, 14, 42}, {6, 15, 42},
                      {6, 16, 42}, {6, 17, 42}, {6, 18, 42}, {7, 10, 21}, {7, 11, 21}, {7, 12, 21},
                      {7, 13, 21}, {7, 14, 21}, {7, 15, 21}, {7, 16, 21}, {8, 11, 110},
                      {8, 12, 110}, {8, 13, 110}, {8, 14, 110}, {8, 15, 110}, {9, 13, 21},
                      {9, 14, 21}, {9, 15, 21}, {10, 14, 110}},
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    // A 242 run of 6 cells (D = 0): 3 2 1 3 2 1 in the marker row, 7 rows.
    cases.push_back({"TwoByOneLeftSix", Expand2x1RibDecrease, {{242, 10, 15}}, 6,
                     {{0, 15, 1}, {0, 14, 2}, {0, 13, 3}, {0, 12, 1}, {0, 11, 2}, {0, 10, 3},
                      {1, 13, 17}, {2, 13, 100}, {2, 12, 100}, {3, 13, 51}, {3, 12, 51},
                      {3, 11, 51}, {3, 10, 51}, {3, 15, 51}, {3, 14, 31}, {4, 10, 32},
                      {4, 11, 32}, {4, 12, 32}, {4, 13, 32}, {5, 15, 110}, {6, 12, 51}},
                     {1, 2, 3, 4, 5, 6}});
    // 242 of 10 cells (D = 1): the transfer staircases of both loops.
    cases.push_back({"TwoByOneLeftTen", Expand2x1RibDecrease, {{242, 10, 19}}, 10,
                     {{0, 19, 1}, {0, 18, 2}, {0, 17, 3}, {0, 16, 1}, {0, 15, 2}, {0, 14, 3},
                      {0, 13, 1}, {0, 12, 2}, {0, 11, 3}, {1, 17, 17}, {2, 17, 100}, {2, 16, 100},
                      {3, 17, 51}, {3, 16, 51}, {3, 15, 51}, {3, 14, 51}, {3, 11, 21},
                      {4, 10, 110}, {4, 11, 110}, {4, 12, 110}, {5, 19, 51}, {5, 18, 31},
                      {6, 10, 32}, {6, 11, 32}, {6, 12, 32}, {6, 13, 32}, {6, 14, 32}, {6, 15, 32},
                      {6, 16, 32}, {6, 17, 32}, {7, 19, 110}, {8, 12, 51}, {8, 13, 51}, {8, 14, 51},
                      {8, 15, 51}, {8, 16, 51}, {9, 13, 100}, {9, 14, 100}, {9, 15, 100},
                      {10, 13, 51}},
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    return cases;
}

class DecreaseSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(DecreaseSequence, WritesTheSequenceIntoInsertedRows) {
    const SequenceCase& c = GetParam();
    Design d = MarkerDesign(c.runs);
    const std::vector<uint8_t> before = d.rows;
    auto planes = d.Planes();
    zt::ScriptedMessageBoxes boxes;
    ASSERT_EQ(c.pass(planes.data(), kW, d.rows.data(), 132, kH, kR + 4), 0);
    EXPECT_TRUE(boxes.shown.empty());

    Design expected(kW, kH);
    for (const Cell& cell : c.cells) expected.Cell(kR + cell.dr, cell.column) = cell.code;
    const int moved = kR + 1 + c.inserted;  // where the design row above the markers went
    expected.Cell(moved, 1) = kAbove;
    expected.Cell(1, moved, 2) = 61;
    expected.Cell(2, moved, 3) = 62;
    EXPECT_EQ(d.planes[0], expected.planes[0]);
    EXPECT_EQ(d.planes[1], expected.planes[1]);
    EXPECT_EQ(d.planes[2], expected.planes[2]);

    for (int dr = -kR; dr <= c.inserted + 1; ++dr) {
        EXPECT_EQ(d.Rec(kR + dr, 12), c.noKnit.count(dr) ? 1 : 0) << "row r" << dr;
    }
    // The inserted compile rows copy the row above the markers without its marks; that
    // row and the end row moved up with the design.
    for (int dr = 1; dr <= c.inserted; ++dr) {
        EXPECT_EQ(d.Rec(kR + dr, kDensity), 7) << dr;
        EXPECT_EQ(d.Rec(kR + dr, kKnitType), 0) << dr;
    }
    EXPECT_EQ(d.Rec(moved, kKnitType), 5);
    EXPECT_EQ(CCPL::GetHeight(d.rows.data(), 132, kH), kR + 4 + c.inserted);
    for (int row = 0; row < kR; ++row) {
        for (int b = 0; b < 132; ++b) {
            if (b != 12) {
                EXPECT_EQ(d.Rec(row, b), before[row * 132 + b]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RibDecrease, DecreaseSequence, ::testing::ValuesIn(SequenceCases()),
                         [](const auto& info) { return info.param.name; });

TEST(RibDecrease, FindsRunsLeftToRight) {
    struct Case {
        std::vector<uint8_t> row;
        std::vector<std::tuple<int, int, int>> full;  // code, first, last
        std::vector<std::tuple<int, int, int>> twoByOne;
    };
    const std::vector<Case> cases = {
        {{0, 237, 237, 237, 0, 239}, {{237, 2, 4}, {239, 6, 6}}, {}},
        // A marker right after a run of another marker starts nothing.
        {{237, 237, 239, 239, 239}, {{237, 1, 2}, {239, 4, 5}}, {}},
        {{240, 238, 1, 238}, {{240, 1, 1}, {238, 4, 4}}, {}},
        {{241, 241, 242, 242, 0, 242}, {}, {{241, 1, 2}, {242, 4, 4}, {242, 6, 6}}},
        // Each pass sees only its own codes.
        {{237, 241, 241, 236, 243}, {{237, 1, 1}}, {{241, 2, 3}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const int width = static_cast<int>(c.row.size());
        std::vector<MarkerRun> full{{1, 99, 99}};  // the finders append
        std::vector<MarkerRun> twoByOne;
        FindFullRibDecRuns(full, c.row.data(), width);
        Find2x1DecRuns(twoByOne, c.row.data(), width);
        const auto asTuples = [](const std::vector<MarkerRun>& runs, size_t from) {
            std::vector<std::tuple<int, int, int>> out;
            for (size_t k = from; k < runs.size(); ++k) {
                out.emplace_back(runs[k].code, runs[k].first, runs[k].last);
            }
            return out;
        };
        EXPECT_EQ(full.front().code, 1) << i;
        EXPECT_EQ(asTuples(full, 1), c.full) << i;
        EXPECT_EQ(asTuples(twoByOne, 0), c.twoByOne) << i;
    }
}

TEST(RibDecrease, RowsWithoutMarkersOrAboveTheEndRowStayAsTheyAre) {
    Design d(kW, kH);
    d.Fill(3, 1, 10, 1);
    d.Fill(12, 4, 8, 237);  // above the end row
    d.Fill(13, 4, 8, 242);
    d.SetEnd(10);
    d.Rec(11, 24) = 3;
    const Design original = d;
    auto planes = d.Planes();
    EXPECT_EQ(ExpandFullRibDecrease(planes.data(), kW, d.rows.data(), 132, kH, 11), 0);
    EXPECT_EQ(Expand2x1RibDecrease(planes.data(), kW, d.rows.data(), 132, kH, 11), 0);
    EXPECT_EQ(d.planes, original.planes);
    EXPECT_EQ(d.rows, original.rows);
}

TEST(RibDecrease, RowsThatDoNotFitStopTheCompileAndChangeNothing) {
    struct Case {
        const char* what;
        int markerRow;
        int endRow;  // 1-based
        int height;
    };
    // 237 over 20-24 needs 10 rows above its marker row.
    const std::vector<Case> cases = {
        {"marker on the first row writes below the plane", 0, 4, kH},
        {"the end row would leave the canvas", 5, 12, 21},
        {"the block itself would pass the top", 9, 10, 20},
    };
    for (const Case& c : cases) {
        Design d(kW, c.height);
        d.Fill(c.markerRow, 20, 24, 237);
        d.Fill(c.markerRow + 1, 1, 3, 5);
        d.Fill(c.markerRow - 1 < 0 ? 2 : c.markerRow - 1, 1, 1, 6);
        d.SetEnd(c.endRow - 1);
        const Design original = d;
        auto planes = d.Planes();
        zt::ScriptedMessageBoxes boxes;
        EXPECT_EQ(ExpandFullRibDecrease(planes.data(), kW, d.rows.data(), 132, c.height, c.endRow),
                  -148)
            << c.what;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].text, "超出画布高度");
        EXPECT_EQ(boxes.shown[0].caption, "信息");
        EXPECT_EQ(d.planes, original.planes) << c.what;
        EXPECT_EQ(d.rows, original.rows) << c.what;
    }
    // Exactly enough room: the end row lands on the top row.
    Design d(kW, 21);
    d.Fill(5, 20, 24, 237);
    d.SetEnd(10);
    auto planes = d.Planes();
    EXPECT_EQ(ExpandFullRibDecrease(planes.data(), kW, d.rows.data(), 132, 21, 11), 0);
    EXPECT_EQ(CCPL::GetHeight(d.rows.data(), 132, 21), 21);
}

TEST(RibDecrease, MarkerRowsAreExpandedFromTheTopDown) {
    // Two marker rows: the upper one is expanded first, so the lower one's block pushes
    // the upper block up whole.
    Design d(kW, kH);
    d.Fill(3, 5, 6, 239);   // 5 rows
    d.Fill(10, 5, 6, 240);  // 6 rows
    d.SetEnd(12);
    auto planes = d.Planes();
    ASSERT_EQ(ExpandFullRibDecrease(planes.data(), kW, d.rows.data(), 132, kH, 13), 0);
    EXPECT_EQ(CCPL::GetHeight(d.rows.data(), 132, kH), 13 + 5 + 6);
    // The lower marker row and its block.
    EXPECT_EQ(d.Cell(3, 5), 10);
    EXPECT_EQ(d.Cell(2, 6), 30);
    EXPECT_EQ(d.Cell(8, 5), 51);
    // The upper marker row, now 5 rows higher: its row below got the 30 of its
    // sequence, its block the 52.
    EXPECT_EQ(d.Cell(15, 6), 10);
    EXPECT_EQ(d.Cell(14, 6), 30);
    EXPECT_EQ(d.Cell(18, 6), 52);
}

TEST(RibDecrease, BothTwoByOneEdgesInOneRowKeepTheDesignRowAboveIntact) {
    // 241 of 9 cells beside 242 of 6: the counted rows (10) are fewer than the 241
    // sequence climbs when it starts two rows later beside a 242 (12); the block grows so
    // that the design row above the markers is not overwritten.
    Design d(kW, kH);
    d.Fill(kR, 3, 11, 241);
    d.Fill(kR, 20, 25, 242);
    d.Fill(kR + 1, 1, kW, 5);
    d.SetEnd(kR + 2);
    auto planes = d.Planes();
    ASSERT_EQ(Expand2x1RibDecrease(planes.data(), kW, d.rows.data(), 132, kH, kR + 3), 0);
    for (int c = 1; c <= kW; ++c) ASSERT_EQ(d.Cell(kR + 13, c), 5) << c;
    EXPECT_EQ(d.Cell(kR + 12, 7), 110);  // the sequence's last transfer
    EXPECT_EQ(d.Cell(kR + 11, 6), 21);
    EXPECT_EQ(d.Cell(kR + 6, 3), 0);     // 42 one row later beside a 242 ...
    EXPECT_EQ(d.Cell(kR + 7, 3), 42);
    EXPECT_EQ(d.Cell(kR + 3, 22), 100);  // ... and the 242 sequence one row later
    for (int row = kR + 1; row <= kR + 12; ++row) EXPECT_EQ(d.Rec(row, 12), 1) << row;
    EXPECT_EQ(d.Rec(kR + 13, 12), 0);
}

}  // namespace rib_decrease_test
}  // namespace korvane
