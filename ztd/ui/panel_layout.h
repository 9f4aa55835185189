#pragma once
// The controls of the viewer's machine panel (template 130): two system columns, the
// stepping controls on their left, the program's labels on top and the row's parameter
// buttons on the right.

#include <array>
#include <map>

#include "libs/simpanel/column_switches.h"
#include "libs/simpanel/panel_ids.h"

class wxScrollBar;
class wxTextCtrl;
class wxWindow;

namespace ztd {

class CValueButton;

// A column's lamps and carrier buttons (carriers 1-8), then its own controls.
struct PanelColumnControls : simpanel::ColumnSwitches {
    int headerId = 0;
    wxTextCtrl* top = nullptr;
    wxTextCtrl* bottom = nullptr;
    CValueButton* upperTuck = nullptr;
    CValueButton* upperStitch = nullptr;
    CValueButton* lowerStitch = nullptr;
    CValueButton* lowerTuck = nullptr;
};

struct PanelControls {
    std::array<PanelColumnControls, 2> columns;
    // The parameter buttons 1501-1521 and the lookup buttons 1181-1194, by id.
    std::map<int, CValueButton*> buttons;
    wxScrollBar* scroll = nullptr;
};

// Control ids of the template beyond those of simpanel/panel_ids.h.
enum PanelId : int {
    kIdRepeatFirst = 1207,  // 1207-1209
    kIdEfficiencyLabel = 1210,
    kIdModelLabel = 1211,
    kIdArrow = 1290,
};

// Creates the controls on `panel` and returns them; lamps and carrier buttons only show.
PanelControls LayOutPanel(wxWindow* panel);

}  // namespace ztd
