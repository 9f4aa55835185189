/*
 * Ties a window to its document, keeps the frame informed of the active view, and evens out the
 * order of mouse presses. TryBefore sees each event ahead of the view's handlers: it swallows the
 * extra press of a double click and calls MakeActive for other presses, double clicks and focus.
 * TryAfter offers what is left unhandled to RouteFromView. The click history is shared by all
 * views, so it relies on GUI-thread use and on the destructor removing its window from it.
 */
#include "platform/ui/mfc/zt_view.h"

#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "platform/ui/mfc/zt_child_frame.h"
#include "platform/ui/mfc/zt_document.h"
#include "platform/ui/mfc/zt_main_frame.h"
#include "platform/ui/mfc/zt_router.h"

namespace zt::ui {
namespace {

// GTK's multiple-click bookkeeping (one pointer, all windows): the latest press
// that could start or complete a double click, and the one before it.
struct ClickPress {
    // Null means no press is recorded; the pointer is only compared, never followed.
    const wxWindow* window = nullptr;
    int button = wxMOUSE_BTN_NONE;
    uint32_t time = 0;
    wxPoint pos;
};
ClickPress latestPress;
ClickPress earlierPress;
// The second press of a double click was dropped; its double click is due.
bool doubleClickDue = false;

bool Near(const ClickPress& press, const wxWindow* window, const wxMouseEvent& event, uint32_t withinMs,
          int distance) {
    const uint32_t time = static_cast<uint32_t>(event.GetTimestamp());
    // Unsigned subtraction stays right when the millisecond clock wraps: a press at 10 after one
    // at 0xFFFFFFF0 counts as 26 ms later.
    return press.window == window && press.button == event.GetButton() && time - press.time < withinMs &&
           std::abs(event.GetX() - press.pos.x) <= distance && std::abs(event.GetY() - press.pos.y) <= distance;
}

ClickPress PressOf(const wxWindow* window, const wxMouseEvent& event) {
    return ClickPress{window, event.GetButton(), static_cast<uint32_t>(event.GetTimestamp()), event.GetPosition()};
}

}  // namespace

ZtView::ZtView(wxWindow* parent, wxWindowID id, ZtDocument* document, const wxPoint& pos, const wxSize& size,
               long style)
    : document_(document) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style | wxWANTS_CHARS);
    if (document_ != nullptr) document_->AddView(this);
    Bind(wxEVT_PAINT, &ZtView::OnPaint, this);
}

ZtView::~ZtView() {
    // The document may go first; DetachDocument then leaves null here and nothing is called on it.
    if (document_ != nullptr) document_->RemoveView(this);
    // A later window could be created at the same address and would otherwise match this view's
    // old presses.
    if (latestPress.window == this) latestPress = {};
    if (earlierPress.window == this) earlierPress = {};
}

void ZtView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void ZtView::OnUpdate(ZtView*, intptr_t, wxObject*) { Refresh(false); }

void ZtView::OnPaint(wxPaintEvent&) {
    // A paint handler has to create this DC even when OnDraw draws nothing.
    wxPaintDC dc(this);
    OnDraw(dc);
}

void ZtView::MakeActive() {
    // Walks outwards and stops at the nearest frame, so a view in a child frame is reported there
    // and not to the main frame.
    for (wxWindow* w = GetParent(); w != nullptr; w = w->GetParent()) {
        if (auto* child = dynamic_cast<ZtChildFrame*>(w)) {
            child->SetActiveView(this);
            return;
        }
        if (auto* frame = dynamic_cast<ZtMainFrame*>(w)) {
            frame->SetActiveView(this);
            return;
        }
    }
}

bool ZtView::IsSurplusPress(const wxMouseEvent& event) {
    const uint32_t doubleMs = static_cast<uint32_t>(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC, this));
    // wx reports the width of the double-click square; GTK's distance is half of it.
    const int distance = wxSystemSettings::GetMetric(wxSYS_DCLICK_X, this) / 2;
    // Tested before the pair below, which a third quick press would match too. With a double-click
    // time of 400 ms, presses at 1000 and 1250 make a pair and the second is dropped; one at 1500
    // is within 800 ms of the first, so it passes as a plain press.
    if (earlierPress.window != nullptr && Near(earlierPress, this, event, 2 * doubleMs, distance)) {
        // A triple click: GTK starts counting afresh, and the press is a plain one.
        latestPress = {};
        earlierPress = {};
        return false;
    }
    if (latestPress.window != nullptr && Near(latestPress, this, event, doubleMs, distance)) {
        earlierPress = latestPress;
        latestPress = PressOf(this, event);
        doubleClickDue = true;
        return true;
    }
    earlierPress = {};
    latestPress = PressOf(this, event);
    return false;
}

void ZtView::NoteDoubleClick(const wxMouseEvent& event) {
    // When the second press was dropped here, IsSurplusPress has recorded it already. Otherwise
    // the double click is recorded in its place, so that a third press is still recognised.
    if (doubleClickDue) {
        doubleClickDue = false;
        return;
    }
    earlierPress = latestPress;
    latestPress = PressOf(this, event);
}

bool ZtView::TryBefore(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
        // Returning true ends the processing, so no handler sees the dropped press.
        if (IsSurplusPress(static_cast<wxMouseEvent&>(event))) return true;
        doubleClickDue = false;
        MakeActive();
    } else if (type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DCLICK) {
        NoteDoubleClick(static_cast<wxMouseEvent&>(event));
        MakeActive();
    } else if (type == wxEVT_SET_FOCUS) {
        MakeActive();
    }
    return wxWindow::TryBefore(event);
}

bool ZtView::TryAfter(wxEvent& event) {
    // A value is the route's final answer, even when it is false; only an empty result goes on to
    // the wx default.
    if (const std::optional<bool> handled = RouteFromView(event, *this)) return *handled;
    return wxWindow::TryAfter(event);
}

}  // namespace zt::ui
