// The replace list on its own: the in-place editor of column 2, the palette request of
// column 3 and the cells' colours.

#include "korvane/controls/color_label_list.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "tests/support/gui_harness.h"

namespace korvane {
namespace color_label_list_test {

using zt_test::PumpUntil;

// Shows three rows with codes 1, 5 and 200, each in column 0 as the row's own code and in column 2
// as its replacement. Columns 1 and 3 get no text. The list has one editor, which moves from cell
// to cell, so the tests keep a single pointer to it.
class ColorLabelListTest : public testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "list");
        list = new CColorLabelList(frame, 1412, wxPoint(0, 0), wxSize(300, 200));
        for (int column = 0; column < 4; ++column) list->InsertColumn(column, "c", wxLIST_FORMAT_LEFT, 60);
        // Stands in for the palette: it records the requested point and opens nothing, so a test
        // plays the user's choice by calling SetCurCode itself.
        list->showCodePalette = [this](const wxPoint& at) { paletteAt.push_back(at); };
        for (int code : {1, 5, 200}) {
            const long row = list->InsertItem(list->GetItemCount(), std::to_string(code));
            list->SetItemText(row, 2, std::to_string(code));
        }
        ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(100, 100, 300, 200)));
        edit = list->GetEditControl();
    }
    void TearDown() override { frame->Destroy(); }

    wxRect Cell(long row, int column) {
        wxRect cell;
        EXPECT_TRUE(list->GetCellRect(row, column, cell));
        return cell;
    }
    // The middle of a cell, in the coordinates of the window that gets the rows' mouse.
    wxPoint CellPoint(long row, int column) {
        // GetCellRect counts from the list's own corner, header included, while the mouse goes to
        // the main window inside it. Subtracting that window's position converts the one to the
        // other.
        const wxRect cell = Cell(row, column);
        return cell.GetTopLeft() + wxPoint(cell.GetWidth() / 2, cell.GetHeight() / 2) -
               list->MainWindow()->GetPosition();
    }
    uint32_t Sample(long row, int column) {
        const wxRect cell = Cell(row, column);
        // Three pixels in from the right edge and halfway down, clear of the short left-aligned
        // text, so the sample is the cell's background. The colour comes back with red in the
        // highest byte.
        const wxPoint p = zt_test::ScreenPoint(list, wxPoint(cell.GetRight() - 3, cell.GetTop() + cell.GetHeight() / 2));
        return zt_test::SampleScreen(p.x, p.y);
    }

    wxFrame* frame = nullptr;
    CColorLabelList* list = nullptr;
    CLabelEdit* edit = nullptr;
    std::vector<wxPoint> paletteAt;
};

TEST_F(ColorLabelListTest, ColumnTwoEditsTheReplacementInPlace) {
    zt_test::SendClick(list->MainWindow(), CellPoint(1, 2));
    EXPECT_EQ(list->GetCurRow(), 1);
    EXPECT_TRUE(list->GetItemState(1, wxLIST_STATE_SELECTED));
    ASSERT_TRUE(edit->IsShown());
    EXPECT_EQ(edit->GetRect(), Cell(1, 2));
    EXPECT_EQ(edit->Text(), "5");
    EXPECT_EQ(edit->GetId(), 100);

    edit->SetValue("17");
    // The cell follows the editor as the text changes, before Return is pressed.
    EXPECT_EQ(list->GetItemText(1, 2), "17");
    EXPECT_EQ(list->GetItemText(1, 0), "5");  // the row's own code stays
    zt_test::SendKey(edit, WXK_RETURN);
    EXPECT_FALSE(edit->IsShown());
    EXPECT_EQ(list->GetItemText(1, 2), "17");
    EXPECT_TRUE(paletteAt.empty());

    // Column 0 only selects.
    zt_test::SendClick(list->MainWindow(), CellPoint(2, 0));
    EXPECT_FALSE(edit->IsShown());
    // Row 2 was clicked, but the current row is still 1: a click in column 0 ends the edit without
    // moving it.
    EXPECT_EQ(list->GetCurRow(), 1);
}

