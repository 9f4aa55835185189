#pragma once
// CInsertDelSetDlg "插入删除设定": intervals and counts of inserting and deleting rows
// and columns ([InsertDelSet] of the settings, read by the tools each time they act).

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CInsertDelSetDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 287,
        IDC_INSERT_ROW_INTER = 1117,
        IDC_INSERT_ROW_NUM = 1118,
        IDC_INSERT_COL_INTER = 1119,
        IDC_INSERT_COL_NUM = 1120,
        IDC_DEL_ROW_INTER = 1121,
        IDC_DEL_ROW_NUM = 1122,
        IDC_DEL_COL_INTER = 1123,
        IDC_DEL_COL_NUM = 1124,
        IDC_DEL_ROW_ALL = 1215,  // "全部"
        IDC_DEL_COL_ALL = 1216,
    };

    explicit CInsertDelSetDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    // A number box's text changed: a value of 0 or less is warned about and kept.
    void OnNumberChanged(int id);
};

}  // namespace korvane
