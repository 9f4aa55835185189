#pragma once
// What the two ends of the mailbox share: where a name's socket lives, and reading and
// writing with a deadline on non-blocking sockets.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

using MailboxClock = std::chrono::steady_clock;

// Bytes before the payload: dwData and the payload length, both u32 little-endian.
inline constexpr size_t kMailboxFrameHeader = 8;
// Bytes of the answer: the handler's result as int32 little-endian.
inline constexpr size_t kMailboxReplySize = 4;

// One message as it travels: the header, then the payload.
std::vector<uint8_t> MailboxFrame(uint32_t dwData, std::span<const uint8_t> bytes);

// Milliseconds left until `deadline`, rounded up so that a wait never ends early; 0 when
// it has passed.
int MillisecondsLeft(MailboxClock::time_point deadline);

// <runtime folder>/mailbox/<safe name>, the folder made private first. nullopt when the
// name is empty, the folder unusable or the path too long for a socket address.
std::optional<std::string> MailboxSocketPath(std::string_view name);

// Connects a non-blocking, close-on-exec socket to `path`, waiting until `deadline`
// while the receiver's queue is full. -1 with errno set on failure (EAGAIN: timed out).
int ConnectMailbox(const std::string& path, MailboxClock::time_point deadline);

// True when a receiver listens at `path`: a connect succeeds or finds its queue full.
bool MailboxListening(const std::string& path);

enum class IoStatus { Ok, Closed, TimedOut, Failed };

// Waits until a descriptor is ready for poll `events` or the deadline passes.
using IoWait = std::function<IoStatus(int fd, short events, MailboxClock::time_point deadline)>;
// The plain wait: poll on the descriptor alone.
IoStatus WaitReady(int fd, short events, MailboxClock::time_point deadline);

// Reads or writes all `size` bytes of a non-blocking socket, waiting with `wait`
// whenever it would block.
IoStatus ReadFull(int fd, uint8_t* data, size_t size, MailboxClock::time_point deadline,
                  const IoWait& wait = WaitReady);
IoStatus WriteFull(int fd, const uint8_t* data, size_t size, MailboxClock::time_point deadline,
                   const IoWait& wait = WaitReady);

}  // namespace zt
