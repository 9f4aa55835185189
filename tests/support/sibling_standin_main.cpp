// A stand-in for a sibling program (ZTD, Stovik, Dezad) in the window tests:
//   zt_sibling_standin <record file> <mailbox name>... -- <arguments it was started with>...
// Appends "started <count> <arguments>..." to the record file, listens under each name
// and appends one line per message received: "<name> <dwData> <cbData> <bytes>", bytes
// below 0x20, 0x7F and '\' written as \xHH. It exits 300 ms after its first message
// (so that a second one is still recorded), or after 4 s.

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/ipc/mailbox.h"

namespace {

void Append(const std::string& file, const std::string& line) {
    if (std::FILE* out = std::fopen(file.c_str(), "a")) {
        std::fputs((line + "\n").c_str(), out);
        std::fclose(out);
    }
}

std::string Escaped(const uint8_t* bytes, uint32_t count) {
    std::string text;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t b = bytes[i];
        if (b < 0x20 || b == 0x7F || b == '\\') {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            text += hex;
        } else {
            text += static_cast<char>(b);
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s record name... -- args...\n", argv[0]);
        return 2;
    }
    alarm(4);
    const std::string record = argv[1];
    std::vector<std::string> names;
    int i = 2;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) names.push_back(argv[i]);
    std::string started = "started " + std::to_string(i < argc ? argc - i - 1 : 0);
    for (++i; i < argc; ++i) started += std::string(" ") + argv[i];

    std::vector<std::unique_ptr<zt::MailboxReceiver>> receivers;
    for (const std::string& name : names) {
        receivers.push_back(std::make_unique<zt::MailboxReceiver>());
        if (!receivers.back()->Listen(name)) return 3;
    }
    Append(record, started);

    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> quitAt;
    for (;;) {
        int waitMs = -1;
        if (quitAt) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*quitAt - Clock::now()).count();
            if (left <= 0) return 0;
            waitMs = static_cast<int>(left);
        }
        std::vector<pollfd> fds;
        for (const auto& r : receivers) fds.push_back({r->Fd(), POLLIN, 0});
        if (poll(fds.data(), fds.size(), waitMs) <= 0) continue;
        for (size_t n = 0; n < receivers.size(); ++n) {
            if ((fds[n].revents & POLLIN) == 0) continue;
            receivers[n]->HandlePending([&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
                Append(record, names[n] + " " + std::to_string(m.dwData) + " " + std::to_string(m.cbData) + " " +
                                   Escaped(static_cast<const uint8_t*>(m.lpData), m.cbData));
                if (!quitAt) quitAt = Clock::now() + std::chrono::milliseconds(300);
                return 0;
            });
        }
    }
}
