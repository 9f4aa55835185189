// Automatic narrowing and widening signs from the differences between box rows.

#include "korvane/view/core/auto_shape_signs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace korvane {
namespace auto_shape_signs_test {

using Row = std::vector<uint8_t>;

// A pattern plane of the rows given bottom row first, all of one width.
class Plane {
public:
    // The grid holds a raw pointer into cells_, so the buffer gets its final size before the
    // pointer is taken, and a copied Plane would still look at the original's cells. rows must not
    // be empty, since rows[0] gives the width.
    explicit Plane(const std::vector<Row>& rows) {
        grid_.width = static_cast<int32_t>(rows[0].size());
        grid_.height = static_cast<int32_t>(rows.size());
        cells_.assign(static_cast<size_t>(grid_.Stride()) * rows.size(), 0);
        grid_.cells = cells_.data();
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x) grid_.At(int32_t(x + 1), int32_t(y + 1)) = rows[y][x];
    }
    const FillGrid& Grid() const { return grid_; }
    Row RowAt(int32_t y) const {
        Row row;
        for (int32_t x = 1; x <= grid_.width; ++x) row.push_back(grid_.At(x, y));
        return row;
    }
    // Corners go left, top, right, bottom, and rows count upwards, so top is the larger number:
    // two rows of eight cells give {1, 2, 8, 1}.
    zt::RECT Whole() const { return {1, grid_.height, grid_.width, 1}; }

private:
    std::vector<uint8_t> cells_;
    FillGrid grid_;
};

// current goes in as row 1 and above as row 2; want is row 1 after the call.
struct Case {
    const char* name;
    Row current, above;
    tagDECTABLE table;
    Row want;
};

// Settings for one step width only; the other widths keep the defaults. Widths count from 1 and
// the arrays from 0, so Table(2, 0, 1, 2) sets slot 1. selvedge adds signs past the step and
// stolen is the number of fill cells (16) behind them: on a step of two that makes three signs,
// then two 16s.
tagDECTABLE Table(int width, uint8_t kind, uint8_t selvedge, uint8_t stolen) {
    tagDECTABLE t;
    t.kind[size_t(width - 1)] = kind;
    t.selvedge[size_t(width - 1)] = selvedge;
    t.stolen[size_t(width - 1)] = stolen;
    return t;
}

tagDECTABLE Widening(uint8_t n) {
    tagDECTABLE t;
    t.widening = n;
    return t;
}

