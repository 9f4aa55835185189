// The colour stack: codes toggled in and out, Clear, column widths, and OK handing the
// active design back to its previous tool; the pattern view makes it once.

#include "korvane/dialogs/color_stack_dlg.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/color_num_list.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/korvane_view.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace color_stack_dlg_test {

using zt_test::PumpUntil;

// Shows the dialog by itself, with no main frame or open design, which is enough for everything
// except OK. It is really placed on the screen, since one test samples its pixels.
class ColorStackDlgTest : public testing::Test {
protected:
    void SetUp() override {
        dialog = new CColorStackDlg();
        list = dialog->GetList();
        ASSERT_TRUE(zt_test::ShowAt(dialog, wxRect(300, 200, dialog->GetSize().x, dialog->GetSize().y)));
    }
    void TearDown() override { dialog->Destroy(); }

    // The texts of one column from top to bottom, so that a comparison checks row order and row
    // count at once.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        for (long row = 0; row < list->GetItemCount(); ++row) texts.push_back(list->GetItemText(row, column));
        return texts;
    }

    CColorStackDlg* dialog = nullptr;
    CColorNumList* list = nullptr;
};

TEST_F(ColorStackDlgTest, ToggleAddsACodeAndTakesItAwayAgain) {
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "色栈");
    // The second toggle of the same code undoes the first, so a code is never listed twice.
    dialog->ToggleCode(7);
    dialog->ToggleCode(7);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_TRUE(list->GetCodes().empty());

    dialog->ToggleCode(7);
    dialog->ToggleCode(9);
    // Column 0 holds the code and column 2 its name; column 1 is the colour cell and is checked by
    // its pixels further down.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"7", "9"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{std::string(GetCodeName(7, false)),
                                                   std::string(GetCodeName(9, false))}));
    EXPECT_EQ(list->GetCodes(), (std::vector<uint8_t>{7, 9}));

    // Taking out the first keeps the second in its place.
    dialog->ToggleCode(7);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"9"}));
    EXPECT_EQ(list->GetCodes(), (std::vector<uint8_t>{9}));

    // Clear empties both the rows and the codes behind them but leaves the dialog open, unlike OK.
    number_test::Press(dialog, CColorStackDlg::IDC_CLEAR);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_TRUE(list->GetCodes().empty());
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(ColorStackDlgTest, ColumnsFitTheWiderOfHeaderAndCells) {
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(0, header);
    EXPECT_EQ(header.GetText().utf8_string(), "No.");
    // With no rows only the header can set the width, so this is the floor the column starts from.
    const int emptyWidth = list->GetColumnWidth(2);
    EXPECT_GE(emptyWidth, list->GetTextExtent(wxString::FromUTF8("动作")).x);

    dialog->ToggleCode(252);  // the longest name
    const wxString name = wxString::FromUTF8(std::string(GetCodeName(252, false)));
    EXPECT_GE(list->GetColumnWidth(2), list->GetTextExtent(name).x);
    // Strictly greater, which shows that the column was widened when the row arrived and did not
    // merely start out wide enough.
    EXPECT_GT(list->GetColumnWidth(2), emptyWidth);
}

TEST_F(ColorStackDlgTest, TheColourColumnShowsTheCodesColour) {
    dialog->ToggleCode(255);
    dialog->ToggleCode(0);
    list->RedrawRows();
    auto sample = [&](long row) {
        wxRect cell;
        EXPECT_TRUE(list->GetCellRect(row, 1, cell));
        // Samples at half the cell's height, 3 pixels in from its right edge, and converts to
        // screen coordinates because the pixel is read from the screen.
        const wxPoint p = zt_test::ScreenPoint(list, wxPoint(cell.GetRight() - 3, cell.GetTop() + cell.GetHeight() / 2));
        return zt_test::SampleScreen(p.x, p.y);
    };
    // Code 255 is white, code 0 black.
    EXPECT_TRUE(PumpUntil([&] { return sample(0) == 0xFFFFFFu && sample(1) == 0x000000u; }));
}

