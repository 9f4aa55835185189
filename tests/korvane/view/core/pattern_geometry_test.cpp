// The pattern view's visible block, the cell under a pixel with and without hidden
// rows, and the scroll arithmetic of the scroll bars, the edges and panning.

#include "korvane/view/core/pattern_geometry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <vector>

namespace korvane {
namespace pattern_geometry_test {

TEST(PatternGeometry, VisibleCellsAgreeWithTheGridDrawing) {
    struct Case {
        const char* name;
        ViewMetrics m;  // W, H, s, cw, ch, sx, sy
        draw::SrcInfo want;
    };
    const Case cases[] = {
        // A part cell on the left: 5 pixels of column 0, ten whole ones, 5 of the last.
        {"cut at both ends", {100, 10, 20, 210, 300, 15, 0}, {0, 0, 12, 10}},
        {"scrolled to a cell edge", {100, 10, 20, 210, 300, 40, 0}, {2, 0, 11, 10}},
        {"bottom rows", {10, 50, 20, 300, 300, 0, 700}, {0, 0, 10, 15}},
        {"top rows", {10, 50, 20, 300, 300, 0, 0}, {0, 35, 10, 15}},
        {"rows cut at both ends", {10, 50, 20, 300, 300, 0, 10}, {0, 34, 10, 16}},
        {"right end of the design", {100, 10, 20, 210, 300, 1790, 0}, {89, 0, 11, 10}},
        {"design smaller than the client", {30, 20, 5, 400, 300, 0, 0}, {0, 0, 30, 20}},
    };
    for (const Case& c : cases) {
        const draw::SrcInfo got = CalcVisibleCells(c.m);
        EXPECT_EQ(got.firstColumn, c.want.firstColumn) << c.name;
        EXPECT_EQ(got.firstRow, c.want.firstRow) << c.name;
        EXPECT_EQ(got.columns, c.want.columns) << c.name;
        EXPECT_EQ(got.rows, c.want.rows) << c.name;
        const draw::SrcInfo grid =
            draw::GetSrcInfo(c.m.clientWidth, c.m.clientHeight, c.m.scrollX, c.m.scrollY, c.m.width,
                             c.m.height, c.m.cellSize, c.m.cellSize);
        EXPECT_EQ(got.columns, grid.columns) << c.name;
        EXPECT_EQ(got.firstRow, grid.firstRow) << c.name;
    }
}

TEST(PatternGeometry, PixelToCellClampsIntoTheDesign) {
    struct Case {
        ViewMetrics m;
        int32_t x, y;
        zt::POINT cell;
    };
    // 10 × 8 cells of 20 pixels fill 200 × 160 pixels of a larger client.
    const ViewMetrics small{10, 8, 20, 400, 300, 0, 0};
    const Case cases[] = {
        {small, 45, 50, {3, 6}},
        {small, 0, 0, {1, 8}},       // the top line of row 8 reads as the row above
        {small, -5, 159, {1, 1}},    // left of the design
        {small, 199, 300, {10, 1}},  // below the design
        {small, 500, -40, {10, 8}},  // right of and above it
        {{100, 100, 10, 400, 300, 200, 300}, 5, 5, {21, 70}},
        {{100, 100, 10, 400, 300, 200, 300}, -1000, -1000, {1, 100}},
    };
    for (const Case& c : cases) {
        const zt::POINT got = PixelToCell(c.m, c.x, c.y, DisplayRows(), 0);
        EXPECT_EQ(got.x, c.cell.x) << c.x << "," << c.y;
        EXPECT_EQ(got.y, c.cell.y) << c.x << "," << c.y;
    }
}

// A strip of `height` rows with the given 1-based rows hidden (byte 13 = 1).
std::vector<uint8_t> StripWithHidden(int height, std::initializer_list<int> hidden) {
    std::vector<uint8_t> strip(static_cast<size_t>(height) * kStripStride, 0);
    for (const int r : hidden) strip[static_cast<size_t>(r - 1) * kStripStride + 13] = 1;
    return strip;
}

// The pixel y at the middle of displayed row n of a design of h rows of 20 pixels.
int32_t MiddleOfRow(int n, int h) { return (h - n) * 20 + 10; }

TEST(PatternGeometry, HiddenRowsMapTheNthDisplayedRowToTheNthKeptRow) {
    const int h = 8;
    const std::vector<uint8_t> strip = StripWithHidden(h, {2, 3, 6});
    const DisplayRows rows(strip.data(), h, true);
    ASSERT_TRUE(rows.IsCollapsed());
    EXPECT_EQ(rows.KeptRows(), 5);
    const ViewMetrics m{4, h, 20, 400, 300, 0, 0};
    // Displayed rows 1-5 show rows 1, 4, 5, 7, 8; the rows above repeat row 8 and map
    // to the top row.
    const int32_t document[] = {1, 4, 5, 7, 8, 8, 8, 8};
    for (int n = 1; n <= h; ++n) {
        EXPECT_EQ(PixelToCell(m, 30, MiddleOfRow(n, h), rows, 0).y, document[n - 1]) << n;
        EXPECT_EQ(PixelToCell(m, 30, MiddleOfRow(n, h), rows, 11).y, document[n - 1]) << n;
        for (const int tool : {2, 12, 13, 31}) {
            EXPECT_EQ(PixelToCell(m, 30, MiddleOfRow(n, h), rows, tool).y, n) << tool;
        }
    }
    EXPECT_EQ(PixelToCell(m, 30, 500, rows, 0).y, 1);  // below the design

    // The strip rows go through the same map: displayed row 2 is strip row 4.
    std::vector<uint8_t> marked = strip;
    marked[3 * kStripStride + 129] = 44;
    const draw::Plane8View stripView = rows.View(marked.data(), kStripWidth, h);
    EXPECT_EQ(stripView.stride, kStripStride);
    EXPECT_EQ(stripView.At(129, 1), 44);

    // Not collapsed (display bit 2 or the hide flag off): rows are where they are.
    const DisplayRows plain(strip.data(), h, false);
    EXPECT_FALSE(plain.IsCollapsed());
    EXPECT_EQ(PixelToCell(m, 30, MiddleOfRow(2, h), plain, 0).y, 2);
    // Nothing hidden: nothing collapses.
    const std::vector<uint8_t> none = StripWithHidden(h, {});
    EXPECT_FALSE(DisplayRows(none.data(), h, true).IsCollapsed());
}

TEST(PatternGeometry, CollapsedPlaneShowsKeptRowsPackedAndRepeated) {
    const int w = 3, h = 6;  // stride 4
    std::vector<uint8_t> plane(4 * h);
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < 4; ++c) plane[r * 4 + c] = static_cast<uint8_t>(10 * (r + 1) + c);
    }
    const std::vector<uint8_t> strip = StripWithHidden(h, {1, 4, 6});
    const DisplayRows rows(strip.data(), h, true);
    const draw::Plane8View view = rows.View(plane.data(), w, h);
    ASSERT_EQ(view.height, h);
    const uint8_t shown[] = {20, 30, 50, 50, 50, 50};  // rows 2, 3, 5, then row 5 again
    for (int i = 0; i < h; ++i) EXPECT_EQ(view.At(0, i), shown[i]) << i;
    EXPECT_EQ(view.At(2, 2), 52);

