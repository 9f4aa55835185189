#pragma once
// CDumuParamDlg "度目参数设置": the design's stitch densities, nine columns of 32
// segments shown eight at a time (the paged grid of CParamGridDlg). OK also writes
// template.stp.

#include "korvane/dialogs/param_grid_dlg.h"

namespace korvane {

class CDumuParamDlg : public CParamGridDlg {
public:
    enum : int {
        IDD = 247,
        // Column c (the arrays of tagDUMUPARAM: "前2" "后2" "前4" "后4" "全口" "前3" "后3"
        // "前1" "后1") has its title at 1223 + c and its edits at 1117 + 8 c + row.
        IDC_FIRST_TITLE = 1223,
        IDC_PAGE = 1232,  // "1/4"; 1501 "+" shows the next page, 1502 "-" the previous one
        kColumns = 9,
    };

    CDumuParamDlg(wxWindow* parent, CKorvaneDoc& doc);
};

}  // namespace korvane
