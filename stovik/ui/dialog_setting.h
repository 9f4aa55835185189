#pragma once
// The settings dialog: the selector 1-4 distance, the racking mode and the transfer-pass
// merge, stored in zt.ini.

#include <wx/dialog.h>
#include <wx/radiobut.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace stovik {

class CDialogSetting : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 222,
        IDC_LENGTH = 1269,  // "选针器1-4 距离", centimetres
        IDC_BACK = 1297,    // "后板摇床", racking mode 0
        IDC_FRONT = 1298,   // "前板摇床", mode 1
        IDC_BOTH = 1299,    // "前后板摇床", mode 2
        IDC_MERGE = 1301,   // "摇床合并使能"
    };

    explicit CDialogSetting(wxWindow* parent);

protected:
    // Shows the values of zt.ini, or the defaults where they are missing.
    bool OnInitDialog() override;
    // Stores the values in zt.ini and in the active document.
    void OnOK() override;

private:
    wxRadioButton* m_noMode = nullptr;
};

}  // namespace stovik
