/*
 * Drives the editable shape list in a real frame on the screen: simulated clicks and keys go in,
 * and the tests read back cell texts, the current cell, the selected rows and the editor's place.
 * The fixture fills the list, makes a message recorder its host and collects the menu commands
 * that reach the frame. The in-place editor works in number mode or, over column 2, in letter
 * mode. Tests that type press a cell first, because the press opens the editor that the keys are
 * sent to.
 */
#include "korvane/controls/shape_list_ctrl.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <wx/frame.h>

#include "korvane/controls/core/shape_keys.h"
#include "korvane/res/ui/menus.h"
#include "tests/korvane/controls/list_cells.h"

namespace shape_list_ctrl_test {

using korvane::CShapeCellEdit;
using korvane::CShapeListCtrl;
using korvane::GridCell;
using list_test::CellPoint;

// The frame owns the list and the list owns the editor, so these raw pointers own nothing and
// serve only until TearDown destroys the frame.
class CShapeListCtrlTest : public testing::Test {
protected:
    // Builds 50 rows of 11 columns. Column 0 holds the row number counted from 1, column 2 starts
    // as "0" and the others as "1". A failed assertion here skips the test body, but TearDown
    // still runs.
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "shape");
        list = new CShapeListCtrl(frame, 1412, wxPoint(0, 0), wxSize(600, 500));
        for (int c = 0; c < 11; ++c) list->InsertColumn(c, "col", wxLIST_FORMAT_LEFT, 50);
        for (int r = 0; r < 50; ++r) {
            list->InsertItem(r, std::to_string(r + 1));
            for (int c = 1; c < 11; ++c) list->SetItemText(r, c, c == 2 ? "0" : "1");
        }
        list->SetHost(&host);
        // Command events travel up from a window to its parents, so those raised in the editor or
        // the rows arrive here, in the order sent.
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); });
        ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(100, 100, 600, 500)));
        editor = dynamic_cast<CShapeCellEdit*>(list->FindWindow(100));
        ASSERT_NE(editor, nullptr);
        typist = std::make_unique<list_test::Typist>(editor);
    }
    void TearDown() override {
        // The typist was built on the editor, so it goes before the frame takes the editor down.
        typist.reset();
        frame->Destroy();
    }

    // A press (and release) on a cell, scrolled into view first.
    void Press(long row, int column) {
        // The 20 ms of pumping let the scroll take effect; the cell's point is worked out only
        // after that.
        list->EnsureVisible(row);
        zt_test::PumpFor(20);
        zt_test::SendClick(list->MainWindow(), CellPoint(list, row, column));
    }
    // The rectangle is in the list's coordinates, like editor->GetRect(), so the two can be
    // compared directly.
    wxRect Cell(long row, int column) const {
        wxRect cell;
        list->GetCellRect(row, column, cell);
        return cell;
    }
    std::vector<long> SelectedRows() const {
        std::vector<long> rows;
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemState(row, wxLIST_STATE_SELECTED) != 0) rows.push_back(row);
        return rows;
    }

    wxFrame* frame = nullptr;
    CShapeListCtrl* list = nullptr;
    CShapeCellEdit* editor = nullptr;
    std::unique_ptr<list_test::Typist> typist;
    zt::MessageRecorder host;
    std::vector<int> commands;
};

TEST_F(CShapeListCtrlTest, NumberColumnsTakeDigitsAndTellTheHost) {
    Press(10, 3);
    ASSERT_TRUE(list->IsEditVisible());
    EXPECT_EQ(editor->GetRect(), Cell(10, 3));
    EXPECT_FALSE(editor->IsLetterMode());

    // The opened editor has the old "1" selected, so the digit replaces it: the cell reads "5",
    // not "15".
    EXPECT_TRUE(typist->Type('5'));
    EXPECT_EQ(list->GetItemText(10, 3), "5");
    ASSERT_EQ(host.sent.size(), 1u);
    // A change is told as one message with the row in wParam and the column in lParam.
    EXPECT_EQ(host.sent[0].msg, zt::WM_USER + 107);
    EXPECT_EQ(host.sent[0].wParam, 10u);
    EXPECT_EQ(host.sent[0].lParam, 3);

    for (int key : {int{'A'}, int{'='}, int{WXK_SPACE}}) EXPECT_FALSE(typist->Type(key)) << key;
    EXPECT_TRUE(typist->Type('.'));
    EXPECT_EQ(list->GetItemText(10, 3), "5.");
    // The count rose from 1 to 2 for the '.' alone; the three refused keys sent nothing.
    EXPECT_EQ(host.sent.size(), 2u);

    // Backspace reaches the edit (the edit itself deletes); the emptied edit writes
    // nothing and tells nobody.
    typist->Type(WXK_BACK);
    editor->Remove(0, editor->GetLastPosition());
    EXPECT_EQ(list->GetItemText(10, 3), "5.");
    EXPECT_EQ(host.sent.size(), 2u);
    EXPECT_TRUE(list->IsEditVisible());
}

