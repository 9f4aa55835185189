// The parameter pages of the viewer's frame: paging, the checks of typed values, the
// expansion commands, the value bars and the value entry dialog.

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "tests/ztd/ui/viewer_frame.h"
#include "ztd/ui/dialog_dumu.h"
#include "ztd/ui/dialog_economy.h"
#include "ztd/ui/dialog_expand.h"
#include "ztd/ui/dialog_gauze_stop.h"
#include "ztd/ui/dialog_input.h"
#include "ztd/ui/dialog_speed.h"
#include "ztd/ui/dialog_units.h"
#include "ztd/ui/value_bar.h"

namespace pages_window_test {

using ztd_test::ViewerFrame;

using ztd_test::Press;
using ztd_test::Type;

TEST_F(ViewerFrame, TheTabsAreThePanelAndTheSixPagesInOrder) {
    wxNotebook* tabs = Tab()->Tabs();
    ASSERT_EQ(tabs->GetPageCount(), 7u);
    const char* labels[7] = {"控制", "展开", "度目", "速度", "节约", "回转距", "纱嘴停放点"};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(tabs->GetPageText(i).utf8_string(), labels[i]) << i;
    EXPECT_EQ(tabs->GetPage(0), Panel());
    EXPECT_EQ(tabs->GetSelection(), 0);
    // The panel before any project: row 1, the density labels of machine kind 1.
    EXPECT_EQ(Panel()->GetDlgItemText(1130), "第1行");
    EXPECT_EQ(Panel()->GetDlgItemText(1196), "左前");
    EXPECT_EQ(Panel()->GetDlgItemText(1203), "右后");
}

// The frame has a fixed size: every control of every tab must be seen whole in it.
TEST_F(ViewerFrame, EveryControlOfEveryTabLiesWithinTheFrame) {
    wxNotebook* tabs = Tab()->Tabs();
    for (size_t i = 0; i < tabs->GetPageCount(); ++i) {
        tabs->SetSelection(i);
        wxWindow* page = tabs->GetPage(i);
        const wxRect area(page->GetClientSize());
        for (wxWindow* control : page->GetChildren())
            EXPECT_TRUE(area.Contains(control->GetRect())) << i << ": " << control->GetId() << " "
                                                           << control->GetLabel().utf8_string();
    }
}

TEST_F(ViewerFrame, PagingStopsAtTheFirstAndTheLastPage) {
    const struct {
        ztd::ParamPage* page;
        int pages;
    } cases[] = {{Tab()->Expand(), 32}, {Tab()->Dumu(), 24}, {Tab()->Speed(), 24}, {Tab()->GauzeStop(), 8}};
    for (const auto& c : cases) {
        Press(c.page, ztd::kIdPageDown);
        EXPECT_EQ(c.page->GetDlgItemText(ztd::kIdPageLabel), "No 1") << c.pages;
        for (int i = 1; i <= c.pages; ++i) Press(c.page, ztd::kIdPageUp);
        EXPECT_EQ(c.page->GetDlgItemText(ztd::kIdPageLabel), "No " + std::to_string(c.pages));
        Press(c.page, ztd::kIdPageDown);
        EXPECT_EQ(c.page->GetDlgItemText(ztd::kIdPageLabel), "No " + std::to_string(c.pages - 1));
    }
}

TEST_F(ViewerFrame, APageKeepsItsValuesWhenPagingAwayAndBack) {
    ztd::CDialogGauzeStop* page = Tab()->GauzeStop();
    Type(page, 1006 + 17, "42");
    Press(page, ztd::kIdPageUp);
    EXPECT_EQ(page->GetDlgItemText(1006 + 17), "0");
    Press(page, ztd::kIdPageDown);
    EXPECT_EQ(page->GetDlgItemText(1006 + 17), "42");
    EXPECT_EQ(Tab()->Tables().gauzeStop[0][17], 42);
}

TEST_F(ViewerFrame, ATypedValueOutOfRangeBringsBackThePreviousOne) {
    ztd::CDialogEconomy* economy = Tab()->Economy();
    Type(economy, 1006, "12");
    Type(economy, 1006, "10000");
    EXPECT_EQ(economy->GetDlgItemText(1006), "12");
    ztd::CDialogGauzeStop* parking = Tab()->GauzeStop();
    Type(parking, 1010, "7");
    Type(parking, 1010, "100");
    EXPECT_EQ(parking->GetDlgItemText(1010), "7");
    EXPECT_TRUE(boxes_.shown.empty());
    economy->StorePage(1);
    EXPECT_EQ(Tab()->Tables().economy[0], 12);
}

TEST_F(ViewerFrame, TheBlankCommandStoresZeroAndShowsBlankAfterPaging) {
    ztd::CDialogExpand* expand = Tab()->Expand();
    auto* box = dynamic_cast<wxChoice*>(expand->GetDlgItem(ztd::CDialogExpand::kFirstCommand + 2));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetCount(), 5u);
    EXPECT_EQ(box->GetString(1).utf8_string(), "顺读");
    box->SetSelection(4);
    Press(expand, ztd::kIdPageUp);
    Press(expand, ztd::kIdPageDown);
    EXPECT_EQ(box->GetSelection(), 4);
    EXPECT_EQ(Tab()->Tables().expand[0][2].command, 22);

