/*
 * Collects the held modifiers into one set, looks it up together with the key code, and sends the
 * command found. Id 0 stands for no entry and sends nothing.
 */
#include "korvane/view/view_accelerators.h"

#include <wx/accel.h>

#include "korvane/res/ui/accels.h"
#include "platform/ui/mfc/zt_router.h"

namespace korvane {

bool TranslateAccelerator(wxWindow* view, const wxKeyEvent& event) {
    int modifiers = wxACCEL_NORMAL;
    if (event.ControlDown()) modifiers |= wxACCEL_CTRL;
    if (event.ShiftDown()) modifiers |= wxACCEL_SHIFT;
    if (event.AltDown()) modifiers |= wxACCEL_ALT;
    const int id = FindAccelerator(ViewAccelerators127(), modifiers, event.GetKeyCode());
    if (id == 0) return false;
    zt::ui::SendCommand(id, view);
    return true;
}

}  // namespace korvane
