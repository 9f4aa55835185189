// The strip view's keys, mouse, zoom and status texts.

#include <algorithm>
#include <optional>

#include <wx/statusbr.h>
#include <wx/utils.h>

#include "korvane/document/korvane_doc.h"
#include "korvane/frame/child_frame.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/pattern_status.h"
#include "korvane/view/core/pattern_zoom.h"
#include "korvane/view/core/strip_layout.h"
#include "korvane/view/core/strip_view_geometry.h"
#include "korvane/view/document_view.h"
#include "korvane/view/held_keys.h"
#include "korvane/view/opt_view.h"
#include "korvane/view/view_accelerators.h"
#include "platform/ui/mfc/zt_document.h"
#include "platform/ui/mfc/zt_router.h"

namespace korvane {
namespace {

constexpr int kPatternViewIndex = 4;
// Status-bar panes the view writes.
constexpr int kSectionPane = 1;
constexpr int kCellPane = 2;
constexpr int kExtentPane = 3;
constexpr int kBoxPane = 4;

// Gives null when there is no main frame or its bar is of another class, so callers test the
// result before use.
CColorToolBar* ColorBar() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<CColorToolBar*>(frame->GetColorToolBar()) : nullptr;
}

zt::POINT ToPoint(const wxPoint& p) { return {p.x, p.y}; }

}  // namespace

// ---- Keys

void COptView::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // A plain Escape ends here and is not skipped, so it doesn't reach OnKeyDown; with a modifier
    // held it goes on to the accelerators.
    if (key == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
        // The box goes whether an action was pending or not.
        CancelToolAction();
        if (selectBox_) selectBox_->Reset();
        Redraw();
        return;
    }
    if (key == WXK_F10 && event.GetModifiers() == wxMOD_ALT) {
        ToggleZoom();
        return;
    }
    if (TranslateAccelerator(this, event)) return;
    // The frame's tool keys.
    event.Skip();
}

// Each call counts one more arrow press, and OnKeyUp sets the count back to 0. With cells of 8
// pixels the first two presses scroll by 8 and from the third on by 24. The lower bound of 1 keeps
// the arrows moving even at cell size 0.
int COptView::ArrowStep() {
    doc_.SetArrowRepeat(doc_.GetArrowRepeat() + 1);
    return std::max<int>(doc_.GetCellSize(), 1) * (doc_.GetArrowRepeat() > 2 ? 3 : 1);
}

void COptView::OnKeyDown(wxKeyEvent& event) {
    if (!HasPatternView()) {
        event.Skip();
        return;
    }
    const int s = std::max<int>(doc_.GetCellSize(), 1);
    // Set by the keys that change scrollY_, since followPattern_ is given only the vertical
    // scroll.
    bool vertical = false;
    switch (event.GetKeyCode()) {
    case WXK_LEFT: scrollX_ -= ArrowStep(); break;
    case WXK_RIGHT: scrollX_ += ArrowStep(); break;
    case WXK_UP:
        scrollY_ -= ArrowStep();
        vertical = true;
        break;
    case WXK_DOWN:
        scrollY_ += ArrowStep();
        vertical = true;
        break;
    case WXK_F2:
        // The same end position that ResetCanvasBuffers sets.
        scrollY_ = s * doc_.GetHeight() - GetClientSize().y;
        vertical = true;
        break;
    case WXK_F5:
    case WXK_F6:
        if (CColorToolBar* bar = ColorBar()) {
            // The cast wraps the code around at both ends: F5 on 0 gives 255 and F6 on 255 gives
            // 0.
            bar->SetCurCode(static_cast<uint8_t>(bar->GetCurCode() + (event.GetKeyCode() == WXK_F5 ? -1 : 1)));
        }
        break;
    case WXK_F8: doc_.SetShowStitch(doc_.GetShowStitch() != 0 ? 0 : 1); break;
    case WXK_F9: zt::ui::SendCommand(kIdShowGrid, this); break;
    // The zoom keys return at once because ZoomAtCell already redraws, moves the pattern along and
    // refreshes it. A key event is no pointer event here, so the pointer is asked for and turned
    // into client coordinates.
    case WXK_F11: ZoomBy(-1, ScreenToClient(wxGetMousePosition())); return;
    case WXK_F12: ZoomBy(1, ScreenToClient(wxGetMousePosition())); return;
    default: event.Skip(); return;
    }
    Redraw();
    if (vertical) PatternFollows();
    RefreshPattern();
}

