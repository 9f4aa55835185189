// The updater: its dialog moves a new version from the updater's folder into the
// installed program folder.

#include <cstdlib>

#include <wx/app.h>

#include "update/ui/update_app.h"

wxIMPLEMENT_APP_NO_MAIN(update::CUpdateApp);

int main(int argc, char** argv) {
    setenv("GDK_BACKEND", "x11", 0);
    return wxEntry(argc, argv);
}
