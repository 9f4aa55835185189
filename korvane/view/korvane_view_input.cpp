// The pattern view's mouse and keys: presses, moves, releases and double clicks
// dispatched to the current tool, scrolling (bars, keys, edge and right-drag), the
// wheel and Alt+F10 zoom, the cross-hair's pointer, the cursor, the status texts,
// Escape, the edit and layer keys, and the view's timers.

#include <cstdlib>
#include <optional>
#include <string>

#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "korvane/frame/child_frame.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/code_blink.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/pattern_tip.h"
#include "korvane/view/core/pattern_zoom.h"
#include "korvane/view/core/row_col_batch.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/document_view.h"
#include "korvane/view/held_keys.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "korvane/view/view_accelerators.h"
#include "platform/win/launch.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// The status indicators the view enables (panes 1-3).
constexpr int kFirstIndicator = 59137;
constexpr int kLastIndicator = 59139;

// The help file F1 opens.
constexpr const char* kHelpFile = "PLAIVO.chm";

// Event types not listed here, such as the bar's jumps to top and bottom, give no code, and
// OnScrollBar then leaves the scroll position alone.
std::optional<ScrollCode> ScrollCodeOf(wxEventType type) {
    if (type == wxEVT_SCROLLWIN_LINEUP) return ScrollCode::kLineUp;
    if (type == wxEVT_SCROLLWIN_LINEDOWN) return ScrollCode::kLineDown;
    if (type == wxEVT_SCROLLWIN_PAGEUP) return ScrollCode::kPageUp;
    if (type == wxEVT_SCROLLWIN_PAGEDOWN) return ScrollCode::kPageDown;
    if (type == wxEVT_SCROLLWIN_THUMBTRACK) return ScrollCode::kThumbTrack;
    if (type == wxEVT_SCROLLWIN_THUMBRELEASE) return ScrollCode::kEndScroll;
    return std::nullopt;
}

// Folds "no box" and "a box that isn't valid" into one empty result, so a caller that gets a size
// may also use the box pointer without testing it again.
std::optional<zt::SIZE> BoxSize(const CSelectBox* box) {
    if (box == nullptr || !box->IsValid()) return std::nullopt;
    return zt::SIZE{box->GetWidth(), box->GetHeight()};
}

}  // namespace

void CKorvaneView::BindInput() {
    // The view draws its own cross-hair; a right press shows the panning hand.
    SetCursor(wxCursor(wxCURSOR_BLANK));
    Bind(wxEVT_LEFT_DOWN, &CKorvaneView::OnLeftDownEvent, this);
    Bind(wxEVT_LEFT_UP, &CKorvaneView::OnLeftUpEvent, this);
    Bind(wxEVT_LEFT_DCLICK, &CKorvaneView::OnLeftDoubleClickEvent, this);
    Bind(wxEVT_MOTION, &CKorvaneView::OnMouseMoveEvent, this);
    Bind(wxEVT_RIGHT_DOWN, &CKorvaneView::OnRightDownEvent, this);
    Bind(wxEVT_RIGHT_UP, &CKorvaneView::OnRightUpEvent, this);
    Bind(wxEVT_MOUSEWHEEL, &CKorvaneView::OnWheelEvent, this);
    // The hook sees a key before the focused window does, and it travels up from child windows.
    // That is how Enter typed in the text box reaches the view.
    Bind(wxEVT_CHAR_HOOK, &CKorvaneView::OnCharHook, this);
    Bind(wxEVT_KEY_DOWN, &CKorvaneView::OnKeyDownEvent, this);
    Bind(wxEVT_KEY_UP, &CKorvaneView::OnKeyUpEvent, this);
    Bind(wxEVT_UPDATE_UI, &CKorvaneView::OnUpdateIndicators, this, kFirstIndicator, kLastIndicator);
}

// The result is in client coordinates but isn't confined to the window: with the pointer left of
// or above the view it is negative.
wxPoint CKorvaneView::PointerPosition() const { return ScreenToClient(wxGetMousePosition()); }

// Walks up from the parent and stops at the nearest child frame. With no such frame among the
// ancestors nothing happens.
void CKorvaneView::Activate() {
    for (wxWindow* w = GetParent(); w != nullptr; w = w->GetParent()) {
        if (auto* child = dynamic_cast<CChildFrame*>(w)) {
            child->SetActiveView(this);
            return;
        }
    }
}

// --- Scroll bars

