/*
 * Checks the pixel arithmetic of the scrolled view: cache and content sizes, the mapping between
 * points, rows, needles and passes, and how scrolling carries the trace marks along. Cells are 20
 * pixels wide and 30 high, and pass 0 is at the bottom, so pass numbers fall as y grows. The
 * scroll handlers change the geometry and the marks in place and return what has to be redrawn.
 * Marks hold view cells, not needles and passes, so they must shift against the scroll to stay on
 * their stitches. The last test steps the row blink through its ticks by hand.
 */
#include "dezad/core/view_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace core_view_geometry_test {

using dezad::ArrowKey;
using dezad::BuildupGeometry;
using dezad::ScrollCode;
using dezad::TraceMark;
using dezad::ViewRefresh;

// 100 needles and 100 passes in a 600 × 450 client area.
BuildupGeometry Tall() {
    // At 20 × 30 pixels a cell this makes 2000 × 3000 pixels of content, larger than the client
    // area both ways, so tests can scroll in either direction.
    BuildupGeometry view{.clientWidth = 600, .clientHeight = 450, .width = 100, .passCount = 100};
    view.ShowBottom();
    return view;
}

TEST(BuildupViewGeometry, CacheAndScrollSizes) {
    const BuildupGeometry view{
        .clientWidth = 610, .clientHeight = 455, .width = 10, .passCount = 5};
    // The cache holds whole cells and reaches past the client area: 32 columns of 20 pixels for a
    // width of 610, 17 rows of 30 for a height of 455.
    EXPECT_EQ(view.CacheWidth(), 640);
    EXPECT_EQ(view.CacheHeight(), 510);
    // Ten needles need 200 pixels and five passes 150, less than the window, so the content counts
    // as the client size plus 20: 610 + 20 and 455 + 20.
    EXPECT_EQ(view.ContentWidth(), 630);
    EXPECT_EQ(view.ContentHeight(), 475);
    EXPECT_EQ(Tall().ContentWidth(), 2000);
    EXPECT_EQ(Tall().ContentHeight(), 3000);
}

TEST(BuildupViewGeometry, ALowPanelSitsTwentyPixelsIntoTheCacheAndFillsFromTheBottom) {
    BuildupGeometry view{.clientWidth = 200, .clientHeight = 150, .width = 5, .passCount = 2};
    view.ShowBottom();
    EXPECT_EQ(view.scrollX, 0);
    // The content height is 150 + 20 = 170, and 170 - 150 leaves 20 pixels to scroll at the
    // bottom.
    EXPECT_EQ(view.scrollY, 20);
    EXPECT_EQ(view.Visible().rows, 5);
    // Five rows are visible, so a row shows pass 5 - 1 - row; the result is not limited to the
    // passes that exist.
    EXPECT_EQ(view.PassOfRow(4), 0);
    EXPECT_EQ(view.PassOfRow(3), 1);
    EXPECT_EQ(view.PassOfRow(2), 2);  // beyond the pass list: an empty row
    EXPECT_EQ(view.RowOfPass(0), 4);
}

TEST(BuildupViewGeometry, ShowBottomAndClamp) {
    BuildupGeometry view = Tall();
    EXPECT_EQ(view.scrollX, 0);
    EXPECT_EQ(view.scrollY, 2550);
    view.scrollX = 5000;
    view.scrollY = -7;
    view.ClampScroll();
    // The limit is content less client, 2000 - 600 = 1400; a negative position goes to 0.
    EXPECT_EQ(view.scrollX, 1400);
    EXPECT_EQ(view.scrollY, 0);
}

