#pragma once
// The print dialog's own "Preview" button. The toolkit's print dialog hands a preview to
// an outside viewer that a desktop may not have, and nothing shows. While a watch is
// alive, that button instead ends the dialog with nothing printed, and the caller shows
// the framework's preview window.

#include <wx/modalhook.h>

namespace zt::ui {

class PrintDialogPreviewWatch : public wxModalDialogHook {
public:
    PrintDialogPreviewWatch();
    ~PrintDialogPreviewWatch() override;
    PrintDialogPreviewWatch(const PrintDialogPreviewWatch&) = delete;
    PrintDialogPreviewWatch& operator=(const PrintDialogPreviewWatch&) = delete;

    // Whether the dialog's Preview button was pressed.
    bool Asked() const { return asked_; }
    // Called from the toolkit when the button is pressed.
    void SetAsked() { asked_ = true; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    bool asked_ = false;
};

}  // namespace zt::ui
