#pragma once
// The build-up program's application object: the main frame with its one document,
// the command line's file, and every input event handed to the tip first.

#include <wx/app.h>

namespace dezad {

struct AppStartup;
class CMainFrame;

class CBuildupApp : public wxApp {
public:
    // What main() prepared before wx started; must outlive the application object.
    static void SetStartup(AppStartup* startup) { startup_ = startup; }

    bool OnInit() override { return InitInstance(); }
    int OnExit() override { return ExitInstance(); }
    // The frame's PreTranslateMessage: the tip sees every event first.
    int FilterEvent(wxEvent& event) override;

    // The frame, shown maximised under the title "Dezad". A file named on the command
    // line goes through the document's own opening, which reads no machine file and
    // fails for a missing file. False ends the program.
    bool InitInstance();
    int ExitInstance();

private:
    static AppStartup* startup_;

    CMainFrame* frame_ = nullptr;
};

}  // namespace dezad