TEST(BuildupViewGeometry, HitTestOfATallPanel) {
    // With passes taller than the window: pass = count - 1 - (y + scroll y) / 30,
    // needle = (x + scroll x) / 20, front in the lower half of the row.
    BuildupGeometry view = Tall();
    struct Case {
        int scrollX, scrollY, x, y;
    };
    // The third and fourth entries sit on either side of a cell corner. With scroll (35, 10),
    // point (4, 19) is content (39, 29), needle 1 in pass 99; point (5, 20) is content (40, 30),
    // needle 2 in pass 98.
    const Case cases[] = {{0, 0, 0, 0},    {0, 2550, 5, 449},   {35, 10, 4, 19},
                          {35, 10, 5, 20}, {13, 1234, 299, 17}, {1400, 27, 599, 2}};
    for (const Case& c : cases) {
        view.scrollX = c.scrollX;
        view.scrollY = c.scrollY;
        const dezad::HitResult hit = view.HitTest(c.x, c.y);
        EXPECT_EQ(hit.pass, 99 - (c.y + c.scrollY) / 30) << c.x << "," << c.y;
        EXPECT_EQ(hit.needle, (c.x + c.scrollX) / 20) << c.x << "," << c.y;
        // The comparison is strict, so a remainder of exactly 15 still belongs to the back bed.
        EXPECT_EQ(hit.front, (c.y + c.scrollY) % 30 > 15) << c.x << "," << c.y;
        // column and row are cells of the view, counted from 0 at the first, possibly cut-off one,
        // so just the part of the scroll within a cell enters. Scroll x 35 leaves 15: x 4 gives 19
        // / 20 = 0, x 5 gives 20 / 20 = 1.
        EXPECT_EQ(hit.column, (c.x + c.scrollX % 20) / 20);
        EXPECT_EQ(hit.row, (c.y + c.scrollY % 30) / 30);
    }
}

TEST(BuildupViewGeometry, ThumbTrackingMovesTheMarksByTheCellsPassed) {
    struct Case {
        int from, to, columns;
    };
    // Marks move by the difference of the whole cells before and after, not by the pixel distance:
    // 15 to 60 is 45 pixels, but 15 / 20 - 60 / 20 = -3. The last target lies beyond the limit of
    // 1400 and leaves the marks alone.
    const Case cases[] = {{0, 45, -2}, {15, 60, -3}, {60, 15, 3}, {0, 1500, 0}};
    for (const Case& c : cases) {
        BuildupGeometry view = Tall();
        view.scrollX = c.from;
        std::vector<TraceMark> marks = {{1, 5, 7}};
        EXPECT_EQ(dezad::OnHScroll(view, marks, ScrollCode::ThumbTrack, c.to),
                  (ViewRefresh{true, false, true}));
        EXPECT_EQ(marks[0], (TraceMark{1, 5 + c.columns, 7})) << c.from << " -> " << c.to;
    }
}

TEST(BuildupViewGeometry, ScrollOperationsMoveScrollAndMarks) {
    struct Case {
        const char* name;
        int scrollX, scrollY;
        // A plain function pointer; the lambdas in the table convert to it because they capture
        // nothing.
        ViewRefresh (*op)(BuildupGeometry&, std::vector<TraceMark>&);
        int wantX, wantY;
        TraceMark want;
    };
    using Marks = std::vector<TraceMark>;
    // A line or arrow step is one cell, a page or a wheel notch of 120 is four: page down adds 4 ×
    // 30 = 120 to scroll y and takes the mark from row 10 to 6. Where the step would pass the
    // edge, the scroll stops at 0 and the marks stay.
    const Case cases[] = {
        {"line right",
         100,
         900,
         [](BuildupGeometry& v, Marks& m) {
             return dezad::OnHScroll(v, m, ScrollCode::LineForward);
         },
         120,
         900,
         {0, 4, 10}},
        {"page left",
         100,
         900,
         [](BuildupGeometry& v, Marks& m) { return dezad::OnHScroll(v, m, ScrollCode::PageBack); },
         20,
         900,
         {0, 9, 10}},
        {"page left beyond the edge: no mark move",
         50,
         900,
         [](BuildupGeometry& v, Marks& m) { return dezad::OnHScroll(v, m, ScrollCode::PageBack); },
         0,
         900,
         {0, 5, 10}},
        {"line up",
         100,
         900,
         [](BuildupGeometry& v, Marks& m) { return dezad::OnVScroll(v, m, ScrollCode::LineBack); },
         100,
         870,
         {0, 5, 11}},
        {"page down",
         100,
         900,
         [](BuildupGeometry& v, Marks& m) {
             return dezad::OnVScroll(v, m, ScrollCode::PageForward);
         },
         100,
         1020,
         {0, 5, 6}},
        {"wheel towards the user",
         100,
         900,
         [](BuildupGeometry& v, Marks& m) { return dezad::OnMouseWheel(v, m, -120); },
         100,
         1020,
         {0, 5, 6}},
        {"wheel away past the top",
         100,
         60,
         [](BuildupGeometry& v, Marks& m) { return dezad::OnMouseWheel(v, m, 120); },
         100,
         0,
         {0, 5, 10}},
        {"arrow down",
         100,
         900,
         [](BuildupGeometry& v, Marks& m) { return dezad::OnArrowKey(v, m, ArrowKey::Down); },
         100,
         930,
         {0, 5, 9}},
        {"arrow left",
         100,
         900,
         [](BuildupGeometry& v, Marks& m) { return dezad::OnArrowKey(v, m, ArrowKey::Left); },
         80,
         900,
         {0, 6, 10}},
    };
    for (const Case& c : cases) {
        BuildupGeometry view = Tall();
        view.scrollX = c.scrollX;
        view.scrollY = c.scrollY;
        // Every case starts from the same mark in column 5, row 10, so the expected mark shows the
        // shift directly.
        std::vector<TraceMark> marks = {{0, 5, 10}};
        EXPECT_TRUE(c.op(view, marks).refresh) << c.name;
        EXPECT_EQ(view.scrollX, c.wantX) << c.name;
        EXPECT_EQ(view.scrollY, c.wantY) << c.name;
        EXPECT_EQ(marks[0], c.want) << c.name;
    }
}

