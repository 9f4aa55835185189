#pragma once
// Test helper: answers the next keypad that `open` shows modally. `number` is typed
// digit by digit and confirmed; a negative number cancels it. A keypad the script
// misses is ended at the hang limit. Returns whether a keypad was found.

#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "korvane/dialogs/keypad_dlg.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane_test {

inline bool AnswerNextKeypad(long number, const std::function<void()>& open) {
    using korvane::CKeypadDlg;
    bool found = false;
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* keypad = dynamic_cast<CKeypadDlg*>(top); keypad && keypad->IsModal()) keypad->EndModal(wxID_ABORT);
    });
    guard.StartOnce(zt_test::kHangLimitMs);
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows) {
            auto* keypad = dynamic_cast<CKeypadDlg*>(top);
            if (keypad == nullptr || !keypad->IsModal()) continue;
            found = true;
            if (number < 0) {
                keypad->EndModal(wxID_CANCEL);
                continue;
            }
            for (const char digit : std::to_string(number))
                number_test::Press(keypad, CKeypadDlg::IDC_DIGIT0 + (digit - '0'));
            number_test::Press(keypad, wxID_OK);
        }
    });
    open();
    guard.Stop();
    return found;
}

}  // namespace korvane_test
