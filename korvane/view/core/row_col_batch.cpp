/*
 * Counts quick clicks in the view state: a press runs at once while the count is 0 and joins the
 * batch otherwise.
 */
#include "korvane/view/core/row_col_batch.h"

#include <limits>

namespace korvane {
namespace {

void Collect(PatternViewState& state, zt::POINT pixel) {
    // A batch never wraps back to "no batch".
    if (state.repeatCount < std::numeric_limits<uint16_t>::max()) ++state.repeatCount;
    state.repeatPoint = pixel;
}

}  // namespace

bool RowColPress(PatternViewState& state, zt::POINT pixel) {
    if (state.repeatCount == 0) return true;
    Collect(state, pixel);
    return false;
}

void RowColDoubleClick(PatternViewState& state, zt::POINT pixel) { Collect(state, pixel); }

RowColBatch TakeRowColBatch(PatternViewState& state) {
    const RowColBatch batch{state.repeatCount, state.repeatPoint};
    // Zeroing the count is what ends the batch; the stored pixel stays and is overwritten by the
    // next collected click.
    state.repeatCount = 0;
    return batch;
}

}  // namespace korvane
