#pragma once
// Answering the modal dialog a command shows from inside its ShowModal.

#include <functional>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane_test {

// Runs `script` on the modal dialog of type Dialog once it is up, then presses `button`;
// a guard cancels whatever dialog is still modal after 5 s.
template <typename Dialog>
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(Dialog&)> script, int button = zt::IDOK) {
        guard_.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
        });
        guard_.StartOnce(5000);
        wxTheApp->CallAfter([this, script, button] {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<Dialog*>(window);
                if (dialog == nullptr || !dialog->IsModal()) continue;
                script(*dialog);
                answered = true;
                number_test::Press(dialog, button);
            }
        });
    }
    ~ModalAnswer() { guard_.Stop(); }
    bool answered = false;

private:
    wxTimer guard_;
};

}  // namespace korvane_test
