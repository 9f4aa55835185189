// The wheel's zoom steps, the Alt+F10 toggle and the scroll that keeps the zoomed cell
// under the pointer.

#include "korvane/view/core/pattern_zoom.h"

#include <gtest/gtest.h>

namespace korvane {
namespace pattern_zoom_test {

TEST(PatternZoom, WheelStepsStopAtOneAndTwenty) {
    struct Case {
        int size;
        int16_t delta;
        WheelZoom want;
    };
    const Case cases[] = {
        {20, 120, {20, 0}}, {19, 120, {20, 1}},  {5, 120, {6, 1}},
        {1, 120, {2, 1}},   {1, -120, {1, 0}},   {2, -120, {1, 1}},
        {5, -120, {4, 1}},  {20, -120, {19, 1}}, {5, 0, {4, 1}},  // no delta counts as down
        {25, 120, {20, 0}},                                       // out of range: held at the end
        {0, -120, {1, 0}},
    };
    for (const Case& c : cases) {
        const WheelZoom got = WheelZoomStep(c.size, c.delta);
        EXPECT_EQ(got.cellSize, c.want.cellSize) << c.size << " " << c.delta;
        EXPECT_EQ(got.result, c.want.result) << c.size << " " << c.delta;
    }
}

TEST(PatternZoom, ToggleGoesToOneAndFromOneToTwenty) {
    EXPECT_EQ(ToggleZoomSize(5), 1);
    EXPECT_EQ(ToggleZoomSize(ToggleZoomSize(5)), 20);
    EXPECT_EQ(ToggleZoomSize(2), 1);
    EXPECT_EQ(ToggleZoomSize(20), 1);
}

TEST(PatternZoom, ZoomInWorkedExample) {
    // 200 × 300 cells at size 10, scrolled to (1000, 500); the pointer at (205, 333) is
    // on cell (121, 217). At size 11 the pointer scales to (225, 366) and is held at the
    // client's middle height 300.
    ViewMetrics m{200, 300, 10, 800, 600, 1000, 500};
    const zt::POINT cell = PixelToCell(m, 205, 333, DisplayRows(), 0);
    ASSERT_EQ(cell.x, 121);
    ASSERT_EQ(cell.y, 217);
    m.cellSize = 11;
    const ZoomAt z = ZoomAtCell(m, cell, 10, {205, 333});
    EXPECT_EQ(z.scrollX, 120 * 11 - 225);
    EXPECT_EQ(z.scrollY, 84 * 11 - 300);
    EXPECT_EQ(z.pointer.x, 225);
    EXPECT_EQ(z.pointer.y, 300);
}

TEST(PatternZoom, ZoomOutNearTheCornerIsClampedToTheDesign) {
    // Cell (2, 299) near the top-left; zooming out leaves no room to scroll left or up.
    ViewMetrics m{200, 300, 20, 800, 600, 0, 0};
    m.cellSize = 19;
    const ZoomAt z = ZoomAtCell(m, {2, 299}, 20, {25, 25});
    EXPECT_EQ(z.scrollX, 0);
    EXPECT_EQ(z.scrollY, 0);
    EXPECT_EQ(z.pointer.x, 19);
    EXPECT_EQ(z.pointer.y, 2 * 19);
    // A design smaller than the client does not scroll at all.
    ViewMetrics tiny{20, 10, 5, 800, 600, 0, 0};
    const ZoomAt t = ZoomAtCell(tiny, {20, 1}, 6, {110, 55});
    EXPECT_EQ(t.scrollX, 0);
    EXPECT_EQ(t.scrollY, 0);
    EXPECT_EQ(t.pointer.x, 95);
    EXPECT_EQ(t.pointer.y, 50);
}

TEST(PatternZoom, TheCellStaysUnderThePointerOverManyCells) {
    const int oldSizes[] = {1, 2, 5, 10, 19, 20};
    const zt::POINT scrolls[] = {{0, 0}, {777, 1234}, {100000, 100000}};
    int checked = 0;
    for (const int old : oldSizes) {
        for (const int16_t delta : {int16_t{120}, int16_t{-120}}) {
            const WheelZoom step = WheelZoomStep(old, delta);
            for (const zt::POINT scroll : scrolls) {
                ViewMetrics m{200, 300, old, 800, 600, scroll.x, scroll.y};
                // The scroll a paint would have left.
                const PaintScroll painted = GetPaintScroll(m);
                m.scrollX = painted.scrollX;
                m.scrollY = painted.scrollY;
                for (int32_t x = 0; x < 800; x += 37) {
                    for (int32_t y = 0; y < 600; y += 41) {
                        const zt::POINT cell = PixelToCell(m, x, y, DisplayRows(), 0);
                        ViewMetrics after = m;
                        after.cellSize = step.cellSize;
                        const ZoomAt z = ZoomAtCell(after, cell, old, {x, y});
                        after.scrollX = z.scrollX;
                        after.scrollY = z.scrollY;
                        // The scroll is one a paint keeps, the pointer in the client.
                        const PaintScroll kept = GetPaintScroll(after);
                        ASSERT_EQ(kept.scrollX, z.scrollX);
                        ASSERT_EQ(kept.scrollY, z.scrollY);
                        ASSERT_GE(z.pointer.x, 0);
                        ASSERT_LT(z.pointer.x, 800);
                        ASSERT_GE(z.pointer.y, 0);
                        ASSERT_LE(z.pointer.y, 600);
                        const zt::POINT again =
                            PixelToCell(after, z.pointer.x, z.pointer.y, DisplayRows(), 0);
                        ASSERT_EQ(again.x, cell.x) << old << " " << delta << " " << x << "," << y;
                        ASSERT_EQ(again.y, cell.y) << old << " " << delta << " " << x << "," << y;
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 10000);
}

TEST(PatternZoom, StripScrollScalesWithTheCellSize) {
    EXPECT_EQ(ScaleScroll(100, 11, 10), 110);
    EXPECT_EQ(ScaleScroll(105, 9, 10), 94);  // truncated
    EXPECT_EQ(ScaleScroll(105, 9, 0), 945);  // a size below 1 reads as 1
}

}  // namespace pattern_zoom_test
}  // namespace korvane
