// The updater: its dialog moves a new version from the updater's folder into the
// installed program folder.

#include <cstdlib>

#include <wx/app.h>

#include "platform/win/named_mutex.h"
#include "update/ui/update_app.h"

wxIMPLEMENT_APP_NO_MAIN(update::CUpdateApp);

int main(int argc, char** argv) {
    // One updater at a time: two would move the same items. A mutex that cannot be made
    // at all lets the program run.
    zt::NamedMutex mutex;
    update::CUpdateApp::SetRefused(!mutex.Create("Update") && mutex.AlreadyExists());
    setenv("GDK_BACKEND", "x11", 0);
    return wxEntry(argc, argv);
}
