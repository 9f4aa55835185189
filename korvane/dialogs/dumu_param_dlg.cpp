/*
 * Supplies the column titles and page controls for a grid whose building is left to CParamGridDlg.
 */
#include "korvane/dialogs/dumu_param_dlg.h"

namespace korvane {

// Nine columns of eight visible rows make 72 edits, the last constructor argument.
CDumuParamDlg::CDumuParamDlg(wxWindow* parent, CKorvaneDoc& doc)
    : CParamGridDlg(parent, IDD, "度目参数设置", doc, kDumuGridBlock, kColumns * 8) {
    static constexpr ColumnTitle kTitles[kColumns] = {
        {IDC_FIRST_TITLE, "前2"},     {IDC_FIRST_TITLE + 1, "后2"}, {IDC_FIRST_TITLE + 2, "前4"},
        {IDC_FIRST_TITLE + 3, "后4"}, {IDC_FIRST_TITLE + 4, "全口"}, {IDC_FIRST_TITLE + 5, "前3"},
        {IDC_FIRST_TITLE + 6, "后3"}, {IDC_FIRST_TITLE + 7, "前1"}, {IDC_FIRST_TITLE + 8, "后1"},
    };
    Finish(ColumnGrid(kTitles), {IDC_PAGE, "+", "-", IDC_PAGE_BUTTON_1, true});
}

}  // namespace korvane