void COptView::OnKeyUp(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Letting go of one arrow restarts the count even while another is still held.
    if (key == WXK_LEFT || key == WXK_RIGHT || key == WXK_UP || key == WXK_DOWN) doc_.SetArrowRepeat(0);
    event.Skip();
}

void COptView::RefreshPattern() {
    if (GetDocument() == nullptr) return;
    if (zt::ui::ZtView* pattern = DocumentView(*GetDocument(), kPatternViewIndex)) pattern->Refresh(false);
}

// ---- Zoom

void COptView::OnMouseWheel(wxMouseEvent& event) {
    // Only the sign of the rotation counts, so one event is one zoom step however far the wheel
    // turned.
    ZoomBy(event.GetWheelRotation() > 0 ? 1 : -1, event.GetPosition());
}

void COptView::ZoomBy(int16_t wheelDelta, const wxPoint& pointer) {
    const int old = std::max<int>(doc_.GetCellSize(), 1);
    const WheelZoom step = WheelZoomStep(old, wheelDelta);
    // A result of 0 leaves the cell size, the scroll and the pointer as they are.
    if (step.result == 0) return;
    // The displayed cell: its place on the screen is what stays.
    const zt::POINT cell = StripPixelToCell(Metrics(), pointer.x, pointer.y, DisplayRows(), 0);
    // Set only after the cell has been looked up: at the new size the same pixel could lie on
    // another cell. old keeps the former size for ZoomAtCell.
    doc_.SetCellSize(static_cast<uint8_t>(step.cellSize));
    ZoomAtCell(cell, old);
}

void COptView::ToggleZoom() {
    const int old = std::max<int>(doc_.GetCellSize(), 1);
    const wxPoint p = ScreenToClient(wxGetMousePosition());
    // The keyboard can call this with the pointer left of or above the window, so negative
    // coordinates are pulled to the edge before the lookup.
    const zt::POINT cell = StripPixelToCell(Metrics(), std::max(p.x, 0), std::max(p.y, 0), DisplayRows(), 0);
    doc_.SetCellSize(static_cast<uint8_t>(ToggleZoomSize(old)));
    ZoomAtCell(cell, old);
    if (GetDocument() != nullptr) GetDocument()->UpdateAllViews(nullptr);
}

// Expects the new cell size to be in the document already; oldSize is the one before the change.
// The scroll is set first, then the pointer is moved to the position worked out together with it,
// so that both belong to the same zoom.
void COptView::ZoomAtCell(zt::POINT cell, int oldSize) {
    const StripZoom zoom = StripZoomAtCell(Metrics(), cell, oldSize);
    scrollX_ = zoom.scrollX;
    scrollY_ = zoom.scrollY;
    Redraw();
    WarpPointer(zoom.pointer.x, zoom.pointer.y);
    // The pattern gets the old size here, whereas PatternFollows passes the current one because a
    // plain scroll changes no size.
    if (followPattern_) followPattern_(scrollY_, oldSize);
    RefreshPattern();
}

void COptView::PatternFollows() {
    if (followPattern_) followPattern_(scrollY_, std::max<int>(doc_.GetCellSize(), 1));
}

// ---- Mouse

void COptView::OnLeftDown(wxMouseEvent& event) {
    const MouseEventKeys keys(event);
    SetFocus();
    if (CChildFrame* child = ChildFrame()) child->SetActiveView(this);
    const zt::POINT cell = StripPixelToCell(Metrics(), event.GetX(), event.GetY(), Rows(), doc_.GetCurTool());
    // Both cells start at the press, so OnMouseMove calls the tool only once the pointer reaches a
    // different cell, and that first move starts from here.
    currentCell_ = cell;
    previousCell_ = cell;
    ToolPress(cell);
    Redraw();
}

