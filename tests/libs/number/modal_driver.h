#pragma once
// Driving a value dialog while it runs modally: the script runs from inside ShowModal,
// and a guard ends the loop if the script never does.

#include <functional>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "platform/ui/mfc/zt_dialog_items.h"
#include "tests/support/hang_limit.h"

namespace number_test {

// A click on the button `id` as its control reports it.
inline void Press(wxWindow* dialog, int id) {
    wxWindow* button = zt::ui::FindDlgItem(dialog, id);
    if (button == nullptr) return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// Runs `script` once the dialog is modal and returns ShowModal's result (wxID_ABORT when
// the script left the dialog open until the hang limit).
inline int RunModal(wxDialog* dialog, const std::function<void()>& script) {
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog->EndModal(wxID_ABORT); });
    guard.StartOnce(zt_test::kHangLimitMs);
    wxTheApp->CallAfter(script);
    const int result = dialog->ShowModal();
    guard.Stop();
    return result;
}

}  // namespace number_test
