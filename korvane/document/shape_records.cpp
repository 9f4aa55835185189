/*
 * Computes needle counts and row heights of shaping steps and tells what kind of step precedes a
 * given one. Heights build up in layers: StepRows gives one repetition, FirstRepetitionRows the
 * lengthened first one, StepHeight a whole step and GetTableRows a run of steps.
 */
#include "korvane/document/shape_records.h"

#include <cmath>

namespace korvane {

int GetRowNeedles(const tagSHAPEROW* row) {
    if (row == nullptr) return 0;
    // With needlesLow 0x2C and needlesHigh 0x40 this gives 44 + (2 << 8) = 556.
    return row->needlesLow | ((row->needlesHigh >> 5) & 7) << 8;
}

tagSHAPEROW* SetRowNeedles(tagSHAPEROW* row, int count) {
    if (row == nullptr) return nullptr;
    row->needlesLow = static_cast<uint8_t>(count & 0xFF);
    row->needlesHigh = static_cast<uint8_t>((row->needlesHigh & 0x1F) | ((count & 0x300) >> 3));
    return row;
}

int StepRows(const tagSHAPEROW& row, float extraTurns) {
    const float rows = static_cast<float>(row.rowsPerTurn) * (row.turns + extraTurns);
    // Records come from files: keep the conversion defined whatever the float holds.
    if (std::isnan(rows)) return 0;
    if (rows >= 32767.0F) return 32767;
    if (rows <= -32768.0F) return -32768;
    return static_cast<int>(rows);
}

bool HasHalfTurn(const tagSHAPEROW& row) {
    const int halfTurn = (row.flags & kShapeRowHalfTurnMask) >> 4;
    return halfTurn == 1 || halfTurn == 2;
}

int FirstRepetitionRows(const tagSHAPEROW& row) {
    const int halfTurn = (row.flags & kShapeRowHalfTurnMask) >> 4;
    if (halfTurn == 1) return StepRows(row, 1.0F);
    if (halfTurn == 2) return StepRows(row, 0.5F);
    return StepRows(row);
}

int StepHeight(const tagSHAPEROW& row) {
    const int rows = StepRows(row);
    // With 2 rows per turn, 3 turns, 4 repetitions and half-turn value 2, the first repetition has
    // 7 rows and the others 6 each: 7 + 6 × 3 = 25.
    if (HasHalfTurn(row)) return FirstRepetitionRows(row) + rows * (row.repeat - 1);
    if (row.op == 'P' || row.op == 'L') return rows;
    return rows * row.repeat;
}

int16_t GetTableRows(std::span<const tagSHAPEROW> list, int last) {
    const int count = static_cast<int>(list.size());
    // An empty list makes last −1, so the loop does not run and the sum is 0.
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
        sum += static_cast<uint32_t>(StepHeight(s));
    }
    return static_cast<int16_t>(static_cast<uint16_t>(sum));
}

bool IsPrevShoulder(size_t n, const ShapeRowList& list) {
    return n >= 1 && n - 1 < list.size() && list[n - 1].op == 'G';
}

bool IsPrevWiden(size_t n, const ShapeRowList& list) {
    if (n >= list.size() || !(list[n].turns > 0)) return false;
    // Testing before decrementing visits n − 1 down to 0 without wrapping the unsigned index.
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
        // Only turns end this search: a '+' step with 0 turns is passed over here, whereas
        // IsPrevWiden would stop at it.
        if (s.turns != 0) return s.op == '-' || s.op == 'F';
    }
    return false;
}

}  // namespace korvane