TEST_F(CShapeListCtrlTest, TypeColumnWritesActionLettersFromKeysAndItsMenu) {
    Press(4, 2);
    ASSERT_TRUE(list->IsEditVisible());
    EXPECT_TRUE(editor->IsLetterMode());

    // In letter mode the '=' key writes '+', although a number column refuses it.
    zt_test::SendKey(editor, '=');
    EXPECT_EQ(editor->GetValue(), "+");
    EXPECT_EQ(list->GetItemText(4, 2), "+");
    EXPECT_EQ(editor->GetInsertionPoint(), 1);
    // The caret stands behind the '+', yet 'G' replaces it: the cell holds one letter at a time.
    zt_test::SendKey(editor, 'G');
    EXPECT_EQ(list->GetItemText(4, 2), "G");
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].wParam, 4u);
    EXPECT_EQ(host.sent[1].lParam, 2);
    for (int key : {int{'A'}, int{'5'}}) EXPECT_FALSE(typist->Type(key)) << key;
    EXPECT_EQ(list->GetItemText(4, 2), "G");

    // The menu's choice "收针分离(F)" writes "F".
    std::unique_ptr<wxMenu> menu(zt::ui::BuildMenu(korvane::ShapeActionMenu303()));
    // The id is looked up by label, so the test does not depend on the command's number.
    const int id = menu->FindItem(wxString::FromUTF8("收针分离(F)"));
    ASSERT_NE(id, wxNOT_FOUND);
    wxCommandEvent choice(wxEVT_MENU, id);
    // The command goes straight to the editor, as if chosen, without opening a popup menu.
    editor->ProcessWindowEvent(choice);
    EXPECT_EQ(editor->GetValue(), "F");
    EXPECT_EQ(list->GetItemText(4, 2), "F");
}

TEST_F(CShapeListCtrlTest, EveryItemOfMenu303WritesTheLetterItsLabelNames) {
    const auto items = korvane::ShapeActionMenu303();
    ASSERT_EQ(items.size(), 14u);
    for (const auto& item : items) {
        const std::string_view label = item.label;
        ASSERT_GE(label.size(), 3u);
        // The label's last three bytes are plain ASCII such as "(F)", so cutting by bytes is sound
        // after the Chinese text. An id without a letter gives "(?)" and shows up as a mismatch.
        const std::string letter = {'(', korvane::ShapeLetterForCommand(item.id).value_or('?'), ')'};
        EXPECT_EQ(label.substr(label.size() - 3), letter) << item.id;
    }
}

TEST_F(CShapeListCtrlTest, TabAndEnterWrapThroughTheRows) {
    struct Case {
        GridCell from;
        int key;
        GridCell to;
    };
    // Tab leaves column 6 for column 1 of the next row, and from the last row, 49, it goes on to
    // row 0. Enter moves on to column 7 instead.
    const Case cases[] = {
        {{10, 6}, WXK_TAB, {11, 1}},
        {{10, 6}, WXK_RETURN, {10, 7}},
        {{49, 6}, WXK_TAB, {0, 1}},
        {{10, 9}, WXK_RIGHT, {10, 9}},  // the last column is not edited
        {{10, 1}, WXK_LEFT, {10, 1}},
    };
    for (const Case& c : cases) {
        Press(c.from.row, c.from.column);
        ASSERT_TRUE(list->IsEditVisible());
        zt_test::SendKey(editor, c.key);
        EXPECT_EQ(list->GetCurCell(), c.to) << c.key;
        ASSERT_TRUE(list->IsEditVisible());
        // The current cell changes at once, but the editor may reach its place only after a
        // scroll, hence the wait.
        EXPECT_TRUE(zt_test::PumpUntil([&] { return editor->GetRect() == Cell(c.to.row, c.to.column); }))
            << c.from.row << "," << c.from.column;
    }
    // The wrap back to row 0 scrolled the list to its top.
    EXPECT_GE(Cell(0, 1).GetTop(), list->MainWindow()->GetPosition().y);

    // Where Right cannot move, the editor is not shown again: the caret stays put.
    Press(10, 9);
    // This drops the selection made when the editor opened, so a selection after the key would
    // reveal a second opening.
    editor->SetInsertionPointEnd();
    zt_test::SendKey(editor, WXK_RIGHT);
    EXPECT_FALSE(editor->HasSelection());

    // Tab into the type column switches the letters mode on.
    Press(3, 1);
    zt_test::SendKey(editor, WXK_TAB);
    EXPECT_TRUE(editor->IsLetterMode());
    zt_test::SendKey(editor, '=');
    EXPECT_EQ(list->GetItemText(3, 2), "+");
}

