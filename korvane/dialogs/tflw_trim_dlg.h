#pragma once
// CTflwTrimDlg "提花修边设定": the four jacquard edge-trim carriers of the program's table
// (GetTflwTrimTable), upper left and right, lower left and right, placed round a drawn
// cross. Carriers 9-16 are shown and typed as 11-18. OK stores the four values; a text
// that is not a number 0-255 is refused with the framework's message and the dialog
// stays open.

#include <wx/dialog.h>
#include <array>
#include <cstdint>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CTflwTrimDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 336,
        IDC_UPPER_LEFT = 1117,  // then 1118 upper right, 1119 lower left, 1120 lower right
    };

    explicit CTflwTrimDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;

private:
    // The numbers as the edits show them.
    std::array<uint8_t, 4> shown_{};
};

}  // namespace korvane
