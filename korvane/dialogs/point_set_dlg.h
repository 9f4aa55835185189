#pragma once
// CPointSetDlg "点": the pen size of the drawing tools ([POINTSET] of the settings and
// the tool settings).

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CPointSetDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 343,
        IDC_HEIGHT = 1117,  // "高"
        IDC_WIDTH = 1118,   // "宽"
    };

    explicit CPointSetDlg(wxWindow* parent = nullptr);

protected:
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;
};

}  // namespace korvane
