#pragma once
// For the start-up measurement: with ZT_EXIT_AFTER_FIRST_PAINT set in the environment
// the program ends as soon as its main window has painted its content once (its active
// view, or the frame itself when it shows no view), so that the CPU and the time it took
// from its start to its first usable window can be read from its exit. Without the
// variable nothing changes.

namespace zt::ui {

inline constexpr const char* kExitAfterFirstPaintVariable = "ZT_EXIT_AFTER_FIRST_PAINT";

// Watches the paints when the variable is set; call once, before the main window is made.
void ExitAfterFirstPaintIfAsked();

}  // namespace zt::ui
