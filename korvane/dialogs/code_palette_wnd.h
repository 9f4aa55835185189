#pragma once
// CCodePaletteWnd: the pop-up that shows all 256 colour codes as their number pictures
// in 16 rows of 16 cells. The cell under the pointer is marked grey; a press hands the
// marked code to the replace-colour dialog that owns the palette and hides it, as does
// a press anywhere else or the palette losing the activation.

#include <cstdint>

#include <wx/popupwin.h>

namespace korvane {

class CReplaceColorDlg;

class CCodePaletteWnd : public wxPopupTransientWindow {
public:
    enum : int { IDD = 324 };
    // The side of a cell: a 16-pixel picture with a pixel of room around it.
    static constexpr int kCellSide = 18;

    explicit CCodePaletteWnd(CReplaceColorDlg& owner);

    // The marked cell's code, -1 for none.
    int GetHighlighted() const { return highlighted_; }

protected:
    bool ProcessLeftDown(wxMouseEvent& event) override;

private:
    wxSize CellSize() const;
    // The cell under a client point; a point below the last row counts as the last row.
    // -1 right of the 16 columns.
    int CellAt(const wxPoint& point) const;
    void Highlight(int cell);
    void OnPaint(wxPaintEvent& event);

    CReplaceColorDlg& owner_;
    int highlighted_ = -1;
};

}  // namespace korvane
