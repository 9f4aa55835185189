/*
 * Checks a report list that stores its own cell texts and lets a subclass choose each cell's
 * background. The texts are tested through the list's calls, the colours both as attributes and as
 * pixels read from the screen. For that, the fixture shows a real frame, and painting tests pump
 * events until the expected colour appears. The last tests cover the mapping between cells and
 * points and the editor laid over a cell.
 */
#include "platform/ui/mfc/zt_list_ctrl.h"

#include "platform/ui/mfc/zt_cell_edit.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "tests/support/gui_harness.h"

namespace zt_list_ctrl_test {

// Column 1 of every row on green; the rest keeps the list's background.
class GreenColumn : public zt::ui::ZtListCtrl {
public:
    using ZtListCtrl::ZtListCtrl;
    using ZtListCtrl::OnGetItemColumnAttr;
    using ZtListCtrl::OnGetItemText;

protected:
    // An invalid colour means no background of its own, and the list then returns a null attribute
    // for that cell.
    wxColour CellBackground(long, int column) const override {
        return column == 1 ? wxColour(0, 255, 0) : wxNullColour;
    }
};

class ZtListCtrlTest : public testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "list");
        list = new GreenColumn(frame, 1412, wxPoint(0, 0), wxSize(400, 300));
        // Three columns of 60 pixels end at about 180 in a list 400 wide, which leaves an empty
        // area on the right for the hit test.
        for (int c = 0; c < 3; ++c) list->InsertColumn(c, "col", wxLIST_FORMAT_LEFT, 60);
        ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(100, 100, 400, 300)));
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    GreenColumn* list = nullptr;
};

// Inserting "a" at 0 moves "b" to row 1, and "c" at 99 lands at 2. Row 3 and column 3 are
// therefore the first invalid indexes, and a cell that was not set reads as empty.
TEST_F(ZtListCtrlTest, KeepsTheTextsOfItsCellsInRowOrder) {
    EXPECT_EQ(list->InsertItem(0, "b"), 0);
    EXPECT_EQ(list->InsertItem(0, "a"), 0);
    EXPECT_EQ(list->InsertItem(99, "c"), 2);  // past the end: appended
    EXPECT_TRUE(list->SetItemText(1, 2, "b2"));
    EXPECT_FALSE(list->SetItemText(3, 0, "x"));
    EXPECT_FALSE(list->SetItemText(0, 3, "x"));

    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 0), "a");
    EXPECT_EQ(list->GetItemText(1, 2), "b2");
    EXPECT_EQ(list->GetItemText(1, 1), "");
    EXPECT_EQ(list->OnGetItemText(1, 2), wxString("b2"));

    // The rows below move up, so "b" is now row 0 and index 2 is already past the end.
    EXPECT_TRUE(list->DeleteItem(0));
    EXPECT_EQ(list->GetItemText(0, 0), "b");
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_FALSE(list->DeleteItem(2));
    list->DeleteAllItems();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetItemText(0, 0), "");
}

TEST_F(ZtListCtrlTest, GivesEachCellTheBackgroundTheSubclassAsksFor) {
    list->InsertItem(0, "a");
    EXPECT_EQ(list->OnGetItemColumnAttr(0, 0), nullptr);
    const wxItemAttr* attr = list->OnGetItemColumnAttr(0, 1);
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->GetBackgroundColour(), wxColour(0, 255, 0));
}