    box->SetSelection(0);
    Press(expand, ztd::kIdPageUp);
    EXPECT_EQ(Tab()->Tables().expand[0][2].command, 0);
    Press(expand, ztd::kIdPageDown);
    EXPECT_EQ(box->GetSelection(), 0);
}

TEST_F(ViewerFrame, ABarDraggedPastItsEndShows99AndAReleaseOutsideEndsTheDrag) {
    for (ztd::BarPage* page : {static_cast<ztd::BarPage*>(Tab()->Dumu()), static_cast<ztd::BarPage*>(Tab()->Speed())}) {
        Tab()->Tabs()->SetSelection(static_cast<size_t>(Tab()->Tabs()->FindPage(page)));
        ztd::CValueBar* bar = page->Bars()[1];
        const int width = bar->GetClientSize().x;
        zt_test::SendMouse(bar, wxEVT_LEFT_DOWN, wxPoint(2, 3));
        EXPECT_TRUE(bar->IsDragging());
        zt_test::SendMouse(bar, wxEVT_MOTION, wxPoint((width - 2) / 2, 3));
        EXPECT_NEAR(bar->GetValue(), 49, 1);
        zt_test::SendMouse(bar, wxEVT_MOTION, wxPoint(width + 40, 3));
        EXPECT_EQ(bar->GetValue(), 99);
        zt_test::SendMouse(bar, wxEVT_MOTION, wxPoint(-30, 3));
        EXPECT_EQ(bar->GetValue(), 0);
        // The bar holds the pointer: a release away from it comes to it.
        zt_test::SendMouse(bar, wxEVT_MOTION, wxPoint(width + 40, 3));
        zt_test::SendMouse(bar, wxEVT_LEFT_UP, wxPoint(width + 40, 60));
        EXPECT_FALSE(bar->IsDragging());
        EXPECT_FALSE(bar->HasCapture());
        zt_test::SendMouse(bar, wxEVT_MOTION, wxPoint(5, 3));
        EXPECT_EQ(bar->GetValue(), 99);
        page->StorePage(1);
    }
    EXPECT_EQ(Tab()->Tables().dumu[0][1], 99);
    EXPECT_EQ(Tab()->Tables().speed[0][1], 99);
}

// A press the moment a tab first shows lands on the control under the pointer: the
// page's controls have their places on the screen once the tab is chosen, not only at
// the next layout, which runs after the input already waiting.
TEST_F(ViewerFrame, APressRightAfterATabIsFirstChosenDragsTheBarUnderThePointer) {
    wxUIActionSimulator input;
    // The speed page's first bar, where it comes; the pages share the panel's place.
    const wxRect bar = ztd::DluPlacer(Tab()->Speed()).Rect(60, 8, 160, 12);
    const int y = bar.y + bar.height / 2;
    ASSERT_TRUE(zt_test::MovePointerToScreen(Panel()->ClientToScreen(wxPoint(bar.x + 4, y))));
    const wxPoint to = Panel()->ClientToScreen(wxPoint(bar.x + bar.width / 2, y));

    Tab()->Tabs()->SetSelection(3);
    input.MouseDown();  // no events are handled between the choice and the press
    input.MouseMove(to);
    input.MouseUp();
    ztd::CValueBar* shown = Tab()->Speed()->Bars()[0];
    EXPECT_TRUE(zt_test::PumpUntil([&] { return shown->GetValue() != 0 && !shown->IsDragging(); }, 2000));
    EXPECT_NEAR(shown->GetValue(), 49, 2);
}

TEST_F(ViewerFrame, AReleaseOfTheButtonOnThePageEndsTheDragOfEveryBar) {
    ztd::CDialogDumu* page = Tab()->Dumu();
    Tab()->Tabs()->SetSelection(2);
    ztd::CValueBar* bar = page->Bars()[3];
    zt_test::SendMouse(bar, wxEVT_LEFT_DOWN, wxPoint(2, 3));
    if (bar->HasCapture()) bar->ReleaseMouse();
    ASSERT_TRUE(bar->IsDragging());
    zt_test::SendMouse(page, wxEVT_LEFT_UP, wxPoint(2, page->GetClientSize().y - 2));
    EXPECT_FALSE(bar->IsDragging());
}

