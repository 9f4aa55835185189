// The simulation program: the single-instance check and the hand-over run before wx
// starts, so that a second start never opens a display.

#include <wx/app.h>

#include "stovik/ui/init_application.h"
#include "stovik/ui/stovik_app.h"
#include "platform/ui/gtk_environment.h"

wxIMPLEMENT_APP_NO_MAIN(stovik::CStovikApp);

int main(int argc, char** argv) {
    zt::ui::SetGtkEnvironment();

    stovik::AppStartup startup;
    if (!stovik::InitApplication(argc, argv, startup)) return 0;
    stovik::CStovikApp::SetStartup(&startup);
    return wxEntry(argc, argv);
}
