// The viewer and parameter editor. The single-instance mutex is taken before wx starts;
// a second start shows its refusal once the display is open and ends.

#include <wx/app.h>

#include "ztd/ui/init_application.h"
#include "ztd/ui/viewer_app.h"
#include "platform/ui/gtk_environment.h"

wxIMPLEMENT_APP_NO_MAIN(ztd::CStovikApp);

int main(int argc, char** argv) {
    zt::ui::SetGtkEnvironment();

    ztd::AppStartup startup;
    ztd::InitApplication(argc, argv, startup);
    ztd::CStovikApp::SetStartup(&startup);
    return wxEntry(argc, argv);
}
