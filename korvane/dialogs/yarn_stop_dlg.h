#pragma once
// CYarnStopDlg "纱嘴停放点": the design's carrier parking table, nine sets of the left
// and right course of carriers 1-16, a set a page (the paged grid of CParamGridDlg).
// Row r shows carriers r + 1 (labels 1215-1222, "1".."8") and r + 9 (labels
// 1223-1230, "11".."18") side by side. OK also writes template.yrn.

#include "korvane/dialogs/param_grid_dlg.h"

namespace korvane {

class CYarnStopDlg : public CParamGridDlg {
public:
    enum : int {
        IDD = 283,
        // Carrier n: "左行" at 1117 + 2 (n - 1), "右行" after it.
        IDC_FIRST_RIGHT_LABEL = 1223,
        IDC_PAGE = 1232,  // "1/9"; 1501 "上一页", 1502 "下一页"
    };

    CYarnStopDlg(wxWindow* parent, CKorvaneDoc& doc);

protected:
    EditMove MoveFrom(GridKey key, int id) const override;
};

}  // namespace korvane
