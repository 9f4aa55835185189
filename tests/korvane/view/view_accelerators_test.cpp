// The views' accelerator table 127 and the key lookup both views make.

#include <gtest/gtest.h>
#include <wx/accel.h>

#include "korvane/res/ui/accels.h"
#include "korvane/view/view_accelerators.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/gui_harness.h"

namespace korvane {
namespace view_accelerators_test {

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

class ViewAcceleratorsInFrame : public korvane_test::FrameWithDesign {
protected:
    static wxKeyEvent Key(int keyCode, bool ctrl, bool shift = false) {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = keyCode;
        event.SetControlDown(ctrl);
        event.SetShiftDown(shift);
        return event;
    }

    size_t Pages() const { return frame_->GetClient()->GetPageCount(); }
};

// The command goes on past the view's document to the frame: Ctrl+N in a view makes
// a new design.
TEST_F(ViewAcceleratorsInFrame, CtrlNInAViewOpensANewDesign) {
    for (int n : {4, 8}) {
        const size_t pages = Pages();
        EXPECT_TRUE(TranslateAccelerator(page_->GetView(n), Key('N', true))) << n;
        EXPECT_EQ(Pages(), pages + 1) << n;
    }
    // A key the table lacks is left to others.
    const size_t pages = Pages();
    EXPECT_FALSE(TranslateAccelerator(page_->GetView(4), Key('N', false)));
    EXPECT_FALSE(TranslateAccelerator(page_->GetView(4), Key('N', true, true)));
    EXPECT_EQ(Pages(), pages);
}

// Both views look their keys up in the table: the key is used up there.
TEST_F(ViewAcceleratorsInFrame, BothViewsCharHooksUseTheTable) {
    for (int n : {4, 8}) {
        const size_t pages = Pages();
        EXPECT_TRUE(zt_test::SendKey(page_->GetView(n), 'N', wxMOD_CONTROL)) << n;
        EXPECT_EQ(Pages(), pages + 1) << n;
    }
}

}  // namespace view_accelerators_test
}  // namespace korvane
