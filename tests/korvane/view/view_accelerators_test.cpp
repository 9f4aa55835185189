// The views' accelerator table 127 and the key lookup both views make.

#include <gtest/gtest.h>
#include <wx/accel.h>

#include "korvane/document/korvane_doc.h"
#include "korvane/frame/child_frame.h"
#include "korvane/frame/main_frame.h"
#include "korvane/frame/mdi_client.h"
#include "korvane/res/ui/accels.h"
#include "korvane/view/view_accelerators.h"
#include "platform/win/message_box.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace {

TEST(ViewAccelerators, TheFirstEntryOfAKeyWins) {
    struct Case {
        int modifiers;
        int key;
        int command;
    };
    const Case cases[] = {
        {wxACCEL_CTRL, 'C', 32775},  // copy, not the strip's 32811 behind it
        {wxACCEL_CTRL, 'X', 32777},  // cut, not 32812
        {wxACCEL_CTRL, 'V', 32776},
        {wxACCEL_CTRL, 'Z', 32720},
        {wxACCEL_CTRL, 'Y', 32721},
        {wxACCEL_CTRL, 'N', 57600},
        {wxACCEL_CTRL, 'O', 57601},
        {wxACCEL_CTRL, 'S', 57603},
        {wxACCEL_CTRL, 'P', 57607},
        {wxACCEL_SHIFT, WXK_LEFT, 36039},
        {wxACCEL_SHIFT, WXK_RIGHT, 36040},
        {wxACCEL_SHIFT, WXK_UP, 36041},
        {wxACCEL_SHIFT, WXK_DOWN, 36042},
        // Only the exact modifiers count.
        {wxACCEL_NORMAL, 'C', 0},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'C', 0},
        {wxACCEL_NORMAL, WXK_LEFT, 0},
        {wxACCEL_CTRL, 'A', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindAccelerator(ViewAccelerators127(), c.modifiers, c.key), c.command)
            << c.modifiers << " " << c.key;
}

class ViewAcceleratorsInFrame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program_.WriteIni("[NewDocument]\nAuto=1\nRows=20\nCols=30\nColor=0\n"));
        frame_ = new CMainFrame();
        frame_->ShowMaximised();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->IsShownOnScreen(); }));
    }
    void TearDown() override {
        messages_.Answer(zt::IDNO);
        frame_->Close(true);
        zt_test::PumpUntil([] { return GetMainFrame() == nullptr; });
    }

    static wxKeyEvent Key(int keyCode, bool ctrl, bool shift = false) {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = keyCode;
        event.SetControlDown(ctrl);
        event.SetShiftDown(shift);
        return event;
    }

    zt_test::TempFolder config_;
    zt_test::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.Path()};
    zt_test::ScopedProgramFolder program_{"Src"};
    zt::ScriptedMessageBoxes messages_;
    CMainFrame* frame_ = nullptr;
};

// The command goes on past the view's document to the frame: Ctrl+N in a view makes
// a new design.
TEST_F(ViewAcceleratorsInFrame, CtrlNInAViewOpensANewDesign) {
    wxCommandEvent newDesign(wxEVT_MENU, 57600);
    newDesign.SetEventObject(frame_);
    frame_->GetEventHandler()->ProcessEvent(newDesign);
    ASSERT_EQ(frame_->GetClient()->GetPageCount(), 1u);
    auto* page = dynamic_cast<CChildFrame*>(frame_->GetClient()->GetPage(0));
    ASSERT_NE(page, nullptr);
    for (int n : {4, 8}) {
        const size_t pages = frame_->GetClient()->GetPageCount();
        EXPECT_TRUE(TranslateAccelerator(page->GetView(n), Key('N', true))) << n;
        EXPECT_EQ(frame_->GetClient()->GetPageCount(), pages + 1) << n;
    }
    // A key the table lacks is left to others.
    const size_t pages = frame_->GetClient()->GetPageCount();
    EXPECT_FALSE(TranslateAccelerator(page->GetView(4), Key('N', false)));
    EXPECT_FALSE(TranslateAccelerator(page->GetView(4), Key('N', true, true)));
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), pages);
}

}  // namespace
}  // namespace korvane
