// The shoe-outline import without its windows: the outline's size from the gauge, the
// crop, the closed top, the border clean-up and the whole import on a design.

#include "korvane/document/shoe_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/document/doc_contents.h"

namespace korvane {
namespace shoe_import_test {

using korvane_test::Contents;

// The row density comes out as twice the typed courses, 5 giving 10, while the other three values
// pass through. Anything below 1 counts as 1, so zero courses give a row density of 2 and not 0.
// Doubling INT_MAX has to stop at INT_MAX instead of wrapping to a negative density.
TEST(ShoeImport, GaugeFromTheTypedValues) {
    struct Case {
        int32_t needles, courses, length, width;
        ShoeGauge gauge;
    };
    const Case cases[] = {
        {4, 5, 420, 298, {4, 10, 420, 298}},
        {0, 0, 0, 0, {1, 2, 1, 1}},
        {-3, -1, INT_MIN, -7, {1, 2, 1, 1}},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
    };
    for (const Case& c : cases) {
        const ShoeGauge g = ShoeGaugeFromEdits(c.needles, c.courses, c.length, c.width);
        EXPECT_EQ(g.needleDensity, c.gauge.needleDensity);
        EXPECT_EQ(g.rowDensity, c.gauge.rowDensity);
        EXPECT_EQ(g.length, c.gauge.length);
        EXPECT_EQ(g.width, c.gauge.width);
    }
}

// Needles come from needle density × width ÷ 10 and rows from row density × length ÷ 10, so
// swapping the two lengths shows at once. In the third case 3 × 37 ÷ 10 is 11.1 and gives 11,
// while 14 × 15 ÷ 10 is exactly 21. The last case needs products wider than 32 bits and a result
// held at INT_MAX.
TEST(ShoeImport, OutlineSizeFromTheGauge) {
    struct Case {
        ShoeGauge gauge;
        int32_t needles, rows;
    };
    const Case cases[] = {
        {ShoeGauge{}, 119, 420},               // 4 × 298 ÷ 10 = 119.2, 10 × 420 ÷ 10
        {ShoeGauge{1, 2, 4, 9}, 0, 0},         // below one cell
        {ShoeGauge{3, 14, 15, 37}, 11, 21},    // truncated
        {ShoeGauge{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        const ShoeCells cells = ShoeOutlineSize(c.gauge);
        EXPECT_EQ(cells.needles, c.needles);
        EXPECT_EQ(cells.rows, c.rows);
    }
}

// Crop lines are fractions of the picture from 0 to 1, and a default ShoeCrop stands for lines
// nobody has set. Lines that are set must come through bit for bit, which is why the floats are
// compared exactly.
TEST(ShoeImport, UnsetCropLinesCropNothing) {
    const ShoeCrop whole = WholeWhereUnset(ShoeCrop{});
    EXPECT_EQ(whole.left, 0.0f);
    EXPECT_EQ(whole.right, 1.0f);
    EXPECT_EQ(whole.top, 0.0f);
    EXPECT_EQ(whole.bottom, 1.0f);
    const ShoeCrop set = WholeWhereUnset(ShoeCrop{0.25f, 0.75f, 0.1f, 0.9f});
    EXPECT_EQ(set.left, 0.25f);
    EXPECT_EQ(set.right, 0.75f);
    EXPECT_EQ(set.top, 0.1f);
    EXPECT_EQ(set.bottom, 0.9f);
}

// An 8 × n plane drawn top row first: '#' 255, '+' 254, '.' 0.
constexpr int32_t kArtWidth = 8;

std::vector<uint8_t> Plane(const std::vector<std::string>& art) {
    std::vector<uint8_t> plane(art.size() * kArtWidth, 0);
    for (size_t r = 0; r < art.size(); ++r) {
        // Row 0 of a plane is the bottom one, so the art is read from its last string upwards:
        // with five strings, row 0 takes art[4]. Rows of 8 cells need no padding, so the plane is
        // exactly 8 bytes per string.
        const std::string& line = art[art.size() - 1 - r];
        for (size_t c = 0; c < line.size(); ++c)
            plane[r * kArtWidth + c] = line[c] == '#' ? 255 : line[c] == '+' ? 254 : 0;
    }
    return plane;
}

TEST(ShoeImport, CleanShoeBorder) {
    struct Case {
        const char* what;
        std::vector<std::string> before, after;
    };
    const Case cases[] = {
        {"a lone cell goes",
         {"........", "........", "...#....", "........", "........"},
         {"........", "........", "........", "........", "........"}},
        {"a cell whose only neighbour is above becomes 254",
         {"...#....", "...#....", "........", "........", "........"},
         {"...#....", "...+....", "........", "........", "........"}},
        {"a vertical line stays; its ends loosen, the lower one first and counted at once",
         {"........", "...#....", "...#....", "...#....", "........"},
         {"........", "...+....", "...#....", "...+....", "........"}},
        {"a horizontal line likewise, left to right",
         {"........", "........", "..###...", "........", "........"},
         {"........", "........", "..+#+...", "........", "........"}},
        {"a side and the cell above it on that side keep a corner",
         {"........", "........", "...#....", "..##....", "........"},
         {"........", "........", "...+....", "..+#....", "........"}},
        {"a diagonal keeps its middle",
         {"........", "....#...", "...#....", "..#.....", "........"},
         {"........", "....+...", "...#....", "..+.....", "........"}},
        {"the first and last rows and columns are left alone",
         {"#......#", "........", "#......#", "........", "#......#"},
         {"#......#", "........", "#......#", "........", "#......#"}},
    };
    for (const Case& c : cases) {
        // The cleaning works in place, so a cell already turned to 254 is what later cells see
        // beside them. In the vertical line the middle cell still stays 255 above such a
        // neighbour. Both pictures go through Plane(), which keeps the order of rows the same on
        // both sides of the comparison.
        std::vector<uint8_t> plane = Plane(c.before);
        CleanShoeBorder(plane.data(), kArtWidth, static_cast<int32_t>(c.before.size()));
        EXPECT_EQ(plane, Plane(c.after)) << c.what;
    }
}

TEST(ShoeImport, RowsBeyondTheCountAreNotLookedAt) {
    // With 3 rows only row 2 is cleaned; row 3 is the last and keeps its lone cell.
    std::vector<uint8_t> plane = Plane({"...#....", "........", "...#....", "........"});
    // Counted from 0, the lone cells lie in rows 1 and 3. A count of 3 makes row 2 the last row,
    // so row 1 is the one interior row and loses its cell, while row 3 lies past the count and
    // must not be touched.
    CleanShoeBorder(plane.data(), kArtWidth, 3);
    EXPECT_EQ(plane, Plane({"...#....", "........", "........", "........"}));
}

TEST(ShoeImport, CloseShoeTopFillsBetweenTheRowsEnds) {
    const int32_t width = 50, stride = 52;
    std::vector<uint8_t> plane(stride * 3, 0);
    // CloseShoeTop counts rows from 1: the call below with row 3 means the third row, which starts
    // at 2 × stride. The stride of 52 differs from the width of 50 so that mixing up the two would
    // move the filled cells.
    uint8_t* top = plane.data() + 2 * stride;
    top[9] = 255;   // needle 10
    top[39] = 255;  // needle 40
    // A mark in the row beneath the top, between the same two needles, shows that the fill stays
    // inside its own row.
    plane[stride + 20] = 7;
    std::vector<uint8_t> want = plane;
    std::fill(want.begin() + 2 * stride + 10, want.begin() + 2 * stride + 39, 255);  // needles 11-39
    CloseShoeTop(plane.data(), stride, width, 3);
    EXPECT_EQ(plane, want);

    // An empty row, a row of one cell and row 0 stay as they are.
    std::vector<uint8_t> single(stride * 2, 0);
    single[stride + 5] = 255;
    const std::vector<uint8_t> before = single;
    // Row 1 is empty and row 2 holds a single cell, so neither has two ends to fill between. Row 0
    // is below the first valid number and would point one stride before the buffer if it were
    // used.
    for (int32_t row : {1, 2, 0}) CloseShoeTop(single.data(), stride, width, row);
    EXPECT_EQ(single, before);
}

// The outline grid of a box open at the top (row 0 the bottom), with a loose cell.
constexpr int32_t kGridWidth = 6, kGridHeight = 5;
// Listed from row 0 upwards, the box appears upside down here, with its open side on the last
// line. Code 3 is the one that draws; the 2 must leave no mark, and the lone 3 at row 2, column 3
// is drawn but has no neighbours, so the cleaning removes it.
const std::vector<uint8_t> kOpenBox = {
    3, 3, 3, 3, 3, 3,  //
    3, 0, 0, 0, 0, 3,  //
    3, 0, 0, 3, 0, 3,  // the loose cell
    3, 0, 2, 0, 0, 3,  // code 2 is no outline
    3, 0, 0, 0, 0, 3,  // the open top
};

TEST(ShoeImport, DrawsClosesAndCleansAsOneUndoStep) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(8, 6, 7));
    const auto before = Contents(doc);
    bool enlarged = false;
    // The size asked for equals the grid, so each grid cell lands on one canvas cell. It also fits
    // the 8 × 6 canvas, so the callback for an enlarged canvas must not run.
    EXPECT_EQ(ImportShoeOutline(doc, kOpenBox, kGridWidth, kGridHeight, {6, 5}, [&] { enlarged = true; }),
              ShoeImport::kDrawn);
    EXPECT_FALSE(enlarged);

    // A closed box over needles 1-6 and rows 1-5; everything else of plane 0 cleared.
    std::vector<uint8_t> want(doc.GetPlaneSize(), 0);
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 6; ++c)
            if (r == 0 || r == 4 || c == 0 || c == 5) want[r * 8 + c] = 255;
    // Starting from the earlier contents and replacing plane 0 alone makes the comparison cover
    // the other planes and the strip too.
    auto after = before;
    after[0] = want;
    EXPECT_EQ(Contents(doc), after);

    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
    EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), kUndoFlagPlane0);
    // One undo must bring back the 7s that filled plane 0, including the cells the import cleared
    // without drawing on them.
    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(Contents(doc), before);
}

