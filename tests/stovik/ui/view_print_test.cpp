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
