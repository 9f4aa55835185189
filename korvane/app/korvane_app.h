#pragma once
// The design program's application object: creates the main frame, opens the
// project named on the command line, and owns File > Open.

#include <wx/app.h>

namespace korvane {

struct AppStartup;
class CMainFrame;

// How long the start waits while the start picture shows.
inline constexpr unsigned long kSplashBlockMs = 850;

class CKorvaneApp : public wxApp {
public:
    // What main() prepared before wx started; must outlive the application object.
    static void SetStartup(AppStartup* startup) { startup_ = startup; }

    bool OnInit() override { return InitInstance(); }
    // Every event first: a press hides the splash window (and is dropped).
    int FilterEvent(wxEvent& event) override;
    // The toolkit's own direction, which follows the locale: asking wx instead builds its
    // table of all languages on that first question.
    wxLayoutDirection GetLayoutDirection() const override { return wxLayout_Default; }

    // The frame, filling the display; the command line's project, whose failure
    // ends the program after the reader's message; then the box naming an interrupted
    // update's folders, if any. False ends the program.
    bool InitInstance();

private:
    void OnFileOpen(wxCommandEvent& event);
    void OnAppAbout(wxCommandEvent& event);

    static AppStartup* startup_;

    CMainFrame* frame_ = nullptr;
};

// File > Open (57601): the file dialog with the picture preview, for projects and
// pictures; the chosen file opens as a page.
void OpenProjectFromDialog(CMainFrame& frame);

}  // namespace korvane
