#pragma once

#include "korvane/document/tool_modifiers.h"

namespace korvane {

// The modifier keys held on the keyboard now: the views' draw tools ask it at every
// draw and event, so a key pressed or let go during a drag counts at once.
Modifiers HeldKeysNow();

}  // namespace korvane