// A box outline of a grid as large as the defaults' outline, on a canvas too small for
// it: the canvas grows to 119 × 420 before the outline is drawn, every cell of the box
// lands, and the growth cannot be undone.
TEST(ShoeImport, AnOutlineLargerThanTheCanvasEnlargesItFirst) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(100, 300, 7));
    // An undo step has to exist before the import, or the check at the end that nothing can be
    // undone would hold by itself. Clearing the modified flag afterwards likewise makes the import
    // the one that sets it again.
    DocEdit earlier(doc, kUndoFlagPlane1);
    earlier.Commit();
    doc.SetModifiedFlag(false);

    const ShoeCells size = ShoeOutlineSize(ShoeGauge{});
    const int32_t w = 119, h = 420, stride = 120;
    std::vector<uint8_t> grid(w * h, 0);
    std::vector<uint8_t> box(stride * h, 0);
    for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c)
            if (r == 0 || r == h - 1 || c == 0 || c == w - 1) {
                // The grid is packed at 119 bytes a row, but the plane pads its rows to 120. The
                // same cell therefore has two offsets: row 1, column 0 is byte 119 in the grid and
                // byte 120 in the plane.
                grid[r * w + c] = 3;
                box[r * stride + c] = 255;
            }
    int calls = 0;
    const auto result = ImportShoeOutline(doc, grid, w, h, size, [&] {
        ++calls;
        EXPECT_EQ(doc.GetWidth(), 119);
        EXPECT_EQ(doc.GetHeight(), 420);
        // The corner cell is part of the box and ends up 255, so finding the old 7 here proves
        // that the callback runs between the resize and the drawing.
        EXPECT_EQ(doc.GetPlane(0)[0], 7);  // nothing drawn yet
    });
    EXPECT_EQ(result, ShoeImport::kDrawn);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(doc.GetRowStride(), stride);
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize()), box);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());
}

