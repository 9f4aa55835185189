#pragma once
// CDialogInput (dialog 138): asks for one value from 0 to a maximum. A value outside
// that range is refused with a message and the field goes back to 0.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace ztd {

inline constexpr int kIdInputValue = 1006;

class CDialogInput : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int { IDD = 138 };

    // The field shows 0.
    CDialogInput(int max, wxWindow* parent);

    // The value confirmed with OK.
    int GetValue() const { return m_nValue; }

protected:
    void OnOK() override;

private:
    int m_nMax;
    int m_nValue = 0;
};

}  // namespace ztd
