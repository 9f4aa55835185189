#pragma once
// CClearEdgeDlg "清边设置": what the clear-edge operation clears ([ClearEdge] of the
// settings, read each time it runs): how far in from the sides and down from the top,
// which action groups, and the code put in their place.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CClearEdgeDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 255,
        IDC_RANGE = 1117,       // Range
        IDC_DES_COLOR = 1118,   // DesColor
        IDC_YRANGE = 1119,      // Yrange
        IDC_ACT2 = 1265,        // "后编织"
        IDC_ACT4 = 1266,        // "前吊目"
        IDC_ACT17 = 1267,       // "翻针"
        IDC_ACT5 = 1268,        // "后吊目"
        IDC_ACT1 = 1269,        // "前编织"
        IDC_ACT0 = 1270,        // "0号色"
        IDC_ACT187 = 1271,      // "后集"
    };

    explicit CClearEdgeDlg(wxWindow* parent = nullptr);

protected:
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    // Sets every key, in the order Range, Yrange, the seven switches, DesColor, and saves
    // the settings; a refused number keeps the dialog open and changes nothing.
    void OnOK() override;
};

}  // namespace korvane
