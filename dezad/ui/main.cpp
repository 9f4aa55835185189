// The build-up simulation program: the single-instance check and the hand-over run
// before wx starts, so that a second start never opens a display.

#include <wx/app.h>

#include "dezad/ui/buildup_app.h"
#include "dezad/ui/init_application.h"
#include "platform/ui/gtk_environment.h"

wxIMPLEMENT_APP_NO_MAIN(dezad::CBuildupApp);

int main(int argc, char** argv) {
    zt::ui::SetGtkEnvironment();

    dezad::AppStartup startup;
    if (!dezad::InitApplication(argc, argv, startup)) return 0;
    dezad::CBuildupApp::SetStartup(&startup);
    return wxEntry(argc, argv);
}
