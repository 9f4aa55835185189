#pragma once
// The program's main frame over a program folder of its own whose zt.ini makes a
// new design (30 columns by 20 rows unless told) without asking, and that design's page.

#include <string>

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/display.h>
#include <wx/event.h>

#include "korvane/frame/child_frame.h"
#include "korvane/frame/main_frame.h"
#include "korvane/frame/mdi_client.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/win/message_box.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane_test {

struct FrameOptions {
    // The frame is made with its tip window, whose mailbox listens under MailboxName().
    bool withTip = false;
    int rows = 20;
    // More of zt.ini, e.g. "[Tip]\nShow=...\n" for the display flags.
    std::string ini;
    int cols = 30;
};

class FrameWithDesign : public ::testing::Test {
protected:
    explicit FrameWithDesign(FrameOptions options = {}) : options_(options) {}

    void SetUp() override {
        ASSERT_TRUE(program_.WriteIni("[NewDocument]\nAuto=1\nRows=" + std::to_string(options_.rows) +
                                      "\nCols=" +
                                      std::to_string(options_.cols) + "\nColor=0\n" + options_.ini));
        if (options_.withTip) {
            ASSERT_TRUE(tip_.RegisterWindowClass(MailboxName()));
        }
        frame_ = new korvane::CMainFrame(options_.withTip ? &tip_ : nullptr);
        frame_->ShowMaximised();
        const wxSize workArea = wxDisplay(0u).GetClientArea().GetSize();
        ASSERT_TRUE(zt_test::PumpUntilLaidOut(frame_, workArea));
        wxCommandEvent newDesign(wxEVT_MENU, 57600);
        newDesign.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(newDesign);
        ASSERT_EQ(frame_->GetClient()->GetPageCount(), 1u);
        page_ = dynamic_cast<korvane::CChildFrame*>(frame_->GetClient()->GetPage(0));
        ASSERT_NE(page_, nullptr);
        // The page's panes at their final sizes, and both cell views' first frames of
        // those sizes presented: what the tests find on the screen is the design's.
        ASSERT_TRUE(zt_test::PumpUntilLaidOut(frame_, workArea));
        auto* pattern = dynamic_cast<korvane::CKorvaneView*>(page_->GetView(4));
        auto* strip = dynamic_cast<korvane::COptView*>(page_->GetView(8));
        ASSERT_TRUE(pattern != nullptr && strip != nullptr);
        ASSERT_TRUE(zt_test::PumpUntil([&] {
            return pattern->LastFrame().width() == pattern->GetClientSize().x &&
                   pattern->LastFrame().height() == pattern->GetClientSize().y &&
                   strip->LastFrame().width() == strip->GetClientSize().x &&
                   strip->LastFrame().height() == strip->GetClientSize().y;
        }));
    }
    void TearDown() override {
        // Nothing may be asked on the way out: answered with No.
        messages_.Answer(zt::IDNO);
        frame_->Close(true);
        zt_test::PumpUntil([] { return korvane::GetMainFrame() == nullptr; });
    }

    // The tip's mailbox name, this process's own.
    static std::string MailboxName() { return "KorvaneTestTip" + std::to_string(getpid()); }

    FrameOptions options_;
    zt_test::TempFolder config_;
    zt_test::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.Path()};
    zt_test::ScopedProgramFolder program_{"Src"};
    zt::ScriptedMessageBoxes messages_;
    // Used only with options_.withTip; it outlives the frame.
    CZTTooltip tip_;
    korvane::CMainFrame* frame_ = nullptr;
    korvane::CChildFrame* page_ = nullptr;
};

}  // namespace korvane_test