TEST_F(ColorLabelListTest, DownCarriesTheEditorOnAndTheRowAboveKeepsTheTypedCode) {
    zt_test::SendClick(list->MainWindow(), CellPoint(0, 2));
    ASSERT_TRUE(edit->IsShown());
    edit->SetValue("9");
    zt_test::SendKey(edit, WXK_DOWN);
    EXPECT_EQ(list->GetItemText(0, 2), "9");
    EXPECT_EQ(list->GetCurRow(), 1);
    EXPECT_TRUE(edit->IsShown());
    EXPECT_EQ(edit->GetRect(), Cell(1, 2));
    // The editor has taken the text of the row it moved to, not the 9 typed above.
    EXPECT_EQ(edit->Text(), "5");

    // Escape puts the row's code back and ends the edit.
    edit->SetValue("8");
    zt_test::SendKey(edit, WXK_ESCAPE);
    // Since typing goes straight into the cell, Escape has to write the 5 back and not merely hide
    // the editor.
    EXPECT_EQ(list->GetItemText(1, 2), "5");
    EXPECT_FALSE(edit->IsShown());

    // Up goes back; from the first row it goes nowhere, nor Down from the last.
    zt_test::SendClick(list->MainWindow(), CellPoint(1, 2));
    zt_test::SendKey(edit, WXK_UP);
    EXPECT_EQ(list->GetCurRow(), 0);
    zt_test::SendKey(edit, WXK_UP);
    EXPECT_EQ(list->GetCurRow(), 0);
    // At the first row the editor also stays where it is, over the same cell.
    EXPECT_EQ(edit->GetRect(), Cell(0, 2));
    zt_test::SendClick(list->MainWindow(), CellPoint(2, 2));
    zt_test::SendKey(edit, WXK_DOWN);
    EXPECT_EQ(list->GetCurRow(), 2);
}

TEST_F(ColorLabelListTest, DownScrollsWhenTheNextRowIsOutOfSight) {
    // Twenty more rows make 23, so that the list is longer than one page and can scroll.
    for (int code = 10; code < 30; ++code) {
        const long row = list->InsertItem(list->GetItemCount(), std::to_string(code));
        list->SetItemText(row, 2, std::to_string(code));
    }
    // Lets the list lay itself out before the page size is read.
    zt_test::PumpFor(50);
    // The last row that is fully in sight. If eight rows fit, this is row 7; Down then makes row 8
    // current and the top row becomes 1, a scroll of exactly one row.
    const long last = list->GetTopItem() + list->GetCountPerPage() - 1;
    zt_test::SendClick(list->MainWindow(), CellPoint(last, 2));
    zt_test::SendKey(edit, WXK_DOWN);
    EXPECT_EQ(list->GetCurRow(), last + 1);
    EXPECT_EQ(list->GetTopItem(), 1);
    EXPECT_EQ(edit->GetRect(), Cell(last + 1, 2));
}

TEST_F(ColorLabelListTest, ColumnThreeAsksForThePaletteAtTheScreenPoint) {
    const wxPoint at = CellPoint(2, 3);
    zt_test::SendClick(list->MainWindow(), at);
    EXPECT_EQ(list->GetCurRow(), 2);
    EXPECT_FALSE(edit->IsShown());
    ASSERT_EQ(paletteAt.size(), 1u);
    // The click was given in main window coordinates, so the same window has to convert it for the
    // comparison.
    EXPECT_EQ(paletteAt[0], zt_test::ScreenPoint(list->MainWindow(), at));

    // The way a chosen code comes back: it goes into column 2 of the row whose column 3 was
    // clicked.
    list->SetCurCode(77);
    EXPECT_EQ(list->GetItemText(2, 2), "77");
}

TEST_F(ColorLabelListTest, SetCurCodeNeedsACurrentRowAndEndsAnEdit) {
    // No row has been clicked yet, so this must change nothing; row 0 keeps its 1.
    list->SetCurCode(77);
    EXPECT_EQ(list->GetItemText(0, 2), "1");
    zt_test::SendClick(list->MainWindow(), CellPoint(0, 2));
    // The editor is still open with the old 1. It has to close, and 42 must stand in the cell, not
    // the editor's text.
    list->SetCurCode(42);
    EXPECT_FALSE(edit->IsShown());
    EXPECT_EQ(list->GetItemText(0, 2), "42");
}

TEST_F(ColorLabelListTest, ColourColumnsShowTheCodesLeftOfThemAndTheCurrentCellIsFilled) {
    // Column 3 is coloured by the code in column 2, and column 1 by the code in column 0. So 255
    // here is seen in cell (0, 3), and the 0 below in cell (1, 1).
    list->SetItemText(0, 2, "255");
    list->SetItemText(1, 0, "0");
    zt_test::SendClick(list->MainWindow(), CellPoint(2, 2));
    // The open editor would cover the cell whose fill is sampled; the row stays current without
    // it.
    list->EndLabelEdit();
    // Painting happens some time after the changes. The result of the wait is not used, because
    // the checks below tell which cell is wrong if it runs out.
    PumpUntil([&] { return Sample(2, 2) == 0xC4D2CCu && Sample(0, 3) == 0xFFFFFFu && Sample(1, 1) == 0; });
    EXPECT_EQ(Sample(2, 2), 0xC4D2CCu);  // RGB(196, 210, 204)
    EXPECT_EQ(Sample(0, 3), 0xFFFFFFu);  // code 255: white
    EXPECT_EQ(Sample(1, 1), 0x000000u);  // code 0: black
    // Neither cell is current or a colour column, so both keep the white background, even though
    // row 0 holds code 255.
    EXPECT_EQ(Sample(0, 2), 0xFFFFFFu);
    EXPECT_EQ(Sample(0, 0), 0xFFFFFFu);
}

}  // namespace color_label_list_test
}  // namespace korvane
