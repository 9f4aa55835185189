#include "korvane/document/shape_records.h"

#include <cmath>

namespace korvane {

int GetRowNeedles(const tagSHAPEROW* row) {
    if (row == nullptr) return 0;
    return row->needlesLow | ((row->needlesHigh >> 5) & 7) << 8;
}

int StepRows(const tagSHAPEROW& row, float extraTurns) {
    const float rows = static_cast<float>(row.rowsPerTurn) * (row.turns + extraTurns);
    // Records come from files: keep the conversion defined whatever the float holds.
    if (std::isnan(rows)) return 0;
    if (rows >= 32767.0F) return 32767;
    if (rows <= -32768.0F) return -32768;
    return static_cast<int>(rows);
}

int16_t GetTableRows(const ShapeRowList& list, int last) {
    const int count = static_cast<int>(list.size());
    if (last >= count) last = count - 1;
    // Unsigned arithmetic: the sum wraps at 16 bits like the stored heights.
    uint32_t sum = 0;
    bool outerAddHeader = true;
    for (int i = 0; i <= last; ++i) {
        const tagSHAPEROW& s = list[static_cast<size_t>(i)];
        if (s.op == 'W' && outerAddHeader) {
            outerAddHeader = false;  // the first 'W' step is a header without height
            continue;
        }
        const int rows = StepRows(s);
        const int halfTurn = (s.flags & kShapeRowHalfTurnMask) >> 4;
        if (halfTurn == 1 || halfTurn == 2) {
            sum += static_cast<uint32_t>(StepRows(s, halfTurn == 1 ? 1.0F : 0.5F)) +
                   static_cast<uint32_t>(rows) * (static_cast<uint32_t>(s.repeat) - 1U);
        } else if (s.op == 'P' || s.op == 'L') {
            sum += static_cast<uint32_t>(rows);
        } else {
            sum += static_cast<uint32_t>(rows) * s.repeat;
        }
    }
    return static_cast<int16_t>(static_cast<uint16_t>(sum));
}

bool IsPrevShoulder(size_t n, const ShapeRowList& list) {
    return n >= 1 && n - 1 < list.size() && list[n - 1].op == 'G';
}

bool IsPrevWiden(size_t n, const ShapeRowList& list) {
    if (n >= list.size() || !(list[n].turns > 0)) return false;
    for (size_t i = n; i-- > 0;) {
        const tagSHAPEROW& s = list[i];
        if (s.turns != 0 || (s.op != '0' && s.op != 'B')) return s.op == '+';
    }
    return false;
}

bool IsPrevNarrow(size_t n, const ShapeRowList& list) {
    if (n >= list.size() || !(list[n].turns > 0)) return false;
    for (size_t i = n; i-- > 0;) {
        const tagSHAPEROW& s = list[i];
        if (s.turns != 0) return s.op == '-' || s.op == 'F';
    }
    return false;
}

}  // namespace korvane
