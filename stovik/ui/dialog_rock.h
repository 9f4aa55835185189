#pragma once
// The racking dialog: direction, needle count and special position of one racking,
// opened with its lower right corner at a screen point.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace stovik {

class CDialogRock : public zt::ui::ZtDialog<wxDialog> {
public:
    static constexpr int IDD = 142;
    // Radio groups: needle counts 0-15, left and right, and the special positions none,
    // "*", "+", "-", "#".
    static constexpr int IDC_NEEDLES_FIRST = 1251;
    static constexpr int IDC_NEEDLES_LAST = 1266;
    static constexpr int IDC_LEFT = 1240;
    static constexpr int IDC_RIGHT = 1241;
    static constexpr int IDC_SPECIAL_FIRST = 1280;
    static constexpr int IDC_SPECIAL_LAST = 1284;

    CDialogRock(int x, int y, int value, wxWindow* parent);

    // The racking chosen by OK.
    int GetValue() const { return m_nValue; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int m_nValue = 0;
    int m_nY = 0;
    int m_nX = 0;
};

}  // namespace stovik
