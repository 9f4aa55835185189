#pragma once
// CKeypadDlg: a small modal pad without a caption that builds a whole number digit by
// digit with the mouse or the keyboard; it opens next to the cursor.

#include <cstdint>
#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

class wxKeyEvent;

namespace korvane {

class CKeypadDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 249,
        IDC_DISPLAY = 1215,
        IDC_DIGIT0 = 1500,  // 1500-1509: "0" to "9"
        IDC_BACK = 1510,    // "C": the last digit goes
    };

    explicit CKeypadDlg(wxWindow* parent = nullptr);

    // The number entered; valid after the dialog ended with OK.
    int32_t GetValue() const { return value_; }

protected:
    bool OnInitDialog() override;

private:
    void OnKey(int id);
    // Digits, Backspace, Enter and Esc go to the pad; other keys take the dialog's path.
    void OnCharHook(wxKeyEvent& event);

    int32_t value_ = 0;
};

}  // namespace korvane
