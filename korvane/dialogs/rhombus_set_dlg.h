#pragma once
// CRhombusSetDlg "菱形/椭圆设置": the reference point of diamonds and ellipses and
// their fixed size ([RHOMBUSSET] of the settings and the tool settings).

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CRhombusSetDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 265,
        IDC_BASE_FIRST = 1233,  // "正常坐标" .. "中心点为原点"
        IDC_BASE_LAST = 1236,
        IDC_WIDTH_FIRST = 1237,   // "宽度优先"
        IDC_HEIGHT_FIRST = 1238,  // "高度优先"
        IDC_SIZED = 1265,         // "设置尺寸"
        IDC_WIDTH = 1117,
        IDC_HEIGHT = 1118,
        IDC_DELTA_X = 1120,
        IDC_DELTA_Y = 1121,
    };

    explicit CRhombusSetDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    // The size controls follow the check box "设置尺寸".
    void EnableSize(bool enable);
};

}  // namespace korvane
