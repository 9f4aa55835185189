/*
 * Sets up the paged parameter grid with six titled columns of eight edits, 48 to a page, and its
 * page controls.
 */
#include "korvane/dialogs/speed_param_dlg.h"

namespace korvane {

CSpeedParamDlg::CSpeedParamDlg(wxWindow* parent, CKorvaneDoc& doc)
    : CParamGridDlg(parent, IDD, "速度参数设置", doc, kSpeedGridBlock, kColumns * 8) {
    static constexpr ColumnTitle kTitles[kColumns] = {
        {0, "二段度目"}, {0, "主速度"}, {0, "开合"}, {0, "低罗拉"}, {0, "高罗拉"}, {0, "起底拉力"},
    };
    Finish(ColumnGrid(kTitles), {IDC_PAGE, "-", "+", IDC_PAGE_BUTTON_2, true});
}

}  // namespace korvane
