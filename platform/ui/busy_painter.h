#pragma once
// Lets a window paint while a long task holds the program. At most every 100 ms the
// window is repainted and only paint-like events are handled (wxEVT_CATEGORY_UI): no
// input and no timers, so nothing the user does or a timer starts runs in the middle
// of the task.

#include <chrono>

class wxWindow;

namespace zt::ui {

class BusyPainter {
public:
    // Nothing when the window is not on screen, no event loop runs, or the last paint
    // was less than 100 ms ago.
    void Paint(wxWindow& window);

private:
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace zt::ui