    // Every row hidden: the view shows empty rows and a click maps to the top row.
    const std::vector<uint8_t> all = StripWithHidden(h, {1, 2, 3, 4, 5, 6});
    const DisplayRows hidden(all.data(), h, true);
    const draw::Plane8View empty = hidden.View(plane.data(), w, h);
    for (int i = 0; i < h; ++i) EXPECT_EQ(empty.At(1, i), 0) << i;
    const ViewMetrics m{w, h, 20, 400, 300, 0, 0};
    EXPECT_EQ(PixelToCell(m, 0, MiddleOfRow(1, h), hidden, 0).y, h);

    // Not collapsed: the plane as it is.
    const draw::Plane8View same = DisplayRows().View(plane.data(), w, h);
    EXPECT_EQ(same.rowMap, nullptr);
    EXPECT_EQ(same.At(0, 3), 40);
}

TEST(PatternGeometry, DocumentCollapsesWithDisplayBitAndHideFlag) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(4, 5));
    doc.GetOptData()[1 * kStripStride + 13] = 1;  // row 2 hidden
    struct Case {
        uint32_t mode;
        int32_t hide;
        bool collapsed;
    };
    const Case cases[] = {{kModeSkipHidden, 1, true},
                          {kModeSkipHidden, 0, false},
                          {0, 1, false},
                          {kModeReplaceColor, 1, false}};
    for (const Case& c : cases) {
        doc.SetModeBits(c.mode);
        doc.SetHideFlag(c.hide);
        const DisplayRows rows = DisplayRows::Of(doc);
        EXPECT_EQ(rows.IsCollapsed(), c.collapsed) << c.mode << " " << c.hide;
        if (c.collapsed) {
            EXPECT_EQ(rows.KeptRow(2), 3);
        }
    }
}

