#pragma once
// CLineSetDlg "直线": the line style, a preset or a custom gap and drawn count
// ([LINESET] of the settings and the tool settings).

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CLineSetDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 268,
        IDC_STYLE_FIRST = 1233,   // "实心", "1 隔 1" .. "2 隔 2", "自定义"
        IDC_STYLE_CUSTOM = 1240,
        IDC_INTER = 1117,  // cells drawn, after "隔"
        IDC_NUM = 1118,    // cells left out, before "隔"
    };

    explicit CLineSetDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    void EnableCustom(bool enable);
};

}  // namespace korvane
