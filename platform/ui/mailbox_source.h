#pragma once
// The program's mailbox watched by the wx event loop: a message is handled on the GUI
// thread (modal loops included) and acknowledged after its handler ran, so the sender's
// call returns only then, as with WM_COPYDATA.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/ipc/mailbox.h"

class wxEventLoopSource;

namespace zt::ui {

class MailboxSource {
public:
    MailboxSource();
    ~MailboxSource();
    MailboxSource(const MailboxSource&) = delete;
    MailboxSource& operator=(const MailboxSource&) = delete;

    // Takes the name; may run before wx starts. Senders wait (up to their time-out)
    // until Start. False when another live receiver holds the name.
    bool Listen(std::string_view name);
    // Handles the messages with `handler` from the event loop from now on. Needs wx
    // running; false when not listening or the loop cannot watch the socket.
    bool Start(MailboxReceiver::Handler handler);
    // Messages wait again.
    void Stop();
    // Stops and gives the name up. A handler may call Stop or Close on its own source;
    // it must not destroy it.
    void Close();

    bool IsListening() const { return receiver_.Fd() >= 0; }
    bool IsStarted() const { return source_ != nullptr; }

private:
    class Watch;
    friend SendResult SendCopyData(std::string_view, uint32_t, std::span<const uint8_t>, int, int32_t*);

    void HandlePending();

    MailboxReceiver receiver_;
    MailboxReceiver::Handler handler_;
    std::unique_ptr<Watch> watch_;
    std::unique_ptr<wxEventLoopSource> source_;
};

// Sends a copy-data message to the receiver `name` and waits at most timeoutMs until it
// was handled; meanwhile the messages sent to this program's started sources are
// handled, so two programs sending to each other cannot deadlock. GUI thread only.
SendResult SendCopyData(std::string_view name, uint32_t dwData, std::span<const uint8_t> bytes, int timeoutMs,
                        int32_t* result = nullptr);

}  // namespace zt::ui
