#pragma once
// The "组织" page of the compile option sheet (dialog template 241): the [Compile]
// settings of tucks, yarn knots, idle runs, lycra and intarsia. Read when the page is
// created, taken into the settings by SaveSettings when a compile starts.

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CStructPage : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 241,
        IDC_SAFE_DISTANCE = 1117,       // MaxRange
        IDC_AVOID_LENGTH = 1120,        // HllwLen
        IDC_TUCK_INTERVAL = 1121,       // TuckInterval
        IDC_YARN_DELAY = 1123,          // TFLWYARNDELAY
        IDC_YARN_DUMU = 1265,           // YARNDUMU
        IDC_RDF_SPECIAL = 1266,         // hidden, never read or written
        IDC_TUCK_1X1 = 1267,            // 1X1_TUCK
        IDC_NEW_JAC = 1268,             // NEW_JAC
        IDC_DOT_TUCK = 1269,            // DOT_TUCK
        IDC_SPEED = 1273,               // Speed
        IDC_KNIT_PLUS = 1274,           // KNITPLUS
        IDC_TFLW_TUCK = 1275,           // TFLWTUCK
        IDC_TUCK_MODE = 1276,           // TUCKMODE
        IDC_YARN_KNOT_DUMU = 1277,      // YARNKNOTDUMU
        IDC_YARN_KNOT_MODE = 1278,      // YARNKNOTMODE
        IDC_SPREAD_TUCK_COLOR = 1279,   // TFLWSPREADTUCKCOLOR
        IDC_TRAN_MODE = 1280,           // TRAN_MODE
        IDC_LAIKA_LINE = 1281,          // LAIKA_LINE
        IDC_LAIKA_TUCK_MODE = 1282,     // LAIKA_TUCK_MODE
        IDC_TUCK_INTERVAL_SPIN = 1409,
    };

    explicit CStructPage(wxWindow* parent);

    // Checks every field as SaveSettings takes it, changing nothing: false for a refused
    // number, after the framework's message, with the page in sight in its notebook and
    // the focus on that field.
    bool CheckSettings();
    // Takes the page into the settings (the caller saves them). A refused number is
    // reported and keeps its stored value, and so do the numbers after it; the other
    // fields are taken. The start button checks the page first.
    void SaveSettings();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
};

}  // namespace korvane