TEST(AutoShapeSignsTest, MarksEachRowFromTheRowAbove) {
    const tagDECTABLE zeros;
    tagDECTABLE unselected;
    unselected.kind.fill(kDecNoSelection);
    // A narrowing run is counted from the inner end of the step outwards: with {2, 1, 1, 1, 1}
    // under {0, 0, 1, 1, 1} cell 2 counts, cell 1 is of another kind and ends the run, so the
    // width is 1 and only cell 2 gets a sign. A widening marks N cells from the edge inwards and
    // puts one further code behind them, as in 61, 61, 117.
    const Case cases[] = {
        {"narrower by 2 over code 1", {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1, 1}, zeros,
         {72, 72, 1, 1, 1, 1, 1, 1}},
        {"extra 1 and fill 2", {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1, 1}, Table(2, 0, 1, 2),
         {72, 72, 72, 16, 16, 1, 1, 1}},
        {"jacquard over back stitches", {9, 2, 9, 2, 2, 2}, {0, 0, 0, 2, 2, 2}, Table(3, 1, 0, 0),
         {229, 229, 229, 2, 2, 2}},
        {"front-back transfer, width 7 on the left", Row(9, 8), {0, 0, 0, 0, 0, 0, 0, 8, 8}, Table(7, 2, 0, 0),
         {37, 37, 37, 37, 37, 37, 37, 8, 8}},
        {"another kind ends the run", {2, 1, 1, 1, 1}, {0, 0, 1, 1, 1}, zeros, {2, 71, 1, 1, 1}},
        {"an empty cell ends the run", {0, 1, 1, 1, 1}, {0, 0, 1, 1, 1}, zeros, {0, 71, 1, 1, 1}},
        {"width 5 on the right", Row(8, 2), {2, 2, 2, 0, 0, 0, 0, 0}, zeros, {2, 2, 2, 85, 85, 85, 85, 85}},
        {"no selection gives no signs", {1, 1, 1, 1, 1}, {0, 0, 1, 1, 1}, unselected, {1, 1, 1, 1, 1}},
        {"width 8 gives no signs", Row(10, 1), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, zeros, Row(10, 1)},
        {"N = 2 on the left", {0, 1, 1, 1, 1, 1, 1, 1}, Row(8, 1), Widening(2), {0, 61, 61, 117, 1, 1, 1, 1}},
        {"N = 2 on the right", {1, 1, 1, 1, 1, 1, 1, 0}, Row(8, 1), Widening(2), {1, 1, 1, 1, 116, 71, 71, 0}},
        {"N = 1 over back stitches", {0, 2, 9, 9, 2, 0}, Row(6, 1), Widening(1), {0, 81, 119, 118, 91, 0}},
        {"a step needs m stitches of one kind", {0, 1, 2, 1, 1}, Row(5, 1), Widening(2), {0, 1, 2, 1, 1}},
        {"a step needs the gap of one cell", {0, 0, 1, 1, 1, 1}, Row(6, 1), Widening(2), {0, 0, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Plane plane({c.current, c.above});
        const bool changed = AutoShapeSigns(plane.Grid(), plane.Whole(), c.table);
        EXPECT_EQ(plane.RowAt(1), c.want) << c.name;
        EXPECT_EQ(plane.RowAt(2), c.above) << c.name << ": the top row is only read";
        // The return value tells whether a cell changed, so the cases whose want equals current
        // expect false.
        EXPECT_EQ(changed, c.want != c.current) << c.name;
    }
}

TEST(AutoShapeSignsTest, RightEdgeCodesDependOnTheLeftEdge) {
    // The first index is the stitch kind less one, the second the step width less one. For kind 2
    // and width 3 the right edge takes 83 alone, but 114 when the left edge narrows in the same
    // row.
    const uint8_t bothEdges[2][4] = {{101, 102, 103, 104}, {109, 113, 114, 115}};
    const uint8_t rightOnly[2][4] = {{61, 62, 63, 64}, {81, 82, 83, 84}};
    for (int kind = 1; kind <= 2; ++kind) {
        const uint8_t stitch = kind == 1 ? 8 : 2;
        for (int w = 1; w <= 4; ++w) {
            const int width = 12;
            const Row current(width, stitch);
            Row above(width, stitch);
            for (int i = 0; i < w; ++i) above[size_t(width - 1 - i)] = 0;
            Row want = current;
            for (int i = 0; i < w; ++i) want[size_t(width - 1 - i)] = rightOnly[kind - 1][w - 1];
            Plane right({current, above});
            AutoShapeSigns(right.Grid(), right.Whole(), tagDECTABLE{});
            EXPECT_EQ(right.RowAt(1), want) << "right only, kind " << kind << ", width " << w;

            above[0] = 0;  // one needle less on the left too
            want[0] = kind == 1 ? 71 : 91;
            for (int i = 0; i < w; ++i) want[size_t(width - 1 - i)] = bothEdges[kind - 1][w - 1];
            // A fresh plane is needed, because the first call wrote its signs into the other
            // plane's row 1.
            Plane both({current, above});
            AutoShapeSigns(both.Grid(), both.Whole(), tagDECTABLE{});
            EXPECT_EQ(both.RowAt(1), want) << "both edges, kind " << kind << ", width " << w;
        }
    }
}

TEST(AutoShapeSignsTest, SignsAndFillsStopAtTheBox) {
    // Extra 2 and fill 3 on a narrowing by 2 would reach column 7; the box ends at 5.
    Plane plane({Row(10, 1), {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}});
    // Columns 1-2 are the step, 3-4 the extra signs, and column 5 is the one fill cell that still
    // fits.
    EXPECT_TRUE(AutoShapeSigns(plane.Grid(), {1, 2, 5, 1}, Table(2, 0, 2, 3)));
    EXPECT_EQ(plane.RowAt(1), (Row{72, 72, 72, 72, 16, 1, 1, 1, 1, 1}));

    // On the right the fill stops at the box's left column.
    Plane right({Row(10, 1), {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}});
    // The fill runs leftwards from the step in columns 9-10 and would cover 8, 7 and 6.
    EXPECT_TRUE(AutoShapeSigns(right.Grid(), {7, 2, 10, 1}, Table(2, 0, 0, 3)));
    EXPECT_EQ(right.RowAt(1), (Row{1, 1, 1, 1, 1, 1, 16, 16, 62, 62}));
}

TEST(AutoShapeSignsTest, OnlyRowsBelowTheBoxTopAreWritten) {
    // Rows 1-3 narrow towards the top; the box holds rows 2 and 3 and a box cut to the
    // plane reaches no further.
    const Row row1(6, 1), row2 = {1, 1, 1, 1, 1, 1}, row3 = {0, 1, 1, 1, 1, 1}, row4 = {0, 0, 1, 1, 1, 1};
    Plane plane({row1, row2, row3, row4});
    // Row 3 is one cell narrower than row 2, hence the single 71. Row 4 is narrower still, but it
    // lies above the box, so row 3 gets no sign for it.
    EXPECT_TRUE(AutoShapeSigns(plane.Grid(), {-3, 3, 20, 2}, tagDECTABLE{}));
    EXPECT_EQ(plane.RowAt(1), row1);
    EXPECT_EQ(plane.RowAt(2), (Row{71, 1, 1, 1, 1, 1}));
    EXPECT_EQ(plane.RowAt(3), row3);
    EXPECT_EQ(plane.RowAt(4), row4);
}

}  // namespace auto_shape_signs_test
}  // namespace korvane
