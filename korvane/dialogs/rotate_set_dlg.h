#pragma once
// CRotateSetDlg "旋转": whether a rotation clears the block's source area, and a given
// angle and direction ([ROTATE] of the settings and the tool settings). It opens on the
// tool settings in memory.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CRotateSetDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 263,
        IDC_CLEAR = 1233,  // "清除原始区域"
        IDC_KEEP = 1234,   // "保留原始区域"
        IDC_AUTO = 1235,   // "自动"
        IDC_MANUAL = 1236,  // "手动设置"
        IDC_CW = 1237,     // "顺时针"
        IDC_CCW = 1238,    // "逆时针"
        IDC_ANGLE = 1117,  // "角度"
    };

    explicit CRotateSetDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    // The angle and direction controls count only with "手动设置".
    void EnableManual(bool enable);
};

}  // namespace korvane
