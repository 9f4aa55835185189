// Printing the pattern view: the preview (57609) shows on its first page the cells the
// view shows, and printed to a PostScript file the design takes as many pages as it
// needs at the view's cell size.

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/menu.h>
#include <wx/printdlg.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "korvane/view/document_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/ui/raster_printout.h"
#include "tests/korvane/view/pattern_tool_window.h"
#include "tests/support/print_preview.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace print_test {

using korvane_test::ColourOf;

// Codes whose colours are none of the preview's white page, grey shadow and background.
constexpr uint8_t kCodes[] = {1, 2, 3, 4, 5, 6};

class PatternPrinting : public korvane_test::PatternToolWindow {
protected:
    explicit PatternPrinting(korvane_test::FrameOptions options = {.rows = 12, .cols = 16})
        : PatternToolWindow(options) {}

    void Paint(int cellSize) {
        for (int c = 1; c <= Doc().GetWidth(); ++c)
            for (int r = 1; r <= Doc().GetHeight(); ++r) Cell(c, r) = kCodes[(c * 2 + r) % std::size(kCodes)];
        Doc().SetCellSize(static_cast<uint8_t>(cellSize));
        document_->UpdateAllViews(nullptr);
    }
};

TEST_F(PatternPrinting, ThePreviewsFirstPageShowsTheCellsTheViewShows) {
    Paint(20);
    const int s = 20, w = Doc().GetWidth(), h = Doc().GetHeight();
    ASSERT_TRUE(Shows(w, 1, Cell(w, 1)));
    ASSERT_TRUE(Choose(zt::ui::kIdFilePrintPreview));
    wxPreviewFrame* frame = nullptr;
    ASSERT_TRUE(zt_test::PumpUntil([&] { return (frame = zt_test::FindPreviewFrame()) != nullptr; }));
    EXPECT_EQ(frame->GetControlBar()->GetPrintPreview()->GetMaxPage(), 1);
    const std::optional<wxImage> page = zt_test::PreviewPage(frame);
    ASSERT_TRUE(page);

    // Where the design lies on the page: the box of its colours.
    std::vector<uint32_t> colours;
    for (const uint8_t code : kCodes) colours.push_back(ColourOf(code));
    const wxRect box = zt_test::BoxOfColours(*page, colours);
    ASSERT_FALSE(box.IsEmpty()) << "no cell of the design on the page";
    const double scale = static_cast<double>(box.width) / (w * s);
    EXPECT_NEAR(scale, 1.0, 0.25);
    EXPECT_NEAR(box.height / scale, h * s, 4);

    // Cell for cell, the page shows what the view shows.
    const draw::Raster& shown = view_->LastFrame();
    for (int row = 1; row <= h; ++row) {
        for (int column = 1; column <= w; ++column) {
            const wxPoint onView = Centre(column, row);
            const int x = box.x + static_cast<int>(std::lround(((column - 1) * s + s / 2) * scale));
            const int y = box.y + static_cast<int>(std::lround(((h - row) * s + s / 2) * scale));
            ASSERT_TRUE(zt_test::PixelNear(*page, x, y, shown.At(onView.x, onView.y), 8)) << column << "," << row;
        }
    }
    frame->Close(true);
    EXPECT_TRUE(zt_test::PumpUntil([] { return zt_test::FindPreviewFrame() == nullptr; }));
}

TEST_F(PatternPrinting, ThePrintCommandsReachTheDesignFromItsStripPaneAndTheMenu) {
    Paint(20);
    // The function strip has the focus: the frame's menu and keys still preview the design.
    page_->SetActiveView(StripViewOf(*document_));
    ASSERT_TRUE(zt::ui::SendCommand(zt::ui::kIdFilePrintPreview, frame_));
    wxPreviewFrame* frame = nullptr;
    ASSERT_TRUE(zt_test::PumpUntil([&] { return (frame = zt_test::FindPreviewFrame()) != nullptr; }));
    EXPECT_EQ(frame->GetControlBar()->GetPrintPreview()->GetMaxPage(), 1);
    frame->Close(true);
    EXPECT_TRUE(zt_test::PumpUntil([] { return zt_test::FindPreviewFrame() == nullptr; }));

    // The file menu carries the three print commands, Ctrl+P among its keys.
    wxMenuBar* bar = frame_->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    for (const int id : {zt::ui::kIdFilePrint, zt::ui::kIdFilePrintPreview, zt::ui::kIdFilePrintSetup})
        EXPECT_NE(bar->FindItem(id), nullptr) << id;
    EXPECT_TRUE(bar->FindItem(zt::ui::kIdFilePrint)->GetItemLabel().Contains("Ctrl+P"));
}

// Stands in for the user on every modal dialog: each is counted and cancelled unseen.
class CancelEveryDialog : public wxModalDialogHook {
public:
    CancelEveryDialog() { Register(); }
    ~CancelEveryDialog() override { Unregister(); }
    int pageSetups = 0;

protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<wxPageSetupDialogBase*>(dialog) != nullptr) ++pageSetups;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

TEST_F(PatternPrinting, PrintSetupIsTheApplicationsAndShowsThePageSetup) {
    CancelEveryDialog user;
    // Whether a design is open or not.
    ASSERT_TRUE(zt::ui::SendCommand(zt::ui::kIdFilePrintSetup, frame_));
    EXPECT_EQ(user.pageSetups, 1);
    wxCommandEvent close(wxEVT_MENU, 57602);
    close.SetEventObject(frame_);
    frame_->GetEventHandler()->ProcessEvent(close);
    ASSERT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    ASSERT_TRUE(zt::ui::SendCommand(zt::ui::kIdFilePrintSetup, frame_));
    EXPECT_EQ(user.pageSetups, 2);
}

class LargePatternPrinting : public PatternPrinting {
protected:
    LargePatternPrinting() : PatternPrinting({.rows = 150, .cols = 100}) {}
};

TEST_F(LargePatternPrinting, APostScriptFileHasAPageForEachPartTheDesignNeeds) {
    zt_test::TempFolder folder;
    for (const int s : {10, 20}) {
        SCOPED_TRACE(s);
        Paint(s);
        zt::ui::RasterPrintout printout(view_->PrintedPicture());
        const std::optional<int> printed =
            zt_test::PrintToPostScript(frame_, printout, folder / ("design" + std::to_string(s) + ".ps"));
        ASSERT_TRUE(printed);
        EXPECT_EQ(*printed, zt_test::PagesOnA4(printout, Doc().GetWidth(), Doc().GetHeight(), s));
        EXPECT_EQ(printout.Pages().size(), static_cast<size_t>(*printed));
    }
}

}  // namespace print_test
}  // namespace korvane
