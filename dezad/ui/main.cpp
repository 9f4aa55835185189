// The build-up simulation program: the single-instance check and the hand-over run
// before wx starts, so that a second start never opens a display.

#include <cstdlib>

#include <wx/app.h>

#include "dezad/ui/buildup_app.h"
#include "dezad/ui/init_application.h"

wxIMPLEMENT_APP_NO_MAIN(dezad::CBuildupApp);

int main(int argc, char** argv) {
    // Pointer warping and screen capture need X11; scroll bars take their place in
    // the layout.
    setenv("GDK_BACKEND", "x11", 0);
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);

    dezad::AppStartup startup;
    if (!dezad::InitApplication(argc, argv, startup)) return 0;
    dezad::CBuildupApp::SetStartup(&startup);
    return wxEntry(argc, argv);
}
