/*
 * Gives both ends of a mailbox their socket groundwork: names become paths, connections are made
 * or probed, and frames are built and moved in exact byte counts. ReadFull and WriteFull try the
 * transfer first and call the wait function just when the socket would block, which lets a sender
 * serve its own mailboxes meanwhile. Deadlines are fixed points in time, so retries and partial
 * transfers don't extend them.
 */
#include "platform/ipc/mailbox_socket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/win/byte_order.h"
#include "platform/win/user_folders.h"

namespace zt {
namespace {

bool MakeAddress(const std::string& path, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    // The terminating zero must fit too, so a path exactly as long as sun_path is refused.
    if (path.size() >= sizeof addr->sun_path) return false;
    std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

IoStatus WaitReady(int fd, short events, MailboxClock::time_point deadline) {
    for (;;) {
        const int ms = MillisecondsLeft(deadline);
        if (ms == 0) return IoStatus::TimedOut;
        pollfd p{fd, events, 0};
        const int r = poll(&p, 1, ms);
        // Hang-ups and errors also count as ready; the caller's next recv or send reports them.
        if (r > 0) return IoStatus::Ok;
        if (r == 0) return IoStatus::TimedOut;
        if (errno != EINTR) return IoStatus::Failed;
    }
}

int MillisecondsLeft(MailboxClock::time_point deadline) {
    // Rounded up, so 0.3 ms left gives 1 and zero means the deadline has really been reached. The
    // cap keeps the value within an int.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - MailboxClock::now()).count();
    return left <= 0 ? 0 : left > 1000000 ? 1000000 : static_cast<int>(left);
}

// A payload of 3 bytes gives 11: dwData at offset 0, the length 3 at offset 4, the payload from
// offset 8.
std::vector<uint8_t> MailboxFrame(uint32_t dwData, std::span<const uint8_t> bytes) {
    std::vector<uint8_t> frame(kMailboxFrameHeader + bytes.size());
    PutU32LE(frame.data(), dwData);
    PutU32LE(frame.data() + 4, static_cast<uint32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), frame.begin() + kMailboxFrameHeader);
    return frame;
}

std::optional<std::string> MailboxSocketPath(std::string_view name) {
    const std::string file = RuntimeFileName(name);
    if (file.empty()) return std::nullopt;
    const auto runtime = UserRuntimeFolder();
    if (!runtime) return std::nullopt;
    const std::string folder = *runtime + "/mailbox";
    if (!EnsurePrivateFolder(folder)) return std::nullopt;
    std::string path = folder + "/" + file;
    // The receiver's Bind cuts a longer path short without an error, so the limit has to be
    // enforced here.
    if (path.size() >= sizeof(sockaddr_un::sun_path)) return std::nullopt;
    return path;
}

int ConnectMailbox(const std::string& path, MailboxClock::time_point deadline) {
    sockaddr_un addr;
    if (!MakeAddress(path, &addr)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // A blocking connect waits while the receiver's queue is full, for at most the send
    // time-out; on a Unix-domain socket nothing is under way when it is interrupted.
    for (;;) {
        // Set again each round from what is left, so an interruption doesn't restart the wait;
        // 2500 ms becomes 2 s and 500000 us.
        const int ms = MillisecondsLeft(deadline);
        timeval tv{ms / 1000, (ms % 1000) * 1000};
        if (ms == 0) tv.tv_usec = 1;  // 0 would mean "wait for ever"
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) break;
        if (errno == EINTR && MillisecondsLeft(deadline) > 0) continue;
        // close may overwrite errno, which callers read to tell a time-out from a missing
        // receiver.
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    // From here on a transfer must return EAGAIN instead of blocking, or the deadline would not be
    // checked.
    if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool MailboxListening(const std::string& path) {
    sockaddr_un addr;
    if (!MakeAddress(path, &addr)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // EAGAIN means a full queue, hence a live listener. Listen deletes the socket file on a false
    // result, so a busy receiver must not look dead.
    const bool live = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 || errno == EAGAIN;
    close(fd);
    return live;
}

IoStatus ReadFull(int fd, uint8_t* data, size_t size, MailboxClock::time_point deadline,
                  const IoWait& wait) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = recv(fd, data + done, size - done, 0);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n == 0) {
            return IoStatus::Closed;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (const IoStatus s = wait(fd, POLLIN, deadline); s != IoStatus::Ok) return s;
        } else if (errno != EINTR) {
            return IoStatus::Failed;
        }
    }
    return IoStatus::Ok;
}

IoStatus WriteFull(int fd, const uint8_t* data, size_t size, MailboxClock::time_point deadline,
                   const IoWait& wait) {
    size_t done = 0;
    while (done < size) {
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would
        // end the program. The deadline matters just once the buffer is full, so the receiver can
        // pass the current time for its reply.
        const ssize_t n = send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (n >= 0) {
            done += static_cast<size_t>(n);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (const IoStatus s = wait(fd, POLLOUT, deadline); s != IoStatus::Ok) return s;
        } else if (errno != EINTR) {
            return IoStatus::Failed;
        }
    }
    return IoStatus::Ok;
}

}  // namespace zt
