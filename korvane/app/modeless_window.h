#pragma once
// The rule every modeless window of a design follows: made on its command's first use
// (most of them owned by the main window, so that they stay in front of it and a dialog
// opened later comes in front of them), shown again by later uses while it exists,
// destroyed with the design or with its owner, whichever goes first.

#include <wx/weakref.h>

namespace korvane {

template <class Window>
class ModelessWindow {
public:
    ModelessWindow() = default;
    ModelessWindow(const ModelessWindow&) = delete;
    ModelessWindow& operator=(const ModelessWindow&) = delete;
    ~ModelessWindow() {
        if (window_) window_->Destroy();
    }

    // Null before the first use, and again once the window was destroyed.
    Window* Get() const { return window_.get(); }

    // The window, made by `make()` (which returns a new Window*) when there is none;
    // `made` tells whether this call made it, for the work done only then.
    template <class Make>
    Window& Ensure(Make make, bool* made = nullptr) {
        const bool fresh = !window_;
        if (fresh) window_ = make();
        if (made != nullptr) *made = fresh;
        return *window_;
    }

private:
    // Weak: a window destroyed elsewhere leaves null, never a dangling pointer.
    wxWeakRef<Window> window_;
};

}  // namespace korvane
