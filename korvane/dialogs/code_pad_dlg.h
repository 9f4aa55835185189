#pragma once
// CCodePadDlg: a modeless pad of 18 code buttons without a caption. Its host creates it
// hidden, shows it beside the cell being edited, and receives the clicked code.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "platform/win/messages.h"

class wxKeyEvent;

namespace korvane {

// Sent to the host when a button is clicked: wParam = code, lParam = 0.
inline constexpr uint32_t kCodePadPicked = zt::WM_USER + 105;

class CCodePadDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 278,
        IDC_FIRST = 1500,  // a button sends its id - 1500
        IDC_ESC = 1518,    // "ESC" sends 255
    };

    // Created hidden; `host` (may be null) receives the codes.
    CCodePadDlg(wxWindow* parent, zt::MessageTarget* host);

    void SetHost(zt::MessageTarget* host) { host_ = host; }

private:
    // Hides the pad, then tells the host the code of button `id`.
    void OnCode(int id);
    // The Escape key acts as "ESC"; other keys take the dialog's path.
    void OnCharHook(wxKeyEvent& event);

    zt::MessageTarget* host_;
};

}  // namespace korvane
