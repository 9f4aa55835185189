#pragma once
// The mailbox between programs, standing in for WM_COPYDATA sent to another program's
// window (found by class name such as "CZTTooltip" or by title such as "Stovik").
//
// Each name is a Unix-domain stream socket <runtime folder>/mailbox/<name>, in a folder
// only this user can open. A message travels as one frame: u32 dwData, u32 length, the
// bytes (little-endian). The receiver answers with the handler's result as a
// little-endian int32 after the handler has run, so a send returns only once the
// message was handled, as SendMessage does.

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/messages.h"

namespace zt {

// Largest payload a receiver takes.
inline constexpr uint32_t kMailboxMaxPayload = 64 * 1024;
// How long one sender may take to deliver its whole frame after it connected.
inline constexpr std::chrono::milliseconds kMailboxSenderPatience{500};

class MailboxReceiver {
public:
    using Handler = std::function<LRESULT(const COPYDATASTRUCT&)>;

    MailboxReceiver() = default;
    ~MailboxReceiver();
    MailboxReceiver(const MailboxReceiver&) = delete;
    MailboxReceiver& operator=(const MailboxReceiver&) = delete;

    // Starts receiving under `name`. False when another live receiver holds the name or
    // the socket cannot be made; a socket file left behind by a dead receiver is replaced.
    bool Listen(std::string_view name);
    // Stops receiving and removes the socket file (also done by the destructor).
    void Close();
    // The descriptor for an event loop to watch: readable when a sender connects, sends
    // more bytes, or a sender's time runs out; -1 when not listening.
    int Fd() const { return fd_; }
    // Takes every sender waiting now and reads what each has sent so far, without waiting
    // for more, then handles each complete frame. A sender whose frame is still incomplete
    // stays pending (its further bytes wake the watched descriptor again) and is dropped
    // once its time is up, so neither a silent nor a slow sender holds the receiver. A
    // sender of another user, an oversized or a truncated frame is closed without calling
    // `handler`.
    void HandlePending(const Handler& handler);

private:
    // A connected sender whose frame has not arrived whole yet.
    struct Sender {
        std::vector<uint8_t> frame;
        std::chrono::steady_clock::time_point deadline;
    };

    void AcceptAll();
    // Reads what `conn` has sent; handles and closes it once its frame is whole.
    void ReadFrom(int conn, const Handler& handler);
    void Drop(int conn);
    void DropExpired();
    void ArmTimer();

    int fd_ = -1;  // epoll set of the listening socket, the senders and the timer
    int listenFd_ = -1;
    int timerFd_ = -1;  // wakes the set when the first pending sender's time is up
    std::string path_;
    std::map<int, Sender> senders_;
};

enum class SendResult { Delivered, NoReceiver, Refused, TimedOut };

// Sends one message to the receiver `name` and waits, at most timeoutMs in all, until it
// was handled; `result` then gets the handler's result. A payload over
// kMailboxMaxPayload is Refused without being sent.
SendResult MailboxSend(std::string_view name, uint32_t dwData, std::span<const uint8_t> bytes,
                       int32_t* result = nullptr, int timeoutMs = 5000);

// True when a live receiver listens under `name` (the stand-in for FindWindow).
bool MailboxExists(std::string_view name);

// Whether a peer may talk to us: only processes of our own user.
bool IsAcceptedPeer(uid_t peer, uid_t self);
// The peer of a connected Unix-domain socket is of this user.
bool PeerIsSameUser(int fd);

}  // namespace zt
