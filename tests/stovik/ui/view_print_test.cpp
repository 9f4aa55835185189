// Printing the simulation view: the print preview (57609) shows the needle rows, one
// page for an image that fits it, and printed to a PostScript file a large image takes
// a page for each part.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ui/raster_printout.h"
#include "tests/stovik/ui/view_fixture.h"
#include "tests/support/print_preview.h"

namespace stovik_test {

TEST_F(StovikViewTest, ThePrintPreviewShowsEveryColourOfTheNeedleRows) {
    Open(40, 30);
    Paint();
    Command(zt::ui::kIdFilePrintPreview);
    wxPreviewFrame* frame = nullptr;
    ASSERT_TRUE(zt_test::PumpUntil([&] { return (frame = zt_test::FindPreviewFrame()) != nullptr; }));
    EXPECT_EQ(frame->GetControlBar()->GetPrintPreview()->GetMaxPage(), 1);
    const std::optional<wxImage> page = zt_test::PreviewPage(frame);
    ASSERT_TRUE(page);
    // Cell (r, j) holds (r + 2j) % 16: every colour shows on the page.
    for (int index = 0; index < 16; ++index) {
        const uint32_t colour = Colour(index);
        const wxRect box = zt_test::BoxOfColours(*page, std::span(&colour, 1));
        EXPECT_FALSE(box.IsEmpty()) << index;
    }
    frame->Close(true);
    EXPECT_TRUE(zt_test::PumpUntil([] { return zt_test::FindPreviewFrame() == nullptr; }));
}

TEST_F(StovikViewTest, ThePagesCoverTheNeedleRowsNotTheEmptyNeedleBed) {
    // 60 needles of 50 rows in a view padded to 100 x 80 cells.
    Open(60, 50);
    Paint();
    const int s = CellSize();
    const zt::ui::PrintPicture picture = view_->PrintedPicture();
    EXPECT_EQ(picture.width, 60 * s);
    EXPECT_EQ(picture.height, 50 * s);

    // Its corner cells are the design's: needle 1 of row 50 at the top left, needle 60
    // of row 1 at the bottom right (cell (r, j) = (r + 2j) % 16, both from 0), clear of
    // the grid lines and symbols.
    const int inset = s >= 8 ? 3 : s / 2;
    draw::Raster raster(s, s);
    picture.render(raster, draw::PageTile{0, 0, s, s});
    EXPECT_EQ(raster.At(inset, inset), Colour(49 % 16));
    picture.render(raster, draw::PageTile{59 * s, 49 * s, s, s});
    EXPECT_EQ(raster.At(inset, inset), Colour(2 * 59 % 16));
}

TEST_F(StovikViewTest, APostScriptFileHasAPageForEachPartOfALargeImage) {
    Open(400, 300);
    Paint();
    zt_test::TempFolder folder;
    zt::ui::RasterPrintout printout(view_->PrintedPicture());
    const std::optional<int> printed = zt_test::PrintToPostScript(view_, printout, folder / "rows.ps");
    ASSERT_TRUE(printed);
    const stovik::ViewGeometry& g = view_->Geometry();
    const int pages = zt_test::PagesOnA4(printout, g.columns, g.rows, CellSize());
    ASSERT_GT(pages, 1);
    EXPECT_EQ(*printed, pages);
}

}  // namespace stovik_test
