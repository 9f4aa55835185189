#pragma once
// The "工艺相关" page of the shaping options (dialog template 242): bind-off method,
// edge pulling, decrease steals, neck splitting and linking, the largest racking, the
// waste-yarn start and the sinker type. Read when created (which also stores [PType]
// Rule 0); SaveSettings takes it into the settings when the sheet is confirmed (the
// sheet then saves them).

#include <wx/panel.h>

#include "korvane/document/process_settings.h"
#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CProcessPage : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 242,
        IDC_DRAWOUT_LINE = 1117,    // DrawoutLine
        IDC_DRAWOUT = 1265,         // Drawout
        IDC_DOUBLE_MISS = 1266,     // DBLMISS
        IDC_AUTO_RULE = 1267,       // hidden; [PType] Rule, always 0
        IDC_RIB_WARN = 1268,        // hidden; RIBWARN, always 0
        IDC_AUTO_NECK = 1269,       // AUTONECK
        IDC_SELVEDGE_COUNT = 1270,  // MUSHU
        IDC_DEC_MISS = 1271,        // DECMISS
        IDC_NECK_SPLIT = 1272,      // NECK_SPRT
        IDC_BIND_OFF = 1273,        // PType
        IDC_ROLLERS = 1274,         // Rollers
        IDC_NECK_MODE = 1275,       // NECK_MODE
        IDC_MAX_ROCK = 1276,        // MAX_ROCK
        IDC_WASTE_START = 1277,     // FS_START
        IDC_NEW_SINKER = 1344,      // NEW_SINK
    };

    explicit CProcessPage(wxWindow* parent);

    // Takes the page into the settings (the caller saves them). A row count that is not
    // a number is reported and keeps its stored value; the other fields are taken.
    void SaveSettings();

protected:
    bool OnInitDialog() override;

private:
    void ShowSettings(const ProcessSettings& s);
    ProcessSettings ReadSettings() const;
    void OnSplitRows();
};

}  // namespace korvane
