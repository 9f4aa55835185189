/*
 * Lays out panes in rows and columns and lets the user drag the marked bars between them. Sizes
 * are wishes: the setters and a drag store an ideal size, and RecalcLayout has Distribute turn the
 * ideals into actual sizes for the client area, then places the panes. Hit testing and dragging
 * work from the actual sizes of the last layout, so a changed ideal has no effect on them until
 * RecalcLayout has run.
 */
#include "platform/ui/mfc/zt_splitter_grid.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "platform/ui/paint_under_children.h"

namespace zt::ui {

// There is at least one row and one column, which Distribute relies on when it takes the last
// track. The pane list is sized from the two track lists, so those must stay declared before it.
ZtSplitterGrid::ZtSplitterGrid(wxWindow* parent, wxWindowID id, int rows, int columns, const wxPoint& pos,
                               const wxSize& size)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE),
      rowHeights_(std::max(rows, 1)),
      columnWidths_(std::max(columns, 1)),
      panes_(rowHeights_.size() * columnWidths_.size()) {
    Bind(wxEVT_PAINT, &ZtSplitterGrid::OnPaint, this);
    // The gaps change only with the layout: a paint of a pane alone leaves them be.
    PaintOnlyBesideChildren(*this);
    Bind(wxEVT_SIZE, &ZtSplitterGrid::OnSize, this);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION}) {
        Connect(type, wxMouseEventHandler(ZtSplitterGrid::OnMouse));
    }
    // A lost capture ends the drag where the last layout left it, without calling onBarMoved.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { dragging_ = false; });
}

void ZtSplitterGrid::SetPane(int row, int column, wxWindow* pane) {
    if (row < 0 || column < 0 || row >= GetRows() || column >= GetColumns()) return;
    // Cells are stored row by row: in a grid of 3 columns, row 1, column 2 is entry 5. The
    // reference is weak, so a destroyed pane reads as null and the layout passes over its cell.
    panes_[static_cast<size_t>(row * GetColumns() + column)] = pane;
    RecalcLayout();
}

wxWindow* ZtSplitterGrid::GetPane(int row, int column) const {
    if (row < 0 || column < 0 || row >= GetRows() || column >= GetColumns()) return nullptr;
    return panes_[static_cast<size_t>(row * GetColumns() + column)].get();
}

// Stores the wish without a layout, so an owner can set several sizes and then call RecalcLayout
// once. The last row's ideal is not used, as that row takes the rest.
void ZtSplitterGrid::SetRowHeight(int row, int height) {
    if (row >= 0 && row < GetRows()) rowHeights_[static_cast<size_t>(row)].ideal = std::max(height, 0);
}

void ZtSplitterGrid::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < GetColumns()) columnWidths_[static_cast<size_t>(column)].ideal = std::max(width, 0);
}

int ZtSplitterGrid::GetRowHeight(int row) const {
    return row >= 0 && row < GetRows() ? rowHeights_[static_cast<size_t>(row)].actual : 0;
}

int ZtSplitterGrid::GetColumnWidth(int column) const {
    return column >= 0 && column < GetColumns() ? columnWidths_[static_cast<size_t>(column)].actual : 0;
}

void ZtSplitterGrid::SetColumnBarDraggable(int index, bool draggable) {
    if (index >= 0 && index + 1 < GetColumns()) columnWidths_[static_cast<size_t>(index)].barDraggable = draggable;
}

void ZtSplitterGrid::SetRowBarDraggable(int index, bool draggable) {
    if (index >= 0 && index + 1 < GetRows()) rowHeights_[static_cast<size_t>(index)].barDraggable = draggable;
}

// Serves the tracks from first to last, so the later ones run short first. With a room of 300 and
// ideals of 100 and 250 before a last track, the gaps leave 286: the sizes become 100, 186 and 0.
// The ideals stay as they were, so a track grows back when the room does.
void ZtSplitterGrid::Distribute(std::vector<Track>& tracks, int room) {
    int left = std::max(room - kSplitterGap * static_cast<int>(tracks.size() - 1), 0);
    for (size_t i = 0; i + 1 < tracks.size(); ++i) {
        tracks[i].actual = std::min(tracks[i].ideal, left);
        left -= tracks[i].actual;
    }
    tracks.back().actual = left;
}

