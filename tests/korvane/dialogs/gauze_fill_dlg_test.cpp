// The carrier-fill dialog: its table over the design's tables, typed cells and refused
// values, the pieces and their start rows, the row commands, "+", OK into the strip; and
// command 36043 from "编译": the strip view, undo, and the table saved with the design.

#include "korvane/dialogs/gauze_fill_dlg.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/zt_list_ctrl2.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/gauze_fill.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "korvane/view/document_view.h"
#include "korvane/view/core/strip_layout.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"
#include "tests/korvane/controls/list_cells.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace gauze_fill_dlg_test {

using number_test::Press;
using Dlg = CGauzeFillDlg;

// Opens the editor on a cell of the dialog's list and types `text` over its contents.
void TypeInto(Dlg& dialog, long row, int column, const std::string& text) {
    // A double click opens the list's cell editor, found by its window id 100. Characters then go
    // in one at a time, so handlers see each partial text, and the editor is left open so that a
    // test can choose how the edit ends. A failed ASSERT here leaves this helper only; the calling
    // test goes on.
    CZTListCtrl2* list = dialog.GetList();
    zt_test::SendDoubleClick(list->MainWindow(), list_test::CellPoint(list, row, column));
    auto* editor = dynamic_cast<wxTextCtrl*>(list->FindWindow(100));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsShown());
    list_test::Typist typist(editor);
    for (char c : text) ASSERT_TRUE(typist.Type(c));
}

void SendMenu(wxWindow* window, int id) {
    // The command goes straight to the window's handler, so no popup menu has to be opened and the
    // row selection stays as the test set it.
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// The strip is one flat block of kSize bytes per row. Rows count from 0 here but from 1 in the
// dialog, so start row 12 is row 11.
uint8_t StripByte(const CKorvaneDoc& doc, int row, int byte) { return doc.GetOptData()[row * ZT_OPT::kSize + byte]; }

// The dialog over a 60 × 100 design of its own, shown.
class GauzeFillDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(doc_.CreateCanvas(60, 100));
        dialog_ = new Dlg(doc_);
        // The dialog must be on screen before a test types, because cells are reached by mouse
        // clicks at their real positions.
        ASSERT_TRUE(zt_test::ShowAt(dialog_, wxRect(wxPoint(50, 50), dialog_->GetSize())));
    }
    // OK and Cancel only hide this modeless dialog, so it has to be destroyed here in either case.
    void TearDown() override { dialog_->Destroy(); }

    // The front table the dialog edits; the design's only after OK.
    const GauzeFillRows& Front() const { return dialog_->GetTables().pieces[kFillFront]; }
    std::string Cell(long row, int column) const { return dialog_->GetList()->GetItemText(row, column); }

    CKorvaneDoc doc_;
    Dlg* dialog_ = nullptr;
};

TEST_F(GauzeFillDlgTest, AFreshDialogShowsTwentyBlankRowsAndOkRecordsOneStep) {
    EXPECT_FALSE(doc_.GauzeFill().has_value()) << "showing gives the design no tables";
    EXPECT_EQ(dialog_->GetTables(), BlankGauzeFillTables());
    ASSERT_EQ(dialog_->GetList()->GetItemCount(), 20);
    // The first column is the row's number, counted from 1. A blank row has zero turns and
    // carriers, but 1 in columns 4 and 5.
    const char* row20[] = {"20", "0", "0", "0", "1", "1", "0"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(19, c), row20[c]) << c;
    const std::vector<uint8_t> before(doc_.GetOptData(), doc_.GetOptData() + doc_.GetOptSize());

    Press(dialog_, wxID_OK);
    EXPECT_FALSE(dialog_->IsShown());
    // Blank tables fill nothing, so the strip stays identical byte for byte. OK still stores the
    // tables, marks the design modified and records one step, which is why the first undo succeeds
    // and the second has nothing left.
    EXPECT_EQ(std::memcmp(doc_.GetOptData(), before.data(), before.size()), 0);
    EXPECT_TRUE(doc_.IsModified());
    ASSERT_TRUE(doc_.GauzeFill().has_value());
    EXPECT_EQ(*doc_.GauzeFill(), BlankGauzeFillTables());
    EXPECT_TRUE(OnUndo(doc_));
    EXPECT_FALSE(OnUndo(doc_));
}

