// A second program for the window tests of the mailbox:
//   zt_mailbox_peer <own name | -> <target name> <dwData | -> <text> <time-out ms>
// Listens under its own name (unless "-") and prints "listening". Each message it gets
// is answered by first sending (dwData + 1, same bytes) to the target; its answer is
// that send's result + 100, or -1 when the send failed. Unless dwData is "-", it then
// sends (dwData, text) to the target itself and prints "sent <status> <result>"
// (status 0 delivered, 1 no receiver, 2 refused, 3 timed out). Every send serves its own
// mailbox while it waits. It serves until killed, at most 60 s.

#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/ipc/mailbox_send_serving.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s own target dwData text timeoutMs\n", argv[0]);
        return 2;
    }
    alarm(60);
    const std::string own = argv[1];
    const std::string target = argv[2];
    const std::string dwData = argv[3];
    const std::string text = argv[4];
    const int timeoutMs = std::atoi(argv[5]);

    zt::MailboxReceiver receiver;
    std::vector<zt::ServedMailbox> served;
    served.push_back({&receiver, [&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
                          const auto* p = static_cast<const uint8_t*>(m.lpData);
                          const std::vector<uint8_t> bytes(p, p + m.cbData);
                          int32_t inner = 0;
                          const auto r = zt::MailboxSendServing(target, m.dwData + 1, bytes, served, &inner, timeoutMs);
                          return r == zt::SendResult::Delivered ? inner + 100 : -1;
                      }});
    if (own != "-") {
        if (!receiver.Listen(own)) return 3;
        std::printf("listening\n");
        std::fflush(stdout);
    }
    if (dwData != "-") {
        int32_t result = 0;
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        const auto r = zt::MailboxSendServing(target, static_cast<uint32_t>(std::strtoul(dwData.c_str(), nullptr, 10)),
                                              bytes, served, &result, timeoutMs);
        std::printf("sent %d %d\n", static_cast<int>(r), result);
        std::fflush(stdout);
    }
    for (;;) {
        pollfd p{receiver.Fd(), POLLIN, 0};
        if (poll(&p, 1, -1) > 0) receiver.HandlePending(served[0].handler);
    }
}
