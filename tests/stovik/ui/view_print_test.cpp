// Printing the simulation view: the print preview (57609) shows the needle rows, one
// page for an image that fits it, and printed to a PostScript file a large image takes
// a page for each part.

#include <gtest/gtest.h>
#include <wx/generic/printps.h>

#include <fstream>
#include <iterator>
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
    // Cell (r, j) holds (r + 2j) % 16: every colour shows, in a box of the image's size.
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
    wxPrintData data;
    data.SetPaperId(wxPAPER_A4);
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(folder / "rows.ps");
    wxPrintDialogData dialogData(data);
    dialogData.SetFromPage(1);
    dialogData.SetToPage(1000);
    wxPostScriptPrinter printer(&dialogData);
    zt::ui::RasterPrintout printout(view_->PrintedPicture());
    ASSERT_TRUE(printer.Print(view_, &printout, false));

    int ppiX = 0, ppiY = 0;
    printout.GetPPIScreen(&ppiX, &ppiY);
    const int s = CellSize();
    const int across = static_cast<int>(210 / 25.4 * ppiX) / s, down = static_cast<int>(297 / 25.4 * ppiY) / s;
    const stovik::ViewGeometry& g = view_->Geometry();
    const int pages = (g.columns + across - 1) / across * ((g.rows + down - 1) / down);
    ASSERT_GT(pages, 1);
    std::ifstream in(folder / "rows.ps");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int printed = 0;
    for (size_t at = text.find("%%Page:"); at != std::string::npos; at = text.find("%%Page:", at + 1)) ++printed;
    EXPECT_EQ(printed, pages);
}

}  // namespace stovik_test
