#pragma once
// Test helper: the top-level windows the X server shows, read through Xlib (there is no
// window manager under Xvfb, so no frame lies around them). Xlib stays in the .cpp: its
// macros (None, Bool, Status...) would clash with names of the code under test.

#include <optional>
#include <string>
#include <vector>

namespace zt_test {

// Whether a top-level window of the display has this title.
bool HasWindowTitled(const std::string& title);

// A shown top-level window of the display: its X id, its title and its place on the
// screen (there is no window manager, so no frame lies around it).
struct ShownWindow {
    unsigned long id = 0;
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Every mapped top-level window, bottom to top. A hidden one may be a window that
// waits to be destroyed, so it is left out.
std::vector<ShownWindow> ShownWindows();

// The topmost shown window titled `title`.
std::optional<ShownWindow> FindShownWindow(const std::string& title);

}  // namespace zt_test
