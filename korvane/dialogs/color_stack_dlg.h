#pragma once
// CColorStackDlg: the pattern view's modeless colour stack "色栈": the codes collected
// by clicks on the colour bar or by the colour-stack tool, one row each. Clear empties
// it; OK hands the active design back to the tool it used before.

#include <cstdint>

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CColorNumList;

class CColorStackDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 293,
        IDC_CLEAR = 1501,
        IDC_LIST = 1412,
    };

    explicit CColorStackDlg(wxWindow* parent = nullptr);

    // Lists the code, or removes it when it is listed.
    void ToggleCode(uint8_t code);

    CColorNumList* GetList() const { return list_; }

protected:
    void OnOK() override;

private:
    void OnClear();
    // Each column as wide as the wider of its header and its cells.
    void FitColumns();

    CColorNumList* list_ = nullptr;
};

}  // namespace korvane
