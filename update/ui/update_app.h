#pragma once
// The updater's application object: the program is its dialog.

#include <wx/app.h>

namespace update {

class CUpdateApp : public wxApp {
public:
    // Whether another start holds the updater's mutex, as main() found before wx started:
    // this start then says so and ends.
    static void SetRefused(bool refused) { refused_ = refused; }

    bool OnInit() override;
    // Runs the main loop only when InitInstance asks for it, as MFC does.
    int OnRun() override;

    // Runs the dialog modally over the updater's own folder; false, so that the program
    // ends when the dialog closes.
    bool InitInstance();

private:
    static inline bool refused_ = false;
};

}  // namespace update