TEST(PatternGeometry, PaintClampsTheScrollAndSizesTheBars) {
    struct Case {
        ViewMetrics m;
        PaintScroll want;
    };
    const Case cases[] = {
        // Smaller than the client: the client plus 20, scrolled to 0.
        {{20, 10, 5, 400, 300, 50, 70}, {0, 0, 420, 320}},
        {{100, 100, 10, 400, 300, 900, -5}, {600, 0, 1000, 1000}},
        {{100, 100, 10, 400, 300, 123, 456}, {123, 456, 1000, 1000}},
        // Larger than the client by less than 20: the bars still get client + 20.
        {{41, 31, 10, 400, 300, 50, 50}, {10, 10, 420, 320}},
    };
    for (const Case& c : cases) {
        const PaintScroll got = GetPaintScroll(c.m);
        EXPECT_EQ(got.scrollX, c.want.scrollX) << c.m.scrollX;
        EXPECT_EQ(got.scrollY, c.want.scrollY) << c.m.scrollY;
        EXPECT_EQ(got.totalWidth, c.want.totalWidth);
        EXPECT_EQ(got.totalHeight, c.want.totalHeight);
    }
}

TEST(PatternGeometry, ScrollBarStepsKeepTheStatusOnThePointersCell) {
    struct Case {
        ScrollCode code;
        int32_t target;
        int32_t track;
    };
    const Case cases[] = {{ScrollCode::kLineUp, 400, 0},       {ScrollCode::kLineDown, 400, 0},
                          {ScrollCode::kPageUp, 400, 0},       {ScrollCode::kPageDown, 400, 0},
                          {ScrollCode::kThumbTrack, 400, 130}, {ScrollCode::kEndScroll, 400, 0}};
    const int32_t moves[] = {-20, 20, -80, 80, 130 - 400, 0};
    ViewMetrics m{50, 100, 20, 400, 300, 0, 400};
    const int32_t my = 137;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const ScrollStep step = ScrollBarStep(c.code, c.target, c.track, 20, 2000, 300);
        EXPECT_EQ(step.target - c.target, moves[i]) << i;  // a page is four cells
        const int32_t before = PixelToCell(m, 10, my, DisplayRows(), 0).y;
        ViewMetrics after = m;
        after.scrollY = step.target;
        EXPECT_EQ(PixelToCell(after, 10, my + step.pointerShift, DisplayRows(), 0).y, before) << i;
    }
    // A picture smaller than the client does not scroll.
    const ScrollStep none = ScrollBarStep(ScrollCode::kPageDown, 0, 0, 20, 299, 300);
    EXPECT_EQ(none.target, 0);
    EXPECT_EQ(none.pointerShift, 0);
    EXPECT_EQ(ScrollBarStep(ScrollCode::kPageDown, 0, 0, 20, 300, 300).target, 80);
}

TEST(PatternGeometry, ScrollByMouseAtTheEdgesAndWhilePanning) {
    const ViewMetrics m{100, 100, 10, 400, 300, 200, 200};
    struct Case {
        const char* name;
        MouseScrollInput in;
        int32_t sx, sy;
        zt::POINT pan;
    };
    const Case cases[] = {
        {"top-left band while pending", {true, false, false, {5, 19}}, 180, 180, {0, 0}},
        {"bottom-right band", {true, false, false, {381, 281}}, 220, 220, {0, 0}},
        {"just inside the bands", {true, false, false, {380, 20}}, 200, 200, {0, 0}},
        {"idle: no auto-scroll", {false, false, false, {5, 5}}, 200, 200, {0, 0}},
        {"right button down: no auto-scroll", {true, true, false, {5, 5}}, 200, 200, {0, 0}},
        {"left of the client", {true, false, false, {-1, 5}}, 200, 200, {0, 0}},
        {"panning drags by the move from the pan point",
         {false, true, true, {130, 90}, {100, 100}, {120, 95}},
         190,
         205,
         {130, 90}},
        {"panning at the press point does nothing",
         {false, true, true, {100, 100}, {100, 100}, {120, 95}},
         200,
         200,
         {120, 95}},
        {"panning off",
         {false, true, false, {130, 90}, {100, 100}, {120, 95}},
         200,
         200,
         {120, 95}},
    };
    for (const Case& c : cases) {
        const MouseScroll got = ScrollByMouse(m, c.in);
        EXPECT_EQ(got.scrollX, c.sx) << c.name;
        EXPECT_EQ(got.scrollY, c.sy) << c.name;
        EXPECT_EQ(got.panPoint.x, c.pan.x) << c.name;
        EXPECT_EQ(got.panPoint.y, c.pan.y) << c.name;
        EXPECT_EQ(got.changed, c.sx != 200 || c.sy != 200) << c.name;
    }
}

}  // namespace pattern_geometry_test
}  // namespace korvane
