/*
 * Runs the canvas-size dialog modally and checks the size it hands back, the message boxes it
 * raises and what it leaves in [CanvasSize] of zt.ini. Every test sets up its program folder
 * before it makes a dialog, so stored choices come only from what that test wrote. Choose carries
 * one whole run from checked button to result; tests that must look at the controls call RunModal
 * themselves and copy values out inside the callback. In both cases the dialog outlives RunModal,
 * is read if needed, and is then destroyed by the caller.
 */
#include "korvane/dialogs/canvas_size_dlg.h"

#include <gtest/gtest.h>

#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/korvane/dialogs/click_control.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/program_folder.h"

namespace canvas_size_dlg_test {

using korvane::CCanvasSizeDlg;
using number_test::Press;
using number_test::RunModal;

// What is left of a run once Choose has destroyed the dialog. `shown` is a copy because the
// message box recorder ends with Choose too.
struct Outcome {
    int result = 0;
    int32_t rows = 0;
    int32_t cols = 0;
    std::vector<zt::ScriptedMessageBoxes::Shown> shown;
};

// Checks `radio`, types the custom size when given, presses OK; a refused size is
// then cancelled.
Outcome Choose(int radio, const char* rows = nullptr, const char* cols = nullptr) {
    // Stands before the dialog runs, so that a refusal raised by OK is recorded here.
    zt::ScriptedMessageBoxes boxes;
    auto* dialog = new CCanvasSizeDlg;
    Outcome out;
    out.result = RunModal(dialog, [&] {
        dialog->CheckRadioButton(CCanvasSizeDlg::IDC_SIZE_512, CCanvasSizeDlg::IDC_SIZE_CUSTOM, radio);
        // A null pointer leaves the edit as the dialog filled it; an empty string is a typed value
        // and blanks it.
        if (rows) dialog->SetDlgItemText(CCanvasSizeDlg::IDC_ROWS, rows);
        if (cols) dialog->SetDlgItemText(CCanvasSizeDlg::IDC_COLS, cols);
        Press(dialog, zt::IDOK);
        // A refused OK leaves the modal loop running, and without this Cancel RunModal would not
        // come back. After an accepted OK the dialog is no longer modal, so the result stays
        // wxID_OK.
        if (dialog->IsModal()) Press(dialog, zt::IDCANCEL);
    });
    // The size is read from the dialog's members, so it has to come before Destroy.
    out.rows = dialog->GetRows();
    out.cols = dialog->GetCols();
    out.shown = boxes.shown;
    dialog->Destroy();
    return out;
}

TEST(CCanvasSizeDlgTest, FixedSizeGivesItsWidthAndHeightAndWritesTheIndex) {
    zt_test::ScopedProgramFolder program;
    // 1234 is the control id of the second button, "600×800": width 600 comes back as cols, height
    // 800 as rows, and the button's zero-based place, 1, is written as Index.
    const Outcome out = Choose(1234);
    EXPECT_EQ(out.result, wxID_OK);
    EXPECT_EQ(out.cols, 600);
    EXPECT_EQ(out.rows, 800);
    EXPECT_TRUE(out.shown.empty());
    const std::string ini = program / "zt.ini";
    EXPECT_EQ(zt::GetPrivateProfileString("CanvasSize", "Index", "", ini), "1");
    // A fixed size is stored by its index alone; no Row key is written for it.
    EXPECT_FALSE(zt::FindProfileValue("CanvasSize", "Row", ini));
}

TEST(CCanvasSizeDlgTest, CustomSizesTheEditorCannotTakeKeepTheDialogOpen) {
    struct Case {
        const char* rows;
        const char* cols;
        const char* message;
    };
    // One bad dimension is enough: 100 rows with 0 columns is too small. Blank edits and negative
    // numbers count as too small as well. 40000 rows is over the limit with 512 columns being
    // fine, and 2049 columns is one over the limit.
    const Case cases[] = {
        {"100", "0", "画布太小无法编辑"},
        {"", "", "画布太小无法编辑"},
        {"-3", "-3", "画布太小无法编辑"},
        {"40000", "512", "画布太大无法编辑"},
        {"512", "2049", "画布太大无法编辑"},
    };
    for (const Case& c : cases) {
        zt_test::ScopedProgramFolder program;
        const Outcome out = Choose(CCanvasSizeDlg::IDC_SIZE_CUSTOM, c.rows, c.cols);
        EXPECT_EQ(out.result, wxID_CANCEL) << c.rows << " x " << c.cols;
        // Asserted rather than expected, because the lines below index shown[0].
        ASSERT_EQ(out.shown.size(), 1u) << c.rows << " x " << c.cols;
        EXPECT_EQ(out.shown[0].text, c.message);
        EXPECT_EQ(out.shown[0].caption, "信息");
        EXPECT_EQ(out.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
        EXPECT_FALSE(zt::FindProfileValue("CanvasSize", "Index", program / "zt.ini")) << "nothing written";
    }
}

// Both limits are inclusive. Together with the refused 2049 above, this pins the column limit at
// exactly 2048.
TEST(CCanvasSizeDlgTest, LargestCanvasIsAccepted) {
    zt_test::ScopedProgramFolder program;
    const Outcome out = Choose(CCanvasSizeDlg::IDC_SIZE_CUSTOM, "32767", "2048");
    EXPECT_EQ(out.result, wxID_OK);
    EXPECT_EQ(out.rows, 32767);
    EXPECT_EQ(out.cols, 2048);
    EXPECT_TRUE(out.shown.empty());
}

TEST(CCanvasSizeDlgTest, ReopensOnTheCustomSizeLastChosen) {
    zt_test::ScopedProgramFolder program;
    // This run leaves 300 and 200 in the folder's zt.ini, which the second dialog then reads; the
    // two numbers differ so that swapped rows and columns would show.
    ASSERT_EQ(Choose(CCanvasSizeDlg::IDC_SIZE_CUSTOM, "300", "200").result, wxID_OK);
    auto* dialog = new CCanvasSizeDlg;
    int checked = 0;
    std::string rows, cols;
    RunModal(dialog, [&] {
        checked = dialog->GetCheckedRadioButton(CCanvasSizeDlg::IDC_SIZE_512, CCanvasSizeDlg::IDC_SIZE_CUSTOM);
        rows = dialog->GetDlgItemText(CCanvasSizeDlg::IDC_ROWS);
        cols = dialog->GetDlgItemText(CCanvasSizeDlg::IDC_COLS);
        Press(dialog, zt::IDCANCEL);
    });
    dialog->Destroy();
    EXPECT_EQ(checked, CCanvasSizeDlg::IDC_SIZE_CUSTOM);
    EXPECT_EQ(rows, "300");
    EXPECT_EQ(cols, "200");
}

// The two edits are meant to change together: if they disagree the running test fails and the
// answer is false.
bool EditsEnabled(CCanvasSizeDlg* dialog) {
    const bool rows = zt::ui::FindDlgItem(dialog, CCanvasSizeDlg::IDC_ROWS)->IsEnabled();
    const bool cols = zt::ui::FindDlgItem(dialog, CCanvasSizeDlg::IDC_COLS)->IsEnabled();
    EXPECT_EQ(rows, cols);
    return rows && cols;
}

TEST(CCanvasSizeDlgTest, TheSizeEditsOpenEnabledOnlyOnTheCustomSize) {
    for (int index = 0; index <= 4; ++index) {
        zt_test::ScopedProgramFolder program;
        // Row and Col are stored for every index, so a stored size alone must not enable the
        // edits; only index 4, the custom button, may.
        ASSERT_TRUE(program.WriteIni("[CanvasSize]\nIndex=" + std::to_string(index) +
                                     "\nRow=90\nCol=70\n"));
        auto* dialog = new CCanvasSizeDlg;
        bool enabled = false;
        RunModal(dialog, [&] {
            enabled = EditsEnabled(dialog);
            Press(dialog, zt::IDCANCEL);
        });
        dialog->Destroy();
        EXPECT_EQ(enabled, index == 4) << index;
    }
}

TEST(CCanvasSizeDlgTest, TheSizeEditsFollowTheCheckedButtonAndTheTypedSizeIsTaken) {
    zt_test::ScopedProgramFolder program;
    auto* dialog = new CCanvasSizeDlg;
    std::vector<bool> enabled;
    const int result = RunModal(dialog, [&] {
        // Click also sends the button's notification, which is what the dialog needs to switch the
        // edits while it is open.
        korvane_test::Click(dialog, CCanvasSizeDlg::IDC_SIZE_512 + 1);  // "600×800"
        enabled.push_back(EditsEnabled(dialog));
        korvane_test::Click(dialog, CCanvasSizeDlg::IDC_SIZE_CUSTOM);
        enabled.push_back(EditsEnabled(dialog));
        korvane_test::Click(dialog, CCanvasSizeDlg::IDC_SIZE_512 + 2);  // "600×1024"
        enabled.push_back(EditsEnabled(dialog));
        // Goes back to the custom button before typing; with "600×1024" still checked, OK would
        // give that size and not 80 by 60.
        korvane_test::Click(dialog, CCanvasSizeDlg::IDC_SIZE_CUSTOM);
        dialog->SetDlgItemText(CCanvasSizeDlg::IDC_ROWS, "80");
        dialog->SetDlgItemText(CCanvasSizeDlg::IDC_COLS, "60");
        Press(dialog, zt::IDOK);
    });
    const int32_t rows = dialog->GetRows();
    const int32_t cols = dialog->GetCols();
    dialog->Destroy();
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(rows, 80);
    EXPECT_EQ(cols, 60);
}

// The buttons have indices 0 to 4, so a stored 9 matches none of them and the dialog falls back to
// index 0.
TEST(CCanvasSizeDlgTest, IndexNamingNoChoiceOpensOnTheFirstSize) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[CanvasSize]\nIndex=9\n"));
    auto* dialog = new CCanvasSizeDlg;
    int checked = 0;
    RunModal(dialog, [&] {
        checked = dialog->GetCheckedRadioButton(CCanvasSizeDlg::IDC_SIZE_512, CCanvasSizeDlg::IDC_SIZE_CUSTOM);
        Press(dialog, zt::IDCANCEL);
    });
    dialog->Destroy();
    EXPECT_EQ(checked, CCanvasSizeDlg::IDC_SIZE_512);
}

}  // namespace canvas_size_dlg_test
