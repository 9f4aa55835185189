// The design's slide-drawing dialog: command 33017, its code list, the slides of the
// boxed cells, the buttons disabled until "回复", and the exclusion rule.

#include "korvane/dialogs/slide_draw_dlg.h"

#include <gtest/gtest.h>

#include <wx/timer.h>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/color_cell_list.h"
#include "korvane/dialogs/keypad_dlg.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/korvane/dialogs/keypad_script.h"

namespace korvane {
namespace slide_draw_dlg_test {

constexpr int kSlideDrawCommand = 33017;
// Enabled reports the buttons in this order.
constexpr int kSlideButtons[] = {CSlideDrawDlg::IDC_UP, CSlideDrawDlg::IDC_LEFT, CSlideDrawDlg::IDC_CENTRE,
                                 CSlideDrawDlg::IDC_RIGHT, CSlideDrawDlg::IDC_DOWN};

class SlideDrawDlgTest : public korvane_test::FrameWithDesign {
protected:
    // The dialog belongs to the active document, so it is fetched from there after the command has
    // opened it.
    CSlideDrawDlg* Open() {
        EXPECT_TRUE(zt::ui::SendCommand(kSlideDrawCommand, frame_));
        return frame_->GetActiveDocument()->GetSlideDrawDlg();
    }
    CKorvaneView& View() const { return *dynamic_cast<CKorvaneView*>(page_->GetView(4)); }
    // Cells 2-5 of row 3, boxed.
    void PutRow(std::vector<uint8_t> codes) {
        CKorvaneDoc& doc = *GetActiveDoc();
        // The select box counts cells and rows from 1 but the plane is indexed from 0: row 3
        // starts at 2 * stride, and cell 2 is at offset 1. The caller has to pass four codes.
        for (int32_t i = 0; i < 4; ++i) doc.GetPlane(0)[2 * doc.GetRowStride() + 1 + i] = codes[i];
        View().GetSelectBox().SetStartPoint(2, 3);
        View().GetSelectBox().SetEndPoint(5, 3);
    }
    std::vector<uint8_t> Row() const {
        const CKorvaneDoc& doc = *GetActiveDoc();
        // The same first cell as in PutRow, so the result is the boxed cells from left to right.
        const uint8_t* first = doc.GetPlane(0) + 2 * doc.GetRowStride() + 1;
        return std::vector<uint8_t>(first, first + 4);
    }
    static std::vector<bool> Enabled(CSlideDrawDlg* dialog) {
        std::vector<bool> enabled;
        for (int id : kSlideButtons) enabled.push_back(dialog->GetDlgItem(id)->IsEnabled());
        return enabled;
    }
    // "增加" with the keypad answering `value`.
    static void AddCode(CSlideDrawDlg* dialog, int value) {
        // The press opens the keypad, so it is handed over as an action to run once the answer is
        // in place.
        korvane_test::AnswerNextKeypad(value, [&] { number_test::Press(dialog, CSlideDrawDlg::IDC_ADD); });
    }
};

TEST_F(SlideDrawDlgTest, OneDialogPerDesignWithItsCodeList) {
    CSlideDrawDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetParent(), nullptr);
    EXPECT_EQ(dialog->GetCodes(), std::vector<uint8_t>{0});
    // The list starts with 0 already in it, and adding it again makes no second entry.
    AddCode(dialog, 0);
    // 261 - 256 = 5.
    AddCode(dialog, 261);  // taken modulo 256
    EXPECT_EQ(dialog->GetCodes(), (std::vector<uint8_t>{0, 5}));
    EXPECT_EQ(dialog->GetList()->GetItemText(1, 0), "5");

    dialog->GetList()->SetCurRow(-1);
    number_test::Press(dialog, CSlideDrawDlg::IDC_DELETE);
    EXPECT_EQ(dialog->GetCodes().size(), 2u) << "no row clicked";
    // Row 0 holds the code 0, so even the code the list starts with can be deleted.
    dialog->GetList()->SetCurRow(0);
    number_test::Press(dialog, CSlideDrawDlg::IDC_DELETE);
    EXPECT_EQ(dialog->GetCodes(), std::vector<uint8_t>{5});
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 1);

    number_test::Press(dialog, wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    // Cancel just hides the dialog: the command brings back the same object with its edited code
    // list.
    EXPECT_EQ(Open(), dialog);
    EXPECT_EQ(dialog->GetCodes(), std::vector<uint8_t>{5});
}

TEST_F(SlideDrawDlgTest, SlideLeftThenRestoreWithOnlyZeroEmpty) {
    CSlideDrawDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    AddCode(dialog, 5);  // listed: a plain slide right would clear it, the restore does not
    PutRow({0, 5, 0, 7});
    number_test::Press(dialog, CSlideDrawDlg::IDC_LEFT);
    // 5 and 7 move to the left end in their old order, and zeros fill the cells behind them.
    EXPECT_EQ(Row(), (std::vector<uint8_t>{5, 7, 0, 0}));
    EXPECT_EQ(dialog->GetDirection(), CSlideDrawDlg::kLeft);
    // A second slide has to wait for the restore, so the five buttons are off until then.
    EXPECT_EQ(Enabled(dialog), std::vector<bool>(5, false));
    number_test::Press(dialog, wxID_OK);  // "回复"
    // The restore is a slide the opposite way, not an undo: the row started as 0, 5, 0, 7 and now
    // has both codes at the right end.
    EXPECT_EQ(Row(), (std::vector<uint8_t>{0, 0, 5, 7}));
    EXPECT_EQ(Enabled(dialog), std::vector<bool>(5, true));
    EXPECT_TRUE(dialog->IsShown());
    // The restore leaves the remembered direction as it was.
    EXPECT_EQ(dialog->GetDirection(), CSlideDrawDlg::kLeft);

    number_test::Press(dialog, CSlideDrawDlg::IDC_RIGHT);
    EXPECT_EQ(Row(), (std::vector<uint8_t>{0, 0, 0, 7})) << "the listed 5 counts as empty";
    EXPECT_TRUE(GetActiveDoc()->UndoRing().CanUndo());
}

TEST_F(SlideDrawDlgTest, OthersCheckedExcludesEveryCodeNotListed) {
    CSlideDrawDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The box turns the rule round: the listed codes are kept and the others count as empty. The
    // list holds just 0 here.
    zt::ui::CheckDlgButton(dialog, CSlideDrawDlg::IDC_OTHERS, 1);
    EXPECT_FALSE(dialog->IsExcluded(0));
    EXPECT_TRUE(dialog->IsExcluded(5));
    PutRow({0, 5, 0, 7});
    number_test::Press(dialog, CSlideDrawDlg::IDC_RIGHT);
    // 5 and 7 are not listed, so they are dropped, and the cells they leave are filled with 0.
    EXPECT_EQ(Row(), (std::vector<uint8_t>{0, 0, 0, 0}));
    zt::ui::CheckDlgButton(dialog, CSlideDrawDlg::IDC_OTHERS, 0);
    // The rule is read from the box at each call, so clearing it makes the listed 0 the excluded
    // code again.
    EXPECT_TRUE(dialog->IsExcluded(0));
    EXPECT_FALSE(dialog->IsExcluded(5));
}

}  // namespace slide_draw_dlg_test
}  // namespace korvane
