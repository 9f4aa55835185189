/*
 * Checks the arithmetic behind the two rulers of the pattern view: which rows and needles get a
 * label at each cell size, where labels and marks land after scrolling, which control line names a
 * row, and how marks blink. The layout tests build a ViewGeometry, hand it to free functions and
 * compare plain values, so nothing is drawn. Rows count upwards while y grows downwards, which is
 * why expected positions start from 80 minus the row.
 */
#include "stovik/core/line_ruler.h"
#include "stovik/core/ruler_labels.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/stovik/core/control_line_bytes.h"

namespace core_rulers_test {

using stovik::LineRulerLabel;
using stovik::NeedleRulerLabel;
using stovik::RowMarks;
using stovik::ViewGeometry;
using stovik_test::LineBytes;

// Leaves the other fields at their defaults; the expected values here rest on a default image 80
// rows high.
ViewGeometry AtCell(int cell, int scrollX = 0, int scrollY = 0) {
    ViewGeometry g;
    g.cell = cell;
    g.scrollX = scrollX;
    g.scrollY = scrollY;
    return g;
}

std::vector<int> Rows(const std::vector<LineRulerLabel>& labels) {
    std::vector<int> rows;
    for (const LineRulerLabel& l : labels) rows.push_back(l.row);
    return rows;
}

std::vector<int> Needles(const std::vector<NeedleRulerLabel>& labels) {
    std::vector<int> needles;
    for (const NeedleRulerLabel& l : labels) needles.push_back(l.needle);
    return needles;
}

// The step goes 1, 2, 5, 10 as cells shrink, changing below 14, 10 and 6 pixels. Row 0 is labelled
// at steps 1 and 2 only, hence 81 labels for rows 0 to 80 but 16 for 5, 10 … 80.
TEST(RulerLabelsTest, SmallerCellsLabelFewerRows) {
    struct Case {
        int cell;
        std::vector<int> first;  // the first three labelled rows
        size_t count;            // of the 80-row image
    } const cases[] = {
        {16, {0, 1, 2}, 81}, {14, {0, 1, 2}, 81}, {13, {0, 2, 4}, 41}, {10, {0, 2, 4}, 41},
        {9, {5, 10, 15}, 16}, {8, {5, 10, 15}, 16}, {6, {5, 10, 15}, 16}, {5, {10, 20, 30}, 8},
        {2, {10, 20, 30}, 8},
    };
    for (const Case& c : cases) {
        const std::vector<int> rows = Rows(stovik::LineRulerLabels(AtCell(c.cell)));
        ASSERT_EQ(rows.size(), c.count) << c.cell;
        EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 3), c.first) << c.cell;
        EXPECT_LE(rows.back(), 80);
    }
}

TEST(RulerLabelsTest, CellSizeEightLabelsFiveTenFifteenOnBothRulers) {
    const std::vector<LineRulerLabel> rows = stovik::LineRulerLabels(AtCell(8, 0, 100));
    ASSERT_GE(rows.size(), 3u);
    // Five pixels above the middle of the row: (80 − row) × 8 − 100 + 4 − 5.
    EXPECT_EQ(rows[0], (LineRulerLabel{5, 75 * 8 - 101}));
    EXPECT_EQ(rows[1], (LineRulerLabel{10, 70 * 8 - 101}));
    EXPECT_EQ(rows[2], (LineRulerLabel{15, 65 * 8 - 101}));
    EXPECT_EQ(stovik::LineRulerText(5), "005");
    EXPECT_EQ(stovik::LineRulerText(120), "120");

    const std::vector<NeedleRulerLabel> needles = stovik::NeedleRulerLabels(AtCell(8, 30));
    ASSERT_EQ(needles.size(), 20u);  // 5 … 100, none past 101
    EXPECT_EQ(needles[0], (NeedleRulerLabel{5, 4 * 8 + 4 - 30, true}));
    EXPECT_EQ(needles[1], (NeedleRulerLabel{10, 9 * 8 + 4 - 30, true}));
    EXPECT_EQ(needles[2], (NeedleRulerLabel{15, 14 * 8 + 4 - 30, true}));
}

TEST(RulerLabelsTest, NeedleRulerSpacingByCellSize) {
    ViewGeometry g = AtCell(12);
    g.columns = 10;
    EXPECT_EQ(Needles(stovik::NeedleRulerLabels(g)), (std::vector<int>{2, 4, 6, 8, 10}));
    g.cell = 4;
    g.columns = 30;
    g.scrollX = 7;
    const std::vector<NeedleRulerLabel> sparse = stovik::NeedleRulerLabels(g);
    ASSERT_EQ(sparse.size(), 3u);
    // Left-aligned at the needle's cell.
    EXPECT_EQ(sparse[1], (NeedleRulerLabel{20, 19 * 4 - 7, false}));
    // Every needle from 14 pixels, counted from the partly scrolled first cell.
    g.cell = 16;
    // Scrolling 40 pixels hides two whole 16-pixel cells and half of the third, so labels start at
    // needle 3, whose middle falls at x = 0.
    g.columns = 3;
    g.scrollX = 40;
    EXPECT_EQ(stovik::NeedleRulerLabels(g),
              (std::vector<NeedleRulerLabel>{{3, 8 - 8, true}, {4, 24 - 8, true}, {5, 40 - 8, true}, {6, 56 - 8, true}}));
}

