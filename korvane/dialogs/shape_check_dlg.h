#pragma once
// CShapeCheckDlg "检查结果": the figures of the shaping form's check ("检查") in
// read-only fields, run modally over the shaping dialog.

#include <wx/dialog.h>

#include "korvane/document/shape_records.h"
#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CShapeCheckDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 342,
        IDC_TOTAL_ROWS = 1117,  // fields 1117-1127 in the order of the figures
        IDC_BELOW_ARMHOLE = 1118,
        IDC_ABOVE_ARMHOLE = 1119,
        IDC_RIB_MATCH = 1125,
        IDC_RIGHT_OFFSET = 1127,
    };

    // `check` as CMould::GetCheckInfo fills it.
    CShapeCheckDlg(wxWindow* parent, const tagSHAPECHECK& check);

protected:
    bool OnInitDialog() override;

private:
    tagSHAPECHECK check_;
};

}  // namespace korvane