TEST_F(ZtListCtrlTest, PaintsEachCellsBackgroundOnTheScreen) {
    for (int i = 0; i < 3; ++i) list->InsertItem(i, std::to_string(i));
    list->SetItemText(1, 1, "green with a text");
    list->RedrawRows();
    // Samples near the right edge at half height, away from the short left-aligned texts. It uses
    // EXPECT because ASSERT needs a function returning void.
    auto sample = [&](long row, int column) {
        wxRect cell;
        EXPECT_TRUE(list->GetCellRect(row, column, cell));
        const wxPoint p = zt_test::ScreenPoint(list, wxPoint(cell.GetRight() - 3, cell.GetTop() + cell.GetHeight() / 2));
        return zt_test::SampleScreen(p.x, p.y);
    };
    // Waits on the last row; the samples after it are taken once, without waiting.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return sample(2, 1) == 0x00FF00u; }));
    EXPECT_EQ(sample(0, 1), 0x00FF00u);
    EXPECT_NE(sample(0, 2), 0x00FF00u);
    EXPECT_NE(sample(0, 0), 0x00FF00u);
    // The text is drawn again over the background: the cell is not all green.
    wxRect cell;
    ASSERT_TRUE(list->GetCellRect(1, 1, cell));
    int other = 0;
    // Walks the middle line of the cell, leaving out 6 pixels at each side so that borders do not
    // count. A pixel that is not green must then belong to the text.
    for (int x = cell.GetLeft() + 6; x < cell.GetRight() - 6; ++x) {
        const wxPoint p = zt_test::ScreenPoint(list, wxPoint(x, cell.GetTop() + cell.GetHeight() / 2));
        if (zt_test::SampleScreen(p.x, p.y) != 0x00FF00u) ++other;
    }
    EXPECT_GT(other, 0);
}

TEST_F(ZtListCtrlTest, FindsTheCellUnderAPointOfTheRowsWindow) {
    for (int i = 0; i < 5; ++i) list->InsertItem(i, std::to_string(i));
    zt_test::PumpFor(50);

    wxRect cell;
    ASSERT_TRUE(list->GetCellRect(2, 1, cell));
    wxRect first;
    ASSERT_TRUE(list->GetCellRect(2, 0, first));
    EXPECT_EQ(first.GetRight() + 1, cell.GetLeft());  // column 0 ends where column 1 starts
    EXPECT_FALSE(list->GetCellRect(5, 0, cell));

    // GetCellRect answers in the list's coordinates, while HitTestCell takes those of the inner
    // rows window. Subtracting that window's position converts one to the other; without it the
    // hit would be off by the header's height.
    const wxPoint origin = list->MainWindow()->GetPosition();
    ASSERT_NE(list->MainWindow(), list);
    // Fetched again because the failed call for row 5 was given the same rectangle.
    ASSERT_TRUE(list->GetCellRect(2, 1, cell));
    const auto hit = list->HitTestCell(cell.GetTopLeft() + wxPoint(5, 5) - origin);
    EXPECT_EQ(hit.row, 2);
    EXPECT_EQ(hit.column, 1);

    // Right of the last column or below the rows: no cell.
    const auto beside = list->HitTestCell(wxPoint(300, cell.GetTop() + 5 - origin.y));
    EXPECT_EQ(beside.row, -1);
    EXPECT_EQ(beside.column, -1);
    const auto below = list->HitTestCell(wxPoint(10, 250));
    EXPECT_EQ(below.row, -1);
}

TEST_F(ZtListCtrlTest, CellEditorGivesItsKeysToTheListFirst) {
    list->InsertItem(0, "12");
    auto* edit = new zt::ui::ZtCellEdit(list);
    EXPECT_EQ(edit->GetId(), 100);
    EXPECT_FALSE(edit->IsShown());
    std::vector<int> seen;
    // Returning true claims the key for the list, false leaves it to the editor. Both keys must
    // reach the handler, once each and in order.
    edit->onKey = [&](wxKeyEvent& e) {
        seen.push_back(e.GetKeyCode());
        return e.GetKeyCode() == WXK_DOWN;
    };
    wxRect cell;
    ASSERT_TRUE(list->GetCellRect(0, 1, cell));
    edit->ShowOver(cell, "12");
    EXPECT_TRUE(edit->IsShown());
    EXPECT_EQ(edit->GetRect(), cell);
    // The whole text "12" is selected, from 0 to 2, so typing replaces the old value.
    long from = 0, to = 0;
    edit->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 2);

    zt_test::SendKey(edit, WXK_DOWN);
    zt_test::SendKey(edit, '5');
    EXPECT_EQ(seen, (std::vector<int>{WXK_DOWN, '5'}));
}

}  // namespace zt_list_ctrl_test
