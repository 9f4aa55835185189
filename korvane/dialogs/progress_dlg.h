#pragma once
// The progress page (dialog template 302): "小图正在展开,请稍等..." over a progress bar
// that its users step once per unit of work. The bar keeps the default range 0-100 and
// step 10, so a long task makes it run round and start again.

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"

class wxGauge;

namespace korvane {

class CProgressDlg : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 302,
        IDC_PROGRESS = 1400,
    };

    explicit CProgressDlg(wxWindow* parent);

    // Advances the bar by one step; past the end of the range it starts again from its
    // beginning, as a Win32 progress bar does.
    void StepIt();
    int GetPos() const;

private:
    static constexpr int kLower = 0;
    static constexpr int kUpper = 100;
    static constexpr int kStep = 10;

    wxGauge* gauge_ = nullptr;
};

}  // namespace korvane