void COptView::OnLeftUp(wxMouseEvent& event) {
    const MouseEventKeys keys(event);
    ToolRelease();
    Redraw();
    event.Skip();
}

void COptView::OnRightDown(wxMouseEvent& event) {
    SetFocus();
    rightPress_ = event.GetPosition();
    // Press and pan point start out equal. OnMouseMove shifts panPoint_ when it pans, and
    // OnContextMenu compares the two to tell a drag from a click.
    panPoint_ = rightPress_;
    // Left to go on, so that the context menu follows.
    event.Skip();
}

void COptView::OnMouseMove(wxMouseEvent& event) {
    const MouseEventKeys keys(event);
    const wxPoint pos = event.GetPosition();
    const CMainFrame* frame = GetMainFrame();
    MouseScrollInput in;
    in.rightButtonDown = event.RightIsDown();
    in.panningEnabled = frame != nullptr && (frame->GetDisplayFlags() & kRightDragPans) != 0;
    in.pointer = ToPoint(pos);
    in.rightPressPoint = ToPoint(rightPress_);
    in.panPoint = ToPoint(panPoint_);
    const MouseScroll pan = ScrollByMouse(Metrics(), in);
    // Without a change scrollX_, scrollY_ and panPoint_ stay untouched, so a still right click
    // opens the menu.
    if (pan.changed) {
        scrollX_ = pan.scrollX;
        scrollY_ = pan.scrollY;
        panPoint_ = wxPoint(pan.panPoint.x, pan.panPoint.y);
        Redraw();
        PatternFollows();
        RefreshPattern();
    }
    if (CChildFrame* child = ChildFrame()) child->SetActiveView(this);
    // Looked up after the pan, so that the cell fits the scroll position just set.
    const zt::POINT cell = StripPixelToCell(Metrics(), pos.x, pos.y, Rows(), doc_.GetCurTool());
    ShowStatus(cell);
    // The tool hears of cells, not pixels: with cells of 8 pixels a move of 3 inside one cell
    // updates the status bar but never reaches ToolMove.
    if (cell.x != currentCell_.x || cell.y != currentCell_.y) {
        // CommitPendingAction ends a pending shape at this cell, so it has to follow the pointer
        // even when no button is down.
        currentCell_ = cell;
        // The tool hears where the pointer came from before the previous cell follows.
        ToolMove(previousCell_, cell, event.LeftIsDown());
        previousCell_ = cell;
        // Tested after ToolMove; with no action pending the move by itself asks for no redraw.
        if (!toolState_.idle) RequestRedraw();
    }
}

// ---- Status bar

void COptView::ShowStatus(zt::POINT cell) {
    CMainFrame* frame = GetMainFrame();
    wxStatusBar* bar = frame != nullptr ? frame->GetStatusBar() : nullptr;
    if (bar == nullptr) return;
    const auto put = [bar](int pane, const std::string& text) { bar->SetStatusText(wxString::FromUTF8(text), pane); };
    put(kSectionPane, std::string(GetOptSectNames()[static_cast<size_t>(GetOptSectOfCol(cell.x))]));
    put(kCellPane, CellPositionText(cell));
    const bool boxed = selectBox_ && selectBox_->IsValid();
    std::optional<zt::RECT> box;
    if (boxed) box = selectBox_->GetRect();
    ToolExtentInput extent;
    extent.tool = doc_.GetCurTool();
    extent.actionPending = !toolState_.idle;
    extent.drawTool = drawTool_.get();
    // OnMouseMove calls ShowStatus before it updates currentCell_, so this pairs the last cell
    // with the new one. Updating currentCell_ earlier would make both the same.
    extent.repeatExtent = GetRepeatExtent(box, false, currentCell_, cell);
    const std::optional<zt::SIZE> size = GetToolExtent(extent);
    // An empty text clears what an earlier tool or action left in the pane.
    put(kExtentPane, size ? ExtentText(*size) : std::string());
    put(kBoxPane, BoxSizeText(boxed ? zt::SIZE{selectBox_->GetWidth(), selectBox_->GetHeight()} : zt::SIZE{0, 0}));
}

}  // namespace korvane