// Sums the tracks up to and including `index` and the gaps between them: with sizes 100 and 50,
// bar 0 starts at 100 and bar 1 at 157.
int ZtSplitterGrid::BarStart(const std::vector<Track>& tracks, int index) const {
    int start = 0;
    for (int i = 0; i <= index; ++i) start += tracks[static_cast<size_t>(i)].actual + (i < index ? kSplitterGap : 0);
    return start;
}

void ZtSplitterGrid::RecalcLayout() {
    const wxSize client = GetClientSize();
    Distribute(rowHeights_, client.y);
    Distribute(columnWidths_, client.x);
    int y = 0;
    for (int r = 0; r < GetRows(); ++r) {
        int x = 0;
        const int h = rowHeights_[static_cast<size_t>(r)].actual;
        for (int c = 0; c < GetColumns(); ++c) {
            const int w = columnWidths_[static_cast<size_t>(c)].actual;
            if (wxWindow* pane = GetPane(r, c)) pane->SetSize(x, y, w, h);
            x += w + kSplitterGap;
        }
        y += h + kSplitterGap;
    }
    Refresh(false);
}

// Column bars are tried first, so where two draggable bars cross, the column bar wins. `column`
// and `index` are written only on a hit.
bool ZtSplitterGrid::HitBar(const wxPoint& pos, bool& column, int& index) const {
    for (int i = 0; i + 1 < GetColumns(); ++i) {
        const int start = BarStart(columnWidths_, i);
        if (columnWidths_[static_cast<size_t>(i)].barDraggable && pos.x >= start && pos.x < start + kSplitterGap) {
            column = true;
            index = i;
            return true;
        }
    }
    for (int i = 0; i + 1 < GetRows(); ++i) {
        const int start = BarStart(rowHeights_, i);
        if (rowHeights_[static_cast<size_t>(i)].barDraggable && pos.y >= start && pos.y < start + kSplitterGap) {
            column = false;
            index = i;
            return true;
        }
    }
    return false;
}

void ZtSplitterGrid::OnMouse(wxMouseEvent& event) {
    const wxPoint pos = event.GetPosition();
    if (event.GetEventType() == wxEVT_LEFT_DOWN) {
        bool column = false;
        int index = 0;
        if (HitBar(pos, column, index)) {
            dragging_ = true;
            dragColumn_ = column;
            dragIndex_ = index;
            // Remembers where inside the bar the press fell, so that the bar does not jump to the
            // pointer on the first move.
            dragOffset_ = (column ? pos.x : pos.y) - BarStart(column ? columnWidths_ : rowHeights_, index);
            CaptureMouse();
        }
        return;
    }
    if (event.GetEventType() == wxEVT_MOTION && !dragging_) {
        bool column = false;
        int index = 0;
        SetCursor(HitBar(pos, column, index) ? wxCursor(column ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS) : wxNullCursor);
        return;
    }
    if (!dragging_) return;
    std::vector<Track>& tracks = dragColumn_ ? columnWidths_ : rowHeights_;
    // The bar's new start is the size of the track before it plus the tracks and
    // gaps further up/left.
    const int before = BarStart(tracks, dragIndex_) - tracks[static_cast<size_t>(dragIndex_)].actual;
    // With sizes 100 and 50, bar 1 has 107 pixels before its track; a pointer at 180 with an
    // offset of 3 gives a size of 70. Dragging past the track's start stops at 0.
    const int size = std::max((dragColumn_ ? pos.x : pos.y) - dragOffset_ - before, 0);
    tracks[static_cast<size_t>(dragIndex_)].ideal = size;
    RecalcLayout();
    if (event.GetEventType() == wxEVT_LEFT_UP) {
        // The drag is over and the mouse released before the owner is called. It gets the actual
        // size, which can be smaller than the ideal when the pointer went beyond the room.
        dragging_ = false;
        if (HasCapture()) ReleaseMouse();
        if (onBarMoved) onBarMoved(dragColumn_, dragIndex_, tracks[static_cast<size_t>(dragIndex_)].actual);
    }
}

void ZtSplitterGrid::OnPaint(wxPaintEvent&) {
    // Only the gaps show; the panes cover the rest.
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
}

void ZtSplitterGrid::OnSize(wxSizeEvent& event) {
    RecalcLayout();
    event.Skip();
}

}  // namespace zt::ui
