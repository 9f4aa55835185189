#pragma once
// The real main frame of the build-up program in the test process, with a runtime
// folder of its own for the mailboxes, and messages sent to it from another process.

#include <string>

#include <gtest/gtest.h>

#include "dezad/ui/buildup_tip.h"
#include "dezad/ui/main_frame.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/win/message_box.h"
#include "tests/support/gui_harness.h"
#include "tests/support/peer_message.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace dezad_test {

class DezadFrame : public ::testing::Test {
protected:
    void SetUp() override {
        dezad::BuildupTip().RegisterWindowClass(dezad::kBuildupTipMailbox);
        frame_ = new dezad::CMainFrame(wxSize(1000, 700));
        ASSERT_TRUE(frame_->IsCreated());
        ASSERT_TRUE(zt_test::ShowAt(frame_, wxRect(0, 0, 1000, 700)));
    }
    void TearDown() override {
        if (frame_ != nullptr) frame_->Destroy();
        zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2000);
    }

    std::string Title() const { return frame_->GetTitle().utf8_string(); }
    // Sends a message from another process and waits until it was handled here.
    void SendFromPeer(const std::string& target, int dwData, const std::string& text) {
        EXPECT_TRUE(zt_test::SendFromPeer(target, dwData, text)) << target << " " << dwData << " " << text;
    }

    zt_test::ScopedEnv runtime_{"XDG_RUNTIME_DIR", zt_test::ProcessRuntimeFolder()};
    zt_test::ScopedProgramFolder program_;
    zt_test::TempFolder projects_;
    zt::ScriptedMessageBoxes boxes_;
    dezad::CMainFrame* frame_ = nullptr;
};

}  // namespace dezad_test