TEST_F(ViewerFrame, ADoubleClickOnABarTakesTheValueEnteredAndStartsNoDrag) {
    Tab()->Tabs()->SetSelection(3);
    ztd::CValueBar* bar = Tab()->Speed()->Bars()[0];
    // The entry dialog is modal: it is answered from inside its own loop.
    bool answered = false;
    frame_->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* input = dynamic_cast<ztd::CDialogInput*>(window);
            if (input == nullptr) continue;
            answered = true;
            EXPECT_EQ(input->GetTitle().utf8_string(), "输入值");
            input->SetDlgItemText(ztd::kIdInputValue, "57");
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            input->ProcessWindowEvent(ok);
        }
    });
    // wxGTK's order; the last release goes to the dialog.
    zt_test::SendMouse(bar, wxEVT_LEFT_DOWN, wxPoint(4, 3));
    zt_test::SendMouse(bar, wxEVT_LEFT_UP, wxPoint(4, 3), 0, 30);
    zt_test::SendMouse(bar, wxEVT_LEFT_DOWN, wxPoint(4, 3), 0, 30);
    zt_test::SendMouse(bar, wxEVT_LEFT_DCLICK, wxPoint(4, 3), 0, 1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(bar->GetValue(), 57);
    // GTK's extra press before the double click started no drag.
    EXPECT_FALSE(bar->IsDragging());
    zt_test::SendMouse(bar, wxEVT_MOTION, wxPoint(bar->GetClientSize().x - 1, 3));
    EXPECT_EQ(bar->GetValue(), 57);
}

TEST_F(ViewerFrame, TheInputDialogRefusesAValueAboveTheMaximumAndStaysOpenShowing0) {
    ztd::CDialogInput input(99, frame_);
    input.Show();
    input.InitDialog();
    EXPECT_EQ(input.GetDlgItemText(ztd::kIdInputValue), "0");
    input.SetDlgItemText(ztd::kIdInputValue, "150");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    input.ProcessWindowEvent(ok);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "输入值超出范围(0-99)");
    EXPECT_EQ(boxes_.shown[0].caption, "错误");
    EXPECT_TRUE(input.IsShown());
    EXPECT_EQ(input.GetDlgItemText(ztd::kIdInputValue), "0");

    input.SetDlgItemText(ztd::kIdInputValue, "57");
    input.ProcessWindowEvent(ok);
    EXPECT_EQ(boxes_.shown.size(), 1u);
    EXPECT_FALSE(input.IsShown());
    EXPECT_EQ(input.GetValue(), 57);
}

// A parameter page gets its controls when its tab is first chosen. Until then a save
// writes its table as it stands and a load reaches the table; chosen, the tab shows it,
// and a save from then on stores the page's fields.
TEST_F(ViewerFrame, APageWithoutControlsKeepsItsTableAndShowsItWhenItsTabIsChosen) {
    wxNotebook* tabs = Tab()->Tabs();
    const int economyTab = 4;
    auto* economy = dynamic_cast<ztd::CDialogEconomy*>(tabs->GetPage(economyTab));
    ASSERT_NE(economy, nullptr);
    for (size_t i = 1; i < tabs->GetPageCount(); ++i) EXPECT_TRUE(tabs->GetPage(i)->GetChildren().empty()) << i;
    auto& tables = const_cast<ztd::ParamTables&>(Tab()->Tables());
    tables.economy[0] = 12;
    zt_test::TempFolder folder;
    Tab()->SaveParams(folder / "design.sch");
    EXPECT_EQ(Tab()->Tables().economy[0], 12);
    tables.economy[0] = 0;
    ASSERT_TRUE(Tab()->LoadPrmFile(folder / "design"));
    ASSERT_TRUE(Tab()->LoadSetFile(folder / "design"));
    EXPECT_EQ(Tab()->Tables().economy[0], 12);
    EXPECT_TRUE(economy->GetChildren().empty());

    tabs->SetSelection(economyTab);
    EXPECT_FALSE(economy->GetChildren().empty());
    EXPECT_EQ(economy->GetDlgItemText(1006), "12");
    tables.economy[0] = 7;
    Tab()->SaveParams(folder / "design.sch");
    EXPECT_EQ(Tab()->Tables().economy[0], 12);  // the page's field, stored by the save
}

}  // namespace pages_window_test
