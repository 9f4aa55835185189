#pragma once
// CUpgradeRecordDlg: lists the notes of the program's upgrades, read from the Rcd file
// of the program folder.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CUpgradeRecordDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int { IDD = 290, IDC_RECORDS = 1413 };

    explicit CUpgradeRecordDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
};

}  // namespace korvane
