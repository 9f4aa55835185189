#pragma once

#include <cstdint>

#include "korvane/view/core/pattern_view_state.h"
#include "platform/win/types.h"

// Quick clicks of the row and column tools (16-21) are collected and applied together.
// A double click arrives instead of a second press: it starts the batch, and the view's
// 300-ms timer 4097, restarted by each double click, applies it. So n quick clicks act
// n times: once at the first click, n - 1 times when the timer fires.
namespace korvane {

inline constexpr uint32_t kRowColTimer = 4097;
inline constexpr uint32_t kRowColTimerMs = 300;

// A press at the client pixel: true when the tool runs now (once); false when the press
// only joined the pending batch.
bool RowColPress(PatternViewState& state, zt::POINT pixel);

// A double click at the client pixel joins the batch; the caller (re)starts the timer.
void RowColDoubleClick(PatternViewState& state, zt::POINT pixel);

// What the timer applies: the tool in use then runs `count` times over at the pixel of
// the last collected click.
struct RowColBatch {
    int32_t count = 0;
    zt::POINT pixel{0, 0};
};

// The timer fired: the batch ends (the count is 0 again) and is handed over.
RowColBatch TakeRowColBatch(PatternViewState& state);

}  // namespace korvane
