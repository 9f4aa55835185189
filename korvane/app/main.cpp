// The design program: the single-instance check and the hand-over run before wx
// starts, so that a second start never opens a display.

#include <cstdlib>

#include <wx/app.h>

#include "korvane/app/init_application.h"
#include "korvane/app/korvane_app.h"

wxIMPLEMENT_APP_NO_MAIN(korvane::CKorvaneApp);

int main(int argc, char** argv) {
    // Pointer warping, key state and screen capture need X11; scroll bars take
    // their place in the layout.
    setenv("GDK_BACKEND", "x11", 0);
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);

    korvane::AppStartup startup;
    if (!korvane::InitApplication(argc, argv, startup)) return 0;
    korvane::CKorvaneApp::SetStartup(&startup);
    return wxEntry(argc, argv);
}
