#pragma once
// Tells when the system clipboard changes hands (the clipboard-viewer chain's
// WM_DRAWCLIPBOARD): GTK's "owner-change" signal of the CLIPBOARD selection, or, where
// the display cannot report that, a poll of the selection's owner once a second. The
// handler runs later on the GUI thread (CallAfter), never inside GTK's signal.

#include <functional>
#include <memory>
#include <wx/event.h>

class wxTimer;

namespace zt::ui {

class ClipboardWatch {
public:
    ClipboardWatch();
    ~ClipboardWatch();
    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    // Watches with the signal when the display supports it, else by polling. False when
    // neither works (no X11 display).
    bool Start(std::function<void()> handler);
    // Watches by polling only (the fallback of Start).
    bool StartPolling(std::function<void()> handler);
    void Stop();

    bool IsPolling() const { return timer_ != nullptr; }

private:
    static void OnOwnerChange(void* clipboard, void* event, void* self);
    void Changed();
    void Poll();

    std::function<void()> handler_;
    wxEvtHandler events_;  // pending calls die with the watch
    bool pending_ = false;  // a report is queued already
    void* clipboard_ = nullptr;
    unsigned long signalId_ = 0;  // gulong of GLib
    std::unique_ptr<wxTimer> timer_;
    unsigned long owner_ = 0;  // the X window that owned the selection at the last poll
};

}  // namespace zt::ui
