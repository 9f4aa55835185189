// The compile dialog on its own: its modes, where its pages sit, its totals and line
// colours, and the buttons that only hide it.

#include "korvane/dialogs/compile_host_dlg.h"

#include <gtest/gtest.h>

#include <vector>

#include <wx/notebook.h>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/color_list_box.h"
#include "korvane/dialogs/compile_option_dlg.h"
#include "korvane/dialogs/info_dlg.h"
#include "korvane/dialogs/machine_type_page.h"
#include "korvane/dialogs/multi_piece_page.h"
#include "korvane/dialogs/progress_dlg.h"
#include "korvane/dialogs/struct_page.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace compile_host_dlg_test {

// Cancel, close, start: the positions in the vector from ButtonsShown, and so in every expected
// button list below. The close button carries wxID_OK.
constexpr int kButtons[] = {wxID_CANCEL, wxID_OK, CCompileHostDlg::IDC_START};

// Runs the dialog with just a document holding a 20 by 10 canvas, without a main frame. The canvas
// is made before the document is handed over.
class CompileHostDlgTest : public ::testing::Test {
protected:
    CompileHostDlgTest() {
        document_.Doc().CreateCanvas(20, 10);
        host_ = new CCompileHostDlg();
        host_->SetDocument(&document_);
    }
    ~CompileHostDlgTest() override { host_->Destroy(); }

    // One flag per button, so a single comparison also catches a button that should have been
    // hidden.
    std::vector<bool> ButtonsShown() const {
        std::vector<bool> shown;
        for (int id : kButtons) shown.push_back(host_->GetDlgItem(id)->IsShown());
        return shown;
    }
    std::vector<bool> PagesShown() const {
        return {host_->GetOptionSheet()->IsShown(), host_->GetProgress()->IsShown(), host_->GetInfo()->IsShown()};
    }
    // The line list inside the information page, found by its id 1412; null if that control is of
    // another type.
    CColorListBox* List() const { return dynamic_cast<CColorListBox*>(host_->GetInfo()->GetDlgItem(1412)); }

    zt_test::ScopedProgramFolder program_{"Src"};
    CKorvaneDocument document_;
    CCompileHostDlg* host_ = nullptr;
};

TEST_F(CompileHostDlgTest, EachModeShowsItsPageCaptionAndButtons) {
    struct Case {
        int mode;
        const char* caption;
        std::vector<bool> pages;    // sheet, progress, information
        std::vector<bool> buttons;  // cancel, close, start
    };
    // Only mode 1 offers buttons, to cancel or start. Modes 2 and 3 begin with none, and the close
    // button is brought up separately by ShowCloseButton.
    const Case cases[] = {
        {1, "解译", {true, false, false}, {true, false, true}},
        {2, "展开小图", {false, true, false}, {false, false, false}},
        {3, "信息视窗", {false, false, true}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        host_->ShowMode(c.mode);
        EXPECT_TRUE(host_->IsShown());
        EXPECT_EQ(host_->GetTitle().utf8_string(), c.caption);
        EXPECT_EQ(PagesShown(), c.pages);
        EXPECT_EQ(ButtonsShown(), c.buttons);
    }
    // Any other mode hides every page and button.
    host_->ShowMode(1);
    host_->ShowMode(4);
    EXPECT_EQ(PagesShown(), std::vector<bool>({false, false, false}));
    EXPECT_EQ(ButtonsShown(), std::vector<bool>({false, false, false}));
}

TEST_F(CompileHostDlgTest, TheOptionSheetHoldsThreeTabsStartingWithTheMachineType) {
    auto* tab = dynamic_cast<wxNotebook*>(host_->GetOptionSheet()->GetDlgItem(CCompileOptionDlg::IDC_TAB));
    ASSERT_NE(tab, nullptr);
    // Asserted because the loop and the casts below index all three pages.
    ASSERT_EQ(tab->GetPageCount(), 3u);
    const char* texts[] = {"常规", "组织", "多片"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tab->GetPageText(i).utf8_string(), texts[i]);
        // The notebook and the sheet must agree on the page order, because pages can be fetched
        // through either of them.
        EXPECT_EQ(tab->GetPage(i), host_->GetOptionSheet()->GetPage(static_cast<int>(i)));
    }
    EXPECT_EQ(tab->GetSelection(), 0);
    EXPECT_NE(dynamic_cast<CMachineTypePage*>(tab->GetPage(0)), nullptr);
    EXPECT_NE(dynamic_cast<CStructPage*>(tab->GetPage(1)), nullptr);
    EXPECT_NE(dynamic_cast<CMultiPiecePage*>(tab->GetPage(2)), nullptr);
    // An index one past the last page gives null.
    EXPECT_EQ(host_->GetOptionSheet()->GetPage(3), nullptr);
}

