#pragma once
// What the program does before its display opens: the single-instance check, the
// hand-over of a second start's project to the first, and the first start's mailbox.

#include <string>

#include "platform/win/named_mutex.h"

namespace dezad {

// What the first start keeps for its life: the mutex and the project named on its
// command line, absolute.
struct AppStartup {
    zt::NamedMutex mutex;
    std::string projectPath;
};

// The single-instance mutex "Buildup". A second start sends its project path
// (zero-terminated, or nothing) to the first's mailbox "CZTBuildupTip" with dwData 0
// and returns false: the program then ends without opening a display. The first takes
// the mailbox's name (its messages wait until the main frame makes the tip window) and
// returns true.
bool InitApplication(int argc, char** argv, AppStartup& startup);

}  // namespace dezad
