#pragma once
// Test helper: the top-level windows the X server shows, read through Xlib (there is no
// window manager under Xvfb, so no frame lies around them).

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace zt_test {

// The title of a window: its UTF-8 _NET_WM_NAME, else its WM_NAME.
inline std::string WindowTitle(Display* display, Window window) {
    std::string title;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr && type == utf8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    } else {
        char* name = nullptr;
        if (XFetchName(display, window, &name) != 0 && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    if (data != nullptr) XFree(data);
    return title;
}

// Whether a top-level window of the display has this title.
inline bool HasWindowTitled(const std::string& title) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = WindowTitle(display, children[i]) == title;
        if (children != nullptr) XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

// A shown top-level window of the display: its title and its place on the screen
// (there is no window manager, so no frame lies around it).
struct ShownWindow {
    Window id = 0;
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Every mapped top-level window, bottom to top. A hidden one may be a window that
// waits to be destroyed, so it is left out.
inline std::vector<ShownWindow> ShownWindows() {
    std::vector<ShownWindow> shown;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return shown;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
                attributes.map_state != IsViewable)
                continue;
            shown.push_back({children[i], WindowTitle(display, children[i]), attributes.x,
                             attributes.y, attributes.width, attributes.height});
        }
        if (children != nullptr) XFree(children);
    }
    XCloseDisplay(display);
    return shown;
}

// The topmost shown window titled `title`.
inline std::optional<ShownWindow> FindShownWindow(const std::string& title) {
    std::optional<ShownWindow> found;
    for (const ShownWindow& window : ShownWindows()) {
        if (window.title == title) found = window;
    }
    return found;
}

}  // namespace zt_test
