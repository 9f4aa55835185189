#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/tflw_color_rows.h"
#include "ulmo/smart/trocar_query.h"

namespace {

constexpr int kLastTuckType = 5;

}  // namespace

void AddTflwTuckSafe(uint8_t* pass, int first, int last, int count, int backType) {
    int b = CCPL::m_nTflwTuckSafe;
    if (pass == nullptr || b == 0 || backType < 0 || backType > kLastTuckType) return;
    // Backing type t repeats every t + 1 needles; a float must stay short enough for
    // every carrier's backing to keep its turn.
    const int repeat = backType + 1;
    if (backType != 0) b = std::max(b, repeat * count - (repeat + 1));
    const int lo = std::max(first, 1) - 1;
    const int end = last;  // one past the range, 0-based
    int pos = lo;
    while (pos < end) {
        if (IsCountedStitch(pass[pos])) {
            ++pos;
            continue;
        }
        int d = pos;
        while (d < end && !IsCountedStitch(pass[d])) ++d;
        while (d - pos > b) {
            const int gap = d - pos;
            const int at = pos + gap / (gap / (b + 1) + 1);
            if (backType == 0) {
                pass[at] = ZtStitch::kFrontTuck;
                pos = at + 1;
                continue;
            }
            // The back stitch falls onto the backing's repeat, never behind the part
            // of the float already walked: that could land on a stitch or walk back.
            const int onRepeat = at - at % repeat;
            if (onRepeat >= pos) {
                pass[onRepeat] = ZtStitch::kBackKnitNoLink;
                pos = onRepeat + 1;
            } else {
                pos = at + 1;
            }
        }
        pos = d + 1;
    }
}

void MakeTflwLaikaLine(uint8_t* line, const uint8_t* row, int first, int last, int phase) {
    if (line == nullptr || row == nullptr) return;
    for (int n = std::max(first, 1); n <= last; ++n) {
        if (!IsCountedStitch(row[n - 1])) continue;
        if (CCPL::m_nLaikaTuckMode != 0) {
            line[n - 1] = ZtStitch::kBothTuck;
            continue;
        }
        const bool even = (n - 1) % 2 == 0;
        line[n - 1] = even == (phase != 0) ? ZtStitch::kBackTuck : ZtStitch::kFrontTuck;
    }
}
