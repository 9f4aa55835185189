#pragma once
// The layer tab strip under the pattern view (dialog template 359): three tabs,
// "花样", "组织" and "度目", that make layer 0, 1 or 2 the pattern view's current
// layer. It fills its pane, the layer pane, and sends its commands with the pane as
// their origin, so that they take the command route of the pane's document.

#include <wx/panel.h>

#include "korvane/controls/owner_tab_ctrl.h"
#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CLayerTabDlg : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 359,
        IDC_TAB = 1401,
    };
    // The layer commands of tabs 0, 1 and 2: 32817, 32818, 32819.
    static constexpr int kFirstLayerCommand = 32817;

    explicit CLayerTabDlg(wxWindow* parent);

    COwnerTabCtrl* GetTabCtrl() const { return tab_; }

protected:
    bool OnInitDialog() override;

private:
    void OnSelchangeTab(wxCommandEvent& event);

    COwnerTabCtrl* tab_ = nullptr;
};

}  // namespace korvane
