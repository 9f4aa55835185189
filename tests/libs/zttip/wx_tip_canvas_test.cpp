/*
 * Draws through WxTipCanvas onto a small white bitmap and reads the pixels back. DrawOnWhite sets
 * up the surface, runs the test's drawing and returns an image; Resource supplies the pictures by
 * id and kind. Measurements are taken inside the drawing callback, because the canvas exists only
 * while it runs, and are compared afterwards.
 */
#include "libs/zttip/wx_tip_canvas.h"

#include <functional>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace wx_tip_canvas_test {

using zt::RGB;
using zttip::TipPicture;
using zttip::TipSize;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kBlue = 0x0000FF;

// Packs red into the high byte, so RGB(10, 200, 30) reads back as 0x0AC81E. The constants above
// use this order too.
uint32_t PixelOf(const wxImage& image, int x, int y) {
    return (static_cast<uint32_t>(image.GetRed(x, y)) << 16) |
           (static_cast<uint32_t>(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y);
}

// 4 × 4: the left two columns magenta, the right two blue.
wxBitmap HalfMagenta() {
    wxImage image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            x < 2 ? image.SetRGB(x, y, 255, 0, 255) : image.SetRGB(x, y, 0, 0, 255);
    return wxBitmap(image, 24);
}

// Bitmap 1 is the half-magenta picture; icon 2 is the same with its magenta masked.
wxBitmap Resource(uint32_t id, bool icon) {
    if (id == 1 && !icon) return HalfMagenta();
    if (id == 2 && icon) {
        wxBitmap bitmap = HalfMagenta();
        // The bitmap takes ownership of the mask, so it isn't deleted here.
        bitmap.SetMask(new wxMask(bitmap, wxColour(255, 0, 255)));
        return bitmap;
    }
    // Any other id or kind gives an invalid bitmap, which the canvas has to measure as 0 x 0 and
    // draw as nothing.
    return wxBitmap();
}

// Draws on a white 60 × 40 bitmap and returns what is there afterwards.
wxImage DrawOnWhite(const std::function<void(zttip::WxTipCanvas&)>& draw) {
    wxBitmap target(60, 40, 24);
    {
        // The inner block ends the DC's life before the conversion below, because a bitmap should
        // no longer be selected into a DC when its contents are read.
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        zttip::WxTipCanvas canvas(dc, Resource);
        draw(canvas);
    }
    return target.ConvertToImage();
}

TEST(WxTipCanvasTest, FillsSolidRectanglesExactly) {
    const wxImage image = DrawOnWhite([](zttip::WxTipCanvas& canvas) {
        canvas.FillSolidRect({5, 6, 15, 10}, RGB(10, 200, 30));
        canvas.FillSolidRect({20, 6, 20, 10}, RGB(0, 0, 0));  // empty: nothing
    });
    // The scan goes beyond the filled rectangle on each side, which proves that column 15 and row
    // 10 are excluded, and it also crosses the place of the empty rectangle at x = 20.
    for (int y = 4; y < 12; ++y) {
        for (int x = 3; x < 24; ++x) {
            const bool inside = x >= 5 && x < 15 && y >= 6 && y < 10;
            ASSERT_EQ(PixelOf(image, x, y), inside ? 0x0AC81Eu : kWhite) << x << "," << y;
        }
    }
}

TEST(WxTipCanvasTest, DrawsPicturesByTheirKind) {
    TipPicture plain;
    plain.id = 1;
    // The keyed and stretched pictures start as copies of the plain one, so each differs just in
    // the property under test.
    TipPicture keyed = plain;
    keyed.transparent = true;
    keyed.transparentColour = RGB(255, 0, 255);
    TipPicture icon;
    icon.icon = true;
    icon.id = 2;
    TipPicture stretched = plain;
    stretched.cx = 8;
    stretched.cy = 6;
    TipPicture missing;
    missing.id = 3;

    TipSize sizes[4];
    const wxImage image = DrawOnWhite([&](zttip::WxTipCanvas& canvas) {
        sizes[0] = canvas.PictureSize(plain);
        sizes[1] = canvas.PictureSize(stretched);
        sizes[2] = canvas.PictureSize(missing);
        TipPicture wide = plain;
        // With only the width given, the height comes from the bitmap, so the size is 9 x 4.
        wide.cx = 9;
        sizes[3] = canvas.PictureSize(wide);
        canvas.DrawPicture(plain, 0, 0);
        canvas.DrawPicture(keyed, 10, 0);
        canvas.DrawPicture(icon, 20, 0);
        canvas.DrawPicture(stretched, 30, 0);
        canvas.DrawPicture(missing, 50, 0);
    });
    EXPECT_EQ(sizes[0], (TipSize{4, 4}));
    EXPECT_EQ(sizes[1], (TipSize{8, 6}));
    EXPECT_EQ(sizes[2], (TipSize{0, 0}));
    EXPECT_EQ(sizes[3], (TipSize{9, 4}));

    for (int y = 0; y < 4; ++y) {
        // Columns 1 and 2 of each picture lie on either side of the colour border, so a shift by
        // one pixel would show.
        SCOPED_TRACE(y);
        // A plain bitmap is copied, magenta and all.
        EXPECT_EQ(PixelOf(image, 1, y), kMagenta);
        EXPECT_EQ(PixelOf(image, 2, y), kBlue);
        // The transparent colour leaves the white underneath.
        EXPECT_EQ(PixelOf(image, 11, y), kWhite);
        EXPECT_EQ(PixelOf(image, 12, y), kBlue);
        // The icon draws with its own mask.
        EXPECT_EQ(PixelOf(image, 21, y), kWhite);
        EXPECT_EQ(PixelOf(image, 22, y), kBlue);
    }
    // Stretched to 8 × 6: magenta columns 30-33, blue 34-37, rows 0-5.
    EXPECT_EQ(PixelOf(image, 33, 5), kMagenta);
    EXPECT_EQ(PixelOf(image, 34, 0), kBlue);
    EXPECT_EQ(PixelOf(image, 37, 5), kBlue);
    // Column 38 and row 6 are the first ones past the 8 x 6 picture and must stay white.
    EXPECT_EQ(PixelOf(image, 38, 5), kWhite);
    EXPECT_EQ(PixelOf(image, 37, 6), kWhite);
    EXPECT_EQ(PixelOf(image, 51, 1), kWhite);
}

TEST(WxTipCanvasTest, TextTakesTheColoursFontAndBackgroundMode) {
    zt::LOGFONT small;
    // A negative height asks for a character height, so -24 is the larger font and not the smaller
    // one.
    small.lfHeight = -10;
    small.lfWeight = 400;
    zt::LOGFONT large = small;
    large.lfHeight = -24;
    int32_t smallHeight = 0;
    int32_t largeHeight = 0;
    TipSize extent;
    zttip::COLORREF colour = 0;
    const wxImage image = DrawOnWhite([&](zttip::WxTipCanvas& canvas) {
        canvas.SelectFont(small);
        smallHeight = canvas.CharHeight();
        canvas.SelectFont(large);
        largeHeight = canvas.CharHeight();
        EXPECT_GT(canvas.AverageCharWidth(), 0);
        EXPECT_EQ(canvas.TextExtent("").cx, 0);
        canvas.SetTextColor(RGB(1, 2, 3));
        colour = canvas.GetTextColor();
        extent = canvas.TextExtent("中");
        canvas.SetBkColor(RGB(0, 160, 0));
        canvas.SetBkOpaque(true);
        canvas.TextOut(2, 2, "中");
        canvas.SetBkOpaque(false);
        // The same character is drawn 30 pixels further right, so the two background modes can be
        // compared in one image.
        canvas.TextOut(32, 2, "中");
    });
    EXPECT_GT(largeHeight, smallHeight);
    EXPECT_EQ(colour, RGB(1, 2, 3));
    ASSERT_GT(extent.cx, 0);
    ASSERT_GT(extent.cy, 0);
    // The opaque run fills its box; the transparent one leaves the white corner.
    EXPECT_EQ(PixelOf(image, 2, 2), 0x00A000u);
    EXPECT_EQ(PixelOf(image, 32, 2), kWhite);
    // Ink of the text colour lands in the box of the transparent run, and not outside it.
    bool inked = false;
    // The box depends on the font that is installed, so the loops also stop at the edges of the 60
    // x 40 image. Any pixel that isn't white counts as ink, since smoothed glyph edges needn't
    // have the exact text colour.
    for (int y = 2; y < 2 + extent.cy && y < 40; ++y)
        for (int x = 32; x < 32 + extent.cx && x < 60; ++x)
            inked = inked || PixelOf(image, x, y) != kWhite;
    EXPECT_TRUE(inked);
    // The row below the text is probed only if it is on the bitmap: a height of 27 gives row 30,
    // while 37 would give row 40, outside the image.
    if (2 + extent.cy + 1 < 40) {
        EXPECT_EQ(PixelOf(image, 40, 2 + extent.cy + 1), kWhite);
    }
}

}  // namespace wx_tip_canvas_test
