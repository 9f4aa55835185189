#pragma once
// The racking dialog: direction, needle count and special position of one racking,
// opened with its lower right corner at a screen point.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace stovik {

class CDialogRock : public zt::ui::ZtDialog<wxDialog> {
public:
    CDialogRock(int x, int y, int value, wxWindow* parent);

    // The racking chosen by OK.
    int GetValue() const { return m_nValue; }

private:
    int m_nValue = 0;
};

}  // namespace stovik
