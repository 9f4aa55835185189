#include "korvane/view/held_keys.h"

#include <wx/utils.h>

namespace korvane {

Modifiers HeldKeysNow() {
    return Modifiers{wxGetKeyState(WXK_SHIFT), wxGetKeyState(WXK_CONTROL), wxGetKeyState(WXK_ALT)};
}

}  // namespace korvane
