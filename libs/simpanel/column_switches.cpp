/*
 * Copies a column's flags into its lamps and carrier buttons, group by group, calling SetOn just
 * where control and flag differ. The lamp pointers are used unchecked, so they must all be set
 * first.
 */
#include "libs/simpanel/column_switches.h"

#include "libs/simpanel/lamp_button.h"
#include "libs/simpanel/state_button.h"

namespace simpanel {
namespace {

template <typename Buttons>
void Show(const Buttons& buttons, const std::array<bool, 16>& on) {
    // The shorter side ends the loop: with eight carrier buttons, flags 9-16 are ignored.
    for (size_t n = 0; n < buttons.size() && n < on.size(); ++n)
        if ((buttons[n]->on() != 0) != on[n]) buttons[n]->SetOn(on[n] ? 1 : 0);
}

}  // namespace

void ShowSwitches(const ColumnSwitches& switches, const PanelColumn& column) {
    Show(switches.upperOuter, column.upperOuter);
    Show(switches.upperInner, column.upperInner);
    Show(switches.lowerInner, column.lowerInner);
    Show(switches.lowerOuter, column.lowerOuter);
    Show(switches.carriers, column.carriers);
}

}  // namespace simpanel
