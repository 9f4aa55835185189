#pragma once
// The viewer's real main frame in this process, 770 × 600 at the top left of the screen,
// its document started new (the tab dialog made), with a program folder holding the
// "template" folder, a runtime folder for the mailboxes, a configuration folder of its
// own and scripted message boxes.

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "platform/win/message_box.h"
#include "tests/support/gui_harness.h"
#include "tests/support/mailbox_peer.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "ztd/ui/dialog_param_tab.h"
#include "ztd/ui/dialog_panel.h"
#include "ztd/ui/main_frame.h"
#include "ztd/ui/param_page.h"
#include "ztd/ui/viewer_document.h"
#include "ztd/ui/viewer_view.h"

namespace ztd_test {

// The runtime folder of this test process.
inline const std::string& RuntimeFolder() {
    static zt_test::TempFolder folder;
    chmod(folder.Path().c_str(), 0700);
    return folder.Path();
}

inline void Press(ztd::ParamPage* page, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(page->GetDlgItem(id));
    page->GetDlgItem(id)->ProcessWindowEvent(click);
}

// Types `text` into field `id` of `page` and lets the page check it.
inline void Type(ztd::ParamPage* page, int id, const std::string& text) {
    auto* field = dynamic_cast<wxTextCtrl*>(page->GetDlgItem(id));
    ASSERT_NE(field, nullptr) << id;
    field->SetValue(text);
    zt_test::PumpFor(50);
}

class ViewerFrame : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = new ztd::CMainFrame();
        ASSERT_TRUE(frame_->GetSingleDoc().NewDocument());
        ASSERT_TRUE(zt_test::ShowAt(frame_, wxRect(0, 0, ztd::kFrameWidth, ztd::kFrameHeight)));
        ASSERT_NE(Tab(), nullptr);
    }
    void TearDown() override {
        if (frame_ != nullptr) frame_->Destroy();
        zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2000);
    }

    std::string Title() const { return frame_->GetTitle().utf8_string(); }
    ztd::CDialogParamTab* Tab() const { return frame_->GetView()->GetTab(); }
    ztd::CDialogPanel* Panel() const { return Tab()->Panel(); }
    ztd::CStovikDoc& Doc() { return frame_->GetDocument().Core(); }

    // Sends `text` (without a terminating zero) from another process and waits until
    // it was handled here.
    void SendFromPeer(const std::string& target, const std::string& text) {
        zt_test::MailboxPeer peer({"-", target, "0", text, "5000"});
        ASSERT_TRUE(peer.Started());
        EXPECT_TRUE(zt_test::PumpUntil([&] { return peer.Output().find("sent 0") != std::string::npos; }, 8000))
            << peer.Output();
    }
    void SendCommand(int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame_);
        frame_->ProcessWindowEvent(command);
    }

    zt_test::ScopedEnv runtime_{"XDG_RUNTIME_DIR", RuntimeFolder()};
    // The viewer keeps its settings in the user's registry stand-in.
    zt_test::TempFolder config_;
    zt_test::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.Path()};
    zt_test::ScopedProgramFolder program_{"template"};
    zt::ScriptedMessageBoxes boxes_;
    ztd::CMainFrame* frame_ = nullptr;
};

}  // namespace ztd_test