void CKorvaneView::OnScrollBar(int orientation, wxEventType type, int thumb) {
    const std::optional<ScrollCode> code = ScrollCodeOf(type);
    if (!code) return;
    const ViewMetrics m = Metrics();
    const int s = GetCellSize();
    if (orientation == wxVERTICAL) {
        // The design's extent is rows times cell size, in pixels: 500 rows at size 12 give 6000.
        // One factor is widened first so the product is computed in 64 bits.
        const ScrollStep step =
            ScrollBarStep(*code, state_.scrollY, thumb, s, static_cast<int64_t>(m.height) * s, m.clientHeight);
        state_.scrollY = step.target;
        SyncTargets();
        // The status keeps naming the cell that was under the pointer.
        ShowStatus(state_.mouse.x, state_.mouse.y + step.pointerShift);
        StripFollows();
    } else {
        const ScrollStep step =
            ScrollBarStep(*code, state_.scrollX, thumb, s, static_cast<int64_t>(m.width) * s, m.clientWidth);
        state_.scrollX = step.target;
    }
    // The drag events before a thumb release have each asked for a repaint, so the release itself
    // asks for none.
    if (*code != ScrollCode::kEndScroll) Repaint();
}

// --- Mouse

void CKorvaneView::OnMouseMoveEvent(wxMouseEvent& event) {
    // A named object, so it lives until the handler returns. An unnamed temporary would already be
    // gone at the end of this line, before any tool is dispatched.
    const MouseEventKeys keys(event);
    // The text tool's box holds the pointer's place until it goes.
    if (textEdit_ != nullptr) return;
    const wxPoint p = event.GetPosition();
    const CMainFrame* frame = GetMainFrame();
    MouseScrollInput in;
    in.actionPending = !state_.idle;
    in.rightButtonDown = event.RightIsDown();
    // Without a main frame there are no display flags to read, and right-drag panning counts as
    // switched off.
    in.panningEnabled = frame != nullptr && (frame->GetDisplayFlags() & kRightDragPans) != 0;
    in.pointer = {p.x, p.y};
    in.rightPressPoint = state_.rightPressPoint;
    in.panPoint = state_.panPoint;
    const MouseScroll scroll = korvane::ScrollByMouse(Metrics(), in);
    // Carried from one move to the next: the right press sets the starting point, and each move
    // hands back the point the following one measures from.
    state_.panPoint = scroll.panPoint;
    if (scroll.changed) {
        state_.scrollX = scroll.scrollX;
        state_.scrollY = scroll.scrollY;
        SyncTargets();
        StripFollows();
    }
    Activate();
    // Runs while state_.currentCell still holds the cell of the last move, because the repeat
    // extent is worked out from that cell and the new one. Storing the new cell first would make
    // the two equal.
    ShowStatus(p.x, p.y);
    state_.mouse = {p.x, p.y};
    const zt::POINT cell = PixelToCell(p.x, p.y);
    // Tools hear of a move only when it reaches another cell.
    if (cell.x == state_.currentCell.x && cell.y == state_.currentCell.y) {
        // Still needed with an unchanged cell: a scroll above may have shifted the design along
        // with the pointer.
        RequestRepaint();
        event.Skip();
        return;
    }
    // The current cell changes before the dispatch and the previous one after it, so a tool sees
    // both ends of the move. Going from (10, 5) to (13, 5), the point tool computes its reach from
    // previousCell (10, 5) to args.cell (13, 5); only then do both become (13, 5).
    state_.currentCell = cell;
    tools_.Dispatch(doc_.GetCurTool(), ToolEvent::kMove, ToolEventArgs{cell, {p.x, p.y}, 1, event.LeftIsDown()});
    RequestRepaint();
    state_.previousCell = state_.currentCell;
    event.Skip();
}

void CKorvaneView::OnLeftDownEvent(wxMouseEvent& event) {
    const MouseEventKeys keys(event);
    Activate();
    // wx logs its way through every call, even to the window that has the focus.
    if (FindFocus() != this) SetFocus();
    const wxPoint p = event.GetPosition();
    state_.mouse = {p.x, p.y};
    state_.currentCell = PixelToCell(p.x, p.y);
    // Both cells start at the press, so a stroke's first move is measured from here and not from
    // wherever the pointer was last seen.
    state_.previousCell = state_.currentCell;
    // Unlike moves, presses aren't filtered by cell: a second press on the same cell still reaches
    // the tool, which the shape tools need in order to commit.
    tools_.Dispatch(doc_.GetCurTool(), ToolEvent::kPress, ToolEventArgs{state_.currentCell, {p.x, p.y}, 1});
    RequestRepaint();
    event.Skip();
}

