#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/ipc/mailbox.h"
#include "platform/ipc/mailbox_socket.h"
#include "platform/win/byte_order.h"

namespace zt {
namespace {

// Senders pending at once; beyond it the oldest one is dropped to make room.
constexpr size_t kMaxSenders = 64;

bool Bind(int fd, const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    return bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
}

bool Watch(int set, int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    return epoll_ctl(set, EPOLL_CTL_ADD, fd, &event) == 0;
}

template <typename Senders>
auto FirstDeadline(Senders& senders) {
    return std::min_element(senders.begin(), senders.end(), [](const auto& a, const auto& b) {
        return a.second.deadline < b.second.deadline;
    });
}

}  // namespace

MailboxReceiver::~MailboxReceiver() { Close(); }

void MailboxReceiver::Close() {
    if (fd_ < 0) return;
    for (const auto& [conn, sender] : senders_) close(conn);
    senders_.clear();
    close(timerFd_);
    close(listenFd_);
    close(fd_);
    unlink(path_.c_str());
    fd_ = listenFd_ = timerFd_ = -1;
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
    const int set = epoll_create1(EPOLL_CLOEXEC);
    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (set < 0 || timer < 0 || !Watch(set, fd) || !Watch(set, timer)) {
        for (const int made : {set, timer, fd}) {
            if (made >= 0) close(made);
        }
        unlink(path->c_str());
        return false;
    }
    fd_ = set;
    listenFd_ = fd;
    timerFd_ = timer;
    path_ = *path;
    return true;
}

void MailboxReceiver::HandlePending(const Handler& handler) {
    if (fd_ < 0) return;
    uint64_t expirations;
    while (read(timerFd_, &expirations, sizeof expirations) > 0) {}
    AcceptAll();
    // Every sender is read, not only those the set reports: one just accepted may have
    // sent its frame already. They are read in the order they connected (their deadlines'
    // order). A handler may close this receiver or send (which serves it again), so the
    // list is taken first and each sender looked up afresh.
    std::vector<std::pair<MailboxClock::time_point, int>> order;
    for (const auto& [conn, sender] : senders_) order.emplace_back(sender.deadline, conn);
    std::sort(order.begin(), order.end());
    for (const auto& [deadline, conn] : order) {
        if (fd_ < 0) return;
        if (senders_.count(conn) != 0) ReadFrom(conn, handler);
    }
    DropExpired();
    ArmTimer();
}

void MailboxReceiver::AcceptAll() {
    for (;;) {
        const int conn = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (conn < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // nobody waiting (or no resources: try again on the next wake-up)
        }
        if (!PeerIsSameUser(conn) || !Watch(fd_, conn)) {
            close(conn);
            continue;
        }
        if (senders_.size() >= kMaxSenders) Drop(FirstDeadline(senders_)->first);
        senders_[conn].deadline = MailboxClock::now() + kMailboxSenderPatience;
    }
}

void MailboxReceiver::ReadFrom(int conn, const Handler& handler) {
    std::vector<uint8_t>& frame = senders_[conn].frame;
    for (;;) {
        size_t wanted = kMailboxFrameHeader;
        if (frame.size() >= kMailboxFrameHeader) {
            const uint32_t length = GetU32LE(frame.data() + 4);
            if (length > kMailboxMaxPayload) {
                Drop(conn);
                return;
            }
            wanted += length;
            if (frame.size() == wanted) break;
        }
        // Never more than the frame holds: a sender's further bytes are not ours to take.
        const size_t old = frame.size();
        frame.resize(wanted);
        const ssize_t n = recv(conn, frame.data() + old, wanted - old, 0);
        frame.resize(old + static_cast<size_t>(std::max<ssize_t>(n, 0)));
        if (n > 0 || (n < 0 && errno == EINTR)) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest comes later
        Drop(conn);  // closed before its frame was whole, or failed
        return;
    }

    // Whole: the sender leaves the pending list before its handler runs.
    std::vector<uint8_t> whole = std::move(frame);
    senders_.erase(conn);
    epoll_ctl(fd_, EPOLL_CTL_DEL, conn, nullptr);
    const uint32_t length = static_cast<uint32_t>(whole.size() - kMailboxFrameHeader);
    const COPYDATASTRUCT message{GetU32LE(whole.data()), length,
                                 length == 0 ? nullptr : whole.data() + kMailboxFrameHeader};
    const LRESULT result = handler(message);

    uint8_t reply[kMailboxReplySize];
    PutI32LE(reply, static_cast<int32_t>(result));
    // Four bytes always fit a fresh socket's buffer; a sender that gave up meanwhile
    // misses the answer, and the message was handled all the same.
    WriteFull(conn, reply, sizeof reply, MailboxClock::now());
    close(conn);
}

void MailboxReceiver::Drop(int conn) {
    senders_.erase(conn);
    epoll_ctl(fd_, EPOLL_CTL_DEL, conn, nullptr);
    close(conn);
}

void MailboxReceiver::DropExpired() {
    const auto now = MailboxClock::now();
    for (auto it = senders_.begin(); it != senders_.end();) {
        const int conn = it->first;
        const bool expired = it->second.deadline <= now;
        ++it;
        if (expired) Drop(conn);
    }
}

void MailboxReceiver::ArmTimer() {
    if (fd_ < 0) return;
    itimerspec when{};  // all zero disarms
    if (!senders_.empty()) {
        const auto first = FirstDeadline(senders_);
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
            first->second.deadline - MailboxClock::now());
        const long long ns = std::max<long long>(left.count(), 1);
        when.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
        when.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
    }
    timerfd_settime(timerFd_, 0, &when, nullptr);
}

}  // namespace zt
