/*
 * Checks the list whose cells are edited after a double click, using simulated input in a shown
 * frame. A double click picks the cell and, in columns 1 to 5, lays a text control over it; typing
 * there writes to the cell and sends the host a message. The arrows then carry the editor from
 * cell to cell, and a single click closes it. The tests compare the editor's rectangle and text
 * with those of the current cell, and read screen pixels for the frame drawn around it.
 */
#include "korvane/controls/zt_list_ctrl2.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "tests/korvane/controls/list_cells.h"

namespace zt_list_ctrl2_test {

using korvane::CZTListCtrl2;
using korvane::GridCell;
using list_test::CellPoint;

class CZTListCtrl2Test : public testing::Test {
protected:
    static constexpr int kRows = 8;

    // Columns 1 to 6 hold row * 10 + column, so cell (3, 2) reads "32" and the editor's text tells
    // which cell it was loaded from.
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "fill");
        list = new CZTListCtrl2(frame, 1412, wxPoint(0, 0), wxSize(500, 400));
        for (int c = 0; c < 7; ++c) list->InsertColumn(c, "col", wxLIST_FORMAT_LEFT, 60);
        for (int r = 0; r < kRows; ++r) {
            list->InsertItem(r, std::to_string(r + 1));
            for (int c = 1; c < 7; ++c) list->SetItemText(r, c, std::to_string(r * 10 + c));
        }
        list->SetHost(&host);
        ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(100, 100, 500, 400)));
        editor = dynamic_cast<wxTextCtrl*>(list->FindWindow(100));
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override { frame->Destroy(); }

    // Nothing is scrolled first, so the cell has to be in view already.
    void DoubleClick(long row, int column) { zt_test::SendDoubleClick(list->MainWindow(), CellPoint(list, row, column)); }
    wxRect Cell(long row, int column) const {
        wxRect cell;
        list->GetCellRect(row, column, cell);
        return cell;
    }

    wxFrame* frame = nullptr;
    CZTListCtrl2* list = nullptr;
    wxTextCtrl* editor = nullptr;
    zt::MessageRecorder host;
};

TEST_F(CZTListCtrl2Test, DoubleClickEditsTheCellAndEveryChangeReachesTheHost) {
    EXPECT_FALSE(list->IsEditVisible());
    DoubleClick(3, 2);
    ASSERT_TRUE(list->IsEditVisible());
    EXPECT_EQ(list->GetCurCell(), (GridCell{3, 2}));
    EXPECT_EQ(editor->GetRect(), Cell(3, 2));
    EXPECT_EQ(editor->GetValue(), "32");
    long from = 0, to = 0;
    editor->GetSelection(&from, &to);
    // The selection from 0 to 2 covers all of "32", which is why the '7' typed below replaces the
    // text.
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 2);
    EXPECT_TRUE(host.sent.empty());  // showing the text is no change

    list_test::Typist typist(editor);
    EXPECT_TRUE(typist.Type('7'));
    EXPECT_EQ(list->GetItemText(3, 2), "7");
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].msg, zt::WM_USER + 107);
    EXPECT_EQ(host.sent[0].wParam, 3u);
    EXPECT_EQ(host.sent[0].lParam, 2);

    // Emptying the cell writes nothing and tells nobody.
    editor->Remove(0, editor->GetLastPosition());
    EXPECT_EQ(list->GetItemText(3, 2), "7");
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(CZTListCtrl2Test, NoEditorOnTheRowNumberOrTheHeightAndTheArrowsThenDoNothing) {
    // Column 6 is the last and 0 the row number. A double click still makes them current, but
    // opens no editor, so the keys go to the rows' window.
    for (int column : {6, 0}) {
        DoubleClick(3, column);
        EXPECT_EQ(list->GetCurCell(), (GridCell{3, column}));
        EXPECT_FALSE(list->IsEditVisible()) << column;
        zt_test::SendKey(list->MainWindow(), WXK_LEFT);
        zt_test::SendKey(list->MainWindow(), WXK_UP);
        EXPECT_EQ(list->GetCurCell(), (GridCell{3, column}));
        EXPECT_FALSE(list->IsEditVisible());
    }
}

