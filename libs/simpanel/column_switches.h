#pragma once
// The on/off controls of one system column of the machine panel: four groups of sixteen
// selector lamps and the carrier buttons (sixteen in the simulation, eight in the viewer).

#include <array>
#include <vector>

#include "libs/simpanel/core/panel_row.h"

namespace simpanel {

class CLampButton;
class CStateButton;

struct ColumnSwitches {
    std::array<CLampButton*, 16> upperOuter{};
    std::array<CLampButton*, 16> upperInner{};
    std::array<CLampButton*, 16> lowerInner{};
    std::array<CLampButton*, 16> lowerOuter{};
    std::vector<CStateButton*> carriers;  // from carrier 1
};

// Shows the column's flags; only the switches whose flag changes are repainted.
void ShowSwitches(const ColumnSwitches& switches, const PanelColumn& column);

}  // namespace simpanel