TEST_F(ColorStackDlgTest, EscapeHidesAndKeepsTheCodes) {
    dialog->ToggleCode(3);
    zt_test::SendKey(dialog, WXK_ESCAPE);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(list->GetCodes(), (std::vector<uint8_t>{3}));
}

// OK needs an active design: a main frame with one open.
class ColorStackInFrameTest : public testing::Test {
protected:
    // The design takes the normal way in: a 12 by 6 canvas is saved to a temporary folder and
    // opened through the frame, which creates the document together with its views. WriteSchFile
    // is given the name without ".sch".
    void SetUp() override {
        frame = new CMainFrame();
        frame->ShowMaximised();
        ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
        CKorvaneDoc design;
        ASSERT_TRUE(design.CreateCanvas(12, 6));
        ASSERT_EQ(WriteSchFile(design, designs / "piece"), 1);
        document = frame->OpenDocumentFile(designs / "piece.sch");
        ASSERT_NE(document, nullptr);
    }
    void TearDown() override {
        // The No is lined up before Close, so that a question asked while closing has its answer
        // ready.
        messages.Answer(zt::IDNO);
        frame->Close(true);
        // The frame goes away through the event loop, not inside Close, so the test waits until no
        // main frame is left before looking at the colour stack.
        PumpUntil([] { return GetMainFrame() == nullptr; });
        // The colour stack goes with its view.
        EXPECT_TRUE(PumpUntil([&] { return stack.get() == nullptr; }));
    }

    // The first pattern view among the document's views, or null when it has none.
    CKorvaneView* PatternView() {
        for (zt::ui::ZtView* view : document->GetViews())
            if (auto* pattern = dynamic_cast<CKorvaneView*>(view)) return pattern;
        return nullptr;
    }

    // Order matters here: configHome takes its path from config, and members are destroyed in
    // reverse, so the variable is restored before its folder goes.
    zt_test::TempFolder config;
    zt_test::ScopedEnv configHome{"XDG_CONFIG_HOME", config.Path()};
    zt_test::ScopedProgramFolder program{"Src"};
    zt_test::TempFolder designs;
    zt::ScriptedMessageBoxes messages;
    CMainFrame* frame = nullptr;
    CKorvaneDocument* document = nullptr;
    // A weak reference turns null by itself when the dialog is destroyed, which lets TearDown see
    // that the view took it along.
    wxWeakRef<CColorStackDlg> stack;
};

TEST_F(ColorStackInFrameTest, ThePatternViewMakesItOnceAndOkRestoresThePreviousTool) {
    CKorvaneView* view = PatternView();
    ASSERT_NE(view, nullptr);
    // Nothing is made until the first ShowColorStackDlg; later calls show that same dialog again,
    // even after it was hidden.
    EXPECT_EQ(view->GetColorStackDlg(), nullptr);
    view->ShowColorStackDlg();
    stack = view->GetColorStackDlg();
    ASSERT_NE(stack, nullptr);
    EXPECT_TRUE(stack->IsShown());
    // Without a parent window the dialog is not destroyed as someone's child, so its end depends
    // on the view.
    EXPECT_EQ(stack->GetParent(), nullptr);
    number_test::Press(stack, CColorStackDlg::IDC_CLEAR);
    stack->Hide();
    view->ShowColorStackDlg();
    EXPECT_EQ(view->GetColorStackDlg(), stack);
    EXPECT_TRUE(stack->IsShown());

    // The two tools differ, so a current tool of 12 afterwards can only come from OK copying the
    // previous one back.
    document->Doc().SetPrevTool(12);
    document->Doc().SetCurTool(0);
    number_test::Press(stack, zt::IDOK);
    EXPECT_EQ(document->Doc().GetCurTool(), 12);
    EXPECT_FALSE(stack->IsShown());
}

}  // namespace color_stack_dlg_test
}  // namespace korvane
