#pragma once
// Test helper: acting on a modal dialog from inside its ShowModal. The dialog is looked
// for until it is modal, however long its making takes, rather than once at a moment
// that a loaded machine can reach too early; a guard ends whatever dialog is still
// modal after the hang limit, so a script that never comes fails the test instead of
// holding it.

#include <functional>
#include <utility>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "tests/support/hang_limit.h"

namespace zt_test {

template <typename Dialog>
class WhenModal {
public:
    explicit WhenModal(std::function<void(Dialog&)> action) : action_(std::move(action)) {
        look_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        look_.Start(kLookEveryMs);
        guard_.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
        });
        guard_.StartOnce(kHangLimitMs);
    }
    ~WhenModal() {
        look_.Stop();
        guard_.Stop();
    }
    WhenModal(const WhenModal&) = delete;
    WhenModal& operator=(const WhenModal&) = delete;

private:
    static constexpr int kLookEveryMs = 10;

    // Runs the action once, on the first modal dialog of the type; the looking stops
    // first, since the action may run event loops of its own.
    void Look() {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<Dialog*>(window);
            if (dialog == nullptr || !dialog->IsModal()) continue;
            look_.Stop();
            action_(*dialog);
            return;
        }
    }

    std::function<void(Dialog&)> action_;
    wxTimer look_;
    wxTimer guard_;
};

}  // namespace zt_test
