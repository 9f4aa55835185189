#pragma once
// CYarnDumuDlg "纱嘴度目分段": the density section (0-32) of each of the 16 carriers,
// the program-wide table of korvane::GetYarnDumu. OK stores it and writes
// Src/yarn_dumu; the combo boxes hold the values while the dialog is open.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CYarnDumuDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 333,
        IDC_FIRST_CARRIER = 1273,  // carriers 1-8 ("1".."8"), then 9-16 ("11".."18"): 1273..1288
        IDC_CLEAR = 1501,          // "清零": every combo box to "0"
    };

    explicit CYarnDumuDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    // The table takes the combo boxes' values even when the file cannot be written;
    // that failure is told in a message and the dialog still ends with OK.
    void OnOK() override;
};

}  // namespace korvane
