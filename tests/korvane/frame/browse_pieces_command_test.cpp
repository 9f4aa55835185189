// The main frame's command 32942: the browse-pieces dialog runs modally, and the piece
// chosen in it opens as a page through the project file beside its picture.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/notebook.h>

#include "korvane/dialogs/browse_piece_dlg.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/main_frame.h"
#include "platform/win/message_box.h"
#include "tests/korvane/dialogs/browse_piece_driver.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace browse_pieces_command_test {

constexpr int kBrowsePieces = 32942;

// The texts of the tree items down to an absolute path: "/" then each component.
std::vector<std::string> ItemTexts(const std::string& path) {
    std::vector<std::string> texts = {"/"};
    std::istringstream components(path);
    // For "/tmp/a" the text before the leading slash is an empty component; skipping it gives "/",
    // "tmp", "a".
    for (std::string component; std::getline(components, component, '/');)
        if (!component.empty()) texts.push_back(component);
    return texts;
}

// Saves a 12 x 6 design, picks its picture in the dialog's tree and expects the document opened
// afterwards to have the saved width.
TEST(BrowsePiecesCommandTest, TheChosenPieceOpensThroughItsProjectFile) {
    zt_test::TempFolder config;
    zt_test::ScopedEnv configHome("XDG_CONFIG_HOME", config.Path());
    zt_test::ScopedProgramFolder program{"Src"};
    zt_test::TempFolder designs;
    zt::ScriptedMessageBoxes messages;
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(12, 6));
    // The name is given without an extension; the tree is searched for chosen.bmp, while the
    // dialog must return chosen.tlz.
    ASSERT_EQ(WriteSchFile(doc, designs / "chosen"), 1);

    auto* frame = new CMainFrame();
    frame->Show();
    ASSERT_TRUE(zt_test::PumpUntil([&] { return frame->IsShownOnScreen(); }));
    wxMenuBar* bar = frame->GetMenuBar();
    bar->GetMenu(0)->UpdateUI(frame);
    EXPECT_TRUE(bar->IsEnabled(kBrowsePieces));

    bool chosen = false;
    // Has to be queued before the command is sent: the modal dialog blocks ProcessEvent below, and
    // this callback runs inside the dialog's own event loop.
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CBrowsePieceDlg*>(window);
            if (dialog == nullptr || !dialog->IsModal()) continue;
            EXPECT_EQ(dialog->GetParent(), nullptr);
            auto* tree = dynamic_cast<wxTreeCtrl*>(dialog->GetDlgItem(CBrowsePieceDlg::IDC_TREE));
            std::vector<std::string> texts = ItemTexts(designs.Path());
            texts.push_back("chosen.bmp");
            const wxTreeItemId picture = browse_test::ExpandAlong(tree, texts);
            // If the path cannot be expanded, chosen stays false and the check after the dialog
            // fails.
            if (picture.IsOk()) {
                tree->SelectItem(picture);
                // The composite plane: no picture of it, yet the piece opens.
                dynamic_cast<wxNotebook*>(dialog->GetDlgItem(CBrowsePieceDlg::IDC_TAB))->SetSelection(2);
                chosen = dialog->GetSelectedFile() == designs / "chosen.tlz";
            }
            // The dialog is ended in either case, because a modal loop left running would hang the
            // test.
            number_test::Press(dialog, chosen ? zt::IDOK : zt::IDCANCEL);
        }
    });
    // ProcessEvent returns only once the dialog has closed, so the lines after it see the finished
    // result.
    wxCommandEvent command(wxEVT_MENU, kBrowsePieces);
    command.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(command);
    EXPECT_TRUE(chosen);
    ASSERT_NE(GetActiveDoc(), nullptr);
    EXPECT_EQ(GetActiveDoc()->GetWidth(), 12);
    EXPECT_EQ(frame->GetTitle().utf8_string(), "PLAIVO - [chosen.sch]");
    EXPECT_TRUE(messages.shown.empty());

    // The answer must be waiting before Close, so that a question asked while closing gets No
    // instead of stopping the test.
    messages.Answer(zt::IDNO);
    frame->Close(true);
    // Destroying a frame is deferred to the event loop, so events are pumped until the main frame
    // is gone.
    zt_test::PumpUntil([] { return GetMainFrame() == nullptr; });
}

}  // namespace browse_pieces_command_test
}  // namespace korvane
