/*
 * Decides at start-up whether this process carries on or passes its file argument to the instance
 * holding the mutex.
 */
#include "platform/ipc/single_instance.h"

#include <filesystem>
#include <vector>

#include "platform/ipc/mailbox.h"

namespace zt {

std::string CommandLineFile(int argc, char** argv) {
    if (argc < 2 || argv[1] == nullptr || argv[1][0] == '\0') return {};
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(argv[1], error);
    // When no absolute path can be formed, the argument goes on as typed.
    return error ? std::string(argv[1]) : absolute.lexically_normal().string();
}

bool TakeSingleInstance(NamedMutex& mutex, std::string_view name, std::string_view mailbox,
                        const std::string& path, int timeoutMs) {
    if (mutex.Create(name) || !mutex.AlreadyExists()) return true;
    std::vector<uint8_t> bytes(path.begin(), path.end());
    // The zero byte counts in the length: "/a.sch" goes out as 7 bytes.
    if (!bytes.empty()) bytes.push_back(0);
    MailboxSend(mailbox, 0, bytes, nullptr, timeoutMs);
    return false;
}

}  // namespace zt
