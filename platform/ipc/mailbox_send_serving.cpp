#include "platform/ipc/mailbox_send_serving.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "platform/ipc/mailbox_socket.h"
#include "platform/win/byte_order.h"

namespace zt {
namespace {

// Waits until `fd` is ready for `events`, handling meanwhile what arrives at `served`.
IoStatus WaitServing(int fd, short events, std::span<const ServedMailbox> served,
                     MailboxClock::time_point deadline) {
    std::vector<pollfd> fds;
    std::vector<const ServedMailbox*> owners;
    for (;;) {
        const int ms = MillisecondsLeft(deadline);
        if (ms == 0) return IoStatus::TimedOut;
        // Built afresh each round: a handler may have closed or reopened a receiver.
        fds.assign(1, pollfd{fd, events, 0});
        owners.assign(1, nullptr);
        for (const ServedMailbox& s : served) {
            if (s.receiver == nullptr || s.receiver->Fd() < 0) continue;
            fds.push_back(pollfd{s.receiver->Fd(), POLLIN, 0});
            owners.push_back(&s);
        }
        const int r = poll(fds.data(), fds.size(), ms);
        if (r < 0) {
            if (errno == EINTR) continue;
            return IoStatus::Failed;
        }
        if (r == 0) return IoStatus::TimedOut;
        // A hang-up or error counts as ready: the next read or write reports it.
        if (fds[0].revents != 0) return IoStatus::Ok;
        for (size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].revents != 0) owners[i]->receiver->HandlePending(owners[i]->handler);
        }
    }
}

}  // namespace

SendResult MailboxSendServing(std::string_view name, uint32_t dwData, std::span<const uint8_t> bytes,
                              std::span<const ServedMailbox> served, int32_t* result, int timeoutMs) {
    if (bytes.size() > kMailboxMaxPayload) return SendResult::Refused;
    const auto path = MailboxSocketPath(name);
    if (!path) return SendResult::NoReceiver;
    const auto deadline = MailboxClock::now() + std::chrono::milliseconds(timeoutMs);

    // Waits only while the receiver's queue is full, which serving cannot shorten.
    const int fd = ConnectMailbox(*path, deadline);
    if (fd < 0) return errno == EAGAIN ? SendResult::TimedOut : SendResult::NoReceiver;

    const IoWait serving = [served](int waitFd, short events, MailboxClock::time_point until) {
        return WaitServing(waitFd, events, served, until);
    };
    const std::vector<uint8_t> frame = MailboxFrame(dwData, bytes);
    uint8_t reply[kMailboxReplySize];
    IoStatus s = WriteFull(fd, frame.data(), frame.size(), deadline, serving);
    if (s == IoStatus::Ok) s = ReadFull(fd, reply, sizeof reply, deadline, serving);
    close(fd);
    if (s != IoStatus::Ok) return s == IoStatus::TimedOut ? SendResult::TimedOut : SendResult::Refused;
    if (result) *result = GetI32LE(reply);
    return SendResult::Delivered;
}

}  // namespace zt
