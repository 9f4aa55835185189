#pragma once
// A fixed grid of panes (MFC's static splitter): rows x columns, the sizes set
// by the owner, a gap of kSplitterGap pixels between neighbours. A bar the owner
// marks draggable can be moved with the mouse; the others stay put.

#include <functional>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

namespace zt::ui {

// The gap between two panes (about MFC's splitter bar).
inline constexpr int kSplitterGap = 7;

class ZtSplitterGrid : public wxWindow {
public:
    ZtSplitterGrid(wxWindow* parent, wxWindowID id, int rows, int columns, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);

    int GetRows() const { return static_cast<int>(rowHeights_.size()); }
    int GetColumns() const { return static_cast<int>(columnWidths_.size()); }

    // Places a child of this window in a cell; null empties the cell.
    void SetPane(int row, int column, wxWindow* pane);
    wxWindow* GetPane(int row, int column) const;

    // Ideal sizes. The last row and column take what is left (at least 0); a
    // size larger than the room is cut to it.
    void SetRowHeight(int row, int height);
    void SetColumnWidth(int column, int width);
    int GetRowHeight(int row) const;     // as laid out
    int GetColumnWidth(int column) const;

    // Bar `index` lies after row/column `index`. Bars are fixed unless made
    // draggable.
    void SetColumnBarDraggable(int index, bool draggable);
    void SetRowBarDraggable(int index, bool draggable);

    // Called after the user dragged a bar: whether it is a column bar, its
    // index and the new size of the row/column before it.
    std::function<void(bool columnBar, int index, int size)> onBarMoved;

    // Places the panes for the current sizes.
    void RecalcLayout();

private:
    struct Track {
        int ideal = 0;
        int actual = 0;
        bool barDraggable = false;
    };
    static void Distribute(std::vector<Track>& tracks, int room);
    // The draggable bar under a client point: column bar if `column`, else row.
    bool HitBar(const wxPoint& pos, bool& column, int& index) const;
    int BarStart(const std::vector<Track>& tracks, int index) const;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);

    std::vector<Track> rowHeights_;
    std::vector<Track> columnWidths_;
    std::vector<wxWeakRef<wxWindow>> panes_;
    // The bar being dragged.
    bool dragging_ = false;
    bool dragColumn_ = false;
    int dragIndex_ = 0;
    int dragOffset_ = 0;
};

}  // namespace zt::ui
