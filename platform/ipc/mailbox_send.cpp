/*
 * Performs one send as a single exchange: find the socket path, connect, write the frame, then
 * block until the reply arrives. One deadline, fixed before connecting, covers every step, so a
 * slow connect leaves less time for the reply.
 */
#include <cerrno>
#include <unistd.h>
#include <vector>

#include "platform/ipc/mailbox.h"
#include "platform/ipc/mailbox_socket.h"
#include "platform/win/byte_order.h"

namespace zt {
namespace {

SendResult FromIo(IoStatus s) {
    return s == IoStatus::TimedOut ? SendResult::TimedOut : SendResult::Refused;
}

}  // namespace

SendResult MailboxSend(std::string_view name, uint32_t dwData, std::span<const uint8_t> bytes,
                       int32_t* result, int timeoutMs) {
    if (bytes.size() > kMailboxMaxPayload) return SendResult::Refused;
    const auto path = MailboxSocketPath(name);
    if (!path) return SendResult::NoReceiver;
    const auto deadline = MailboxClock::now() + std::chrono::milliseconds(timeoutMs);

    const int fd = ConnectMailbox(*path, deadline);
    // Connect reports EAGAIN when the socket's send time-out runs out while the receiver's queue
    // is still full.
    if (fd < 0) return errno == EAGAIN ? SendResult::TimedOut : SendResult::NoReceiver;

    const std::vector<uint8_t> frame = MailboxFrame(dwData, bytes);

    uint8_t reply[kMailboxReplySize];
    IoStatus s = WriteFull(fd, frame.data(), frame.size(), deadline);
    if (s == IoStatus::Ok) s = ReadFull(fd, reply, sizeof reply, deadline);
    close(fd);
    // The receiver may have handled the message even so, with just its reply late or lost.
    if (s != IoStatus::Ok) return FromIo(s);
    if (result) *result = GetI32LE(reply);
    return SendResult::Delivered;
}

bool MailboxExists(std::string_view name) {
    const auto path = MailboxSocketPath(name);
    return path && MailboxListening(*path);
}

}  // namespace zt