TEST_F(CShapeListCtrlTest, DraggingFromTheRowNumberSelectsRowsAndNeverUnselects) {
    zt_test::SendMouse(list->MainWindow(), wxEVT_LEFT_DOWN, CellPoint(list, 5, 0));
    EXPECT_FALSE(list->IsEditVisible());
    EXPECT_EQ(list->GetCurCell(), (GridCell{5, 0}));
    EXPECT_EQ(SelectedRows(), (std::vector<long>{5}));
    // The moves skip row 8 and then turn back from 9 to 6. The rows between are filled in, and
    // turning back leaves 7 to 9 selected.
    for (long row : {7L, 9L, 6L}) zt_test::SendMouse(list->MainWindow(), wxEVT_MOTION, CellPoint(list, row, 3));
    zt_test::SendMouse(list->MainWindow(), wxEVT_LEFT_UP, CellPoint(list, 6, 3));
    EXPECT_EQ(SelectedRows(), (std::vector<long>{5, 6, 7, 8, 9}));

    // After the release, moving selects nothing more; a press on a cell clears the rows.
    zt_test::SendMouse(list->MainWindow(), wxEVT_MOTION, CellPoint(list, 12, 3));
    EXPECT_EQ(SelectedRows(), (std::vector<long>{5, 6, 7, 8, 9}));
    Press(8, 4);
    EXPECT_TRUE(SelectedRows().empty());

    // The last column starts a drag too.
    zt_test::SendMouse(list->MainWindow(), wxEVT_LEFT_DOWN, CellPoint(list, 3, 10));
    // Dragging upwards works as well: row 2 is selected although no event touched it.
    zt_test::SendMouse(list->MainWindow(), wxEVT_MOTION, CellPoint(list, 1, 10));
    zt_test::SendMouse(list->MainWindow(), wxEVT_LEFT_UP, CellPoint(list, 1, 10));
    EXPECT_EQ(SelectedRows(), (std::vector<long>{1, 2, 3}));
}

TEST_F(CShapeListCtrlTest, APressBelowTheLastRowChangesNothing) {
    while (list->GetItemCount() > 5) list->DeleteItem(list->GetItemCount() - 1);
    zt_test::PumpFor(50);
    zt_test::SendClick(list->MainWindow(), CellPoint(list, 2, 0));
    // The point lies under column 3, five pixels above the bottom of the rows' window, where no
    // row is left.
    const wxPoint below(CellPoint(list, 4, 3).x, list->MainWindow()->GetClientSize().y - 5);
    // Guards the test itself: without this gap the click could land on row 4.
    ASSERT_GT(below.y, CellPoint(list, 4, 3).y + 30);
    zt_test::SendClick(list->MainWindow(), below);
    EXPECT_EQ(list->GetCurCell(), (GridCell{2, 0}));
    EXPECT_EQ(SelectedRows(), (std::vector<long>{2}));
    EXPECT_FALSE(list->IsEditVisible());
}

TEST_F(CShapeListCtrlTest, CtrlCAndCtrlVAskTheParentToCopyAndPasteRows) {
    Press(6, 3);
    zt_test::SendKey(editor, 'C', wxMOD_CONTROL);
    zt_test::SendKey(editor, 'V', wxMOD_CONTROL);
    // From the rows themselves as well, after a row drag took the focus there.
    zt_test::SendKey(list->MainWindow(), 'C', wxMOD_CONTROL);
    // C gives 32993 and V 32994, whether the key reaches the editor or the rows.
    EXPECT_EQ(commands, (std::vector<int>{32993, 32994, 32993}));
    EXPECT_EQ(list->GetItemText(6, 3), "1");
}

TEST_F(CShapeListCtrlTest, RightClickChoosesTheRowAndClosesTheEditor) {
    // No row has the index -1, so an event that never came cannot pass for one.
    long told = -1;
    frame->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [&](wxListEvent& event) { told = event.GetIndex(); });
    Press(6, 3);
    ASSERT_TRUE(list->IsEditVisible());
    zt_test::SendMouse(list->MainWindow(), wxEVT_RIGHT_DOWN, CellPoint(list, 8, 1));
    zt_test::SendMouse(list->MainWindow(), wxEVT_RIGHT_UP, CellPoint(list, 8, 1));
    // Only the row follows the right click; column 3 stays current although the click was in
    // column 1.
    EXPECT_EQ(list->GetCurCell(), (GridCell{8, 3}));
    EXPECT_FALSE(list->IsEditVisible());
    EXPECT_EQ(told, 8);  // the host hears of it too
}

}  // namespace shape_list_ctrl_test
