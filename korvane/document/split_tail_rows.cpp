/*
 * Scans the strip once from its first row, remembering whether the current row lies in a tail.
 */
#include "korvane/document/split_tail_rows.h"

#include <algorithm>

#include "ulmo/model/zt_opt.h"

namespace korvane {

SplitRowPlaces FindSplitRows(std::span<const uint8_t> strip, int32_t rows) {
    // Negative rows count as none, and an incomplete last row is ignored.
    const int64_t count = std::min<int64_t>(std::max(rows, 0), strip.size() / ZT_OPT::kSize);
    SplitRowPlaces found;
    bool inTail = false;
    for (int64_t row = 0; row < count; ++row) {
        const uint8_t* bytes = strip.data() + static_cast<size_t>(row) * ZT_OPT::kSize;
        const uint8_t mark = bytes[ZT_OPT::kEndMark];
        if (mark == kTailStartMark) inTail = true;
        // Tested between the two mark checks, so a tail's first row and its closing row both count
        // as inside.
        if (bytes[ZT_OPT::kKnitType] == ZtKnit::kVNeck && bytes[ZT_OPT::kStyle] == ZtKnit::kVNeckSidesInOneRow)
            (inTail ? found.inTail : found.outsideTails) = true;
        if (mark != 0 && mark != kTailStartMark) inTail = false;
    }
    return found;
}

}  // namespace korvane
