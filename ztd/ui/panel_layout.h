#pragma once
// The controls of the viewer's machine panel (template 130): two system columns, the
// stepping controls on their left, the program's labels on top and the row's parameter
// buttons on the right.

#include <array>
#include <map>

class wxScrollBar;
class wxTextCtrl;
class wxWindow;

namespace simpanel {
class CLampButton;
class CStateButton;
}  // namespace simpanel

namespace ztd {

class CValueButton;

struct PanelColumnControls {
    int headerId = 0;
    wxTextCtrl* top = nullptr;
    wxTextCtrl* bottom = nullptr;
    CValueButton* upperTuck = nullptr;
    CValueButton* upperStitch = nullptr;
    CValueButton* lowerStitch = nullptr;
    CValueButton* lowerTuck = nullptr;
    std::array<simpanel::CLampButton*, 16> upperOuter{};
    std::array<simpanel::CLampButton*, 16> upperInner{};
    std::array<simpanel::CLampButton*, 16> lowerInner{};
    std::array<simpanel::CLampButton*, 16> lowerOuter{};
    std::array<simpanel::CStateButton*, 8> carriers{};  // carriers 1-8
};

struct PanelControls {
    std::array<PanelColumnControls, 2> columns;
    // The parameter buttons 1501-1521 and the lookup buttons 1181-1194, by id.
    std::map<int, CValueButton*> buttons;
    wxScrollBar* scroll = nullptr;
};

// Control ids of the template.
enum PanelId : int {
    kIdStepUp = 1000,
    kIdStepDown = 1001,
    kIdRowLabel = 1130,
    kIdScroll = 1156,
    kIdSizeLabel = 1195,
    kIdFirstDensityLabel = 1196,  // 1196-1203
    kIdTimeLabel = 1206,
    kIdRepeatFirst = 1207,  // 1207-1209
    kIdEfficiencyLabel = 1210,
    kIdModelLabel = 1211,
    kIdArrow = 1290,
};

// Creates the controls on `panel` and returns them; lamps and carrier buttons only show.
PanelControls LayOutPanel(wxWindow* panel);

}  // namespace ztd
