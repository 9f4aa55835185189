#pragma once
// CSpeedParamDlg "速度参数设置": the design's speeds and take-down, six columns of 32
// segments shown eight at a time (the paged grid of CParamGridDlg). OK also writes
// template.spd.

#include "korvane/dialogs/param_grid_dlg.h"

namespace korvane {

class CSpeedParamDlg : public CParamGridDlg {
public:
    enum : int {
        IDD = 284,
        // Column c ("二段度目" "主速度" "开合" "低罗拉" "高罗拉" "起底拉力") has its edits at
        // 1117 + 8 c + row.
        IDC_PAGE = 1223,  // "1/4"; 1501 "-" shows the previous page, 1502 "+" the next one
        kColumns = 6,
    };

    CSpeedParamDlg(wxWindow* parent, CKorvaneDoc& doc);
};

}  // namespace korvane