// Only a tool with a release event commits here, and only with an action pending. The others keep
// their action open across the release, as the shapes do until their second press and the polyline
// until its double click.
void CKorvaneView::OnLeftUpEvent(wxMouseEvent& event) {
    const MouseEventKeys keys(event);
    // The point tool's stroke ends with the button.
    if (ToolHasEvent(doc_.GetCurTool(), ToolEvent::kRelease) && !state_.idle) CommitToolAction();
    RequestRepaint();
    event.Skip();
}

// The second click of a pair arrives as this event instead of another left-down. The polyline and
// curve tools therefore get a press for the first click and their commit for the second.
void CKorvaneView::OnLeftDoubleClickEvent(wxMouseEvent& event) {
    const MouseEventKeys keys(event);
    Activate();
    const wxPoint p = event.GetPosition();
    tools_.Dispatch(doc_.GetCurTool(), ToolEvent::kDoubleClick, ToolEventArgs{PixelToCell(p.x, p.y), {p.x, p.y}});
    RequestRepaint();
}

// --- Timers

void CKorvaneView::OnTimer(uint32_t id) {
    // A timer can still fire while the window is being torn down, when the state used below should
    // no longer be touched.
    if (IsBeingDeleted()) return;
    if (id == kBlinkTimer) {
        // The blink's progress lives in blinkWord between ticks. Stopping and repainting are
        // separate answers, so one tick may ask for both.
        const BlinkTick tick = TickBlink(state_.blinkWord);
        state_.blinkWord = tick.blinkWord;
        if (tick.stopTimer) KillTimer(kBlinkTimer);
        if (tick.repaint) Repaint();
    } else if (id == kRowColTimer) {
        OnRowColTimer();
    }
}

void CKorvaneView::OnRightDownEvent(wxMouseEvent& event) {
    state_.rightPressPoint = {event.GetX(), event.GetY()};
    // Panning starts from the press itself, so a point left over from an earlier drag can't make
    // the first move jump.
    state_.panPoint = state_.rightPressPoint;
    SetCursor(wxCursor(wxCURSOR_HAND));
    event.Skip();
}

void CKorvaneView::OnRightUpEvent(wxMouseEvent& event) {
    SetCursor(wxCursor(wxCURSOR_BLANK));
    // The mouse event carries client coordinates, while the menu handler is given a screen
    // position.
    OnContextMenu(ClientToScreen(event.GetPosition()));
    event.Skip();
}

// --- Zoom

void CKorvaneView::OnWheelEvent(wxMouseEvent& event) {
    // The text box sits at a fixed pixel position and CommitText takes the cell under its corner,
    // so a zoom while it is open would move the text to another cell.
    if (textEdit_ != nullptr) return;
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
        event.Skip();
        return;
    }
    OnMouseWheel(event.GetWheelRotation());
}

// Also serves F11 and F12, which pass -1 and 1 instead of a wheel rotation. The cell under the
// pointer is looked up before the size changes, since afterwards the same pixel may name another
// cell.
int CKorvaneView::OnMouseWheel(int delta) {
    const wxPoint p = PointerPosition();
    // Zooming keeps the displayed cell where it is.
    const zt::POINT cell = korvane::PixelToCell(Metrics(), p.x, p.y, DisplayRows(), doc_.GetCurTool());
    const int oldSize = GetCellSize();
    // Only the low 16 bits of the delta are used: 40000 would arrive as -25536.
    const WheelZoom zoom = WheelZoomStep(oldSize, static_cast<int16_t>(delta));
    doc_.SetCellSize(static_cast<uint8_t>(zoom.cellSize));
    if (zoom.result == 0) return 0;
    ZoomAtCell(cell, oldSize);
    return 1;
}

int CKorvaneView::ToggleZoom() {
    wxPoint p = PointerPosition();
    // The key works with the pointer outside the view, too. A pointer at (-40, 200) is taken as
    // (0, 200), so the lookup starts from no negative position.
    p.x = std::max(p.x, 0);
    p.y = std::max(p.y, 0);
    const zt::POINT cell = korvane::PixelToCell(Metrics(), p.x, p.y, DisplayRows(), doc_.GetCurTool());
    const int oldSize = GetCellSize();
    doc_.SetCellSize(static_cast<uint8_t>(ToggleZoomSize(oldSize)));
    ZoomAtCell(cell, oldSize);
    return 1;
}

