#pragma once
// Test helper for the programs' single-instance rule: the test holds the program's
// mutex and listens as its mailbox, standing in for a running first start, and records
// what a second start hands over.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ipc/mailbox.h"
#include "platform/win/named_mutex.h"
#include "tests/support/hang_limit.h"
#include "tests/support/program_run.h"

namespace zt_test {

struct HandOver {
    uint32_t dwData = 0;
    std::string bytes;             // the message's data, its terminating zero included
    std::optional<int> exitStatus; // how the second start ended
};

// Runs `setup`'s program with `args` in setup.designs() without a display while the
// mutex `mutexName` is taken and the mailbox `mailbox` listens here; the message it
// sent, nullopt when none came before the hang limit. Needs XDG_RUNTIME_DIR = setup.runtime().
inline std::optional<HandOver> SecondStartHandOver(const ProgramSetup& setup, const std::string& mutexName,
                                                   const std::string& mailbox, const std::vector<std::string>& args) {
    zt::NamedMutex mutex;
    zt::MailboxReceiver first;
    if (!mutex.Create(mutexName) || !first.Listen(mailbox)) return std::nullopt;
    ProgramRun second(setup, args, setup.designs(), false);
    std::optional<HandOver> got;
    WaitFor(
        [&] {
            first.HandlePending([&](const zt::COPYDATASTRUCT& data) -> zt::LRESULT {
                got = HandOver{data.dwData,
                               data.cbData > 0
                                   ? std::string(static_cast<const char*>(data.lpData), data.cbData)
                                   : std::string()};
                return 0;
            });
            return got.has_value();
        },
        kHangLimit);
    if (got) got->exitStatus = second.WaitExit(kHangLimit);
    return got;
}

}  // namespace zt_test
