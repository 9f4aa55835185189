/*
 * Turns spin buttons into steppers: BindSpinSteps passes each press to a callback, and
 * BindSpinToEdit supplies one that changes an edit's number.
 */
#include "korvane/dialogs/spin_steps.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <wx/spinbutt.h>

#include "platform/ui/mfc/zt_dialog_items.h"

namespace korvane {

void BindSpinSteps(wxSpinButton& spin, std::function<void(int delta)> step) {
    spin.SetRange(-1, 1);
    spin.SetValue(0);
    const auto press = [step = std::move(step)](wxSpinEvent& event, int delta) {
        // The veto holds the position at 0, so both arrows keep working.
        event.Veto();
        step(delta);
    };
    spin.Bind(wxEVT_SPIN_UP, [press](wxSpinEvent& event) { press(event, 1); });
    spin.Bind(wxEVT_SPIN_DOWN, [press](wxSpinEvent& event) { press(event, -1); });
}

void BindSpinToEdit(wxSpinButton& spin, wxWindow& dialog, int edit, int min, int max) {
    BindSpinSteps(spin, [&dialog, edit, min, max](int delta) {
        // Made signed before adding: 0 and a press down give -1, which a min of 0 clamps to 0.
        const int value = static_cast<int>(zt::ui::GetDlgItemInt(&dialog, edit, nullptr, false)) + delta;
        zt::ui::SetDlgItemInt(&dialog, edit, static_cast<uint32_t>(std::clamp(value, min, max)));
    });
}

}  // namespace korvane
