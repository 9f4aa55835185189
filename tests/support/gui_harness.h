#pragma once
// Helpers for window tests: pumping the event loop until a condition holds,
// synthesized mouse and key events, and reading pixels back from the screen.
// The test executable's main() (gui_main.cpp) has started wx and activated an
// event loop before any test runs.

#include <cstdint>
#include <functional>

#include <wx/event.h>
#include <wx/image.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include "tests/support/hang_limit.h"

namespace zt_test {

// Dispatches pending events, pending wx events (CallAfter, QueueEvent) and idle
// processing (update-UI) until `done` returns true or `timeoutMs` has passed.
// Returns whether `done` held in the end. Without a time it waits for a hang only.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = kHangLimitMs);

// Dispatches events for `ms` milliseconds; only for checking that something does
// NOT happen — wait for a condition with PumpUntil otherwise.
void PumpFor(int ms);

// Shows a top-level window at a fixed screen rectangle (there is no window manager
// under Xvfb, so the position is exact) and pumps until it is on screen and has
// its size. Returns false on time-out.
bool ShowAt(wxWindow* topLevel, const wxRect& screenRect, int timeoutMs = kHangLimitMs);

// Pumps until `topLevel` is on screen at `size` and its layout has settled: nothing is
// pending and neither it nor any window inside it moved or changed size since the
// previous round. Returns false on time-out.
bool PumpUntilLaidOut(wxWindow* topLevel, const wxSize& size, int timeoutMs = kHangLimitMs);

// --- Events injected straight into a window (no pointer, focus or window manager
// involved). Positions are client coordinates of `window`.

// Sends one mouse event of `type` (wxEVT_LEFT_DOWN, wxEVT_MOTION, ...). The
// buttons held are derived from the type; `modifiers` is a wxMOD_* combination.
// Every call stamps the event with a fake clock that advances by `elapsedMs`
// (default: far apart, so two calls never look like a double click).
// Returns whether a handler processed the event without skipping it.
bool SendMouse(wxWindow* window, wxEventType type, const wxPoint& pos, int modifiers = 0,
               int elapsedMs = 10000);

// A single left click: press, release.
void SendClick(wxWindow* window, const wxPoint& pos, int modifiers = 0);

// A left double click in the order wxGTK delivers it: press, release, press,
// double click, release, 50 ms apart from each other at most.
void SendDoubleClick(wxWindow* window, const wxPoint& pos, int modifiers = 0);

// A key as the focused window sees it: wxEVT_CHAR_HOOK (which goes up to the
// top-level window while skipped); if no hook handler keeps it, wxEVT_KEY_DOWN,
// then wxEVT_CHAR for keys that type a character; then wxEVT_KEY_UP.
// Returns whether the char hook consumed the key.
bool SendKey(wxWindow* window, int keyCode, int modifiers = wxMOD_NONE);

// --- Real input through the X server (XTest), for end-to-end checks. There is no
// window manager: move the pointer over the target before clicking.

// Moves the pointer to a client position of `window` and waits until the server
// reports it there.
bool MovePointerTo(wxWindow* window, const wxPoint& pos, int timeoutMs = kHangLimitMs);
// The same for a point of the screen, over any program's window.
bool MovePointerToScreen(const wxPoint& target, int timeoutMs = kHangLimitMs);

// --- Screen

// Returned by SampleScreen when the screen cannot be read there.
inline constexpr uint32_t kNoPixel = 0xFFFFFFFFu;

// The pixel at screen position (x, y) as 0x00RRGGBB, read back from the X
// server (what is really shown, not what a window meant to paint).
uint32_t SampleScreen(int x, int y);
// The whole screen as the X server holds it now; an empty image when it cannot be read.
wxImage ScreenImage();

// Screen position of a client point of `window`.
wxPoint ScreenPoint(const wxWindow* window, const wxPoint& clientPos);

}  // namespace zt_test
