/*
 * Keeps the cell texts in rows_ and hands them to a virtual wxListCtrl on request, so the
 * control's item count must follow every change in the number of rows. One paint event makes two
 * passes: the control draws its rows, then PaintCellBackgrounds covers the cells for which
 * CellBackground gives a colour. Painting and hit testing both use GetCellRect, whose rectangles
 * are in list coordinates, and convert between those and the coordinates of MainWindow().
 */
#include "platform/ui/mfc/zt_list_ctrl.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

namespace zt::ui {

ZtListCtrl::ZtListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES | style) {
    // The rows are drawn by the list's own handler first, run from here; the cells go
    // over them on the same paint.
    MainWindow()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        // The nested call below reaches this handler again first; skipping the event then lets the
        // list's own paint handler run instead of recursing.
        if (paintingRows_) {
            event.Skip();
            return;
        }
        paintingRows_ = true;
        wxPaintEvent rows(event);
        MainWindow()->ProcessWindowEventLocally(rows);
        paintingRows_ = false;
        // The outer event is not skipped, so the rows are not drawn a second time over the cells.
        wxPaintDC dc(MainWindow());
        PaintCellBackgrounds(dc);
    });
}

void ZtListCtrl::PaintCellBackgrounds(wxDC& dc) const {
    if (RowCount() == 0) return;
    const wxPoint origin = MainWindow()->GetPosition();
    const long first = std::max(GetTopItem(), 0L);
    // Reaches past the full rows to one cut off at the bottom: with first 10 and 20 per page the
    // full rows end at 29 and last is 31, or the final row if that comes sooner.
    const long last = std::min(first + GetCountPerPage() + 1, RowCount() - 1);
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (long row = first; row <= last; ++row) {
        for (int column = 0; column < GetColumnCount(); ++column) {
            const wxColour background = CellBackground(row, column);
            wxRect cell;
            if (!background.IsOk() || !GetCellRect(row, column, cell)) continue;
            // Inside the grid lines.
            cell.Offset(-origin);
            cell.Deflate(1, 1);
            if (cell.IsEmpty()) continue;
            dc.SetBrush(wxBrush(background));
            dc.DrawRectangle(cell);
            // A row may hold fewer cells than there are columns, because SetItemText grows it on
            // demand; a missing cell reads as empty.
            const std::string& text = rows_[row].size() > static_cast<size_t>(column) ? rows_[row][column] : "";
            if (text.empty()) continue;
            constexpr int kTextLeft = 6;
            const wxString shown = wxControl::Ellipsize(wxString::FromUTF8(text), dc, wxELLIPSIZE_END,
                                                        cell.GetWidth() - kTextLeft);
            wxDCClipper clip(dc, cell);
            dc.DrawText(shown, cell.GetLeft() + kTextLeft, cell.GetTop() + (cell.GetHeight() - dc.GetCharHeight()) / 2);
        }
    }
}

long ZtListCtrl::InsertItem(long row, std::string_view text) {
    // With 3 rows, -1 becomes 0 and 9 becomes 3, which appends.
    row = std::clamp(row, 0L, RowCount());
    rows_.insert(rows_.begin() + row, std::vector<std::string>{std::string(text)});
    SetItemCount(RowCount());
    Refresh(false);
    return row;
}

bool ZtListCtrl::DeleteItem(long row) {
    if (row < 0 || row >= RowCount()) return false;
    rows_.erase(rows_.begin() + row);
    SetItemCount(RowCount());
    Refresh(false);
    return true;
}

bool ZtListCtrl::DeleteAllItems() {
    rows_.clear();
    return wxListCtrl::DeleteAllItems();
}

bool ZtListCtrl::SetItemText(long row, int column, std::string_view text) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= GetColumnCount()) return false;
    auto& cells = rows_[row];
    // Grows this row only: writing column 3 of a one-cell row leaves 4 cells, with 1 and 2 empty.
    if (cells.size() <= static_cast<size_t>(column)) cells.resize(column + 1);
    cells[column] = std::string(text);
    RefreshItem(row);
    return true;
}

std::string ZtListCtrl::GetItemText(long row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0) return {};
    const auto& cells = rows_[row];
    return static_cast<size_t>(column) < cells.size() ? cells[column] : std::string();
}

bool ZtListCtrl::GetCellRect(long row, int column, wxRect& rect) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= GetColumnCount()) return false;
    if (!GetSubItemRect(row, column, rect)) return false;
    if (column == 0 && GetColumnCount() > 1) {
        wxRect next;
        if (GetSubItemRect(row, 1, next)) rect.SetRight(next.GetLeft() - 1);
    }
    return true;
}

ZtListCtrl::CellHit ZtListCtrl::HitTestCell(const wxPoint& pointInMainWindow) const {
    CellHit hit;
    int flags = 0;
    const long row = HitTest(pointInMainWindow, flags);
    if (row < 0 || row >= RowCount()) return hit;
    hit.row = row;
    // Cell rectangles are in the list's coordinates, the point in the main window's.
    const wxPoint point = pointInMainWindow + MainWindow()->GetPosition();
    // Only x is compared, since HitTest has already found the row; a point right of the last
    // column returns a valid row with column -1.
    for (int column = 0; column < GetColumnCount(); ++column) {
        wxRect rect;
        if (GetCellRect(row, column, rect) && point.x >= rect.GetLeft() && point.x <= rect.GetRight()) {
            hit.column = column;
            break;
        }
    }
    return hit;
}

wxWindow* ZtListCtrl::MainWindow() const {
    // wx keeps the main window's class private; find it among the children by address.
    for (wxWindow* child : GetChildren())
        if (static_cast<const void*>(child) == static_cast<const void*>(m_mainWin)) return child;
    // With no matching child the list itself stands in, so callers do not get null.
    return const_cast<ZtListCtrl*>(this);
}

void ZtListCtrl::RedrawRows() {
    MainWindow()->Refresh(false);
    // Refresh alone would leave the painting to a later paint event; Update does it before
    // returning.
    MainWindow()->Update();
}

wxColour ZtListCtrl::CellBackground(long, int) const { return wxNullColour; }

wxString ZtListCtrl::OnGetItemText(long item, long column) const {
    return wxString::FromUTF8(GetItemText(item, static_cast<int>(column)));
}

wxItemAttr* ZtListCtrl::OnGetItemColumnAttr(long item, long column) const {
    const wxColour background = CellBackground(item, static_cast<int>(column));
    if (!background.IsOk()) return nullptr;
    // The caller gets a pointer to the one shared attr_, so its contents hold only until the next
    // call for a coloured cell.
    attr_ = wxItemAttr();
    attr_.SetBackgroundColour(background);
    return &attr_;
}

}  // namespace zt::ui
