// "清边(&C)" of "设置" with a design open: the clear-edge settings dialog, and its OK
// writing [ClearEdge].

#include <gtest/gtest.h>

#include <string>

#include <wx/menu.h>

#include "korvane/dialogs/clear_edge_dlg.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/app/modal_answer.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace clear_edge_command_test {

class ClearEdgeCommandTest : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        FrameWithDesign::SetUp();
        // Commands reach the design through its active view.
        wxWindow* view = page_->GetView(4);
        ASSERT_NE(view, nullptr);
        view->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == view; }));
    }
};

TEST_F(ClearEdgeCommandTest, TheSettingsMenuOpensTheDialogAndOkWritesTheKeys) {
    wxMenuBar* bar = frame_->GetMenuBar();
    wxMenu* settings = nullptr;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        // The label is compared with its mnemonic, so a changed access key fails the test as well.
        if (bar->GetMenuLabel(i).utf8_string() == "设置(&S)") settings = bar->GetMenu(i);
    }
    ASSERT_NE(settings, nullptr);
    settings->UpdateUI(frame_);
    // The item is taken by place and not by id: it must stay the last one of the menu.
    const wxMenuItem* item = settings->FindItemByPosition(settings->GetMenuItemCount() - 1);
    EXPECT_EQ(item->GetItemLabel().utf8_string(), "清边(&C)");
    EXPECT_TRUE(item->IsEnabled());

    std::string title;
    // Set up before the command, since a modal dialog holds SendCommand() until it is closed. The
    // title is copied here, while the dialog still exists.
    korvane_test::ModalAnswer<CClearEdgeDlg> answer([&](CClearEdgeDlg& dialog) {
        title = dialog.GetTitle().utf8_string();
        dialog.SetDlgItemText(CClearEdgeDlg::IDC_RANGE, "4");
    });
    zt::ui::SendCommand(item->GetId(), frame_);
    EXPECT_TRUE(answer.answered);
    EXPECT_EQ(title, "清边设置");
    std::string ini = zt_test::ReadTextFile(program_ / "zt.ini");
    // Line ends are reduced to a bare newline to match the expected text.
    std::erase(ini, '\r');
    // One unbroken text, so the keys' order counts too. Only Range was typed; the other values are
    // those the dialog came up with.
    EXPECT_NE(ini.find("[ClearEdge]\nRange=4\nYrange=1\nAct1=1\nAct2=1\nAct4=1\nAct5=1\nAct17=1\n"
                       "Act0=1\nAct187=1\nDesColor=1\n"),
              std::string::npos)
        << ini;
}

}  // namespace clear_edge_command_test
}  // namespace korvane
