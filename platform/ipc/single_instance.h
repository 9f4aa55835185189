#pragma once
// The programs' single-instance rule, run before their display opens: the first start
// takes the program's named mutex; a second start hands the file of its command line to
// the first start's mailbox and ends.

#include <string>
#include <string_view>

#include "platform/win/named_mutex.h"

namespace zt {

// How long a second start waits for the first to take its file.
inline constexpr int kHandOverTimeoutMs = 5000;

// The file named on the command line (the first argument) made absolute, a relative
// path taken from the current folder; empty without one.
std::string CommandLineFile(int argc, char** argv);

// Takes the mutex `name` into `mutex`. True when this is the first start (or the mutex
// cannot be made at all, so that the program still runs). When another start holds it,
// sends `path` with its terminating zero (no data when empty) with dwData 0 to the
// mailbox `mailbox`, waiting at most timeoutMs, and returns false: this start ends.
bool TakeSingleInstance(NamedMutex& mutex, std::string_view name, std::string_view mailbox,
                        const std::string& path, int timeoutMs = kHandOverTimeoutMs);

}  // namespace zt