TEST_F(CompileHostDlgTest, TheProgressPageSitsFiftyPixelsLower) {
    EXPECT_EQ(host_->GetOptionSheet()->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(host_->GetInfo()->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(host_->GetProgress()->GetPosition(), wxPoint(0, 50));
    // Every page fits above the buttons.
    const int buttonsTop = host_->GetDlgItem(wxID_CANCEL)->GetPosition().y;
    // The progress page is the tight one, as it starts 50 pixels further down than the others. The
    // casts give the braced list a single element type.
    for (wxWindow* page : {static_cast<wxWindow*>(host_->GetOptionSheet()), static_cast<wxWindow*>(host_->GetInfo()),
                           static_cast<wxWindow*>(host_->GetProgress())})
        EXPECT_LE(page->GetRect().GetBottom(), buttonsTop);
}

TEST_F(CompileHostDlgTest, InformationModeStartsAfreshAndTheDriverShowsTheCloseButton) {
    host_->ShowMode(3);
    host_->AddLine("a", InfoColour::Normal);
    host_->AddLine("b", InfoColour::Red);
    host_->AddLine("c", InfoColour::Blue);
    // Four lines for three AddLine calls: entering mode 3 has already put the "编译开始..." line at
    // index 0, so the added ones are items 1 to 3.
    ASSERT_EQ(List()->GetCount(), 4);
    EXPECT_EQ(List()->GetText(0).utf8_string(), "编译开始...");
    // COLORREF keeps red in the low byte and blue in the high one, so 0x0000FF is red and 0xFF0000
    // is blue.
    EXPECT_EQ(std::vector<zt::COLORREF>({List()->GetItemData(1), List()->GetItemData(2), List()->GetItemData(3)}),
              std::vector<zt::COLORREF>({0u, 0x0000FFu, 0xFF0000u}));
    // Control 1501, the "..." button, follows the warning count: hidden at 0, shown at 12.
    host_->SetWarnCount(0);
    EXPECT_EQ(host_->GetInfo()->GetDlgItemText(1344), "0");
    EXPECT_FALSE(host_->GetInfo()->GetDlgItem(1501)->IsShown());
    host_->SetWarnCount(12);
    EXPECT_EQ(host_->GetInfo()->GetDlgItemText(1344), "12");
    EXPECT_TRUE(host_->GetInfo()->GetDlgItem(1501)->IsShown());
    host_->ShowCloseButton();
    EXPECT_EQ(ButtonsShown(), std::vector<bool>({false, true, false}));

    // The next run: one line, totals 0, no "...".
    host_->ShowMode(3);
    EXPECT_EQ(List()->GetCount(), 1);
    for (int id : {1319, 1320, 1344}) EXPECT_EQ(host_->GetInfo()->GetDlgItemText(id), "0") << id;
    EXPECT_FALSE(host_->GetInfo()->GetDlgItem(1501)->IsShown());
    EXPECT_EQ(ButtonsShown(), std::vector<bool>({false, false, false}));
    // Messages meant for the output window go to the information page. The cast is needed because
    // the page is compared through its MessageTarget base, not as a window.
    EXPECT_EQ(host_->OutputWindow(), static_cast<zt::MessageTarget*>(host_->GetInfo()));
}

TEST_F(CompileHostDlgTest, ProgressStepsTheBarRoundAndRound) {
    host_->ShowMode(2);
    // Thirteen equal whole steps from 0 cannot end at 30 unless the bar wraps. Ten a step over a
    // range of 100 does it: 130 less 100 leaves 30.
    for (int i = 0; i < 13; ++i) host_->StepProgress();
    EXPECT_EQ(host_->GetProgress()->GetPos(), 30);
    host_->Hide();
    EXPECT_FALSE(host_->IsShown());
}

TEST_F(CompileHostDlgTest, CloseCancelAndTheCloseBoxOnlyHide) {
    // 0 presses the close button, 1 presses Cancel and 2 closes the window as its close box would.
    // The same dialog is shown again on each round, so none of the three may destroy it.
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        host_->ShowMode(1);
        ASSERT_TRUE(host_->IsShown());
        if (how == 2)
            host_->Close();
        else
            number_test::Press(host_, how == 0 ? wxID_OK : wxID_CANCEL);
        EXPECT_FALSE(host_->IsShown());
        EXPECT_FALSE(host_->IsBeingDeleted());
    }
}

}  // namespace compile_host_dlg_test
}  // namespace korvane
