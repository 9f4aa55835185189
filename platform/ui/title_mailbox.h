#pragma once
// The mailbox a program's main window holds under its title while the title is the bare
// program name: other programs find the window by that title, and no longer once a
// project's path shows in it, as a lookup by window title would.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <wx/string.h>

#include "platform/ui/mailbox_source.h"

namespace zt::ui {

class TitleMailbox {
public:
    // A message's data; the result is the message's answer.
    using Handler = std::function<intptr_t(std::span<const uint8_t> bytes)>;

    TitleMailbox(std::string programTitle, Handler handler);

    // The window's new title: listening when it is the program's title, the name given
    // up otherwise.
    void FollowTitle(const wxString& title);
    void Close() { box_.Close(); }
    bool IsListening() const { return box_.IsStarted(); }

private:
    std::string programTitle_;
    Handler handler_;
    MailboxSource box_;
};

}  // namespace zt::ui
