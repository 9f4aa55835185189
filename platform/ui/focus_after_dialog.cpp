/*
 * Keeps a stack with one entry per running modal dialog, pushed by Enter and popped by Exit; focus
 * moves only when the outermost dialog ends.
 */
#include "platform/ui/focus_after_dialog.h"

#include <wx/toplevel.h>

namespace zt::ui {

FocusAfterDialog::FocusAfterDialog(wxWindow* owner, std::function<wxWindow*()> fallback)
    : owner_(owner), fallback_(std::move(fallback)) {
    Register();
}

FocusAfterDialog::~FocusAfterDialog() { Unregister(); }

int FocusAfterDialog::Enter(wxDialog*) {
    wxWindow* focus = wxWindow::FindFocus();
    // Held weakly, so a window destroyed while the dialog runs reads as null in Exit.
    focused_.emplace_back(focus != nullptr && wxGetTopLevelParent(focus) == owner_ ? focus
                                                                                   : nullptr);
    // The dialog runs as it would.
    return wxID_NONE;
}

void FocusAfterDialog::Exit(wxDialog*) {
    if (focused_.empty()) return;
    wxWindow* target = focused_.back().get();
    focused_.pop_back();
    // An outer dialog still running keeps its own focus.
    if (!focused_.empty() || owner_->IsBeingDeleted()) return;
    // A window hidden or destroyed meanwhile cannot take the focus back, so the fallback is asked.
    if (target == nullptr || !target->IsShownOnScreen()) target = fallback_ ? fallback_() : nullptr;
    if (target != nullptr && target->IsShownOnScreen()) target->SetFocus();
}

}  // namespace zt::ui
