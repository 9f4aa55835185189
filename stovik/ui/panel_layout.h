#pragma once
// The controls of the machine panel's template, placed in dialog units: four system
// columns, the stepping controls on the left and the parameter rows below.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "libs/simpanel/core/panel_row.h"
#include "libs/simpanel/panel_ids.h"
#include "stovik/core/racking.h"
#include "stovik/ui/panel_switches.h"
#include "stovik/ui/panel_texts.h"

class wxChoice;
class wxScrollBar;
class wxTextCtrl;
class wxWindow;

namespace stovik {

class CValueButton;
class CRackingRuler;

// Sixteen switches of a column, as indexes of the panel's switches.
using SwitchRow = std::array<size_t, 16>;

// A column's four groups of sixteen selector lamps and its carrier buttons (carriers
// 1-16), its texts, then its controls that are windows.
struct PanelColumnControls {
    SwitchRow upperOuter{};
    SwitchRow upperInner{};
    SwitchRow lowerInner{};
    SwitchRow lowerOuter{};
    SwitchRow carriers{};
    // Indexes of the panel's texts.
    size_t header = 0;
    std::optional<size_t> arrow;  // to the right of the column; none in column 4
    size_t yarn = 0;
    wxTextCtrl* top = nullptr;
    wxTextCtrl* bottom = nullptr;
    int topId = 0;
    int bottomId = 0;
    CValueButton* upperTuck = nullptr;
    CValueButton* upperStitch = nullptr;
    CValueButton* lowerStitch = nullptr;
    CValueButton* lowerTuck = nullptr;
    // The windows and the texts the column shows or hides together with its switches, the
    // arrow to its left included.
    std::vector<wxWindow*> all;
    std::vector<size_t> texts;
};

struct PanelControls {
    std::array<PanelColumnControls, 4> columns;
    // Value buttons 1501-1522 and the lookups 1181-1194.
    std::array<CValueButton*,
               simpanel::PanelRow::kLastButton - simpanel::PanelRow::kFirstButton + 1>
        buttons{};
    std::array<CValueButton*,
               simpanel::PanelRow::kLastLookup - simpanel::PanelRow::kFirstLookup + 1>
        lookups{};
    wxScrollBar* scroll = nullptr;
    wxChoice* programs = nullptr;
    CRackingRuler* ruler = nullptr;

    // Columns 3 and 4 exist once LayOutLaterColumns made them.
    bool LaterColumnsMade() const { return columns[2].top != nullptr; }
    CValueButton* Button(int id) const {
        return buttons[static_cast<size_t>(id - simpanel::PanelRow::kFirstButton)];
    }
    CValueButton* Lookup(int id) const {
        return lookups[static_cast<size_t>(id - simpanel::PanelRow::kFirstLookup)];
    }
};

// Control ids of the template beyond those of simpanel/panel_ids.h.
enum PanelId : int {
    kIdCursorX = 1225,
    kIdCursorY = 1226,
    kIdRepeatFirst = 1228,
    kIdRepeatLast = 1229,
    kIdRepeatCount = 1230,
    kIdRuler = 1233,
    kIdSinkerLabel = 1303,
    kIdPrograms = 2000,
};

// Creates the controls on `panel` (whose font is set), its texts in `texts` and its
// lamps and carriers in `switches`, and returns them, columns 3 and 4 without their
// controls: most machines have two systems. The racking ruler draws what `ruler` lays
// out for its size.
PanelControls LayOutPanel(wxWindow* panel, PanelTexts& texts, PanelSwitches& switches,
                          std::function<RackingRuler(int width, int height)> ruler);
// Creates the controls of columns 3 and 4 in `c`, shown; nothing when they exist.
void LayOutLaterColumns(wxWindow* panel, PanelTexts& texts, PanelSwitches& switches, PanelControls& c);

}  // namespace stovik
