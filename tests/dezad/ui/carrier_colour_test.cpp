// The information panel's "纱嘴配置" and the carrier dialog: one dialog, refilled at
// every click, whose colour cells choose a carrier's pen for the whole program.

#include "dezad/core/buildup_pens.h"
#include "libs/draw/raster.h"
#include "dezad/ui/dialog_guaze.h"
#include "dezad/ui/info_bar.h"
#include "platform/ui/dialog_runner.h"
#include "tests/dezad/ui/dezad_frame.h"
#include "tests/integration/compiled_project.h"

namespace dezad_test {
namespace carrier_colour_test {

class DezadCarrierColour : public DezadFrame {
protected:
    void TearDown() override {
        // The pens belong to the program: the next test starts with the start-up colours.
        dezad::ProgramPens() = dezad::BuildupPens();
        DezadFrame::TearDown();
    }

    void ClickBox(int box) {
        dezad::CInfoBar* panel = frame_->GetInfoBar();
        const dezad::BoxRect& r = panel->BoxLayout().boxes[static_cast<size_t>(box)];
        zt_test::SendClick(panel, wxPoint(r.CentreX(), r.CentreY()));
    }
};

TEST_F(DezadCarrierColour, TheCarrierBoxOpensOneDialogRefilledAtEveryClick) {
    ClickBox(dezad::kCarrierConfigBox);
    dezad::CDialogGuaze* dialog = frame_->GetInfoBar()->CarrierDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "纱嘴配置");
    zt::ui::ZtListCtrl* list = dialog->List();
    ASSERT_EQ(list->GetColumnCount(), 3);
    ASSERT_EQ(list->GetItemCount(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(list->GetItemText(i, 0), std::to_string(i < 8 ? i + 1 : i + 3)) << i;
        EXPECT_EQ(list->GetItemText(i, 1), "0") << i;
    }

    // Enter hides it. A load does not refill it; the next click shows the same dialog,
    // refilled, with the same three columns.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog->ProcessWindowEvent(ok);
    EXPECT_FALSE(dialog->IsShown());
    zt_test::CompiledProject project;
    zt_test::CompileProject(project, 0, false);
    ASSERT_TRUE(project.compiled);
    SendFromPeer(dezad::kBuildupTipMailbox, 2, project.base + ".sch");
    ASSERT_EQ(frame_->Shares().Share(1), 100);
    EXPECT_EQ(list->GetItemText(0, 1), "0");
    ClickBox(dezad::kCarrierConfigBox);
    EXPECT_EQ(frame_->GetInfoBar()->CarrierDialog(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(list->GetColumnCount(), 3);
    ASSERT_EQ(list->GetItemCount(), 16);
    EXPECT_EQ(list->GetItemText(0, 1), "100");
    EXPECT_EQ(list->GetItemText(1, 1), "0");
}

TEST_F(DezadCarrierColour, AColourForCarrier10ChangesItsPenAndItsCellAndKeepsCarrier2) {
    ClickBox(dezad::kCarrierConfigBox);
    dezad::CDialogGuaze* dialog = frame_->GetInfoBar()->CarrierDialog();
    ASSERT_NE(dialog, nullptr);
    zt::ui::ZtListCtrl* list = dialog->List();
    ASSERT_EQ(list->GetItemText(9, 0), "12");
    const uint32_t carrier2 = dezad::ProgramPens().CarrierColour(2);
    // Carrier 10 starts with carrier 2's colour.
    ASSERT_EQ(dezad::ProgramPens().CarrierColour(10), carrier2);

    zt::ui::ScriptedDialogs dialogs;
    dialogs.AnswerColour({.button = wxID_OK, .colour = wxColour(10, 200, 30)});
    wxRect cell;
    ASSERT_TRUE(list->GetCellRect(9, dezad::CDialogGuaze::kColourColumn, cell));
    // Cell rectangles are the list's coordinates, the rows' mouse events their window's.
    const auto inRows = [&](const wxPoint& p) { return list->MainWindow()->ScreenToClient(list->ClientToScreen(p)); };
    const wxPoint centre = inRows(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
    zt_test::SendMouse(list->MainWindow(), wxEVT_LEFT_DOWN, centre);
    zt_test::SendMouse(list->MainWindow(), wxEVT_LEFT_UP, centre);
    ASSERT_EQ(dialogs.colourRequests.size(), 1u);
    EXPECT_EQ(dezad::ProgramPens().CarrierColour(10), draw::Xrgb(10, 200, 30));
    EXPECT_EQ(dezad::ProgramPens().Colour(dezad::CarrierPen(10)), draw::Xrgb(10, 200, 30));
    EXPECT_EQ(dezad::ProgramPens().CarrierColour(2), carrier2);

    // The cell shows the new colour, carrier 2's cell its own.
    dialog->Raise();
    list->RedrawRows();
    const auto sample = [&](long row) {
        wxRect r;
        list->GetCellRect(row, dezad::CDialogGuaze::kColourColumn, r);
        const wxPoint screen = zt_test::ScreenPoint(list, r.GetPosition() + wxPoint(r.width / 2, r.height / 2));
        return zt_test::SampleScreen(screen.x, screen.y);
    };
    EXPECT_TRUE(zt_test::PumpUntil([&] { return sample(9) == draw::Xrgb(10, 200, 30); }));
    EXPECT_EQ(sample(1), carrier2);

    // A click outside the colour column asks for nothing.
    ASSERT_TRUE(list->GetCellRect(3, 1, cell));
    zt_test::SendMouse(list->MainWindow(), wxEVT_LEFT_DOWN, inRows(cell.GetPosition() + wxPoint(2, 2)));
    EXPECT_EQ(dialogs.colourRequests.size(), 1u);
}

TEST_F(DezadCarrierColour, ALegendBoxRecoloursItsPen) {
    zt::ui::ScriptedDialogs dialogs;
    dialogs.AnswerColour({.button = wxID_OK, .colour = wxColour(1, 2, 3)});
    ClickBox(dezad::kFirstLegendBox + 3);
    EXPECT_EQ(dezad::ProgramPens().Colour(3), draw::Xrgb(1, 2, 3));
    // Cancelled: nothing changes.
    ClickBox(dezad::kFirstLegendBox + 1);
    EXPECT_EQ(dialogs.colourRequests.size(), 2u);
    EXPECT_EQ(dezad::ProgramPens().Colour(1), dezad::BuildupPens().Colour(1));
}

}  // namespace carrier_colour_test
}  // namespace dezad_test
