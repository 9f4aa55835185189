#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "platform/ipc/mailbox.h"
#include "platform/ipc/mailbox_socket.h"
#include "platform/win/byte_order.h"

namespace zt {
namespace {

// How long one sender may take to deliver its frame, and to take the answer, before the
// receiver (the GUI thread) gives up on it.
constexpr auto kSenderPatience = std::chrono::milliseconds(500);

bool Bind(int fd, const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    return bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
}

}  // namespace

MailboxReceiver::~MailboxReceiver() { Close(); }

void MailboxReceiver::Close() {
    if (fd_ < 0) return;
    close(fd_);
    unlink(path_.c_str());
    fd_ = -1;
    path_.clear();
}

bool MailboxReceiver::Listen(std::string_view name) {
    Close();
    const auto path = MailboxSocketPath(name);
    if (!path) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool bound = Bind(fd, *path);
    if (!bound && errno == EADDRINUSE && !MailboxListening(*path)) {
        // Left behind by a receiver that died: nobody answers there any more.
        unlink(path->c_str());
        bound = Bind(fd, *path);
    }
    if (!bound || listen(fd, 16) != 0) {
        close(fd);
        return false;
    }
    fd_ = fd;
    path_ = *path;
    return true;
}

void MailboxReceiver::HandlePending(const Handler& handler) {
    while (fd_ >= 0) {
        const int conn = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (conn < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // nobody waiting (or no resources: try again on the next wake-up)
        }
        HandleConnection(conn, handler);
        close(conn);
    }
}

void MailboxReceiver::HandleConnection(int conn, const Handler& handler) {
    if (!PeerIsSameUser(conn)) return;
    const auto deadline = MailboxClock::now() + kSenderPatience;
    uint8_t header[kMailboxFrameHeader];
    if (ReadFull(conn, header, sizeof header, deadline) != IoStatus::Ok) return;
    const uint32_t dwData = GetU32LE(header);
    const uint32_t length = GetU32LE(header + 4);
    if (length > kMailboxMaxPayload) return;
    std::vector<uint8_t> payload(length);
    if (ReadFull(conn, payload.data(), payload.size(), deadline) != IoStatus::Ok) return;

    const COPYDATASTRUCT message{dwData, length, payload.empty() ? nullptr : payload.data()};
    const LRESULT result = handler(message);

    uint8_t reply[kMailboxReplySize];
    PutI32LE(reply, static_cast<int32_t>(result));
    // The sender may have given up meanwhile; the message was handled all the same.
    WriteFull(conn, reply, sizeof reply, MailboxClock::now() + kSenderPatience);
}

}  // namespace zt
