/*
 * Reports clipboard ownership changes to one handler, from either of two sources. The signal
 * callback and the timer's poll both end in Changed, which queues a single deferred call on
 * events_ and so folds bursts together. Start prefers the signal and falls back to polling; both
 * ways of starting first call Stop, so at most one source is active at a time. The toolkit
 * functions are looked up at run time, and each lookup is tested before its result is called.
 */
#include "platform/ui/clipboard_watch.h"

#include <wx/timer.h>

#include "platform/ui/loaded_entry.h"

namespace zt::ui {
namespace {

// GTK and Xlib are already loaded by wxGTK; their few entry points used here are taken
// from the process, so the build needs no GTK development files. The types are those of
// their C interfaces (gulong, Atom and Window are C longs there).
using ClipboardGet = void* (*)(void* selection);
using SignalConnect = unsigned long (*)(void* instance, const char* signal, void (*handler)(), void* data,
                                        void (*destroy)(), int flags);
using SignalDisconnect = void (*)(void* instance, unsigned long id);
using DisplayGetDefault = void* (*)();
using SupportsSelectionNotification = int (*)(void* display);
using X11Display = void* (*)(void* gdkDisplay);
using InternAtom = unsigned long (*)(void* display, const char* name, int onlyIfExists);
using GetSelectionOwner = unsigned long (*)(void* display, unsigned long atom);

// GDK_SELECTION_CLIPBOARD: predefined atom 69.
void* const kSelectionClipboard = reinterpret_cast<void*>(69);

// The X window owning CLIPBOARD now; 0 when none (or unknown).
bool ReadOwner(unsigned long* owner) {
    const auto getDefault = LoadedEntry<DisplayGetDefault>("gdk_display_get_default");
    const auto x11Display = LoadedEntry<X11Display>("gdk_x11_display_get_xdisplay");
    const auto internAtom = LoadedEntry<InternAtom>("XInternAtom");
    const auto getOwner = LoadedEntry<GetSelectionOwner>("XGetSelectionOwner");
    // False means that the owner could not be asked for; true with an owner of 0 means that nobody
    // holds the selection.
    if (!getDefault || !x11Display || !internAtom || !getOwner) return false;
    void* gdkDisplay = getDefault();
    void* display = gdkDisplay ? x11Display(gdkDisplay) : nullptr;
    if (display == nullptr) return false;
    *owner = getOwner(display, internAtom(display, "CLIPBOARD", 0));
    return true;
}

}  // namespace

ClipboardWatch::ClipboardWatch() = default;

ClipboardWatch::~ClipboardWatch() { Stop(); }

bool ClipboardWatch::Start(std::function<void()> handler) {
    Stop();
    const auto getDefault = LoadedEntry<DisplayGetDefault>("gdk_display_get_default");
    const auto supports = LoadedEntry<SupportsSelectionNotification>("gdk_display_supports_selection_notification");
    const auto clipboardGet = LoadedEntry<ClipboardGet>("gtk_clipboard_get");
    const auto connect = LoadedEntry<SignalConnect>("g_signal_connect_data");
    void* display = getDefault ? getDefault() : nullptr;
    // The order matters: the display is known to be non-null before supports is called with it.
    if (!display || !supports || !supports(display) || !clipboardGet || !connect) {
        return StartPolling(std::move(handler));
    }
    clipboard_ = clipboardGet(kSelectionClipboard);
    if (clipboard_ == nullptr) return StartPolling(std::move(handler));
    handler_ = std::move(handler);
    // The signal carries this as its user data, so the watch must stay at its address until Stop
    // disconnects it.
    signalId_ = connect(clipboard_, "owner-change", reinterpret_cast<void (*)()>(&ClipboardWatch::OnOwnerChange),
                        this, nullptr, 0);
    return signalId_ != 0;
}

bool ClipboardWatch::StartPolling(std::function<void()> handler) {
    Stop();
    // The first reading is the baseline: whoever owns the clipboard at the start is not reported.
    // It also shows whether polling can work at all, before a timer is made.
    if (!ReadOwner(&owner_)) return false;
    handler_ = std::move(handler);
    timer_ = std::make_unique<wxTimer>();
    timer_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
    timer_->Start(1000);
    return true;
}

void ClipboardWatch::Stop() {
    if (signalId_ != 0) {
        if (const auto disconnect = LoadedEntry<SignalDisconnect>("g_signal_handler_disconnect")) {
            disconnect(clipboard_, signalId_);
        }
        signalId_ = 0;
        clipboard_ = nullptr;
    }
    // Destroying the timer ends the polling. A report already queued may still run, but it finds
    // handler_ empty and does nothing.
    timer_.reset();
    handler_ = nullptr;
}

void ClipboardWatch::OnOwnerChange(void*, void*, void* self) { static_cast<ClipboardWatch*>(self)->Changed(); }

void ClipboardWatch::Changed() {
    // A copy empties the clipboard and then fills it: two changes, one report.
    if (pending_) return;
    pending_ = true;
    events_.CallAfter([this] {
        // Cleared before the handler runs, so that a change made during the handler queues a new
        // report instead of being swallowed.
        pending_ = false;
        if (handler_) handler_();
    });
}

void ClipboardWatch::Poll() {
    unsigned long owner = 0;
    // A failed reading leaves owner_ alone. With owner_ at 5, a reading of 9 is stored and
    // reported once; further readings of 9 stay silent.
    if (!ReadOwner(&owner) || owner == owner_) return;
    owner_ = owner;
    Changed();
}

}  // namespace zt::ui
