#pragma once
// COptionsDlg "选项", the options sheet of the main frame's command 32701: a tab control
// with the one page "常规" (CGeneralPage). Only OK stores the page.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

class wxNotebook;

namespace korvane {

class CGeneralPage;

class COptionsDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 271,
        IDC_TAB = 1401,
    };

    explicit COptionsDlg(wxWindow* parent);

    CGeneralPage* GetGeneralPage() const { return general_; }

protected:
    void OnOK() override;

private:
    wxNotebook* tab_ = nullptr;
    CGeneralPage* general_ = nullptr;
};

}  // namespace korvane
