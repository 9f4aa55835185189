#include "korvane/view/held_keys.h"

#include <wx/event.h>
#include <wx/utils.h>

namespace korvane {
namespace {

// The keys of the mouse event being handled, if one is.
const Modifiers* g_eventKeys = nullptr;

}  // namespace

Modifiers HeldKeysNow() {
    if (g_eventKeys != nullptr) return *g_eventKeys;
    return Modifiers{wxGetKeyState(WXK_SHIFT), wxGetKeyState(WXK_CONTROL), wxGetKeyState(WXK_ALT)};
}

MouseEventKeys::MouseEventKeys(const wxMouseEvent& event)
    : outer_(g_eventKeys), keys_{event.ShiftDown(), event.ControlDown(), event.AltDown()} {
    g_eventKeys = &keys_;
}

MouseEventKeys::~MouseEventKeys() { g_eventKeys = outer_; }

}  // namespace korvane
