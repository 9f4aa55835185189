// The simulation program: the single-instance check and the hand-over run before wx
// starts, so that a second start never opens a display.

#include <cstdlib>

#include <wx/app.h>

#include "stovik/ui/init_application.h"
#include "stovik/ui/stovik_app.h"

wxIMPLEMENT_APP_NO_MAIN(stovik::CStovikApp);

int main(int argc, char** argv) {
    // Pointer warping, key state and screen capture need X11; scroll bars take
    // their place in the layout.
    setenv("GDK_BACKEND", "x11", 0);
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);

    stovik::AppStartup startup;
    if (!stovik::InitApplication(argc, argv, startup)) return 0;
    stovik::CStovikApp::SetStartup(&startup);
    return wxEntry(argc, argv);
}
