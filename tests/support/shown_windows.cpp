/*
 * Reads window titles and places straight from the X server. HasWindowTitled and ShownWindows each
 * open a connection of their own, list the children of the default root window and close the
 * connection before they return, so no X state outlives a call. FindShownWindow filters the list
 * that ShownWindows builds. When no display can be opened, the answers are the same as when
 * nothing matches: false, an empty list, no window.
 */
#include "tests/support/shown_windows.h"

#include <X11/Xlib.h>

namespace zt_test {

namespace {

// The title of a window: its UTF-8 _NET_WM_NAME, else its WM_NAME.
std::string WindowTitle(Display* display, Window window) {
    std::string title;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // The length 1024 counts 32-bit units, so at most 4096 bytes of the title are read. A property
    // of another type still returns Success, hence the type check.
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
    // Xlib may hand back a buffer even when the title came from WM_NAME, so it is freed on both
    // paths.
    if (data != nullptr) XFree(data);
    return title;
}

}  // namespace

// Hidden windows count here too, since no map state is asked for.
bool HasWindowTitled(const std::string& title) {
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


std::vector<ShownWindow> ShownWindows() {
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

std::optional<ShownWindow> FindShownWindow(const std::string& title) {
    std::optional<ShownWindow> found;
    for (const ShownWindow& window : ShownWindows()) {
        // The list runs bottom to top, so the loop goes on after a match and the last one wins.
        if (window.title == title) found = window;
    }
    return found;
}

}  // namespace zt_test
