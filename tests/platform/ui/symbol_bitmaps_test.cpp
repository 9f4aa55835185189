/*
 * Checks that bitmaps made from rasters keep each pixel's colour and treat pure white as
 * transparent. One helper does the comparing, for a small raster made by hand and for the sheets
 * of the shared cache alike. It looks at a bitmap twice, at its mask and at what appears when it
 * is drawn over a coloured background.
 */
#include "platform/ui/symbol_bitmaps.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "libs/draw/mem_dc_cache.h"

namespace symbol_bitmaps_test {

// The same colour as the brush in DrawnOverBackground; the two must change together.
constexpr uint32_t kBackground = 0x123456;

// Packs a pixel as the raster does, red highest: 0x10, 0x80, 0xF0 becomes 0x1080F0.
uint32_t PixelOf(const wxImage& image, int x, int y) {
    return (static_cast<uint32_t>(image.GetRed(x, y)) << 16) | (static_cast<uint32_t>(image.GetGreen(x, y)) << 8) |
           image.GetBlue(x, y);
}

// The bitmap drawn with its mask over a plain background.
wxImage DrawnOverBackground(const wxBitmap& bitmap) {
    wxBitmap target(bitmap.GetWidth(), bitmap.GetHeight(), 24);
    {
        // The inner scope ends the DC, which releases the bitmap before it is read.
        wxMemoryDC dc(target);
        dc.SetBackground(wxBrush(wxColour(0x12, 0x34, 0x56)));
        dc.Clear();
        dc.DrawBitmap(bitmap, 0, 0, true);
    }
    return target.ConvertToImage();
}

// Every pixel of `raster` shows through, except white, which shows the background.
void ExpectMaskedCopy(const draw::Raster& raster, const wxBitmap& bitmap) {
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(bitmap.IsOk());
    ASSERT_EQ(bitmap.GetWidth(), raster.width());
    ASSERT_EQ(bitmap.GetHeight(), raster.height());
    ASSERT_NE(bitmap.GetMask(), nullptr);
    const wxImage plain = bitmap.ConvertToImage();
    const wxImage drawn = DrawnOverBackground(bitmap);
    int mismatches = 0;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const uint32_t pixel = raster.At(x, y);
            const uint32_t shown = pixel == draw::kWhite ? kBackground : pixel;
            if (PixelOf(drawn, x, y) != shown || plain.IsTransparent(x, y) != (pixel == draw::kWhite)) {
                // At most five pixels are reported, but all are counted, so a wholly wrong bitmap
                // does not flood the log.
                if (++mismatches <= 5) ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SymbolBitmapsTest, PixelsMatchTheRasterAndWhiteIsTransparent) {
    draw::Raster raster(7, 5);
    raster.Set(0, 0, draw::kBlack);
    // Two opposite corners and an uneven size would show swapped axes or a row lost at an edge.
    raster.Set(6, 4, draw::Xrgb(0xFE, 0xFF, 0xFF));  // near-white stays opaque
    raster.Set(3, 2, draw::Xrgb(0x10, 0x80, 0xF0));
    raster.Set(4, 2, draw::Xrgb(0xFF, 0x00, 0x00));
    ExpectMaskedCopy(raster, zt::ui::MakeMaskedBitmap(raster));
}

TEST(SymbolBitmapsTest, EmptyRasterGivesAnInvalidBitmap) {
    EXPECT_FALSE(zt::ui::MakeMaskedBitmap(draw::Raster()).IsOk());
}

TEST(SymbolBitmapsTest, SheetBitmapsMatchTheCacheAndAreBuiltOnce) {
    for (int entry = 0; entry < draw::CMemDCCache::kEntryCount; ++entry) {
        SCOPED_TRACE(entry);
        const wxBitmap& bitmap = zt::ui::SymbolSheetBitmap(entry);
        ExpectMaskedCopy(draw::GetMemDCCache().Sheet(entry), bitmap);
        // The same address on a second call shows that the bitmap is kept, not built again.
        EXPECT_EQ(&zt::ui::SymbolSheetBitmap(entry), &bitmap);
    }
    // The valid entries end one below the count; the indices on either side of the range give an
    // invalid bitmap.
    EXPECT_FALSE(zt::ui::SymbolSheetBitmap(draw::CMemDCCache::kEntryCount).IsOk());
    EXPECT_FALSE(zt::ui::SymbolSheetBitmap(-1).IsOk());
}

}  // namespace symbol_bitmaps_test
