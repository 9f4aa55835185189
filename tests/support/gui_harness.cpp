/*
 * Lets window tests run the wx event loop by hand, feed events to windows and read back what the X
 * server shows. The waiting helpers all come down to one loop that tests a condition and then
 * dispatches a bounded round of events. Injected mouse and key events go directly to a window's
 * handlers and return when these have run, whereas pointer moves go through the server and have to
 * be waited for. Injected mouse events share one fake clock, which sets the time between clicks.
 */
#include "tests/support/gui_harness.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zt_test {
namespace {

// One round of the loop: everything GTK has queued (bounded, since continuous
// redraws can keep the queue busy), wx's own pending events, then idle
// processing when nothing else is left, waiting a few ms for new input.
void DispatchRound() {
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // Without an active loop nothing is dispatched, so a waiting caller simply runs to its time
    // limit.
    if (loop == nullptr) return;
    for (int i = 0; i < 100 && loop->Pending(); ++i) loop->Dispatch();
    wxTheApp->ProcessPendingEvents();
    if (!loop->Pending()) {
        wxTheApp->ProcessIdle();
        loop->DispatchTimeout(5);
    }
}

// The fake clock stamped on injected mouse events (milliseconds).
long fakeClock = 1000000;

// A double-click event also reports its button as held, because it stands for a press.
bool IsDown(wxEventType type, wxEventType down, wxEventType dclick) {
    return type == down || type == dclick;
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    wxStopWatch watch;
    for (;;) {
        // The condition is tested before any dispatching, so one that already holds returns
        // without handling an event. The limit is looked at only between rounds; a slow handler
        // can overrun it, and the condition then gets one last test.
        if (done()) return true;
        if (watch.Time() >= timeoutMs) return done();
        DispatchRound();
    }
}

void PumpFor(int ms) {
    wxStopWatch watch;
    while (watch.Time() < ms) DispatchRound();
}

bool ShowAt(wxWindow* topLevel, const wxRect& screenRect, int timeoutMs) {
    topLevel->SetSize(screenRect);
    topLevel->Show();
    topLevel->Raise();
    // Showing and moving a window take effect only as the server's replies are handled, hence the
    // wait for the exact position and size.
    return PumpUntil(
        [&] {
            return topLevel->IsShownOnScreen() && topLevel->GetScreenPosition() == screenRect.GetPosition() &&
                   topLevel->GetSize() == screenRect.GetSize();
        },
        timeoutMs);
}

namespace {

// Where `window` and every window inside it lie, in creation order.
void CollectRects(const wxWindow* window, std::vector<wxRect>& rects) {
    // A child's rectangle is relative to its parent, so a parent that moves changes its own entry
    // and not those of its children.
    rects.push_back(window->GetRect());
    for (const wxWindow* child : window->GetChildren()) CollectRects(child, rects);
}

}  // namespace

bool PumpUntilLaidOut(wxWindow* topLevel, const wxSize& size, int timeoutMs) {
    std::vector<wxRect> last;
    return PumpUntil(
        [&] {
            std::vector<wxRect> now;
            CollectRects(topLevel, now);
            // The first call cannot count as settled: last is still empty, while now holds at
            // least the top-level window. A comparison needs the rectangles of an earlier call.
            const bool settled = now == last;
            last = std::move(now);
            const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
            return topLevel->IsShownOnScreen() && topLevel->GetSize() == size && settled &&
                   (loop == nullptr || !loop->Pending()) && !wxTheApp->HasPendingEvents();
        },
        timeoutMs);
}

bool SendMouse(wxWindow* window, wxEventType type, const wxPoint& pos, int modifiers, int elapsedMs) {
    // With the default step a press comes 10000 ms after the previous event, while SendClick puts
    // its release just 40 ms after the press.
    fakeClock += elapsedMs;
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetPosition(pos);
    event.SetTimestamp(fakeClock);
    event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
    event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
    event.SetAltDown((modifiers & wxMOD_ALT) != 0);
    event.SetLeftDown(IsDown(type, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK));
    event.SetMiddleDown(IsDown(type, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_DCLICK));
    event.SetRightDown(IsDown(type, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_DCLICK));
    if (type == wxEVT_LEFT_DCLICK || type == wxEVT_MIDDLE_DCLICK || type == wxEVT_RIGHT_DCLICK) {
        event.m_clickCount = 2;
    } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN ||
               type == wxEVT_LEFT_UP || type == wxEVT_MIDDLE_UP || type == wxEVT_RIGHT_UP) {
        event.m_clickCount = 1;
    }
    return window->HandleWindowEvent(event);
}

