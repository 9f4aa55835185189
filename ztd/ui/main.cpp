// The viewer and parameter editor. The single-instance mutex is taken before wx starts;
// a second start shows its refusal once the display is open and ends.

#include <cstdlib>

#include <wx/app.h>

#include "ztd/ui/init_application.h"
#include "ztd/ui/viewer_app.h"

wxIMPLEMENT_APP_NO_MAIN(ztd::CStovikApp);

int main(int argc, char** argv) {
    // Pointer warping, key state and screen capture need X11; scroll bars take
    // their place in the layout.
    setenv("GDK_BACKEND", "x11", 0);
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);

    ztd::AppStartup startup;
    ztd::InitApplication(argc, argv, startup);
    ztd::CStovikApp::SetStartup(&startup);
    return wxEntry(argc, argv);
}