TEST_F(CZTListCtrl2Test, ArrowsMoveTheEditorInsideColumnsOneToFiveAndTheRows) {
    struct Step {
        int key;
        GridCell to;
    };
    // With 8 rows this starts at (6, 4), one step from both the last row and the last editable
    // column, so both limits are soon met.
    DoubleClick(kRows - 2, 4);
    const Step steps[] = {
        {WXK_RIGHT, {6, 5}}, {WXK_RIGHT, {6, 5}},  // stays at 5
        {WXK_DOWN, {7, 5}},  {WXK_DOWN, {7, 5}},   // the last row keeps its place
        {WXK_LEFT, {7, 4}},  {WXK_LEFT, {7, 3}},  {WXK_LEFT, {7, 2}}, {WXK_LEFT, {7, 1}},
        {WXK_LEFT, {7, 1}},                        // stays at 1
        {WXK_UP, {6, 1}},
    };
    for (const Step& step : steps) {
        zt_test::SendKey(editor, step.key);
        EXPECT_EQ(list->GetCurCell(), step.to) << step.key;
        ASSERT_TRUE(list->IsEditVisible());
        EXPECT_EQ(editor->GetRect(), Cell(step.to.row, step.to.column)) << step.key;
        EXPECT_EQ(editor->GetValue(), list->GetItemText(step.to.row, step.to.column));
    }
    // Each move loaded another cell's text into the editor, and none of that counts as a change.
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(CZTListCtrl2Test, TheEditedCellIsFramedOnePixelOutside) {
    DoubleClick(2, 3);
    ASSERT_TRUE(list->IsEditVisible());
    const wxRect cell = Cell(2, 3);
    auto at = [&](int x, int y) {
        const wxPoint screen = zt_test::ScreenPoint(list, wxPoint(x, y));
        return zt_test::SampleScreen(screen.x, screen.y);
    };
    const int midY = cell.GetTop() + cell.GetHeight() / 2;
    const int midX = cell.GetLeft() + cell.GetWidth() / 2;
    // Wait until the rows are painted around the cell (the screen starts black).
    ASSERT_TRUE(zt_test::PumpUntil([&] {
        // Both probes lie outside the one-pixel frame. Without this wait, an unpainted black
        // screen would pass for the frame.
        return at(cell.GetLeft() - 5, midY) != 0 && at(midX, cell.GetBottom() + 3) != 0;
    }));
    zt_test::PumpFor(100);
    // GetRight() and GetBottom() give the last pixel inside the rectangle, so adding 1 reaches the
    // first one outside, as subtracting 1 does at the left and top.
    EXPECT_EQ(at(cell.GetLeft() - 1, midY), 0u);
    EXPECT_EQ(at(cell.GetRight() + 1, midY), 0u);
    EXPECT_EQ(at(midX, cell.GetTop() - 1), 0u);
    EXPECT_EQ(at(midX, cell.GetBottom() + 1), 0u);
}

TEST_F(CZTListCtrl2Test, MovingRightScrollsTheCellIntoView) {
    // Seven columns of 60 need 420 pixels. Column 5 starts at 300, so it is out of view in a list
    // 250 wide.
    frame->SetClientSize(250, 400);
    list->SetSize(250, 400);
    zt_test::PumpFor(50);
    DoubleClick(1, 2);
    for (int i = 0; i < 3; ++i) zt_test::SendKey(editor, WXK_RIGHT);
    EXPECT_EQ(list->GetCurCell(), (GridCell{1, 5}));
    const wxRect rows(list->MainWindow()->GetPosition(), list->MainWindow()->GetClientSize());
    // The scroll may take effect later than the key, so the test waits until the whole editor lies
    // within the rows' window.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return rows.Contains(editor->GetRect()); }))
        << editor->GetRect().x << " " << editor->GetRect().width << " in " << rows.width;
    EXPECT_EQ(editor->GetRect(), Cell(1, 5));
}

TEST_F(CZTListCtrl2Test, AClickClosesTheEditorAndARightClickChoosesTheRow) {
    DoubleClick(2, 3);
    ASSERT_TRUE(list->IsEditVisible());
    zt_test::SendClick(list->MainWindow(), CellPoint(list, 5, 3));
    EXPECT_FALSE(list->IsEditVisible());
    // The click only closes the editor; the current cell does not move to the clicked one.
    EXPECT_EQ(list->GetCurCell(), (GridCell{2, 3}));

    zt_test::SendMouse(list->MainWindow(), wxEVT_RIGHT_DOWN, CellPoint(list, 5, 1));
    // The row comes from the right click, while column 3 is kept from the cell edited before.
    EXPECT_EQ(list->GetCurCell(), (GridCell{5, 3}));
    list->ShowCellEdit();
    EXPECT_EQ(editor->GetRect(), Cell(5, 3));
}

}  // namespace zt_list_ctrl2_test
