/*
 * Copies parts of a small raster into a bitmap filled with a marker colour and reads the pixels
 * back, so both a wrong copy and a write outside the destination show. Gradient makes the raster
 * and PresentInto does a single presentation, returning the image and whether anything was drawn.
 * The last test compares presenting several parts in one call with presenting them one by one.
 */
#include "platform/ui/present_raster.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "libs/draw/raster.h"

namespace present_raster_test {

// Packs the channels as 0xRRGGBB with a zero top byte, the form in which raster.At and the marker
// 0x123456 are compared.
uint32_t PixelOf(const wxImage& image, int x, int y) {
    return (static_cast<uint32_t>(image.GetRed(x, y)) << 16) | (static_cast<uint32_t>(image.GetGreen(x, y)) << 8) |
           image.GetBlue(x, y);
}

// A raster whose every pixel differs from its neighbours in all three channels.
draw::Raster Gradient(int w, int h) {
    // At 12 x 10, the largest size used here, x * 7 + 3 ends at 80 and y * 11 + 5 at 104. Nothing
    // wraps, so no two pixels are equal and a copy shifted by one pixel is noticed.
    draw::Raster raster(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            raster.Set(x, y, draw::Xrgb(static_cast<uint8_t>(x * 7 + 3), static_cast<uint8_t>(y * 11 + 5),
                                        static_cast<uint8_t>(x * 3 + y * 5)));
    return raster;
}

// Presents into a memory bitmap prefilled with a marker colour.
wxImage PresentInto(const draw::Raster& raster, const wxRect& source, const wxPoint& dest, bool* drawn) {
    wxBitmap target(20, 16, 24);
    {
        // The DC lets go of the bitmap at the end of the block, before the bitmap is converted.
        wxMemoryDC dc(target);
        dc.SetBackground(wxBrush(wxColour(0x12, 0x34, 0x56)));
        dc.Clear();
        *drawn = zt::ui::PresentRaster(dc, raster, source, dest);
    }
    return target.ConvertToImage();
}

TEST(PresentRasterTest, CopiesTheSourcePartExactlyToTheDestination) {
    const draw::Raster raster = Gradient(12, 10);
    bool drawn = false;
    const wxImage image = PresentInto(raster, wxRect(3, 2, 6, 5), wxPoint(4, 7), &drawn);
    ASSERT_TRUE(drawn);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) {
            // The 6 x 5 part covers x 4 to 9 and y 7 to 11. Target (4, 7) must hold raster (3, 2),
            // and target (9, 11) raster (8, 6).
            const bool inside = x >= 4 && x < 10 && y >= 7 && y < 12;
            const uint32_t expected = inside ? raster.At(x - 4 + 3, y - 7 + 2) : 0x123456u;
            ASSERT_EQ(PixelOf(image, x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST(PresentRasterTest, ClipsASourceThatReachesOutsideTheRaster) {
    const draw::Raster raster = Gradient(5, 4);
    bool drawn = false;
    // Starts one pixel left of and above the raster: the raster's (0,0) lands at dest+(1,1).
    const wxImage image = PresentInto(raster, wxRect(-1, -1, 10, 10), wxPoint(2, 2), &drawn);
    ASSERT_TRUE(drawn);
    // The 5 x 4 raster lands on x 3 to 7 and y 3 to 6. The marker must survive just before its
    // first pixel and just past its last one, (7, 6).
    EXPECT_EQ(PixelOf(image, 2, 2), 0x123456u);
    EXPECT_EQ(PixelOf(image, 3, 3), raster.At(0, 0));
    EXPECT_EQ(PixelOf(image, 7, 6), raster.At(4, 3));
    EXPECT_EQ(PixelOf(image, 8, 6), 0x123456u);
    EXPECT_EQ(PixelOf(image, 7, 7), 0x123456u);
}

TEST(PresentRasterTest, DrawsNothingWhenTheSourceMissesTheRaster) {
    const draw::Raster raster = Gradient(5, 4);
    // Starts as true so that the false checked below has to come from the call.
    bool drawn = true;
    // Column 5 is the first one past a raster 5 wide, so the source touches the edge without
    // overlapping.
    const wxImage image = PresentInto(raster, wxRect(5, 0, 3, 3), wxPoint(0, 0), &drawn);
    EXPECT_FALSE(drawn);
    EXPECT_EQ(PixelOf(image, 0, 0), 0x123456u);
    drawn = true;
    PresentInto(draw::Raster(), wxRect(0, 0, 3, 3), wxPoint(0, 0), &drawn);
    EXPECT_FALSE(drawn);
}

// Parts presented in one go look as each presented alone: apart from each other, one
// reaching past the raster, one outside it.
TEST(PresentRasterTest, PartsInOneGoLookAsEachPresentedAlone) {
    const draw::Raster raster = Gradient(12, 10);
    const wxPoint offset(3, 2);
    // Parts are in target coordinates, and each reads the raster at its own position plus the
    // offset. The second starts at raster (5, 5) and keeps 5 of its 9 rows, the third starts at
    // (9, 6) and keeps 3 of its 9 columns, and the last starts at (19, 16), wholly outside.
    const wxRect parts[] = {{0, 0, 5, 1}, {2, 3, 1, 9}, {6, 4, 9, 4}, {16, 14, 4, 2}};
    const auto present = [&](bool oneGo) {
        wxBitmap target(20, 16, 24);
        {
            wxMemoryDC dc(target);
            dc.SetBackground(wxBrush(wxColour(0x12, 0x34, 0x56)));
            dc.Clear();
            if (oneGo) {
                zt::ui::PresentRasterParts(dc, raster, offset, parts);
            } else {
                for (const wxRect& part : parts)
                    zt::ui::PresentRaster(dc, raster, wxRect(part.GetTopLeft() + offset, part.GetSize()),
                                          part.GetTopLeft());
            }
        }
        return target.ConvertToImage();
    };
    const wxImage alone = present(false), together = present(true);
    // Ties the reference picture to the raster; otherwise two pictures left blank would also
    // agree.
    EXPECT_EQ(PixelOf(alone, 0, 0), raster.At(3, 2));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(PixelOf(together, x, y), PixelOf(alone, x, y)) << "at " << x << "," << y;
}

}  // namespace present_raster_test
