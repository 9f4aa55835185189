#pragma once
// The "纱嘴" page of the shaping options (dialog template 269): the carriers the shaping
// generators and the compile place on their own (systems 1 and 2, waste yarn, the neck
// opening, rib lycra, the draw thread) and the take-out distances of the automatic
// carriers. Read when the page is created, taken into the settings by SaveSettings.

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CGauzePage : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 269,
        IDC_OUT_UNUSED = 1120,     // Outnum1
        IDC_OUT_REUSED = 1126,     // Outnum2
        IDC_OUT_AVOID = 1127,      // Outnum3
        IDC_RIB_SINGLE = 1265,     // RIBSYN
        IDC_EXCHANGE = 1266,       // EXYN
        IDC_AUTO_TAKE = 1268,      // AutoTakeGauze, hidden: shown and saved as stored
        IDC_SYSTEM1 = 1273,        // Gauze1
        IDC_SYSTEM2 = 1274,        // Gauze2
        IDC_WASTE1 = 1275,         // FSYN1
        IDC_WASTE2 = 1276,         // FSYN2
        IDC_NECK_SECOND = 1277,    // SecondYarn
        IDC_NECK_PAIR1 = 1278,     // YARN1_PAIR
        IDC_RIB_LYCRA = 1279,      // RIBLYCARYARN
        IDC_NECK_PAIR2 = 1280,     // YARN2_PAIR
        IDC_WASTE3 = 1281,         // FSYN3
        IDC_WASTE4 = 1282,         // FSYN4
        IDC_DRAW_THREAD = 1283,    // PP_YARN
    };

    explicit CGauzePage(wxWindow* parent);

    // Takes the page into the settings (the caller saves them): the fields changed from
    // what they showed, so that a stored value no list entry names stays as stored. A
    // number that does not parse is reported at its edit; then nothing is taken (false).
    bool SaveSettings();
    // Whether SaveSettings would take the page: a number that does not parse is reported
    // at its edit (false), nothing is taken. A sheet asks first so that a refusal leaves
    // its other pages untaken too.
    bool CheckSettings();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
};

}  // namespace korvane
