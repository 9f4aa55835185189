#pragma once
// Focus that comes back after a modal dialog: every modal dialog of the program (its
// own, the common ones and message boxes) is watched, and when it ends the window of
// `owner` that had the keyboard focus before it has it again, so that its keys work
// without a click. Focus elsewhere (or nowhere) goes to what `fallback` names.

#include <functional>
#include <vector>

#include <wx/modalhook.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace zt::ui {

class FocusAfterDialog : public wxModalDialogHook {
public:
    // `fallback` may give null (the focus then stays where the dialog left it).
    FocusAfterDialog(wxWindow* owner, std::function<wxWindow*()> fallback);
    ~FocusAfterDialog() override;
    FocusAfterDialog(const FocusAfterDialog&) = delete;
    FocusAfterDialog& operator=(const FocusAfterDialog&) = delete;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    wxWindow* owner_;
    std::function<wxWindow*()> fallback_;
    // One entry a running dialog (dialogs nest): the focus before it, if in the owner.
    std::vector<wxWeakRef<wxWindow>> focused_;
};

}  // namespace zt::ui
