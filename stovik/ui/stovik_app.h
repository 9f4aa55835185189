#pragma once
// The simulation program's application object: the main frame with its one document,
// the command line's file, the about box and the exit command.

#include <wx/app.h>

namespace stovik {

struct AppStartup;
class CMainFrame;

class CStovikApp : public wxApp {
public:
    // What main() prepared before wx started; must outlive the application object.
    static void SetStartup(AppStartup* startup) { startup_ = startup; }

    bool OnInit() override { return InitInstance(); }
    int OnExit() override { return ExitInstance(); }

    // The frame, shown maximised under the title "Stovik". A file named on the command
    // line goes through the document's own opening, which reads no machine file. False
    // ends the program.
    bool InitInstance();
    int ExitInstance();

private:
    void OnAppAbout(wxCommandEvent& event);
    void OnAppExit(wxCommandEvent& event);

    static AppStartup* startup_;

    CMainFrame* frame_ = nullptr;
};

}  // namespace stovik
