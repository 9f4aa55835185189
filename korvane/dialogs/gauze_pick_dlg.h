#pragma once
// CGauzePickDlg: asks for one carrier. Sixteen buttons, "1".."8" in the first column and
// "11".."18" in the second; a button ends the dialog with OK and leaves its index 0..15
// (carrier index + 1), "取消" ends it without one.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CGauzePickDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 361,
        IDC_FIRST_CARRIER = 1501,  // "1" .. "8", then "11" .. "18": 1501 .. 1516
        IDC_LAST_CARRIER = 1516,
    };

    explicit CGauzePickDlg(wxWindow* parent = nullptr);

    // The index of the pressed button (0..15); -1 before one was pressed.
    int GetPickedIndex() const { return picked_; }

private:
    int picked_ = -1;
};

}  // namespace korvane
