/*
 * Paints gradients and tip backgrounds on a recording canvas and compares the recorded rectangles
 * and colours exactly. A gradient is cut into 64 bands, each one solid fill, so the number of
 * fills tells how many bands were wide enough to draw. FillBackground picks by effect number
 * between one gradient, two gradients meeting at the middle, and a single solid fill.
 */
#include <vector>

#include <gtest/gtest.h>

#include "libs/zttip/core/markup.h"
#include "tests/libs/zttip/core/recording_tip_canvas.h"

namespace tip_background_test {

using zt::RGB;
using zttip::TipRect;
using zttip_test::FilledRect;
using zttip_test::RecordingTipCanvas;

TEST(TipBackgroundTest, GradientOf128PixelsHas64BandsOfTwo) {
    RecordingTipCanvas canvas;
    zttip::FillGradient(canvas, {3, 1, 131, 9}, RGB(0, 0, 255), RGB(255, 64, 0), true);
    ASSERT_EQ(canvas.fills.size(), 64u);
    EXPECT_EQ(canvas.fills[0], (FilledRect{{3, 1, 5, 9}, RGB(0, 0, 255)}));
    // Band 1 mixes 63 parts of the first colour with 1 part of the second and rounds down: red 255
    // / 64 = 3, green 64 / 64 = 1, blue 255 * 63 / 64 = 251.
    EXPECT_EQ(canvas.fills[1], (FilledRect{{5, 1, 7, 9}, RGB(3, 1, 251)}));
    EXPECT_EQ(canvas.fills[32], (FilledRect{{67, 1, 69, 9}, RGB(127, 32, 127)}));
    // The last band is still one step short of the end colour: red 255 * 63 / 64 = 251, not 255.
    EXPECT_EQ(canvas.fills[63], (FilledRect{{129, 1, 131, 9}, RGB(251, 63, 3)}));
}

TEST(TipBackgroundTest, GradientOver10PixelsSkipsEmptyBands) {
    RecordingTipCanvas canvas;
    // Down over 10 rows from row 5: red counts the band, green counts down from 64.
    zttip::FillGradient(canvas, {0, 5, 7, 15}, RGB(0, 64, 255), RGB(64, 0, 255), false);
    // Band i runs from i * 10 / 64 to (i + 1) * 10 / 64, rounded down, and is skipped when both
    // are equal. Band 5 gives 0 to 0 and draws nothing; band 6 gives 60 / 64 = 0 to 70 / 64 = 1
    // and fills the first row.
    const int bands[] = {6, 12, 19, 25, 31, 38, 44, 51, 57, 63};
    ASSERT_EQ(canvas.fills.size(), std::size(bands));
    for (size_t row = 0; row < std::size(bands); ++row) {
        const int i = bands[row];
        const int32_t top = 5 + static_cast<int32_t>(row);
        EXPECT_EQ(canvas.fills[row],
                  (FilledRect{{0, top, 7, top + 1},
                              RGB(static_cast<uint8_t>(i), static_cast<uint8_t>(64 - i), 255)}))
            << "band " << i;
    }
}

TEST(TipBackgroundTest, EffectsSplitAtTheHalf) {
    // Channels of 0 or 64 change by exactly 1 per band, so the expected colours show the band
    // number directly.
    const zttip::COLORREF c1 = RGB(0, 0, 0);
    const zttip::COLORREF c2 = RGB(64, 0, 0);
    const zttip::COLORREF c3 = RGB(64, 64, 64);
    const struct {
        int effect;
        bool across;
        FilledRect firstOfFirstHalf;
        FilledRect lastOfFirstHalf;
        FilledRect firstOfSecondHalf;
        FilledRect lastOfSecondHalf;
    } cases[] = {
        // A 128-pixel span: two halves of 64 bands one pixel each.
        {3, true, {{0, 0, 1, 4}, c1}, {{63, 0, 64, 4}, RGB(63, 63, 63)}, {{64, 0, 65, 4}, c3},
         {{127, 0, 128, 4}, RGB(1, 1, 1)}},
        {4, false, {{0, 0, 4, 1}, c1}, {{0, 63, 4, 64}, RGB(63, 63, 63)}, {{0, 64, 4, 65}, c3},
         {{0, 127, 4, 128}, RGB(1, 1, 1)}},
        {5, true, {{0, 0, 1, 4}, c1}, {{63, 0, 64, 4}, RGB(63, 0, 0)}, {{64, 0, 65, 4}, c2},
         {{127, 0, 128, 4}, RGB(64, 63, 63)}},
        {6, false, {{0, 0, 4, 1}, c1}, {{0, 63, 4, 64}, RGB(63, 0, 0)}, {{0, 64, 4, 65}, c2},
         {{0, 127, 4, 128}, RGB(64, 63, 63)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        RecordingTipCanvas canvas;
        const TipRect rect = c.across ? TipRect{0, 0, 128, 4} : TipRect{0, 0, 4, 128};
        // Effects 3 and 4 go from c1 to c3 and back, 5 and 6 from c1 over c2 to c3. For 5 the last
        // band keeps red at 64 while green and blue reach 64 * 63 / 64 = 63.
        zttip::FillBackground(canvas, rect, c.effect, c1, c2, c3);
        ASSERT_EQ(canvas.fills.size(), 128u);
        EXPECT_EQ(canvas.fills[0], c.firstOfFirstHalf);
        EXPECT_EQ(canvas.fills[63], c.lastOfFirstHalf);
        EXPECT_EQ(canvas.fills[64], c.firstOfSecondHalf);
        EXPECT_EQ(canvas.fills[127], c.lastOfSecondHalf);
    }
}

TEST(TipBackgroundTest, WholeGradientsAndSolidFill) {
    const zttip::COLORREF c1 = RGB(0, 0, 0);
    const zttip::COLORREF c3 = RGB(64, 64, 64);
    for (int effect : {1, 2}) {
        RecordingTipCanvas canvas;
        // The middle colour 9, 9, 9 plays no part here: band 63 has the value that lies directly
        // between c1 and c3.
        zttip::FillBackground(canvas, {0, 0, 64, 64}, effect, c1, RGB(9, 9, 9), c3);
        ASSERT_EQ(canvas.fills.size(), 64u);
        EXPECT_EQ(canvas.fills[63], (FilledRect{effect == 1 ? TipRect{63, 0, 64, 64}
                                                            : TipRect{0, 63, 64, 64},
                                                RGB(63, 63, 63)}));
    }
    // Numbers outside 1 to 6, negative ones included, give one fill of the whole rectangle in the
    // first colour.
    for (int effect : {0, 7, 13, -1}) {
        RecordingTipCanvas canvas;
        zttip::FillBackground(canvas, {2, 3, 40, 50}, effect, RGB(1, 2, 3), c1, c3);
        ASSERT_EQ(canvas.fills.size(), 1u) << effect;
        EXPECT_EQ(canvas.fills[0], (FilledRect{{2, 3, 40, 50}, RGB(1, 2, 3)}));
    }
}

}  // namespace tip_background_test
