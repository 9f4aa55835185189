#pragma once
// CAutoDecDlg "自动收针": the automatic narrowing table (korvane::GetDecTable) for
// narrowings by 1 to 7 needles and a visible widening. OK stores it and writes
// Src/zt.dec; the controls hold the values while the dialog is open.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CAutoDecDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 330,
        IDC_WIDENING = 1117,        // "明加针" "几支边": digits only
        IDC_SELVEDGE_FIRST = 1273,  // "几支边" of "1针" .. "7针": a list of 0-5, or typed
        IDC_STOLEN_FIRST = 1280,    // "偷吃": a list of 0-3
        IDC_KIND_FIRST = 1287,      // "色码": "编织收针", "提花收针", "前后翻"
    };

    explicit CAutoDecDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    // The table takes the controls' values even when the file cannot be written; that
    // failure is told in a message and the dialog still ends with OK.
    void OnOK() override;
};

}  // namespace korvane
