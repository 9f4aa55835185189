// The row ruler's labels, the row under a point and the scroll that shows rows.

#include "korvane/view/core/row_ruler.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace row_ruler_test {

constexpr zt::COLORREF kRed = 255;

TEST(RowRulerTest, CellSize8LabelsEveryFifthRowTensInRed) {
    for (const int th : {6, 8, 13}) {
        const std::vector<RulerLabel> labels = RulerLabels(8, 300, 0, 400, th);
        // 52 lines from row 301 (above the view) down to row 250.
        ASSERT_EQ(labels.size(), 11u) << th;
        EXPECT_EQ(labels[0].row, 300);
        EXPECT_EQ(labels[0].y, (8 - th) / 2) << th;
        EXPECT_EQ(labels[0].color, kRed);
        EXPECT_EQ(labels[1].row, 295);
        EXPECT_EQ(labels[1].y, 40 + (8 - th) / 2);
        EXPECT_EQ(labels[1].color, 0u);
        EXPECT_EQ(labels[10].row, 250);
        for (const RulerLabel& label : labels) {
            EXPECT_EQ(label.row % 5, 0);
            EXPECT_EQ(label.color, label.row % 10 == 0 ? kRed : 0u) << label.row;
        }
    }
}

TEST(RowRulerTest, DensityFollowsTheCellSize) {
    struct Case {
        int c;
        int every;
    };
    const Case cases[] = {{1, 10}, {2, 10}, {3, 5}, {8, 5}, {9, 2}, {10, 2}, {11, 1}, {12, 1}, {40, 1}};
    for (const Case& c : cases) {
        const int lines = 600 / c.c + 2;
        const std::vector<RulerLabel> labels = RulerLabels(c.c, 1000, 0, 600, 10);
        ASSERT_FALSE(labels.empty()) << c.c;
        int want = 0;
        for (int k = 0; k < lines; ++k) want += (1001 - k) % c.every == 0;
        EXPECT_EQ(static_cast<int>(labels.size()), want) << c.c;
        for (size_t i = 1; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i - 1].row - labels[i].row, c.every) << c.c;
            EXPECT_EQ(labels[i].y - labels[i - 1].y, c.every * c.c) << c.c;
        }
    }
    // Cell size 12: every row from 301 down, a line per cell.
    const std::vector<RulerLabel> labels = RulerLabels(12, 300, 0, 120, 12);
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels[0].row, 301);
    EXPECT_EQ(labels[0].y, -12);
    EXPECT_EQ(labels[11].row, 290);
}

// Each label sits in the cell of its own row, however far the view is scrolled.
TEST(RowRulerTest, LabelsSitOnTheirRows) {
    const int c = 12;
    const int th = 8;
    for (const int s : {0, 1, 5, 11, 12, 13, 100, 3000}) {
        for (const RulerLabel& label : RulerLabels(c, 300, s, 250, th)) {
            const int cellTop = label.y - (c - th) / 2;
            EXPECT_EQ(RowAtY(c, 300, s, cellTop + 1), label.row) << "s " << s;
            EXPECT_EQ(RowAtY(c, 300, s, cellTop + c - 1), label.row) << "s " << s;
        }
    }
}

TEST(RowRulerTest, ScrolledByPartOfACell) {
    // s = 3: the first line is row 300, three pixels of it scrolled out.
    const std::vector<RulerLabel> labels = RulerLabels(8, 300, 3, 100, 6);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels[0].row, 300);
    EXPECT_EQ(labels[0].y, -8 + 5 + 1);
}

TEST(RowRulerTest, NoLabelsBelowRow1) {
    // A 10-row design in a 400-pixel view: rows 11 (above the view) down to 1.
    const std::vector<RulerLabel> labels = RulerLabels(12, 10, 0, 400, 12);
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels.back().row, 1);
    EXPECT_TRUE(RulerLabels(0, 10, 0, 400, 12).empty());
}

TEST(RowRulerTest, RowAtY) {
    EXPECT_EQ(RowAtY(8, 300, 0, 1), 300);
    EXPECT_EQ(RowAtY(8, 300, 0, 7), 300);
    EXPECT_EQ(RowAtY(8, 300, 0, 9), 299);
    EXPECT_EQ(RowAtY(8, 300, 80, 1), 290);
    EXPECT_EQ(RowAtY(8, 300, 0, 2399), 1);
    EXPECT_EQ(RowAtY(0, 300, 0, 10), 0);
}

TEST(RowRulerTest, GetScrollForRows) {
    // c = 8, H = 300, a 400-pixel view: 52 lines.
    struct Case {
        const char* name;
        int first;
        int last;
        int s;
        int want;
    };
    const Case cases[] = {
        // s = 2000: row 1 at the bottom of the view, rows 1..49 count as in view.
        {"rows 5..8 in view", 5, 8, 2000, 2000},
        {"rows below the view", 5, 8, 0, 1968},
        // s = 1600: rows 51..99 count as in view.
        {"rows 51..99 in view", 51, 99, 1600, 1600},
        {"row 50 just below", 50, 60, 1600, 1608},
        {"row 100 just above", 95, 100, 1600, 1592},
        {"rows far above", 200, 240, 1600, 472},
    };
    for (const Case& c : cases) {
        const int s = GetScrollForRows(c.first, c.last, 8, 300, c.s, 400);
        EXPECT_EQ(s, c.want) << c.name;
        // Once scrolled there, the rows count as in view.
        EXPECT_EQ(GetScrollForRows(c.first, c.last, 8, 300, s, 400), s) << c.name;
    }
}

}  // namespace row_ruler_test
}  // namespace korvane
