// The design program: the single-instance check and the hand-over run before wx
// starts, so that a second start never opens a display.

#include <wx/app.h>

#include "korvane/app/init_application.h"
#include "korvane/app/korvane_app.h"
#include "platform/ui/gtk_environment.h"

wxIMPLEMENT_APP_NO_MAIN(korvane::CKorvaneApp);

int main(int argc, char** argv) {
    zt::ui::SetGtkEnvironment();

    korvane::AppStartup startup;
    if (!korvane::InitApplication(argc, argv, startup)) return 0;
    korvane::CKorvaneApp::SetStartup(&startup);
    return wxEntry(argc, argv);
}