// Expects the new cell size to be stored already: it passes the old size alongside the current
// metrics. The caller must find the cell before changing the size and call this after.
void CKorvaneView::ZoomAtCell(zt::POINT cell, int oldSize) {
    const wxPoint p = PointerPosition();
    const ZoomAt zoom = korvane::ZoomAtCell(Metrics(), cell, oldSize, {p.x, p.y});
    state_.scrollX = zoom.scrollX;
    state_.scrollY = zoom.scrollY;
    SyncTargets();
    WarpPointer(zoom.pointer.x, zoom.pointer.y);
    // The strip's own horizontal target is still in pixels of the old size, so it is rescaled
    // before the strip is told to follow.
    if (COptView* strip = StripView()) strip->ScaleScrollTargetX(oldSize);
    StripFollows();
    // The cell size is the document's: every view of it redraws.
    if (GetDocument() != nullptr) GetDocument()->UpdateAllViews(nullptr);
}

// --- Keys

void CKorvaneView::OnCharHook(wxKeyEvent& event) {
    // The modifiers must be exactly Alt; with Ctrl or Shift held as well, the key goes on to the
    // tests below.
    if (event.GetKeyCode() == WXK_F10 && event.GetModifiers() == wxMOD_ALT) {
        ToggleZoom();
        return;
    }
    const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
    // Tested before the outlined pieces, so while the box is shown Enter commits its text and
    // leaves the pieces for another press.
    if (enter && textEdit_ != nullptr && textEdit_->IsShown()) {
        CommitText();
        return;
    }
    if (enter && PieceOutlined()) {
        ExpandPlacedPieces();
        return;
    }
    // Escape doesn't return after its work, so it still goes through the accelerators and, if none
    // takes it, on to the focused window.
    if (event.GetKeyCode() == WXK_ESCAPE) {
        // A pending action is dropped, and the box goes with it in any case.
        CancelToolAction();
        selectBox_->Reset();
        Repaint();
    }
    if (TranslateAccelerator(this, event)) return;
    // A key reaches OnKeyDownEvent only if it is skipped here; the branches that return earlier
    // consume it.
    event.Skip();
}

void CKorvaneView::OnKeyDownEvent(wxKeyEvent& event) {
    COptView* strip = StripView();
    if (strip == nullptr) {
        event.Skip();
        return;
    }
    const int s = GetCellSize();
    // Held arrow keys speed up from the third repeat.
    const auto arrowStep = [&] {
        // Each call counts one repeat, so it must run once per key event. At cell size 10 the
        // first two events scroll 10 pixels each and later ones 30, until OnKeyUpEvent sets the
        // count back to 0.
        doc_.SetArrowRepeat(doc_.GetArrowRepeat() + 1);
        return doc_.GetArrowRepeat() <= 2 ? s : 3 * s;
    };
    bool vertical = false;
    switch (event.GetKeyCode()) {
    case WXK_LEFT: state_.scrollX -= arrowStep(); break;
    case WXK_RIGHT: state_.scrollX += arrowStep(); break;
    case WXK_UP:
        state_.scrollY -= arrowStep();
        vertical = true;
        break;
    case WXK_DOWN:
        state_.scrollY += arrowStep();
        vertical = true;
        break;
    case WXK_F2:
        state_.scrollX = 0;
        // Lines up the design's last row with the bottom of the window: 300 rows at size 10 in a
        // client area 700 high give 3000 - 700 = 2300.
        state_.scrollY = doc_.GetHeight() * s - GetClientSize().y;
        vertical = true;
        break;
    case WXK_DELETE: EraseLayer(kEraseInside); break;
    case WXK_F1:
        // No help file, no help.
        if (const std::optional<std::string> help = zt::FindPathNoCase(zt::ProgramPath(kHelpFile)))
            zt::OpenWithDesktop(*help);
        break;
    // Cycles through three layers: 0 to 1, 1 to 2, and 2 back to 0, since (2 + 1) % 3 is 0.
    case WXK_F3: SwitchLayer(kIdFirstLayer + (state_.currentLayer + 1) % 3); break;
    case WXK_F5:
    case WXK_F6:
        // The codes wrap round: 0 - 1 is 255, 255 + 1 is 0.
        if (CMainFrame* frame = GetMainFrame(); frame != nullptr && frame->GetColorToolBar() != nullptr) {
            CColorToolBar& bar = *frame->GetColorToolBar();
            bar.SetCurCode(static_cast<uint8_t>(bar.GetCurCode() + (event.GetKeyCode() == WXK_F5 ? -1 : 1)));
        }
        break;
    case WXK_F8: doc_.SetShowStitch(doc_.GetShowStitch() != 0 ? 0 : 1); break;
    case WXK_F9:
        // The grid switch is the frame's, with its menu item.
        if (CMainFrame* frame = GetMainFrame()) {
            wxCommandEvent command(wxEVT_MENU, kIdShowGrid);
            command.SetEventObject(frame);
            // The frame's handler runs before this call returns, so the repaint below already
            // shows the new grid state.
            frame->GetEventHandler()->ProcessEvent(command);
        }
        break;
    case WXK_F11: OnMouseWheel(-1); break;
    case WXK_F12: OnMouseWheel(1); break;
    // Keys not handled here leave before the shared redraw below and stay available to other
    // handlers.
    default: event.Skip(); return;
    }
    SyncTargets();
    if (vertical) StripFollows();
    strip->Refresh(false);
    // Paints the strip at once instead of waiting for the next paint event, so it keeps up while
    // an arrow key is held.
    strip->Update();
    Repaint();
}

