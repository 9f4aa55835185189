#pragma once
// CFillSetDlg "填充": the fill mode and the edge code of "填充指定区域" ([FILLSET] of
// the settings and the tool settings).

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CFillSetDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 344,
        IDC_STYLE_FIRST = 1233,  // "连通区域", "非连通区域", "填充指定区域"
        IDC_STYLE_EDGE = 1235,
        IDC_CODE = 1117,  // "边缘色码"
    };

    explicit CFillSetDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;
};

}  // namespace korvane