TEST(BuildupViewGeometry, RefreshesByDirection) {
    BuildupGeometry view = Tall();
    std::vector<TraceMark> marks;
    // The second flag is set for vertical movement and the third for horizontal; EndScroll asks
    // for no redraw at all.
    EXPECT_EQ(dezad::OnHScroll(view, marks, ScrollCode::Other), (ViewRefresh{true, false, true}));
    EXPECT_EQ(dezad::OnVScroll(view, marks, ScrollCode::Other), (ViewRefresh{true, true, false}));
    EXPECT_EQ(dezad::OnVScroll(view, marks, ScrollCode::EndScroll), ViewRefresh{});
    EXPECT_EQ(dezad::OnArrowKey(view, marks, ArrowKey::Right), (ViewRefresh{true, false, true}));
}

TEST(BuildupViewGeometry, APanelSmallerThanTheWindowDoesNotScroll) {
    BuildupGeometry view{.clientWidth = 600, .clientHeight = 450, .width = 10, .passCount = 3};
    view.ShowBottom();
    std::vector<TraceMark> marks = {{0, 2, 2}};
    // Both directions already stand at their limit, so the handlers must report nothing to redraw
    // and leave scroll and marks as they were.
    EXPECT_EQ(dezad::OnArrowKey(view, marks, ArrowKey::Right), ViewRefresh{});
    EXPECT_EQ(dezad::OnMouseWheel(view, marks, -120), ViewRefresh{});
    EXPECT_EQ(view.scrollX, 0);
    EXPECT_EQ(view.scrollY, 20);
    EXPECT_EQ(marks[0], (TraceMark{0, 2, 2}));
}

TEST(BuildupViewGeometry, TenTicksBlinkTheRowFiveTimes) {
    dezad::RowBlink blink;
    blink.Start();
    std::vector<bool> on;
    for (int tick = 1; tick <= 10; ++tick) {
        const bool stop = blink.Tick();
        // Tick returns true on the tenth call, the caller's signal to stop its timer; that tick
        // also leaves the row unlit.
        EXPECT_EQ(stop, tick == 10) << tick;
        on.push_back(blink.On());
        if (blink.On()) {
            EXPECT_EQ(blink.Colour(), 0x0000FFu);
        }
    }
    EXPECT_EQ(on,
              (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
    // A blink stopped half way starts from its first tick again.
    blink.Tick();
    blink.Tick();
    blink.Stop();
    EXPECT_FALSE(blink.On());
    blink.Start();
    // This is the first tick after Start, so it lights the row and does not ask to stop.
    EXPECT_FALSE(blink.Tick());
    EXPECT_TRUE(blink.On());
}

}  // namespace core_view_geometry_test