TEST_F(GauzeFillDlgTest, TypedCellsSetTheRowAndItsHeightBadValuesAreRefused) {
    // Column 1 holds the turns and column 2 the first carrier. With both rows filled, the height
    // in column 6 reads 3 for the second row and stays 0 for the first.
    TypeInto(*dialog_, 0, 1, "2");
    TypeInto(*dialog_, 0, 2, "3");
    TypeInto(*dialog_, 1, 1, "1");
    TypeInto(*dialog_, 1, 2, "5");
    EXPECT_EQ(Front()[0].fTurns, 2.0f);
    EXPECT_EQ(Front()[0].bGauze1, 3);
    EXPECT_EQ(Cell(0, 2), "3");
    EXPECT_EQ(Cell(0, 6), "0");
    EXPECT_EQ(Cell(1, 6), "3");

    TypeInto(*dialog_, 0, 1, "-1");  // "-" reads as 0, "-1" is refused
    // The 2 typed earlier is gone: the lone "-" was already taken as 0, and refusing "-1" keeps
    // that last accepted value.
    EXPECT_EQ(Front()[0].fTurns, 0.0f);
    TypeInto(*dialog_, 0, 1, "1.5");
    EXPECT_EQ(Front()[0].fTurns, 1.5f);
    EXPECT_EQ(Cell(0, 1), "1.5");
    // Each keystroke is a value: "1e9" is taken, "1e99" (beyond a float) refused.
    TypeInto(*dialog_, 0, 4, "1e99");
    // The text passes through "1e9", which is accepted, and the next 9 makes it too large, so the
    // cell keeps 1e9 and shows it as 1e+09.
    EXPECT_EQ(Front()[0].fRepeat1, 1e9f);
    EXPECT_EQ(Cell(0, 4), "1e+09");
}

TEST_F(GauzeFillDlgTest, ACarrierIsTakenWholeWhenItsCellIsLeftAndOnlyZeroToSixteen) {
    struct Case {
        const char* typed;
        int kept;  // the carrier after the cell is left
        bool refused;
    };
    // The cases run in order on the same cell. The first three fall back to the 4 typed before the
    // loop; 16 is then accepted, and so 17 falls back to 16. A partial value such as the 3 or 30
    // of "300" must never be kept.
    const Case cases[] = {
        {"300", 4, true}, {"-1", 4, true}, {"abc", 4, true}, {"16", 16, false}, {"17", 16, true},
    };
    TypeInto(*dialog_, 0, 1, "2");
    TypeInto(*dialog_, 0, 2, "4");
    CZTListCtrl2* list = dialog_->GetList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new recorder for each case starts its count from zero, so one box belongs to one
        // refusal.
        zt::ScriptedMessageBoxes boxes;
        TypeInto(*dialog_, 0, 2, c.typed);
        // Clicking a cell in the fourth row leaves the edited one, and that is when the carrier is
        // checked.
        zt_test::SendClick(list->MainWindow(), list_test::CellPoint(list, 3, 1));  // another row
        EXPECT_FALSE(list->IsEditVisible());
        EXPECT_EQ(Front()[0].bGauze1, c.kept);
        EXPECT_EQ(Cell(0, 2), std::to_string(c.kept));
        ASSERT_EQ(boxes.shown.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(boxes.shown[0].text, "请输入0-16之间的数");
            EXPECT_EQ(boxes.shown[0].caption, "信息");
        }
    }
    // So does the other piece, which then shows its own value in the cell.
    {
        zt::ScriptedMessageBoxes boxes;
        TypeInto(*dialog_, 0, 2, "300");
        auto* back = dynamic_cast<wxRadioButton*>(dialog_->GetDlgItem(Dlg::IDC_BACK));
        // SetValue moves the mark without sending an event, so the event is sent separately, as a
        // real click would.
        back->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, Dlg::IDC_BACK);
        event.SetEventObject(back);
        back->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(boxes.shown.size(), 1u);
        // The edit is settled before the pieces change over. The refused 300 leaves 16 in the
        // front table and must not end up in the back table, whose own 0 is now shown.
        EXPECT_EQ(Front()[0].bGauze1, 16);
        EXPECT_EQ(Cell(0, 2), "0");
        // The front piece is chosen again because the steps after this block type into its table.
        auto* front = dynamic_cast<wxRadioButton*>(dialog_->GetDlgItem(Dlg::IDC_FRONT));
        front->SetValue(true);
        wxCommandEvent toFront(wxEVT_RADIOBUTTON, Dlg::IDC_FRONT);
        toFront.SetEventObject(front);
        front->GetEventHandler()->ProcessEvent(toFront);
        list->EndCellEdit();
    }
    // OK ends an edit as leaving the cell does: a refused carrier keeps the dialog open
    // and fills nothing.
    zt::ScriptedMessageBoxes boxes;
    TypeInto(*dialog_, 0, 2, "300");
    Press(dialog_, wxID_OK);
    EXPECT_TRUE(dialog_->IsShown());
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(StripByte(doc_, 0, 59), 0);
    EXPECT_FALSE(doc_.IsModified());
    // Cancel drops what is being typed without a word.
    TypeInto(*dialog_, 0, 2, "17");
    Press(dialog_, wxID_CANCEL);
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(doc_.GauzeFill().has_value());
}

