#pragma once
// ZtListCtrl: a report list in the shape of a Win32 list view for the lists whose cells
// are drawn or edited by their owner. It is a virtual wxListCtrl that keeps the texts of
// its cells itself, gives every cell its own background (the subclass says which) and
// finds the cell under a point, which the generic list of wxGTK cannot report.
//
// Mouse events of the generic list reach its inner main window, not the list: subclasses
// bind them on MainWindow(), whose points HitTestCell takes.
//
// The generic list paints a background per row only: the cells with a background of
// their own are painted over the rows it drew, their text again on top (one line, 6
// pixels in, vertically centred, cut with an ellipsis).

#include <string>
#include <string_view>
#include <vector>
#include <wx/colour.h>
#include <wx/listctrl.h>

namespace zt::ui {

class ZtListCtrl : public wxListCtrl {
public:
    // A report list with grid lines; `style` adds to wxLC_REPORT | wxLC_VIRTUAL |
    // wxLC_HRULES | wxLC_VRULES.
    ZtListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0);

    // Rows. InsertItem puts `text` in column 0 of a new row at `row` (clamped to the
    // end) and returns its index.
    long InsertItem(long row, std::string_view text);
    bool DeleteItem(long row);
    bool DeleteAllItems();

    // Cells; a row or column outside the list writes nothing and reads "".
    bool SetItemText(long row, int column, std::string_view text);
    std::string GetItemText(long row, int column) const;

    // The cell rectangle in the list's client coordinates. For column 0 the right edge is
    // the left edge of column 1. False for a row or column outside the list.
    bool GetCellRect(long row, int column, wxRect& rect) const;

    struct CellHit {
        long row = -1;    // -1 outside every row
        int column = -1;  // -1 outside every column
    };
    // The cell under `pointInMainWindow` (coordinates of MainWindow()).
    CellHit HitTestCell(const wxPoint& pointInMainWindow) const;

    // The inner window that paints the rows and receives their mouse events.
    wxWindow* MainWindow() const;

    // Repaints the rows now.
    void RedrawRows();

protected:
    // The background of a cell; an invalid colour keeps the list's own.
    virtual wxColour CellBackground(long row, int column) const;

    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemColumnAttr(long item, long column) const override;

private:
    long RowCount() const { return static_cast<long>(rows_.size()); }
    void PaintCellBackgrounds(wxDC& dc) const;

    std::vector<std::vector<std::string>> rows_;
    mutable wxItemAttr attr_;
    bool paintingRows_ = false;
};

}  // namespace zt::ui
