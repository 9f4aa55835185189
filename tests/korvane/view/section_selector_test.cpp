// The section selector above the function-strip view.

#include <string>

#include <gtest/gtest.h>
#include <wx/choice.h>

#include "korvane/dialogs/opt_sect_dlg.h"
#include "korvane/view/opt_view.h"
#include "korvane/view/vt_view.h"
#include "platform/win/messages.h"
#include "tests/korvane/frame/design_page_fixture.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/gui_harness.h"

namespace section_selector_test {

using korvane_test::DesignPage;

const wxSize kClient(800, 400);

korvane::COptSectDlg* SelectorOf(DesignPage& page) {
    auto* pane = dynamic_cast<korvane::CVtView*>(page.child->GetView(7));
    return pane != nullptr ? pane->GetSelector() : nullptr;
}

// Picks entry `index` of the selector's list as the user would.
void Choose(korvane::COptSectDlg* selector, int index) {
    wxChoice* list = selector->GetList();
    list->SetSelection(index);
    wxCommandEvent chosen(wxEVT_CHOICE, list->GetId());
    chosen.SetEventObject(list);
    chosen.SetInt(index);
    list->GetEventHandler()->ProcessEvent(chosen);
}

TEST(SectionSelector, ListsThe27SectionsWith215Selected) {
    DesignPage page(kClient);
    ASSERT_TRUE(page.shown);
    korvane::COptSectDlg* selector = SelectorOf(page);
    ASSERT_NE(selector, nullptr);
    wxChoice* list = selector->GetList();
    EXPECT_EQ(list->GetId(), korvane::COptSectDlg::IDC_SECTIONS);
    ASSERT_EQ(list->GetCount(), 27u);
    EXPECT_EQ(list->GetString(0).utf8_string(), "201.节约与小图");
    EXPECT_EQ(list->GetString(7).utf8_string(), "208.摇床");
    EXPECT_EQ(list->GetString(26).utf8_string(), "227.预备");
    EXPECT_EQ(list->GetStringSelection().utf8_string(), "215.纱嘴(1)");
    // The selector covers its pane, also after the pane is resized.
    wxWindow* pane = page.child->GetView(7);
    EXPECT_EQ(selector->GetRect(), wxRect(wxPoint(0, 0), pane->GetClientSize()));
    pane->SetSize(pane->GetSize() + wxSize(-30, 5));
    EXPECT_EQ(selector->GetRect(), wxRect(wxPoint(0, 0), pane->GetClientSize()));
}

TEST(SectionSelector, TheChildFrameMovesItAndTrailingGroupsShowNone) {
    DesignPage page(kClient);
    ASSERT_TRUE(page.shown);
    korvane::COptSectDlg* selector = SelectorOf(page);
    ASSERT_NE(selector, nullptr);
    zt::MessageRecorder frame;
    selector->SetTarget(&frame);
    page.child->SetCurOptSect(7);
    EXPECT_EQ(selector->GetList()->GetStringSelection().utf8_string(), "208.摇床");
    page.child->SetCurOptSect(0);
    EXPECT_EQ(selector->GetCurSect(), 0);
    for (int trailing : {27, 28, 29}) {
        page.child->SetCurOptSect(trailing);
        EXPECT_EQ(selector->GetCurSect(), -1) << trailing;
    }
    page.child->SetCurOptSect(26);
    EXPECT_EQ(selector->GetCurSect(), 26);
    // Following the strip view sends nothing back.
    EXPECT_TRUE(frame.sent.empty());
}

TEST(SectionSelector, AChoiceSendsItsIndexToTheFrame) {
    DesignPage page(kClient);
    ASSERT_TRUE(page.shown);
    korvane::COptSectDlg* selector = SelectorOf(page);
    ASSERT_NE(selector, nullptr);
    zt::MessageRecorder frame;
    selector->SetTarget(&frame);
    Choose(selector, 7);
    ASSERT_EQ(frame.sent.size(), 1u);
    EXPECT_EQ(frame.sent[0].msg, zt::WM_USER + 107);
    EXPECT_EQ(frame.sent[0].wParam, 7u);
    EXPECT_EQ(frame.sent[0].lParam, 0);
    // Without a receiver nothing is sent, and nothing breaks.
    selector->SetTarget(nullptr);
    Choose(selector, 3);
    EXPECT_EQ(frame.sent.size(), 1u);
}

class SectionSelectorInFrame : public korvane_test::FrameWithDesign {
protected:
    korvane::COptView* Strip() const { return dynamic_cast<korvane::COptView*>(page_->GetView(8)); }
    korvane::COptSectDlg* Selector() const {
        auto* pane = dynamic_cast<korvane::CVtView*>(page_->GetView(7));
        return pane != nullptr ? pane->GetSelector() : nullptr;
    }
    std::string Shown() const { return Selector()->GetList()->GetStringSelection().utf8_string(); }
    // Drags the strip's horizontal scroll bar to put column `column` at the left edge.
    void ScrollStripToColumn(int column) {
        wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBTRACK, (column - 1) * CellSize(), wxHORIZONTAL);
        event.SetEventObject(Strip());
        Strip()->HandleWindowEvent(event);
    }
    int CellSize() const { return korvane::GetActiveDoc()->GetCellSize(); }
};

TEST_F(SectionSelectorInFrame, ScrollingTheStripMovesTheSelector) {
    ASSERT_NE(Strip(), nullptr);
    ASSERT_NE(Selector(), nullptr);
    // The strip starts at section 215, and so does the selector.
    EXPECT_EQ(Shown(), "215.纱嘴(1)");
    ScrollStripToColumn(1);
    ASSERT_EQ(Strip()->GetScrollTargetX(), 0);
    EXPECT_EQ(Shown(), "201.节约与小图");
    // Column 60 lies in section 215, which starts at column 59.
    ScrollStripToColumn(60);
    ASSERT_EQ(Strip()->GetScrollTargetX(), 59 * CellSize());
    EXPECT_EQ(Shown(), "215.纱嘴(1)");
}

TEST_F(SectionSelectorInFrame, AChoiceScrollsTheStripThere) {
    ASSERT_NE(Strip(), nullptr);
    ASSERT_NE(Selector(), nullptr);
    // Section 208 starts at column 28.
    Selector()->GetList()->SetFocus();
    Choose(Selector(), 7);
    EXPECT_EQ(Strip()->GetScrollTargetX(), 27 * CellSize());
    EXPECT_EQ(Strip()->GetCurSect(), 7);
    EXPECT_EQ(Shown(), "208.摇床");
    // The keys go to the pattern view again, as they did before the list was opened.
    wxWindow* pattern = page_->GetView(4);
    EXPECT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == pattern; }));
    // The frame's handler takes the low byte of the index.
    frame_->Send(zt::WM_USER + 107, 0x100 + 19, 0);
    EXPECT_EQ(Strip()->GetScrollTargetX(), 94 * CellSize());
    EXPECT_EQ(Shown(), "220.结束");
}

}  // namespace section_selector_test
