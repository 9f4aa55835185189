// The replace-colour dialog with a recording owner: its rows, the two code arrays it
// sends, the in-place editor and the code palette.

#include "korvane/dialogs/replace_color_dlg.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/color_label_list.h"
#include "korvane/dialogs/code_palette_wnd.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace korvane {
namespace replace_color_dlg_test {

using zt_test::PumpUntil;

// Codes 1, 5 and 200 are present; a byte other than 1 lists nothing.
std::array<uint8_t, 256> PresenceTable() {
    std::array<uint8_t, 256> table{};
    table[1] = table[5] = table[200] = 1;
    table[9] = 2;
    return table;
}

class ReplaceColorDlgTest : public testing::Test {
protected:
    // The owner and the buttons are set and the codes loaded before the dialog is shown. The fixed
    // place and size let the tests aim mouse events at cells and compare screen positions.
    void SetUp() override {
        dialog = new CReplaceColorDlg();
        dialog->SetOwnerWnd(&owner);
        dialog->ShowReplaceButtons();
        const auto table = PresenceTable();
        // The position in the table is the code and the byte there says whether it is listed,
        // hence one entry for each of the 256 codes.
        dialog->SetCodes(table.data(), static_cast<int>(table.size()));
        list = dialog->GetList();
        ASSERT_TRUE(zt_test::ShowAt(dialog, wxRect(200, 150, dialog->GetSize().x, dialog->GetSize().y)));
    }
    void TearDown() override { dialog->Destroy(); }

    // A point inside a cell, in the coordinates of the window that gets the rows' mouse.
    wxPoint CellPoint(long row, int column) {
        wxRect cell;
        EXPECT_TRUE(list->GetCellRect(row, column, cell));
        // The cell's rectangle is relative to the list, while the mouse events go to its inner row
        // window. Taking off that window's position turns the cell's centre into the row window's
        // coordinates.
        return cell.GetTopLeft() + wxPoint(cell.GetWidth() / 2, cell.GetHeight() / 2) -
               list->MainWindow()->GetPosition();
    }
    // Reads the texts from the list itself, so it shows the rows as they stand now, including
    // edits not yet sent.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        for (long row = 0; row < list->GetItemCount(); ++row) texts.push_back(list->GetItemText(row, column));
        return texts;
    }
    // The arrays of a result message, copied while the dialog that owns them lives.
    struct Result {
        zt::WPARAM wParam;
        std::vector<uint8_t> sources;
        std::vector<uint8_t> targets;
    };
    // Unpacks one recorded message. The vectors are copies, so they stay usable whatever the
    // dialog does with its arrays later. at() throws when no such message was sent.
    Result Sent(size_t index) {
        const auto& message = owner.sent.at(index);
        EXPECT_EQ(message.msg, zt::WM_USER + 101);
        // lParam carries the address of a pair of arrays: the first holds the sources, the second
        // the targets, and equal positions belong together.
        const auto* pair = reinterpret_cast<const CReplaceColorDlg::CodePair*>(message.lParam);
        // The low 16 bits hold the number of rows. The swap bit 0x40000000 lies above them, so it
        // has to be masked off before the value is used as a length.
        const size_t rows = message.wParam & 0xFFFF;
        return {message.wParam, {(*pair)[0], (*pair)[0] + rows}, {(*pair)[1], (*pair)[1] + rows}};
    }

    zt::MessageRecorder owner;
    CReplaceColorDlg* dialog = nullptr;
    CColorLabelList* list = nullptr;
};

TEST_F(ReplaceColorDlgTest, ListsThePresentCodesEachReplacedByItself) {
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "替换颜色");
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "5", "200"}));
    // Column 2 holds the replacement, which starts equal to the code in column 0.
    EXPECT_EQ(Column(2), (std::vector<std::string>{"1", "5", "200"}));
    // -1 means that no row is current yet.
    EXPECT_EQ(list->GetCurRow(), -1);
    EXPECT_FALSE(dialog->GetDlgItem(CReplaceColorDlg::IDC_SELECTION_ONLY)->IsShown());

    // New codes replace the old rows.
    std::array<uint8_t, 256> table{};
    // The two ends of the code range, to show that 0 and 255 are listed like the others.
    table[0] = table[255] = 1;
    dialog->SetCodes(table.data(), 256);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"0", "255"}));
    EXPECT_EQ(dialog->GetSources(), (std::vector<uint8_t>{0, 255}));
}

