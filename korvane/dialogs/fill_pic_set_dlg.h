#pragma once
// CFillPicSetDlg "小图填充": the area of the small-picture fill and the corner its
// picture is anchored at ([FILLPICSET] of the settings and the tool settings).

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CFillPicSetDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 350,
        IDC_STYLE_FIRST = 1233,  // "圈选区域", "指定区域"
        IDC_STYLE_LAST = 1234,
        IDC_BASE_FIRST = 1235,  // "左上角", "左下角", "右上角", "右下角"
        IDC_BASE_LAST = 1238,
    };

    explicit CFillPicSetDlg(wxWindow* parent = nullptr);

protected:
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;
};

}  // namespace korvane
