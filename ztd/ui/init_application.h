#pragma once
// What the program does before its display opens: the single-instance mutex. The
// viewer refuses a second start instead of handing anything over; the refusal is a
// message box, so it is shown once wx runs.

#include <string>

#include "platform/win/named_mutex.h"

namespace ztd {

inline constexpr const char* kMutexName = "Marnoth";
inline constexpr const char* kRefusalText = "程式编辑运行中";
inline constexpr const char* kRefusalCaption = "提示";

struct AppStartup {
    zt::NamedMutex mutex;
    // Another start holds the mutex: this one shows the refusal and ends.
    bool refused = false;
    // The file named on the command line, absolute; empty without one.
    std::string projectPath;
};

// Takes the mutex "Marnoth" (or notes that another start holds it) and the command
// line's file.
void InitApplication(int argc, char** argv, AppStartup& startup);

}  // namespace ztd