void CKorvaneView::OnKeyUpEvent(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Releasing any arrow key ends the speed-up, even if another is still down; other keys don't
    // affect it.
    if (key == WXK_LEFT || key == WXK_RIGHT || key == WXK_UP || key == WXK_DOWN) doc_.SetArrowRepeat(0);
    event.Skip();
}

// --- Status bar and tip

namespace {

// Null both without a main frame and when the frame has no status bar, so callers need just one
// test.
wxStatusBar* FrameStatusBar() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->GetStatusBar() : nullptr;
}

// A pane is repainted only when its text changes, by the idle paint with the view.
void ShowPane(wxStatusBar* status, const wxString& text, int pane) {
    if (status->GetStatusText(pane) != text) status->SetStatusText(text, pane);
}

}  // namespace

void CKorvaneView::ShowBoxSize() {
    if (wxStatusBar* status = FrameStatusBar())
        ShowPane(status, wxString::FromUTF8(BoxSizeText(BoxSize(selectBox_.get()).value_or(zt::SIZE{0, 0}))), 4);
}

// Takes the position as arguments because OnScrollBar passes one shifted by the scroll, not the
// pointer's real place.
void CKorvaneView::ShowStatus(int x, int y) {
    wxStatusBar* status = FrameStatusBar();
    if (status == nullptr) return;
    const auto show = [status](const wxString& text, int pane) { ShowPane(status, text, pane); };
    const zt::POINT cell = PixelToCell(x, y);
    show(wxString(), 1);
    show(wxString::FromUTF8(CellPositionText(cell)), 2);

    ToolExtentInput in;
    in.tool = doc_.GetCurTool();
    in.actionPending = !state_.idle;
    in.drawTool = drawTool_.get();
    const std::optional<zt::SIZE> box = BoxSize(selectBox_.get());
    std::optional<zt::RECT> rect;
    // Read only once BoxSize has returned a size, which proves the box exists and is valid.
    if (box) rect = selectBox_->GetRect();
    in.repeatExtent = GetRepeatExtent(rect, state_.grabbed, state_.currentCell, cell);
    const std::optional<zt::SIZE> extent = GetToolExtent(in);
    // With no extent to show the pane is cleared, so a finished action's size doesn't linger.
    show(extent ? wxString::FromUTF8(ExtentText(*extent)) : wxString(), 3);
    ShowBoxSize();
}

void CKorvaneView::OnUpdateIndicators(wxUpdateUIEvent& event) { event.Enable(true); }

TipInfo CKorvaneView::GetTipInfo(const wxPoint& point) const {
    CMainFrame* frame = GetMainFrame();
    const bool shoe = frame != nullptr && (frame->ViewFlags() & kViewShoeKnit) != 0;
    return korvane::GetTipInfo(Metrics(), {point.x, point.y}, Rows(), doc_.GetCurTool(),
                               ReadDoc().GetPlane(state_.currentLayer), state_.currentLayer, shoe,
                               BoxSize(selectBox_.get()));
}

std::string CKorvaneView::GetTipText(const wxPoint& point) const {
    // Off the design no cell is named: the empty text arms no tip.
    if (!IsOverDesign(Metrics(), point.x, point.y)) return {};
    return PatternTipText(GetTipInfo(point));
}

}  // namespace korvane