TEST(ShoeImport, RefusedOutlinesChangeNothing) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(100, 100, 7));
    const auto before = Contents(doc);
    const struct {
        ShoeCells size;
        int32_t gridWidth;
        size_t gridBytes;
        ShoeImport result;
    } cases[] = {
        {{kMaxCanvasWidth + 1, 10}, kGridWidth, kOpenBox.size(), ShoeImport::kTooLarge},
        {{10, kMaxCanvasHeight + 1}, kGridWidth, kOpenBox.size(), ShoeImport::kTooLarge},
        {{INT32_MAX, INT32_MAX}, kGridWidth, kOpenBox.size(), ShoeImport::kTooLarge},
        {{10, 10}, 0, 0, ShoeImport::kNoOutline},
        {{10, 10}, kGridWidth, kOpenBox.size() - 1, ShoeImport::kNoOutline},  // a grid short of its size
    };
    for (const auto& c : cases) {
        bool enlarged = false;
        // Sizes over the canvas limits give kTooLarge even with a good grid. The 10 × 10 cases
        // would fit, so there the grid alone causes the refusal: width 0, or 29 bytes where 6 × 5
        // needs 30. The document is compared after each case because a refusal must come before
        // any resize, drawing or undo step.
        EXPECT_EQ(ImportShoeOutline(doc, std::span(kOpenBox.data(), c.gridBytes), c.gridWidth, kGridHeight,
                                    c.size, [&] { enlarged = true; }),
                  c.result);
        EXPECT_FALSE(enlarged);
        EXPECT_EQ(Contents(doc), before);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_FALSE(doc.UndoRing().CanUndo());
    }
}

}  // namespace shoe_import_test
}  // namespace korvane
