#pragma once
// CRockDlg: the choice of a racking move (direction and pitch, kind, speed, overshoot),
// encoded in one number.

#include <cstdint>
#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace number {

class CRockDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    explicit CRockDlg(wxWindow* parent = nullptr);
    // Opens at screen point (x, y).
    CRockDlg(int x, int y, wxWindow* parent = nullptr);

    // The encoded choice of the last OK; 0 before.
    uint32_t GetValue() const { return value_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    uint32_t value_ = 0;
    int x_ = -1;
    int y_ = -1;
};

}  // namespace number
