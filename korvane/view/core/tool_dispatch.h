#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/win/types.h"

// The pattern view's tools by number (0-41) and the mouse events that reach each
// tool's handlers. The view dispatches through one table; each tool plugs its
// handlers in when it is built, and an event the tool table does not give a tool
// never reaches a handler. Tool 15 and numbers above 41 have no events.
namespace korvane {

inline constexpr int kToolCount = 42;

enum class ToolEvent : uint8_t { kPress, kMove, kRelease, kDoubleClick };
inline constexpr int kToolEventCount = 4;

// What a handler is told.
struct ToolEventArgs {
    zt::POINT cell{0, 0};   // the cell of the event, clamped into the design
    zt::POINT pixel{0, 0};  // the client pixel
    int repeat = 1;         // tools 16-21: rows or columns the press inserts or deletes
    bool leftDown = false;  // moves: the left button is held
};

// Whether the tool table gives `tool` a handler for `event`: presses for every tool
// but 15; moves (onto a new cell) for the block, drawing and placement tools 1-40
// that follow the pointer; the release only for the point tool 3 (it commits the
// stroke); double clicks for tool 0 (the row to the simulators), 16-21 (batched
// inserts and deletes) and 33, 34 (commit of the polyline and the curve).
bool ToolHasEvent(int tool, ToolEvent event);

class ToolDispatch {
public:
    using Handler = std::function<void(const ToolEventArgs&)>;

    // Plugs a handler in; false, and kept out, when the tool has no such event.
    bool Set(int tool, ToolEvent event, Handler handler);
    // Runs the tool's handler of the event; false when it has none (yet).
    bool Dispatch(int tool, ToolEvent event, const ToolEventArgs& args) const;

private:
    std::array<std::array<Handler, kToolEventCount>, kToolCount> handlers_;
};

}  // namespace korvane