TEST_F(ReplaceColorDlgTest, OkSendsTheCodesWithTheirEditedReplacementAndHides) {
    // Row 1 is code 5; a click in its replacement column makes the row current and opens the
    // editor with the present text.
    zt_test::SendClick(list->MainWindow(), CellPoint(1, 2));
    CLabelEdit* edit = list->GetEditControl();
    ASSERT_TRUE(edit->IsShown());
    EXPECT_EQ(list->GetCurRow(), 1);
    EXPECT_EQ(edit->Text(), "5");
    edit->SetValue("7");  // typing, as the edit reports it
    // The row follows the editor at once, before OK is pressed.
    EXPECT_EQ(list->GetItemText(1, 2), "7");

    number_test::Press(dialog, zt::IDOK);
    ASSERT_EQ(owner.sent.size(), 1u);
    const Result result = Sent(0);
    // Three rows and no higher bit set: a plain replacement.
    EXPECT_EQ(result.wParam, 3u);
    EXPECT_EQ(result.sources, (std::vector<uint8_t>{1, 5, 200}));
    // The second target is 7 and pairs with source 5; the untouched rows still send themselves.
    EXPECT_EQ(result.targets, (std::vector<uint8_t>{1, 7, 200}));
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(ReplaceColorDlgTest, SwapSendsTheSwapBitAndStaysOpen) {
    // Set directly in the list, without the editor: the targets are taken from the row texts when
    // a button is pressed.
    list->SetItemText(2, 2, "3");
    number_test::Press(dialog, CReplaceColorDlg::IDC_SWAP);
    ASSERT_EQ(owner.sent.size(), 1u);
    const Result result = Sent(0);
    // The row count 3 with the swap bit added; the arrays are laid out as they are for OK.
    EXPECT_EQ(result.wParam, 3u | 0x40000000u);
    EXPECT_EQ(result.sources, (std::vector<uint8_t>{1, 5, 200}));
    EXPECT_EQ(result.targets, (std::vector<uint8_t>{1, 5, 3}));
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(ReplaceColorDlgTest, TypedCodesKeepTheirLowByte) {
    list->SetItemText(0, 2, "263");  // 256 + 7
    list->SetItemText(1, 2, "");
    // Reading stops at the first character that is not a digit, so this gives 12. The empty text
    // above gives 0.
    list->SetItemText(2, 2, "12x");
    // Fills the targets from the row texts without sending anything to the owner.
    dialog->GetTargetCodes();
    EXPECT_EQ(dialog->GetTargets(), (std::vector<uint8_t>{7, 0, 12}));
}

TEST_F(ReplaceColorDlgTest, EscapeHidesWithoutSending) {
    zt_test::SendKey(dialog, WXK_ESCAPE);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(owner.sent.empty());
}

TEST_F(ReplaceColorDlgTest, WithoutButtonsOnlyTheListShows) {
    // Starts from the fixture's state with the buttons shown, then switches both ways, so each
    // switch is seen to undo the other. The selection box stays hidden throughout.
    dialog->ShowNoButtons();
    EXPECT_FALSE(dialog->GetDlgItem(zt::IDOK)->IsShown());
    EXPECT_FALSE(dialog->GetDlgItem(CReplaceColorDlg::IDC_SWAP)->IsShown());
    dialog->ShowReplaceButtons();
    EXPECT_TRUE(dialog->GetDlgItem(zt::IDOK)->IsShown());
    EXPECT_TRUE(dialog->GetDlgItem(CReplaceColorDlg::IDC_SWAP)->IsShown());
    EXPECT_FALSE(dialog->GetDlgItem(CReplaceColorDlg::IDC_SELECTION_ONLY)->IsShown());
}

TEST_F(ReplaceColorDlgTest, ColumnThreeOpensThePaletteWhoseBottomRowPicksACode) {
    // Kept in a variable because the palette is expected to open with its top left corner at
    // exactly this point of the screen.
    const wxPoint at = CellPoint(2, 3);
    zt_test::SendClick(list->MainWindow(), at);
    EXPECT_EQ(list->GetCurRow(), 2);
    CCodePaletteWnd* palette = dialog->GetCodePalette();
    ASSERT_NE(palette, nullptr);
    // The window system may need some events before the window is really on the screen, so the
    // test pumps until it is.
    ASSERT_TRUE(PumpUntil([&] { return palette->IsShownOnScreen(); }));
    EXPECT_EQ(palette->GetScreenPosition(), zt_test::ScreenPoint(list->MainWindow(), at));

    // The cell under the pointer turns grey around its picture.
    const wxSize client = palette->GetClientSize();
    const wxPoint bottom(client.x / 16 * 3 + 2, client.y - 2);  // column 3 of the last row
    zt_test::SendMouse(palette, wxEVT_MOTION, bottom);
    // A code is row * 16 + column: 15 * 16 + 3 = 243.
    EXPECT_EQ(palette->GetHighlighted(), 243);
    // The top left pixel of the same cell, outside its picture. The division comes first to get
    // whole pixels per cell: for a width of 290, 290 / 16 * 15 is 270, where 290 * 15 / 16 would
    // give 271.
    const wxPoint corner = zt_test::ScreenPoint(palette, wxPoint(client.x / 16 * 3, client.y / 16 * 15));
    // The colour is read from the screen, so the repaint has to get there first.
    EXPECT_TRUE(PumpUntil([&] { return zt_test::SampleScreen(corner.x, corner.y) == 0x7F7F7F; }));

    // The press takes the code under the pointer, writes it to the replacement column of the
    // current row, here the row of code 200, and closes the palette.
    zt_test::SendMouse(palette, wxEVT_LEFT_DOWN, bottom);
    EXPECT_FALSE(palette->IsShown());
    EXPECT_EQ(list->GetItemText(2, 2), "243");
    dialog->GetTargetCodes();
    EXPECT_EQ(dialog->GetTargets(), (std::vector<uint8_t>{1, 5, 243}));

    // Shown again, it is the same window; the pointer leaving clears the mark.
    zt_test::SendClick(list->MainWindow(), CellPoint(0, 3));
    EXPECT_EQ(dialog->GetCodePalette(), palette);
    ASSERT_TRUE(PumpUntil([&] { return palette->IsShownOnScreen(); }));
    zt_test::SendMouse(palette, wxEVT_LEAVE_WINDOW, wxPoint(-5, -5));
    EXPECT_EQ(palette->GetHighlighted(), -1);

    // A press outside (another window) only hides it.
    zt_test::SendMouse(palette, wxEVT_LEFT_DOWN, wxPoint(-10, -10));
    EXPECT_FALSE(palette->IsShown());
    // Row 0 still replaces code 1 by itself.
    EXPECT_EQ(list->GetItemText(0, 2), "1");
}

TEST_F(ReplaceColorDlgTest, ThePalettesStripBelowTheLastRowCountsAsTheLastRow) {
    // Opened directly at a screen position and not by a click in the list, so no row is current
    // during this test.
    dialog->ShowCodePalette(600, 300);
    CCodePaletteWnd* palette = dialog->GetCodePalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->GetScreenPosition(), wxPoint(600, 300));
    // Cells of 18 pixels, with 2 pixels to spare below and right.
    palette->SetClientSize(16 * 18 + 2, 16 * 18 + 2);
    // x = 37 falls in column 2. y = 289 would be row 16, one past the end, and is held at row 15:
    // 15 * 16 + 2 = 242.
    zt_test::SendMouse(palette, wxEVT_MOTION, wxPoint(18 * 2 + 1, 16 * 18 + 1));
    EXPECT_EQ(palette->GetHighlighted(), 242);
    // x = 91 is column 5 and y = 73 is row 4, which makes 69.
    zt_test::SendMouse(palette, wxEVT_MOTION, wxPoint(18 * 5 + 1, 18 * 4 + 1));
    EXPECT_EQ(palette->GetHighlighted(), 4 * 16 + 5);
    // Right of the 16 columns the mark stays.
    zt_test::SendMouse(palette, wxEVT_MOTION, wxPoint(16 * 18 + 1, 18));
    EXPECT_EQ(palette->GetHighlighted(), 4 * 16 + 5);
    // Without a current row a pick writes nothing.
    zt_test::SendMouse(palette, wxEVT_LEFT_DOWN, wxPoint(1, 1));
    EXPECT_FALSE(palette->IsShown());
    EXPECT_EQ(Column(2), (std::vector<std::string>{"1", "5", "200"}));
}

// Goes through the document instead of the fixture: the first call creates the dialog, the second
// reuses it with new codes and another mode.
TEST(CKorvaneDocumentTest, ShowReplaceColorDlgMakesTheDialogOnceAndSetsItsMode) {
    zt::MessageRecorder owner;
    const auto table = PresenceTable();
    auto* document = new CKorvaneDocument();
    EXPECT_EQ(document->GetReplaceColorDlg(), nullptr);

    // Mode 1 shows the list without the buttons; mode 0 in the second call brings them back.
    document->ShowReplaceColorDlg(&owner, table.data(), 256, 1, false);
    CReplaceColorDlg* dialog = document->GetReplaceColorDlg();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    // Without a parent no other window takes the dialog down with it, which is why its end is
    // checked together with the document's below.
    EXPECT_EQ(dialog->GetParent(), nullptr);
    EXPECT_FALSE(dialog->GetDlgItem(zt::IDOK)->IsShown());
    EXPECT_EQ(dialog->GetRowCount(), 3);

    std::array<uint8_t, 256> other{};
    other[4] = 1;
    document->ShowReplaceColorDlg(&owner, other.data(), 256, 0, true);
    EXPECT_EQ(document->GetReplaceColorDlg(), dialog);
    EXPECT_TRUE(dialog->GetDlgItem(zt::IDOK)->IsShown());
    // The second call replaced the three rows of the first by the single code 4.
    EXPECT_EQ(dialog->GetSources(), (std::vector<uint8_t>{4}));
    number_test::Press(dialog, CReplaceColorDlg::IDC_SWAP);
    ASSERT_EQ(owner.sent.size(), 1u);
    // One row plus the swap bit; the message goes to the owner passed in the call.
    EXPECT_EQ(owner.sent[0].wParam, 1u | 0x40000000u);

    // The dialog goes with its document.
    wxWeakRef<CReplaceColorDlg> alive(dialog);
    delete document;
    // wxWidgets defers the deletion of a top-level window to the event loop, so the events have to
    // be pumped before the reference clears.
    EXPECT_TRUE(PumpUntil([&] { return alive.get() == nullptr; }));
}

}  // namespace replace_color_dlg_test
}  // namespace korvane
