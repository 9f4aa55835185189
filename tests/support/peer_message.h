#pragma once
// Test helper for the window tests of a program's mailboxes: a runtime folder for this
// test process, and messages sent from another process (zt_mailbox_peer) while this
// process handles its events.

#include <sys/stat.h>

#include <string>

#include <wx/app.h>

#include "tests/support/gui_harness.h"
#include "tests/support/mailbox_peer.h"
#include "tests/support/temp_folder.h"

namespace zt_test {

// The runtime folder of this test process (only this user may open it), kept for the
// process's life, as the mailboxes a tip takes are.
inline const std::string& ProcessRuntimeFolder() {
    static TempFolder folder;
    chmod(folder.Path().c_str(), 0700);
    return folder.Path();
}

// Sends (dwData, text) to the mailbox `target` from another process and handles this
// process's events until the send returned, and then what the handler put off until
// after its answer (an open that may show a box); whether it was delivered. The limits
// only stop a send that went wrong: on a loaded machine a handler may take seconds.
inline bool SendFromPeer(const std::string& target, int dwData, const std::string& text) {
    MailboxPeer peer({"-", target, std::to_string(dwData), text, "30000"});
    const bool sent = peer.Started() &&
                      PumpUntil([&] { return peer.Output().find("sent 0") != std::string::npos; }, 40000);
    if (sent) wxTheApp->ProcessPendingEvents();
    return sent;
}

}  // namespace zt_test
