#pragma once
// CCurveSetDlg "曲线": whether the curve tool draws through two points or many
// ([CURVESET] MODEL of the settings). The curve mode the tool follows is the program's
// own: two points from start-up until this dialog is confirmed.

#include <cstdint>

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CCurveSetDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 345,
        IDC_TWO_POINTS = 1233,   // "两点", mode 0
        IDC_MANY_POINTS = 1234,  // "多点", mode 1
    };

    explicit CCurveSetDlg(wxWindow* parent = nullptr);

    // The curve mode: 0 two points, 1 many points.
    static uint16_t GetCurveMode();
    static void SetCurveMode(uint16_t mode);

protected:
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;
};

}  // namespace korvane
