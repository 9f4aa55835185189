#include "korvane/view/core/tool_dispatch.h"

namespace korvane {
namespace {

enum : uint8_t { kP = 1, kM = 2, kR = 4, kD = 8 };

// Events per tool number, from the tool table.
constexpr uint8_t kToolEvents[kToolCount] = {
    kP | kD,       // 0 no tool: colour-stack pick or piece grab; row to the simulators
    kP | kM,       // 1 paste
    kP | kM,       // 2 region select
    kP | kM | kR,  // 3 point
    kP | kM, kP | kM, kP | kM, kP | kM, kP | kM, kP | kM, kP | kM,  // 4-10 shapes
    kP,            // 11 fill
    kP | kM,       // 12 linear repeat
    kP | kM,       // 13 rectangle repeat
    kP | kM,       // 14 text
    0,             // 15 nothing selects it
    kP | kD, kP | kD, kP | kD, kP | kD, kP | kD, kP | kD,  // 16-21 insert and delete
    kP | kM,       // 22 move
    kP | kM,       // 23 multi copy
    kP | kM,       // 24 small-picture fill
    kP | kM, kP | kM, kP | kM,  // 25-27 placements
    kP, kP, kP,    // 28-30 borders
    kP | kM,       // 31 row copy
    kP | kM,       // 32 magic wand
    kP | kM | kD,  // 33 polyline
    kP | kM | kD,  // 34 curve
    kP | kM,       // 35 rotate
    kP | kM,       // 36 stretch
    kP,            // 37 colour change
    kP | kM,       // 38 format brush
    kP | kM,       // 39 piece move
    kP | kM,       // 40 inserted bitmap
    kP,            // 41 shoe code mark
};

uint8_t BitOf(ToolEvent event) { return static_cast<uint8_t>(1u << static_cast<int>(event)); }

}  // namespace

bool ToolHasEvent(int tool, ToolEvent event) {
    return tool >= 0 && tool < kToolCount && (kToolEvents[tool] & BitOf(event)) != 0;
}

bool ToolDispatch::Set(int tool, ToolEvent event, Handler handler) {
    if (!ToolHasEvent(tool, event)) return false;
    handlers_[static_cast<size_t>(tool)][static_cast<size_t>(event)] = std::move(handler);
    return true;
}

bool ToolDispatch::Dispatch(int tool, ToolEvent event, const ToolEventArgs& args) const {
    if (!ToolHasEvent(tool, event)) return false;
    const Handler& handler = handlers_[static_cast<size_t>(tool)][static_cast<size_t>(event)];
    if (!handler) return false;
    handler(args);
    return true;
}

}  // namespace korvane