// A step fits when step × cell holds the label and a gap of two pixels: 17 + 2 = 19 is too wide
// for one 16-pixel cell, so the step becomes 2; 23 + 2 = 25 is too wide for ten 2-pixel cells, so
// it becomes 20.
TEST(RulerLabelsTest, NeedleLabelsTooWideForTheirCellsGoSparser) {
    // Three-digit labels 17 pixels wide.
    struct Case {
        int cell;
        int step;
    } const cases[] = {{16, 2}, {14, 2}, {12, 2}, {8, 5}, {6, 5}, {4, 10}, {2, 10}};
    for (const Case& c : cases) EXPECT_EQ(stovik::NeedleRulerStep(c.cell, 17), c.step) << c.cell;
    // Four digits of 23 pixels at two pixels a cell.
    EXPECT_EQ(stovik::NeedleRulerStep(2, 23), 20);
    // Narrow labels keep the spacing of the cell size.
    EXPECT_EQ(stovik::NeedleRulerStep(16, 10), 1);
    EXPECT_EQ(stovik::NeedleRulerStep(12, 10), 2);

    ViewGeometry g = AtCell(16);
    g.columns = 8;
    const std::vector<NeedleRulerLabel> labels = stovik::NeedleRulerLabels(g, 17);
    EXPECT_EQ(Needles(labels), (std::vector<int>{2, 4, 6, 8}));
    for (size_t i = 1; i < labels.size(); ++i) EXPECT_GE(labels[i].x - labels[i - 1].x, 17 + 2);
}

// Each row comes back once, though 3 and 7 are given twice. With 1 as the last argument the zeros
// in later entries add nothing; with 4 they add row 0, and BuildMarks returns the rows in
// ascending order.
TEST(RulerLabelsTest, UnsetMarksHighlightRowZeroBelowRowOne) {
    const ViewGeometry g = AtCell(16, 0, 16);
    EXPECT_EQ(stovik::LineRulerMarkTops(g, RowMarks{}, 1), (std::vector<int>{80 * 16 - 16}));
    const RowMarks marks{3, 7, 0, 0, 3, 7, 0, 0};
    EXPECT_EQ(stovik::LineRulerMarkTops(g, marks, 1), (std::vector<int>{77 * 16 - 16, 73 * 16 - 16}));
    EXPECT_EQ(stovik::BuildMarks(g, marks, 1), (std::vector<int>{3, 7}));
    EXPECT_EQ(stovik::BuildMarks(g, RowMarks{9, 2, 0, 5, 0, 0, 0, 0}, 4), (std::vector<int>{0, 2, 5, 9}));
}

TEST(LineRulerTest, LineOfRowFindsTheFirstLineNamingTheRow) {
    std::vector<LineBytes> bytes(3, LineBytes{});
    stovik_test::SetHalfBlock(bytes[0], 0, 4, 1, 0);
    stovik_test::SetHalfBlock(bytes[1], 3, 9, 1, 0);
    zt::PutU16LE(bytes[1].data() + 70, 12);  // the last half-block
    zt::PutU16LE(bytes[2].data() + 50, 9);
    const std::vector<tagCNTLINE> lines = stovik_test::ToLines(bytes);
    struct Case {
        int row, line;
    } const cases[] = {{4, 1}, {9, 2}, {12, 2}, {5, 3}, {0, 3}, {-2, 3}};
    for (const Case& c : cases) EXPECT_EQ(stovik::LineOfRow(lines, c.row), c.line) << c.row;
    EXPECT_EQ(stovik::LineOfRow({}, 4), 0);
}

TEST(LineRulerTest, RulerRowIsNotLimitedToTheImage) {
    // Rows are counted from the bottom edge: y = 590 is 790 in the image, 10 above its end, so 10
    // / 10 + 1 = row 2.
    const ViewGeometry g = AtCell(10, 0, 200);  // 800 pixels high
    EXPECT_EQ(stovik::RulerRowAt(g, 599), 1);
    EXPECT_EQ(stovik::RulerRowAt(g, 590), 2);
    EXPECT_EQ(stovik::RulerRowAt(g, 0), 61);
    EXPECT_EQ(stovik::RulerRowAt(g, 615), 0);
}

TEST(LineRulerTest, MarksBlinkFourTimesThenTheTimerStops) {
    stovik::RowBlink blink;
    EXPECT_FALSE(blink.TimerRunning());
    blink.Tick();
    EXPECT_EQ(blink.Count(), 0);
    blink.Start();
    std::vector<bool> white;
    // The loop ends only because the blink stops itself, after nine passes with the marks white in
    // every second one.
    while (blink.TimerRunning()) {
        white.push_back(blink.RowsWhite());
        blink.Tick();
    }
    EXPECT_EQ(white, (std::vector<bool>{false, true, false, true, false, true, false, true, false}));
    EXPECT_EQ(blink.Count(), 0);
    blink.Start();
    blink.Tick();
    EXPECT_TRUE(blink.RowsWhite());
    blink.Stop();  // a click in the view
    EXPECT_FALSE(blink.RowsWhite());
    EXPECT_FALSE(blink.TimerRunning());
}

}  // namespace core_rulers_test
