// A printed page: the picture inside the page's margins, below a title line that names it.

#include "platform/ui/raster_printout.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cmath>

#include "tests/support/print_preview.h"

namespace raster_printout_test {

constexpr uint32_t kRed = 0xFF0000;
// A4 at 72 dots an inch, the screen's resolution too: a dot for a screen pixel.
constexpr int kPaperWidth = 595, kPaperHeight = 842;

// The page `page` of a picture of width x height red pixels, printed on white A4.
wxImage PrintedPage(int width, int height, int page, size_t* pages) {
    zt::ui::PrintPicture picture;
    picture.title = "first";
    picture.width = width;
    picture.height = height;
    picture.cell = 2;
    picture.render = [](draw::Raster& raster, const draw::PageTile&) { raster.Fill(kRed); };
    zt::ui::RasterPrintout printout(picture);
    wxBitmap bitmap(kPaperWidth, kPaperHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        printout.SetPPIScreen(72, 72);
        printout.SetPPIPrinter(72, 72);
        printout.SetPageSizePixels(kPaperWidth, kPaperHeight);
        printout.SetPaperRectPixels(wxRect(0, 0, kPaperWidth, kPaperHeight));
        printout.SetPageSizeMM(210, 297);
        printout.OnPreparePrinting();
        *pages = printout.Pages().size();
        EXPECT_TRUE(printout.OnPrintPage(page));
    }
    return bitmap.ConvertToImage();
}

// The box of the pixels that are not white.
wxRect InkBox(const wxImage& image, const wxRect& within) {
    int left = within.GetRight() + 1, top = within.GetBottom() + 1, right = -1, bottom = -1;
    for (int y = within.y; y <= within.GetBottom(); ++y)
        for (int x = within.x; x <= within.GetRight(); ++x)
            if (!zt_test::PixelNear(image, x, y, 0xFFFFFF, 0)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < left ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

TEST(RasterPrintout, APageHoldsItsPartInsideTheMarginsBelowTheTitle) {
    const int margin = static_cast<int>(std::lround(zt::ui::kPageMarginMm / 25.4 * 72));
    size_t pages = 0;
    const wxImage page = PrintedPage(40, 30, 1, &pages);
    ASSERT_EQ(pages, 1u);

    // The picture, at the top left corner inside the margins, under the title line.
    const uint32_t red = kRed;
    const wxRect picture = zt_test::BoxOfColours(page, std::span(&red, 1));
    EXPECT_NEAR(picture.x, margin, 1);
    EXPECT_NEAR(picture.y, margin + zt::ui::kTitleHeight, 1);
    EXPECT_EQ(picture.GetSize(), wxSize(40, 30));

    // The title: ink on the line above the picture, inside the margins.
    const wxRect title = InkBox(page, wxRect(0, 0, kPaperWidth, picture.y));
    ASSERT_FALSE(title.IsEmpty());
    EXPECT_GE(title.x, margin - 1);
    EXPECT_GE(title.y, margin - 1);

    // Nothing at all in the margins.
    const wxRect inside(margin - 1, margin - 1, kPaperWidth - 2 * margin + 2, kPaperHeight - 2 * margin + 2);
    EXPECT_TRUE(inside.Contains(InkBox(page, wxRect(0, 0, kPaperWidth, kPaperHeight))));
}

TEST(RasterPrintout, ALargePictureFillsPagesInsideTheirMarginsAndNumbersThem) {
    const int margin = static_cast<int>(std::lround(zt::ui::kPageMarginMm / 25.4 * 72));
    size_t pages = 0;
    const wxImage last = PrintedPage(1200, 100, 3, &pages);
    // Whole cells of two pixels inside the margins a page.
    const int across = (kPaperWidth - 2 * margin) / 2 * 2;
    EXPECT_EQ(pages, static_cast<size_t>((1200 + across - 1) / across));
    const wxRect ink = InkBox(last, wxRect(0, 0, kPaperWidth, kPaperHeight));
    EXPECT_GE(ink.x, margin - 1);
    EXPECT_LE(ink.GetRight(), kPaperWidth - margin);
}

}  // namespace raster_printout_test
