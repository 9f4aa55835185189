#pragma once
// The viewer's application object: the refusal of a second start, the main frame with
// its one document, the command line's file, the about box and the exit command.

#include <wx/app.h>

namespace ztd {

struct AppStartup;
class CMainFrame;

class CStovikApp : public wxApp {
public:
    // What main() prepared before wx started; must outlive the application object.
    static void SetStartup(AppStartup* startup) { startup_ = startup; }

    bool OnInit() override { return InitInstance(); }
    int OnExit() override { return ExitInstance(); }

    // A second start shows "程式编辑运行中" and ends. Otherwise the frame, titled "ZTD":
    // a file named on the command line goes through the document's own opening, which
    // reads nothing from it but ends the program when it cannot be opened; without one
    // the document starts new. False ends the program.
    bool InitInstance();
    int ExitInstance();

private:
    void OnAppAbout(wxCommandEvent& event);
    void OnAppExit(wxCommandEvent& event);

    static AppStartup* startup_;

    CMainFrame* frame_ = nullptr;
};

}  // namespace ztd
