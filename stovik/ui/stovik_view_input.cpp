// The simulation view's mouse and keys: the tools, the cross-hair, the blink's stop,
// the double click that names a control line to the design program, scrolling by keys
// and bars, and the wheel's zoom at the mouse.

#include <array>
#include <cstdint>

#include <wx/toplevel.h>

#include "platform/ipc/mailbox.h"
#include "platform/ui/mailbox_source.h"
#include "platform/ui/mfc/zt_main_frame.h"
#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/knit_tip.h"
#include "stovik/ui/line_number_view.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {
namespace {

// The design program's mark-up tip, which takes the control line of a double click.
constexpr const char* kDesignTipMailbox = "CZTTooltip";
constexpr uint32_t kLineNumberData = 1;
constexpr int kLineNumberTimeoutMs = 1000;

// The line ruler's timer that counts the blink.
constexpr uint32_t kBlinkTimer = 0;

constexpr int kPageCells = 4;

}  // namespace

void CStovikView::BindInput() {
    // The cross-hair stands in for the cursor over the cells.
    SetCursor(wxCursor(wxCURSOR_BLANK));
    Bind(wxEVT_CHAR_HOOK, &CStovikView::OnCharHook, this);
    Bind(wxEVT_MOUSEWHEEL, &CStovikView::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CStovikView::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CStovikView::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &CStovikView::OnLeaveWindow, this);
    Bind(wxEVT_RIGHT_DOWN, &CStovikView::OnRightDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CStovikView::OnLeftDoubleClick, this);
}

void CStovikView::BecomeActiveView() {
    for (wxWindow* w = GetParent(); w != nullptr; w = w->GetParent()) {
        if (auto* frame = dynamic_cast<zt::ui::ZtMainFrame*>(w)) {
            frame->SetActiveView(this);
            return;
        }
    }
}

// --- Scrolling

void CStovikView::OnCharHook(wxKeyEvent& event) {
    const int s = m_view.cell;
    int dx = 0;
    int dy = 0;
    switch (event.GetKeyCode()) {
        case WXK_LEFT: dx = -s; break;
        case WXK_RIGHT: dx = s; break;
        case WXK_UP: dy = -s; break;
        case WXK_DOWN: dy = s; break;
        default: event.Skip(); return;
    }
    // The arrow is used even when the image does not scroll that way.
    m_view.ScrollBy(dx, dy);
    SyncView();
    Refresh(false);
    // The ruler of that direction follows the cells.
    if (dx != 0) RedrawNeedleRuler();
    if (dy != 0) RedrawLineRuler();
}

void CStovikView::OnScrollBar(int orientation, wxEventType type, int thumb) {
    const bool horizontal = orientation == wxHORIZONTAL;
    if (horizontal ? !m_view.ScrollsX() : !m_view.ScrollsY()) return;
    const auto redrawRuler = [&] { horizontal ? RedrawNeedleRuler() : RedrawLineRuler(); };
    if (type == wxEVT_SCROLLWIN_THUMBRELEASE) {
        redrawRuler();
        return;
    }
    int& position = horizontal ? m_view.scrollX : m_view.scrollY;
    const int s = m_view.cell;
    if (type == wxEVT_SCROLLWIN_LINEUP) position -= s;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN) position += s;
    else if (type == wxEVT_SCROLLWIN_PAGEUP) position -= kPageCells * s;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN) position += kPageCells * s;
    else if (type == wxEVT_SCROLLWIN_THUMBTRACK) position = thumb;
    else return;
    SyncView();
    Refresh(false);
    redrawRuler();
}

void CStovikView::OnWheel(wxMouseEvent& event) {
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
        event.Skip();
        return;
    }
    const wxPoint p = event.GetPosition();
    int cursorDx = 0;
    int cursorDy = 0;
    if (!m_view.WheelZoom(event.GetWheelRotation(), p.x, p.y, cursorDx, cursorDy)) return;
    AfterZoom();
    // Where the view cannot scroll, the mouse moves with its cell.
    if (cursorDx != 0 || cursorDy != 0) {
        m_mouse = wxPoint(p.x + cursorDx, p.y + cursorDy);
        WarpPointer(m_mouse.x, m_mouse.y);
    }
}

// --- Mouse

void CStovikView::OnLeftDown(wxMouseEvent& event) {
    // A click ends the blink of the marked rows at once.
    m_blink.Stop();
    Refresh(false);
    if (CLineNumberView* ruler = FindLineRuler()) ruler->KillTimer(kBlinkTimer);
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this)); top != nullptr && !top->IsActive())
        top->Raise();
    SetFocus();
    const wxPoint p = event.GetPosition();
    m_image.LeftDown(m_view.CellFromPoint(p.x, p.y));
    Refresh(false);
    event.Skip();
}

void CStovikView::OnMouseMove(wxMouseEvent& event) {
    BecomeActiveView();
    const wxPoint p = event.GetPosition();
    OnViewMouseMove(p.x, p.y);
    const CellPos cell = m_view.CellFromPoint(p.x, p.y);
    m_image.MouseMove(cell);
    m_mouse = p;
    if (CDialogPanel* panel = FindPanel()) panel->SetCursorCell(cell.needle, cell.row);
    Refresh(false);
    event.Skip();
}

void CStovikView::OnLeaveWindow(wxMouseEvent& event) {
    m_mouse = wxPoint(-1, -1);
    Refresh(false);
    event.Skip();
}

void CStovikView::OnRightDown(wxMouseEvent& event) {
    m_image.RightDown();
    Refresh(false);
    event.Skip();
}

void CStovikView::OnLeftDoubleClick(wxMouseEvent& event) {
    CLineNumberView* ruler = FindLineRuler();
    if (ruler == nullptr) return;
    const wxPoint p = event.GetPosition();
    const int row = m_view.CellFromPoint(p.x, p.y).row;
    ruler->SelectLine(p.x, row);
    const int line = ruler->LineOfRow(row);
    if (!zt::MailboxExists(kDesignTipMailbox)) return;
    const std::array<uint8_t, 2> bytes{static_cast<uint8_t>(line & 0xFF), static_cast<uint8_t>((line >> 8) & 0xFF)};
    zt::ui::SendCopyData(kDesignTipMailbox, kLineNumberData, bytes, kLineNumberTimeoutMs);
}

}  // namespace stovik
