#pragma once
// CActDlg: the choice of a needle action pair among ten radio buttons.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace number {

class CActDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    explicit CActDlg(wxWindow* parent = nullptr);
    // Opens at screen point (x, y).
    CActDlg(int x, int y, wxWindow* parent = nullptr);

    // The index (0-9) of the chosen pair.
    int GetValue() const { return value_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int x_ = -1;
    int y_ = -1;
    int value_ = 0;
};

}  // namespace number
