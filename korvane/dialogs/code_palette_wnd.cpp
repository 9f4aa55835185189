/*
 * Draws the 256 codes as a 16 by 16 grid and follows the pointer with one marked cell. Mouse moves
 * and presses pass through CellAt, and painting uses the same CellSize, so what is drawn and what
 * is hit agree. highlighted_ links them: motion sets it, OnPaint shows it, and a press hands it to
 * the owner.
 */
#include "korvane/dialogs/code_palette_wnd.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/frame/tip_images.h"

namespace korvane {

CCodePaletteWnd::CCodePaletteWnd(CReplaceColorDlg& owner) : wxPopupTransientWindow(&owner), owner_(owner) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(16 * kCellSide, 16 * kCellSide);
    Bind(wxEVT_PAINT, &CCodePaletteWnd::OnPaint, this);
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        const int cell = CellAt(event.GetPosition());
        if (cell >= 0) Highlight(cell);
    });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { Highlight(-1); });
}

wxSize CCodePaletteWnd::CellSize() const {
    const wxSize client = GetClientSize();
    // At least 1, because CellAt divides by both sides.
    return wxSize(std::max(client.x / 16, 1), std::max(client.y / 16, 1));
}

int CCodePaletteWnd::CellAt(const wxPoint& point) const {
    const wxSize cell = CellSize();
    if (point.x < 0 || point.y < 0 || point.x >= 16 * cell.x) return -1;
    // With cells of 18 by 18, the point (40, 25) is row 1, column 2: 1 * 16 + 2 = 18.
    int index = point.y / cell.y * 16 + point.x / cell.x;
    // Pixels left over below row 15 give 256 to 271 and fall back one row, so 258 becomes 242.
    // Anything further down stays above 255 and gives -1.
    if (index >= 256) index -= 16;
    return index < 256 ? index : -1;
}

void CCodePaletteWnd::Highlight(int cell) {
    // Moves within one cell end here and cause no repaint.
    if (cell == highlighted_) return;
    highlighted_ = cell;
    Refresh(false);
    Update();
}

bool CCodePaletteWnd::ProcessLeftDown(wxMouseEvent& event) {
    // A press outside is left to the pop-up, which hides on it.
    if (!GetClientRect().Contains(event.GetPosition())) return false;
    // A press that no move came before marks its cell first.
    const int cell = CellAt(event.GetPosition());
    if (cell >= 0) highlighted_ = cell;
    // Copied before Dismiss, since a leave event while hiding would reset highlighted_ to -1.
    const int picked = highlighted_;
    Dismiss();
    if (picked >= 0) owner_.SetPickedCode(static_cast<uint8_t>(picked));
    return true;
}

void CCodePaletteWnd::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    const wxSize cell = CellSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    if (highlighted_ >= 0) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(0x7F, 0x7F, 0x7F)));
        // At the initial 288 pixels both remainders are 0 and the mark is exactly one cell.
        dc.DrawRectangle(highlighted_ % 16 * cell.x, highlighted_ / 16 * cell.y, cell.x + client.x % 16,
                         cell.y + client.y % 16);
    }
    // The pictures cover their cells opaque: the grey shows around the marked one.
    for (int code = 0; code < 256; ++code) {
        const wxBitmap picture = LoadTipImage(kNumberImageFirst + code, false);
        if (!picture.IsOk()) continue;
        dc.DrawBitmap(picture, code % 16 * cell.x + (cell.x - picture.GetWidth()) / 2,
                      code / 16 * cell.y + (cell.y - picture.GetHeight()) / 2, false);
    }
}

}  // namespace korvane