void SendClick(wxWindow* window, const wxPoint& pos, int modifiers) {
    SendMouse(window, wxEVT_LEFT_DOWN, pos, modifiers);
    SendMouse(window, wxEVT_LEFT_UP, pos, modifiers, 40);
}

void SendDoubleClick(wxWindow* window, const wxPoint& pos, int modifiers) {
    SendMouse(window, wxEVT_LEFT_DOWN, pos, modifiers);
    SendMouse(window, wxEVT_LEFT_UP, pos, modifiers, 40);
    // This second press falls 90 ms after the first (40 + 50), and the double click carries the
    // same time as the press it belongs to.
    SendMouse(window, wxEVT_LEFT_DOWN, pos, modifiers, 50);
    SendMouse(window, wxEVT_LEFT_DCLICK, pos, modifiers, 0);
    SendMouse(window, wxEVT_LEFT_UP, pos, modifiers, 40);
}

bool SendKey(wxWindow* window, int keyCode, int modifiers) {
    auto make = [&](wxEventType type) {
        wxKeyEvent event(type);
        event.SetEventObject(window);
        event.SetId(window->GetId());
        event.m_keyCode = keyCode;
        // Codes from WXK_START up are special keys with no character: 'A' carries 65, but WXK_F1
        // carries WXK_NONE.
        event.m_uniChar = static_cast<wxChar>(keyCode < WXK_START ? keyCode : WXK_NONE);
        event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
        event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
        event.SetAltDown((modifiers & wxMOD_ALT) != 0);
        return event;
    };
    wxKeyEvent hook = make(wxEVT_CHAR_HOOK);
    // As in wxGTK: a hook handler that does not Skip() keeps the key, unless it
    // calls DoAllowNextEvent().
    const bool consumed = window->HandleWindowEvent(hook) && !hook.IsNextEventAllowed();
    if (!consumed) {
        wxKeyEvent down = make(wxEVT_KEY_DOWN);
        const bool downHandled = window->HandleWindowEvent(down);
        // A character follows only if the key-down was left unhandled and the code lies from space
        // up to, but not including, delete. Enter (13) therefore sends no wxEVT_CHAR.
        if (!downHandled && keyCode >= WXK_SPACE && keyCode < WXK_DELETE) {
            wxKeyEvent ch = make(wxEVT_CHAR);
            window->HandleWindowEvent(ch);
        }
    }
    // The release is sent even when the hook kept the key.
    wxKeyEvent up = make(wxEVT_KEY_UP);
    window->HandleWindowEvent(up);
    return consumed;
}

bool MovePointerTo(wxWindow* window, const wxPoint& pos, int timeoutMs) {
    return MovePointerToScreen(ScreenPoint(window, pos), timeoutMs);
}

bool MovePointerToScreen(const wxPoint& target, int timeoutMs) {
    wxUIActionSimulator sim;
    sim.MouseMove(target);
    // The simulated move reaches the server asynchronously, so success means the pointer was seen
    // at the target, not merely that the move was requested.
    return PumpUntil([&] { return wxGetMousePosition() == target; }, timeoutMs);
}

uint32_t SampleScreen(int x, int y) {
    // Straight from the X server: wxScreenDC on GTK 3 keeps showing what the
    // screen held when it was first read.
    Display* display = wxGetX11Display();
    if (display == nullptr) return kNoPixel;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, root, &attributes)) return kNoPixel;
    // XGetImage raises a BadMatch error for a rectangle outside the root window, so such points
    // are turned away first.
    if (x < 0 || y < 0 || x >= attributes.width || y >= attributes.height) return kNoPixel;
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return kNoPixel;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // A 24-bit TrueColor screen: the pixel is 0x00RRGGBB.
    return static_cast<uint32_t>(pixel & 0xFFFFFFu);
}

wxImage ScreenImage() {
    Display* display = wxGetX11Display();
    if (display == nullptr) return {};
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, root, &attributes)) return {};
    XImage* shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (shot == nullptr) return {};
    wxImage image(attributes.width, attributes.height);
    // The image keeps ownership of this buffer, which holds three bytes per pixel, row by row from
    // the top. The loops below visit pixels in that order, so the pointer only moves forward.
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            // A pixel 0x112233 is stored as 0x11, 0x22, 0x33; each cast keeps the low eight bits.
            const unsigned long pixel = XGetPixel(shot, x, y);
            *rgb++ = static_cast<unsigned char>(pixel >> 16);
            *rgb++ = static_cast<unsigned char>(pixel >> 8);
            *rgb++ = static_cast<unsigned char>(pixel);
        }
    }
    XDestroyImage(shot);
    return image;
}

wxPoint ScreenPoint(const wxWindow* window, const wxPoint& clientPos) {
    return window->ClientToScreen(clientPos);
}

}  // namespace zt_test
