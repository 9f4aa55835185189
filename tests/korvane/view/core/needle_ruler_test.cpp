#include "korvane/view/core/needle_ruler.h"

#include <vector>

#include <gtest/gtest.h>

namespace korvane {
namespace needle_ruler_test {

struct DensityCase {
    int s;
    int sx;
    int clientWidth;
    std::vector<int> columns;  // every labelled column, left first
};

// A ruler 200 pixels wide at each density of the table; a scroll that is no whole
// number of cells shifts which columns are numbered, as positions count from the
// left edge.
const DensityCase kDensityCases[] = {
    {1, 0, 200, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
    {2, 0, 200, {20, 40, 60, 80, 100}},
    {1, 7, 60, {27, 47, 67}},
    {3, 0, 200, {10, 20, 30, 40, 50, 60}},
    {5, 0, 200, {10, 20, 30, 40}},
    {6, 0, 100, {5, 10, 15}},
    {11, 0, 100, {5, 10}},
    {8, 16, 100, {7, 12}},
    {12, 0, 100, {2, 4, 6, 8, 10}},
    {19, 0, 100, {2, 4, 6}},
    {12, 12, 100, {3, 5, 7, 9, 11}},
    {20, 0, 100, {1, 2, 3, 4, 5, 6, 7}},
    {20, 35, 60, {2, 3, 4, 5, 6}},
};

TEST(NeedleRuler, LabelsFollowTheCellSizesDensityFromTheLeftEdge) {
    for (const DensityCase& c : kDensityCases) {
        std::vector<int> columns;
        for (const NeedleLabel& label : NeedleLabels(c.s, c.sx, c.clientWidth)) columns.push_back(label.column);
        EXPECT_EQ(columns, c.columns) << "s " << c.s << ", sx " << c.sx;
    }
}

TEST(NeedleRuler, MultiplesOfTenAreRedTheRestBlack) {
    for (int s : {1, 4, 8, 15, 20}) {
        for (const NeedleLabel& label : NeedleLabels(s, 3 * s + 1, 400)) {
            EXPECT_EQ(label.color, label.column % 10 == 0 ? 255u : 0u) << "s " << s << ", column " << label.column;
        }
    }
    // At cell size 20 every column is numbered: 10 and 20 red, 11 black.
    const std::vector<NeedleLabel> labels = NeedleLabels(20, 9 * 20, 220);
    ASSERT_GE(labels.size(), 12u);
    EXPECT_EQ(labels[0].column, 10);
    EXPECT_EQ(labels[0].color, 255u);
    EXPECT_EQ(labels[1].color, 0u);
    EXPECT_EQ(labels[10].column, 20);
    EXPECT_EQ(labels[10].color, 255u);
}

TEST(NeedleRuler, LabelsSitInTheirCellsShiftedByTheScrolledPart) {
    // Scrolled 35 pixels at 20: column 2 starts 15 pixels left of the ruler.
    const std::vector<NeedleLabel> labels = NeedleLabels(20, 35, 60);
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[0].left, -15);
    EXPECT_EQ(labels[1].left, 5);
    // Centred when narrower than the cell, at the cell's edge otherwise.
    EXPECT_EQ(NeedleLabelX(labels[1], 20, 8), 11);
    EXPECT_EQ(NeedleLabelX(labels[1], 20, 20), 5);
    EXPECT_EQ(NeedleLabelX(labels[1], 20, 27), 5);
}

TEST(NeedleRuler, ColumnAtXCountsFromTheScrolledLeftEdge) {
    struct Case {
        int s, sx, x, column;
    };
    const Case cases[] = {
        {20, 0, 0, 1},   {20, 0, 19, 1},  {20, 0, 20, 2},  {20, 35, 0, 2},
        {20, 35, 4, 2},  {20, 35, 5, 3},  {1, 0, 599, 600}, {1, 100, 0, 101},
        {7, 10, 3, 2},   {7, 10, 4, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnAtX(c.s, c.sx, c.x), c.column) << "s " << c.s << ", sx " << c.sx << ", x " << c.x;
}

TEST(NeedleRuler, NoCellSizeNoLabelsNoColumn) {
    EXPECT_TRUE(NeedleLabels(0, 0, 200).empty());
    EXPECT_EQ(ColumnAtX(0, 0, 10), 0);
}

}  // namespace needle_ruler_test
}  // namespace korvane
