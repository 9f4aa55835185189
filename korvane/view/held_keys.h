#pragma once

#include "korvane/document/tool_modifiers.h"

class wxMouseEvent;

namespace korvane {

// The modifier keys held on the keyboard now: the views' draw tools ask it at every
// draw and event, so a key pressed or let go during a drag counts at once. While a
// mouse event is handled, the keys it carries: asking the display server costs a round
// trip per draw, and the event knows.
Modifiers HeldKeysNow();

// While it lives, HeldKeysNow answers with the keys of this mouse event.
class MouseEventKeys {
public:
    explicit MouseEventKeys(const wxMouseEvent& event);
    ~MouseEventKeys();
    MouseEventKeys(const MouseEventKeys&) = delete;
    MouseEventKeys& operator=(const MouseEventKeys&) = delete;

private:
    const Modifiers* outer_;
    Modifiers keys_;
};

}  // namespace korvane
