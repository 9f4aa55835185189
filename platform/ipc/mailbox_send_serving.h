#pragma once
// Sending while serving our own mailboxes, as SendMessage handles the messages sent to
// the waiting thread's windows while it waits for its answer. Without it two programs
// that send to each other at the same moment would each wait for the other until their
// time-outs.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ipc/mailbox.h"

namespace zt {

// A mailbox of ours to keep serving during a send, with the handler of its messages.
struct ServedMailbox {
    MailboxReceiver* receiver;
    MailboxReceiver::Handler handler;
};

// As MailboxSend; while it waits it handles, on the calling thread, every message that
// arrives at the receivers of `served`. A handler may itself send (sends nest).
SendResult MailboxSendServing(std::string_view name, uint32_t dwData, std::span<const uint8_t> bytes,
                              std::span<const ServedMailbox> served, int32_t* result = nullptr,
                              int timeoutMs = 5000);

}  // namespace zt
