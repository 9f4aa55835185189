// The machine panel of the viewer's frame: it only shows. Clicks on its lamps and
// carrier buttons change nothing, and stepping through the program writes no record.

#include <gtest/gtest.h>

#include "libs/simpanel/lamp_button.h"
#include "libs/simpanel/state_button.h"
#include "platform/ui/dialog_runner.h"
#include "tests/integration/compiled_project.h"
#include "tests/ztd/ui/viewer_frame.h"
#include "ztd/ui/panel_layout.h"
#include "ztd/ui/res_menu.h"

namespace ui_panel_window_test {

using ztd_test::ViewerFrame;

// Opens a freshly compiled project in the viewer's frame before each test, so the panel has real
// rows to show and starts at row 1. The tests then send clicks, button events and keys to the
// panel's own controls and compare its state, its labels and the control file with what they were
// before.
class ViewerPanel : public ViewerFrame {
protected:
    void SetUp() override {
        // The base fixture goes first: the document and panel used below come from it.
        ViewerFrame::SetUp();
        zt_test::CompileProject(project_, 0, false);
        ASSERT_TRUE(project_.compiled);
        // The stepping tests move from row 1 to row 2, so a shorter program would leave them
        // nowhere to go.
        ASSERT_GE(project_.conLines, 2);
        ASSERT_EQ(Doc().OpenProject(project_.base + ".sch"), ztd::CStovikDoc::OpenResult::Opened);
        ASSERT_EQ(Panel()->State().Row(), 1);
    }
    // Hands the button event straight to the control, without mouse input; as a command event it
    // can still travel up to the parent windows. The id must belong to a control of the panel, as
    // the lookup is not checked for null.
    void Press(int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(Panel()->GetDlgItem(id));
        Panel()->GetDlgItem(id)->ProcessWindowEvent(click);
    }

    zt_test::CompiledProject project_;
};

TEST_F(ViewerPanel, ClicksOnLampsAndCarrierButtonsChangeNothing) {
    const ztd::PanelColumnControls& column = Panel()->Controls().columns[0];
    // Gathers pointers to the panel's own controls, so that lamps and carrier buttons go through
    // one loop.
    std::vector<simpanel::SwitchButton*> switches(column.upperOuter.begin(), column.upperOuter.end());
    switches.insert(switches.end(), column.lowerInner.begin(), column.lowerInner.end());
    switches.insert(switches.end(), column.carriers.begin(), column.carriers.end());
    for (simpanel::SwitchButton* button : switches) {
        const int before = button->on();
        const wxSize size = button->GetSize();
        zt_test::SendClick(button, wxPoint(size.x / 2, size.y / 2));
        zt_test::SendDoubleClick(button, wxPoint(size.x / 2, size.y / 2));
        EXPECT_EQ(button->on(), before) << button->GetId();
    }
}

TEST_F(ViewerPanel, SteppingMovesTheRowAndWritesNoRecord) {
    // Read before the first step, to be compared with the file after the save at the end.
    const std::string control = zt_test::ReadTextFile(project_.base + ".con");
    const int rows = Panel()->State().RowCount();
    Press(simpanel::kIdStepUp);
    EXPECT_EQ(Panel()->State().Row(), 2);
    EXPECT_EQ(Panel()->GetDlgItemText(simpanel::kIdRowLabel),
              "第2 / " + std::to_string(rows) + "行");
    // Row 2 is even: system 1 in the left column.
    EXPECT_EQ(Panel()->GetDlgItemText(1154), "第一口");
    EXPECT_EQ(Panel()->GetDlgItemText(1290), "<<<<<<");
    Press(simpanel::kIdStepDown);
    // The first step down goes from row 2 to row 1; this one finds the panel at row 1 and must
    // leave it there.
    Press(simpanel::kIdStepDown);
    EXPECT_EQ(Panel()->State().Row(), 1);

    zt::ui::ScriptedDialogs dialogs;
    // Queued before the command, so that a file dialog opened by the save would be answered with
    // the project's own path.
    dialogs.AnswerFile({.button = wxID_OK, .paths = {project_.base + ".sch"}});
    SendCommand(ztd::kIdFileSave);
    EXPECT_EQ(zt_test::ReadTextFile(project_.base + ".con"), control);
}

TEST_F(ViewerPanel, TheArrowKeysStepThePanelFromAnyOfItsControls) {
    wxWindow* field = Panel()->GetDlgItem(1131);
    ASSERT_NE(field, nullptr);
    // True means the key was used up by the stepping and did not go on to the field.
    EXPECT_TRUE(zt_test::SendKey(field, WXK_UP));
    EXPECT_EQ(Panel()->State().Row(), 2);
    EXPECT_EQ(Panel()->GetDlgItemText(simpanel::kIdRowLabel),
              "第2 / " + std::to_string(project_.conLines) + "行");
    EXPECT_TRUE(zt_test::SendKey(field, WXK_DOWN));
    // At row 1 the key is still used up, though the row no longer changes.
    EXPECT_TRUE(zt_test::SendKey(field, WXK_DOWN));
    EXPECT_EQ(Panel()->State().Row(), 1);
    // Other keys go on to the control.
    EXPECT_FALSE(zt_test::SendKey(field, 'A'));
}

}  // namespace ui_panel_window_test