TEST_F(GauzeFillDlgTest, EnterEndsTheCellEditAndLeavesTheDialogOpen) {
    TypeInto(*dialog_, 0, 1, "1");
    TypeInto(*dialog_, 0, 2, "7");
    CZTListCtrl2* list = dialog_->GetList();
    auto* editor = dynamic_cast<wxTextCtrl*>(list->FindWindow(100));
    ASSERT_NE(editor, nullptr);
    // Return goes to the cell editor and must stop there; if it reached the dialog's default
    // button, it would press OK and fill the strip.
    zt_test::SendKey(editor, WXK_RETURN);
    EXPECT_FALSE(list->IsEditVisible());
    EXPECT_TRUE(dialog_->IsShown());
    // Ending the edit with Enter takes the carrier just as leaving the cell does.
    EXPECT_EQ(Front()[0].bGauze1, 7);
    EXPECT_EQ(StripByte(doc_, 0, 59), 0) << "nothing is filled before OK";
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(GauzeFillDlgTest, EachPieceHasItsTableAndStartRow) {
    // The first number is the front piece's start row and the second the back piece's.
    dialog_->SetStartRow(5, 9);
    EXPECT_EQ(dialog_->GetDlgItemText(Dlg::IDC_START_ROW), "5");
    TypeInto(*dialog_, 0, 1, "2");
    TypeInto(*dialog_, 0, 2, "3");

    // CheckRadioButton changes only the marks, so the event that switches the table is sent by
    // hand.
    dialog_->CheckRadioButton(Dlg::IDC_FRONT, Dlg::IDC_BACK, Dlg::IDC_BACK);
    wxCommandEvent radio(wxEVT_RADIOBUTTON, Dlg::IDC_BACK);
    dialog_->GetEventHandler()->ProcessEvent(radio);
    EXPECT_EQ(dialog_->GetCurPiece(), kFillBack);
    EXPECT_EQ(dialog_->GetDlgItemText(Dlg::IDC_START_ROW), "9");
    EXPECT_EQ(Cell(0, 1), "0");
    dialog_->SetDlgItemText(Dlg::IDC_START_ROW, "12");  // as typed: the text changes
    // The typed number belongs to the piece being shown; the front piece keeps its 5.
    EXPECT_EQ(dialog_->GetStartRow(kFillBack), 12);
    EXPECT_EQ(dialog_->GetStartRow(kFillFront), 5);

    // With the back piece shown, copying brings the front piece's table over to it, so both now
    // hold 2 turns of carrier 3.
    Press(dialog_, Dlg::IDC_COPY);
    EXPECT_EQ(Cell(0, 2), "3");
    EXPECT_EQ(dialog_->GetTables().pieces[kFillBack][0], Front()[0]);

    // Only the back piece, from row 12.
    dialog_->CheckDlgButton(Dlg::IDC_CURRENT_ONLY, 1);
    Press(dialog_, wxID_OK);
    // Start row 12 is index 11, and 2 turns take 4 strip rows, indexes 11 to 14. Index 10 just
    // before them and index 4, where the front piece would start, stay 0.
    EXPECT_EQ(StripByte(doc_, 10, ZT_OPT::kGauze1), 0);
    for (int r = 11; r <= 14; ++r) EXPECT_EQ(StripByte(doc_, r, ZT_OPT::kGauze1), 3) << r;
    EXPECT_EQ(StripByte(doc_, 4, ZT_OPT::kGauze1), 0) << "the front piece was not filled";
}

TEST_F(GauzeFillDlgTest, RowCommandsActOnTheSelectedRow) {
    TypeInto(*dialog_, 0, 1, "2");
    CZTListCtrl2* list = dialog_->GetList();
    // Typing may leave its row selected, so the selection is cleared to test a command without a
    // row.
    list->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    ASSERT_EQ(list->GetSelectedItemCount(), 0);
    SendMenu(dialog_, Dlg::ID_INSERT_ROW);  // no row selected: nothing
    EXPECT_EQ(Front()[0].fTurns, 2.0f);

    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // The blank row goes in at the selected place and pushes the old one down. The table stays at
    // 20 rows, so an insert drops the last one.
    SendMenu(dialog_, Dlg::ID_INSERT_ROW);
    EXPECT_EQ(Front()[0], tagGAUZEFILL{});
    EXPECT_EQ(Front()[1].fTurns, 2.0f);
    EXPECT_EQ(Cell(1, 1), "2");
    EXPECT_EQ(Front().size(), 20u);

    // The selection is still on the first row, so deleting removes the blank row just inserted and
    // the typed one moves back up.
    SendMenu(dialog_, Dlg::ID_DELETE_ROW);
    EXPECT_EQ(Front()[0].fTurns, 2.0f);
    EXPECT_EQ(Cell(0, 1), "2");
    SendMenu(dialog_, Dlg::ID_RESET_ROW);
    EXPECT_EQ(Cell(0, 1), "0");

    // Twenty rows are added to both pieces, although only the front one is shown, so the two
    // tables stay equally long.
    Press(dialog_, Dlg::IDC_ADD_ROWS);
    EXPECT_EQ(list->GetItemCount(), 40);
    EXPECT_EQ(Cell(39, 0), "40");
    EXPECT_EQ(dialog_->GetTables().pieces[kFillBack].size(), 40u);
}

// "打开(&O)": the block of a chosen .yms replaces both tables; a damaged one changes
// nothing. Each open adds the file's name to the caption.
TEST_F(GauzeFillDlgTest, OpenReadsTheFillBlockOfAChosenFile) {
    zt_test::TempFolder folder;
    CKorvaneDoc other;
    other.GauzeFill() = GauzeFillTables{};
    // One front row and three back rows, both unlike the usual 20, show that the sizes come from
    // the file as well as the values.
    other.GauzeFill()->pieces[kFillFront] = {tagGAUZEFILL{2.5f, 4, 0, {}, 1, 1, 3}};
    other.GauzeFill()->pieces[kFillBack].resize(3);
    // The path is given without an extension; the file read back next is good.yms.
    ASSERT_EQ(WriteYmsFile(other, folder.Path() + "/good"), 1);
    std::vector<uint8_t> bad = *zt::ReadFileNoCase(folder.Path() + "/good.yms", korvane::kYmsLargestFile);
    // This byte is the count of front rows. The file holds one, so a count of 9 no longer fits the
    // block that follows, while the other bytes stay those of the good file.
    bad[3072] = 9;  // nine front rows said
    ASSERT_TRUE(zt::WriteFileAtomic(folder.Path() + "/bad.yms", bad));

    zt::ui::ScriptedDialogs files;
    // Answers are taken in order: the first press of the button gets the good file and the second
    // the damaged one.
    files.AnswerFile({wxID_OK, {folder.Path() + "/good.yms"}});
    files.AnswerFile({wxID_OK, {folder.Path() + "/bad.yms"}});
    const wxString title = dialog_->GetTitle();
    Press(dialog_, Dlg::IDC_OPEN);
    ASSERT_EQ(files.fileRequests.size(), 1u);
    EXPECT_EQ(files.fileRequests[0].filter, "*.yms|*.yms|");
    EXPECT_EQ(dialog_->GetTables(), *other.GauzeFill());
    EXPECT_FALSE(doc_.GauzeFill().has_value()) << "the design's only after OK";
    // The list shrinks from 20 rows to the single front row of the file.
    ASSERT_EQ(dialog_->GetList()->GetItemCount(), 1);
    EXPECT_EQ(Cell(0, 1), "2.5");
    EXPECT_EQ(dialog_->GetTitle(), title + " good.yms");

    Press(dialog_, Dlg::IDC_OPEN);
    EXPECT_EQ(dialog_->GetTables(), *other.GauzeFill());
    EXPECT_EQ(dialog_->GetTitle(), title + " good.yms bad.yms");
}

// The frame over a 60 × 100 design, and a folder to save it in.
class GauzeFillCommandTest : public korvane_test::FrameWithDesign {
protected:
    GauzeFillCommandTest() : FrameWithDesign({.rows = 100, .cols = 60}) {}

    Dlg* Open() {
        // The command reaches the dialog through the main window, as the menu would. EXPECT lets
        // the function still return its pointer, so callers check it for null before use.
        EXPECT_TRUE(zt::ui::SendCommand(36043, frame_));
        return frame_->GetActiveDocument()->GetGauzeFillDlg();
    }

    // The pixel of the strip view over strip byte `byte` of (1-based) row 1, once the view
    // shows the section of that byte.
    wxPoint StripPixel(COptView* strip, int byte) {
        // Strip columns count from 1 and bytes from 0, hence the added one.
        const int column = byte + 1;
        // The scrolling has to come first, because the x below is worked out from the scroll
        // position it sets.
        EXPECT_TRUE(strip->ScrollToSect(GetOptSectOfCol(column)));
        const int s = GetActiveDoc()->GetCellSize();
        // Takes the middle of the cell, away from its borders: for byte 10, cells of 8 pixels and
        // no scrolling, x is 80 + 4 = 84.
        const int x = byte * s - strip->GetScrollTargetX() + s / 2;
        // The vertical position is searched rather than computed. GetTipInfo overwrites the point
        // with the column and row under it, so a fresh point is made for each pixel until row 1
        // answers.
        for (int y = 0; y < strip->GetClientSize().y; ++y) {
            wxPoint cell(x, y);
            int w = 0, h = 0;
            strip->GetTipInfo(cell, w, h);
            if (cell.x == column && cell.y == 1) return {x, y};
        }
        ADD_FAILURE() << "row 1 is not in sight";
        // The failure is already recorded; the point (0, 0) just lets the caller run on to its
        // end.
        return {};
    }

    zt_test::TempFolder designs_;
};

TEST_F(GauzeFillCommandTest, IsOnTheCompileMenuAfterTheAutomaticCarriers) {
    // The menu is picked by its position in the bar, so inserting a menu before it would break
    // this test.
    wxMenu* compile = frame_->GetMenuBar()->GetMenu(4);
    const wxMenuItemList& items = compile->GetMenuItems();
    auto it = items.begin();
    while (it != items.end() && (*it)->GetId() != 36031) ++it;
    ASSERT_NE(it, items.end());
    // Steps from 36031 to the entry straight after it, which has to exist and be the fill command.
    ++it;
    ASSERT_NE(it, items.end());
    EXPECT_EQ((*it)->GetId(), 36043);
    EXPECT_EQ((*it)->GetItemLabel().utf8_string(), "纱嘴填充(&F)");
}

TEST_F(GauzeFillCommandTest, OkFillsTheStripViewAndCtrlZTakesItBack) {
    CKorvaneDocument* document = frame_->GetActiveDocument();
    COptView* strip = StripViewOf(*document);
    ASSERT_NE(strip, nullptr);
    const wxPoint pixel = StripPixel(strip, ZT_OPT::kGauze1);
    // A frame of the scrolled view now.
    wxBitmap bitmap(strip->GetClientSize(), 24);
    wxMemoryDC dc(bitmap);
    // Drawing into a memory bitmap brings the last frame up to date with the scrolled position, so
    // the colour read next is that of the unfilled cell.
    strip->OnDraw(dc);
    const uint32_t blank = strip->LastFrame().At(pixel.x, pixel.y);

    Dlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    // Owned by the main window: it stays in front of it, and so does a dialog opened later.
    EXPECT_EQ(dialog->GetParent(), frame_);
    TypeInto(*dialog, 0, 1, "2");
    TypeInto(*dialog, 0, 2, "3");
    Press(dialog, wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
    CKorvaneDoc& doc = document->Doc();
    // Two turns of carrier 3 cover the first four strip rows, and the fifth must stay 0.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(StripByte(doc, r, ZT_OPT::kGauze1), 3) << r;
    EXPECT_EQ(StripByte(doc, 4, ZT_OPT::kGauze1), 0);
    // The repaint comes later through the event loop, so the pixel is polled rather than read
    // once. A wrong scroll position or a missing refresh would both fail here.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return strip->LastFrame().At(pixel.x, pixel.y) != blank; }));

    // The key goes to the pattern view, not the strip, so this also shows that undo there brings
    // the strip's bytes and its picture back.
    EXPECT_TRUE(zt_test::SendKey(PatternViewOf(*document), 'Z', wxMOD_CONTROL));
    EXPECT_EQ(StripByte(doc, 0, ZT_OPT::kGauze1), 0);
    EXPECT_TRUE(zt_test::PumpUntil([&] { return strip->LastFrame().At(pixel.x, pixel.y) == blank; }));

    // The same dialog again, its table as it was left.
    EXPECT_EQ(Open(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetList()->GetItemText(0, 2), "3");
    Press(dialog, wxID_CANCEL);
}

// 取消 leaves the design as it was: the next showing, the next save and the reopened
// design hold the tables last confirmed, never what was typed and cancelled.
TEST_F(GauzeFillCommandTest, CancelLeavesTheDesignsTablesAsTheyWere) {
    Dlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    TypeInto(*dialog, 0, 1, "2");
    TypeInto(*dialog, 0, 2, "3");
    Press(dialog, wxID_OK);
    // A copy, not a reference, so later changes to the design's tables cannot alter what they are
    // compared with.
    const GauzeFillTables confirmed = *GetActiveDoc()->GauzeFill();
    // OK has just marked the design modified. Clearing the mark lets the check after Cancel show
    // that Cancel sets nothing itself.
    GetActiveDoc()->SetModifiedFlag(false);

    ASSERT_EQ(Open(), dialog);
    TypeInto(*dialog, 0, 2, "9");
    TypeInto(*dialog, 1, 1, "4");
    Press(dialog, wxID_CANCEL);
    EXPECT_EQ(*GetActiveDoc()->GauzeFill(), confirmed);
    EXPECT_FALSE(GetActiveDoc()->IsModified());

    ASSERT_EQ(Open(), dialog);
    // The dialog object is the same one that held 9 and 4, so on showing it must be filled again
    // from the design's tables.
    EXPECT_EQ(dialog->GetList()->GetItemText(0, 2), "3");
    EXPECT_EQ(dialog->GetList()->GetItemText(1, 1), "0");
    // Another cancelled edit right before the save: the dialog's own tables now differ from the
    // design's, and the save has to take the latter.
    TypeInto(*dialog, 0, 2, "9");
    Press(dialog, wxID_CANCEL);

    const std::string path = designs_.Path() + "/kept.sch";
    CKorvaneDocument* document = frame_->GetActiveDocument();
    // The path is set beforehand so the save has a target without asking for a name. The tables
    // land in a .yms with the same base name beside the design.
    document->Doc().SetSavePath(path);
    ASSERT_TRUE(document->OnFileSave());
    GauzeFillTables saved;
    ASSERT_EQ(LoadFillFile(designs_.Path() + "/kept.yms", saved), 1);
    EXPECT_EQ(saved, confirmed);
    EXPECT_EQ(saved.pieces[kFillFront][0].bGauze1, 3);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(GauzeFillCommandTest, TheTableComesBackWithTheSavedDesign) {
    Dlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The third row is used, with blank rows above it, so the file must keep positions and not
    // just the filled rows.
    TypeInto(*dialog, 2, 1, "1.5");
    TypeInto(*dialog, 2, 3, "7");
    // Grows the tables to 40 rows, so the count after reopening shows that the length is saved and
    // not reset to 20.
    Press(dialog, Dlg::IDC_ADD_ROWS);
    Press(dialog, wxID_OK);
    const GauzeFillTables tables = *GetActiveDoc()->GauzeFill();
    EXPECT_EQ(tables, dialog->GetTables());

    const std::string path = designs_.Path() + "/filled.sch";
    CKorvaneDocument* document = frame_->GetActiveDocument();
    document->Doc().SetSavePath(path);
    ASSERT_TRUE(document->OnFileSave());
    EXPECT_TRUE(zt::ui::SendCommand(57602, frame_));
    // Waiting until no page is left makes sure the design is really closed, so the reopened
    // document comes from the files and not from one still in memory.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetClient()->GetPageCount() == 0; }));

    CKorvaneDocument* reopened = frame_->OpenDocumentFile(path);
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(reopened->Doc().GauzeFill().has_value());
    EXPECT_EQ(*reopened->Doc().GauzeFill(), tables);
    // The dialog belongs to the reopened document, so its list can show these values only by
    // reading them from the loaded tables.
    Dlg* shown = Open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetList()->GetItemCount(), 40);
    EXPECT_EQ(shown->GetList()->GetItemText(2, 1), "1.5");
    EXPECT_EQ(shown->GetList()->GetItemText(2, 3), "7");
    EXPECT_TRUE(messages_.shown.empty());
}

}  // namespace gauze_fill_dlg_test
}  // namespace korvane
