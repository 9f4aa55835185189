#pragma once
// What the program does before its display opens: the single-instance check and the
// hand-over of a second start's project to the first, and the first instance's
// registrations.

#include <string>

#include "libs/zttip/zt_tooltip.h"
#include "platform/win/named_mutex.h"

namespace korvane {

// The mailbox name of the program's tip window, through which other programs reach it.
inline constexpr const char* kTipMailbox = "CZTTooltip";

// What the first instance keeps for its life: the mutex, the tip window, whose
// mailbox is taken here (its messages wait until the main frame creates the tip), and
// the project named on the command line, absolute.
struct AppStartup {
    zt::NamedMutex mutex;
    CZTTooltip tip;
    std::string projectPath;
};

// The single-instance mutex "Korvane". A second instance sends its project path
// (zero-terminated, or nothing) to the first's mailbox with dwData 0 and returns false:
// the program then ends without opening a display. The first writes the program
// folder to "Software\ZT\PATH" and the desktop entry of ".sch" files, and returns true.
bool InitApplication(int argc, char** argv, AppStartup& startup);

}  // namespace korvane
