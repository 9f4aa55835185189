#include "korvane/shaping/shape_tables.h"

#include <algorithm>
#include <cstdint>

namespace korvane {
namespace {

// Sums are kept as 16-bit numbers, as the stored heights are.
int16_t Wrap16(int64_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

int NeedlesTimesRepeat(const tagSHAPEROW& s) { return GetRowNeedles(&s) * s.repeat; }

bool IsNarrowing(uint8_t op) { return op == '-' || op == 'F' || op == 'G'; }
bool IsBindOff(uint8_t op) { return op == 'P' || op == 'L'; }

// Rows an economiser group adds beyond its first knitting: every step of the group that
// ends at index last, (g - 1) more times, with the repetition bit 7 moved down given back.
// Summed in 64 bits: a damaged file's steps (32767 rows, 255 repeats, 255 groups) pass
// the range of an int within two steps.
int64_t GroupExtraRows(const ShapeTable& table, int last) {
    const uint8_t g = table[static_cast<size_t>(last)].economiser;
    int64_t sum = 0;
    for (int i = last; i >= 0 && table[static_cast<size_t>(i)].economiser == g; --i) {
        const tagSHAPEROW& s = table[static_cast<size_t>(i)];
        const int moved = (s.flags & kShapeRowMovedRepeat) != 0 ? 1 : 0;
        const int64_t rows = StepRows(s);
        if (HasHalfTurn(s)) {
            sum += (g - 1) * (FirstRepetitionRows(s) + rows * (s.repeat + moved - 1));
        } else {
            sum += (g - 1) * rows * (s.repeat + moved);
        }
    }
    return sum;
}

// Rows of the leading run of steps with the letter op, summed as the real product of
// rows per turn, turns and repeat and truncated after each step.
int16_t LeadingRunRows(const ShapeRowList& list, uint8_t op, bool skipFirst) {
    int sum = 0;
    for (size_t i = 0; i < list.size() && list[i].op == op; ++i) {
        if (skipFirst && i == 0) continue;
        const tagSHAPEROW& s = list[i];
        sum = static_cast<int>(static_cast<float>(sum) +
                               static_cast<float>(s.rowsPerTurn) * s.turns * static_cast<float>(s.repeat));
    }
    return Wrap16(sum);
}

// Rows up to and including the first step with the letter stop that has needles; r is
// the repeat a step counts with (1 for the bind-offs that count once). Summed in 64 bits
// and kept within 16 bits: the row of a bind-off never wraps past the rows under it.
int16_t BindOffRow(const ShapeTable& table, uint8_t stop, bool finalBindOff) {
    int64_t sum = 0;
    bool outerAddHeader = true;
    for (const tagSHAPEROW& s : table) {
        if (s.op == 'W' && outerAddHeader) {
            outerAddHeader = false;
            continue;
        }
        const int moved = (s.flags & kShapeRowMovedRepeat) != 0 ? 1 : 0;
        int groups = s.economiser + moved;
        if (groups == 0) groups = 1;
        const bool once = s.op == 'P' || (finalBindOff && s.op == 'L');
        const int r = once ? 1 : s.repeat;
        const int64_t rows = StepRows(s);
        sum += rows * (r + moved) * groups - rows * moved;
        if (s.op == stop && GetRowNeedles(&s) > 0) return static_cast<int16_t>(std::clamp<int64_t>(sum, INT16_MIN, INT16_MAX));
    }
    return -1;
}

// Rows up to and including every repetition of the first step with the letter op.
int16_t RowsThroughFirst(const ShapeRowList& list, uint8_t op) {
    int sum = 0;
    for (const tagSHAPEROW& s : list) {
        sum += StepRows(s) * s.repeat;
        if (s.op == op) return Wrap16(sum);
    }
    return -1;
}

int FirstStepNeedles(const ShapeTable& table, uint8_t op) {
    for (const tagSHAPEROW& s : table) {
        if (s.op == op) return GetRowNeedles(&s);
    }
    return 0;
}

}  // namespace

int16_t GetTableHeight(const ShapeTable& table, int last) {
    last = std::clamp(last, 0, kShapeTableSteps - 1);
    int64_t sum = GetTableRows(table, last);
    // The first 'W' step is a header: it closes no group either.
    const auto header = std::find_if(table.begin(), table.end(), [](const tagSHAPEROW& s) { return s.op == 'W'; });
    for (int i = 0; i <= last; ++i) {
        const tagSHAPEROW& s = table[static_cast<size_t>(i)];
        const bool closesGroup =
            s.economiser != 0 &&
            (i + 1 >= kShapeTableSteps || table[static_cast<size_t>(i) + 1].economiser != s.economiser);
        if (closesGroup && table.begin() + i != header) sum += GroupExtraRows(table, i);
    }
    return Wrap16(sum);
}

int16_t GetEdgePairRows(const ShapeRowPair& pair) {
    int16_t rows = 0;
    for (const ShapeRowList& list : pair) {
        if (!list.empty()) rows = std::max(rows, GetTableRows(list, static_cast<int>(list.size()) - 1));
    }
    return rows;
}

int16_t GetMaxNarrowing(const ShapeRowList& list) {
    int sum = 0;
    int most = 0;
    for (const tagSHAPEROW& s : list) {
        if (IsNarrowing(s.op) || IsBindOff(s.op)) {
            sum += NeedlesTimesRepeat(s);
        } else if (s.op == '+') {
            sum -= NeedlesTimesRepeat(s);
        }
        most = std::max(most, sum);
    }
    return Wrap16(most);
}

int16_t GetNetWidthChange(const ShapeRowList& list) {
    int sum = 0;
    for (const tagSHAPEROW& s : list) {
        if (s.op == '+') {
            sum += NeedlesTimesRepeat(s);
        } else if (IsNarrowing(s.op)) {
            sum -= NeedlesTimesRepeat(s);
        } else if (IsBindOff(s.op)) {
            sum -= GetRowNeedles(&s);
        }
    }
    return Wrap16(sum);
}

int16_t GetListNeedleTotal(const ShapeRowList& list) {
    int sum = 0;
    for (const tagSHAPEROW& s : list) sum += NeedlesTimesRepeat(s);
    return Wrap16(sum);
}

int GetEdgeStartKind(const ShapeTable& table, uint8_t* firstNeedles) {
    const auto significant = [](const tagSHAPEROW& s) { return s.op != '0' || s.turns > 0; };
    const auto first = std::find_if(table.begin(), table.end(), significant);
    if (firstNeedles != nullptr) {
        *firstNeedles = first == table.end() ? 0 : static_cast<uint8_t>(GetRowNeedles(&*first));
    }
    if (first == table.end()) return 0;
    if (first->op == 'N') return 1;
    if (first->op != '-' || !(first->turns < 0.4F)) return 0;
    const auto second = std::find_if(first + 1, table.end(), significant);
    return second != table.end() && second->op == 'N' ? 3 : 2;
}

int16_t GetHangLineRow(const ShapeRowList& list) { return RowsThroughFirst(list, 'D'); }

int16_t GetFirstShoulderEndRow(const ShapeRowList& list) {
    int sum = 0;
    for (const tagSHAPEROW& s : list) {
        if (s.op == 'G') return Wrap16(sum + StepRows(s));
        sum += IsBindOff(s.op) ? StepRows(s) : StepRows(s) * s.repeat;
    }
    return -1;
}

int16_t GetShoulderRow(const ShapeRowList& list) {
    // i: one past the index of the first step of the top shoulder block.
    int i = 0;
    bool seen = false;
    for (int k = static_cast<int>(list.size()) - 1; k >= 0; --k) {
        const tagSHAPEROW& s = list[static_cast<size_t>(k)];
        if ((s.flags & kShapeRowShoulderMark) != 0) return -1;
        if (s.op == 'G') {
            seen = true;
        } else if (seen) {
            i = k + 2;
            break;
        }
    }
    if (i == 0) return -1;
    int sum = 0;
    for (int k = 0; k <= i - 2; ++k) {
        const tagSHAPEROW& s = list[static_cast<size_t>(k)];
        sum += s.op == 'P' ? StepRows(s) : StepRows(s) * s.repeat;
    }
    return Wrap16(sum + StepRows(list[static_cast<size_t>(i) - 1]));
}

int16_t GetOuterAddRows(const ShapeRowList& list) { return LeadingRunRows(list, 'W', true); }
int16_t GetInnerAddRows(const ShapeRowList& list) { return LeadingRunRows(list, 'N', false); }
int16_t GetShoulderRows(const ShapeRowList& list) { return LeadingRunRows(list, 'G', false); }

int16_t GetShoulderNeedles(const ShapeRowList& list) {
    int sum = 0;
    for (size_t i = 0; i < list.size() && list[i].op == 'G'; ++i) sum += NeedlesTimesRepeat(list[i]);
    return Wrap16(sum);
}

int16_t GetOuterAddNeedlesAfter(const ShapeRowList& list, int index) {
    int sum = 0;
    for (size_t i = static_cast<size_t>(std::max(index + 1, 0)); i < list.size() && list[i].op == 'W'; ++i) {
        sum += NeedlesTimesRepeat(list[i]);
    }
    return Wrap16(sum);
}

int16_t GetEdgePullStartRow(const ShapeRowList& list) {
    int sum = 0;
    for (const tagSHAPEROW& s : list) {
        if (s.op == 'K') return Wrap16(sum + (s.repeat == 0 ? 0 : StepRows(s)));
        sum += StepRows(s) * s.repeat;
    }
    return -1;
}

int16_t GetEdgePullStopRow(const ShapeRowList& list) { return RowsThroughFirst(list, 'T'); }

int16_t GetFlatBindOffRow(const ShapeTable& table) { return BindOffRow(table, 'P', false); }
int16_t GetFinalBindOffRow(const ShapeTable& table) { return BindOffRow(table, 'L', true); }
int GetFlatBindOffNeedles(const ShapeTable& table) { return FirstStepNeedles(table, 'P'); }
int GetFinalBindOffNeedles(const ShapeTable& table) { return FirstStepNeedles(table, 'L'); }

int GetStepNeedlesAtRow(const ShapeRowList& list, int row, int* first) {
    int acc = 0;
    for (size_t i = list.size(); i-- > 0;) {
        const tagSHAPEROW& s = list[i];
        for (int r = 0; r < s.repeat; ++r) {
            const float end = static_cast<float>(acc) + 2.0F * s.turns;
            if (end == static_cast<float>(row)) {
                if (first != nullptr && i == 0) *first = 1;
                return GetRowNeedles(&s);
            }
            acc = static_cast<int>(end);
        }
    }
    return 0;
}

int16_t GetNeckTopWidth(const ShapeRowPair& vneck, int neckMode, int baseWidth) {
    if (neckMode == 1 || neckMode == 2 || neckMode == 11) return 0;
    int total = 0;
    for (const ShapeRowList& list : vneck) {
        for (const tagSHAPEROW& s : list) {
            const bool shapes =
                s.turns > 0 || (GetRowNeedles(&s) > 0 && s.op != '0' && s.op != 'B' && s.op != 'D');
            if (!shapes) continue;
            if (IsNarrowing(s.op) || IsBindOff(s.op)) {
                total += NeedlesTimesRepeat(s);
            } else if (s.op == '+') {
                total -= NeedlesTimesRepeat(s);
            }
        }
    }
    return Wrap16(baseWidth + total);
}

bool IsPrevOuterAdd(size_t n, const ShapeRowList& list) {
    return n >= 2 && n - 1 < list.size() && list[n - 1].op == 'W';
}

void PadTableRows(ShapeTable& table, int count, int rows) {
    for (int i = std::min(count, kShapeTableSteps) - 1; i >= 0; --i) {
        tagSHAPEROW& s = table[static_cast<size_t>(i)];
        if (s.turns == 0 && s.op == '0') {
            // Real halves: an odd number of rows is padded whole at two rows a turn.
            s.turns = static_cast<float>(rows) / 2.0F;
            s.repeat = 1;
            // The padded rows are knitted like the rows below them: an empty step has no
            // colour, and rows without one get no stitches.
            for (int below = i - 1; below >= 0; --below) {
                const tagSHAPEROW& used = table[static_cast<size_t>(below)];
                if (used.turns == 0 && used.op == '0') continue;
                s.colour = used.colour;
                s.speed = used.speed;
                break;
            }
            return;
        }
    }
}

bool AddTopRow(ShapeTable& table) {
    const auto knits = std::find_if(table.rbegin(), table.rend(), [](const tagSHAPEROW& s) { return StepHeight(s) > 0; });
    if (knits == table.rend() || knits->rowsPerTurn == 0) return false;
    tagSHAPEROW& top = *knits;
    // Half a row more than wanted keeps the truncated product whole at every unit.
    const auto turnsFor = [&](int rows) { return (static_cast<float>(rows) + 0.5F) / static_cast<float>(top.rowsPerTurn); };
    if (top.op == '0' && top.repeat == 1 && !HasHalfTurn(top) && top.economiser <= 1) {
        const int rows = StepRows(top);
        tagSHAPEROW longer = top;
        longer.turns = turnsFor(rows + 1);
        if (StepRows(longer) != rows + 1) return false;
        top = longer;
        return true;
    }
    const auto empty =
        std::find_if(knits.base(), table.end(), [](const tagSHAPEROW& s) { return s.turns == 0 && s.op == '0'; });
    if (empty == table.end()) return false;
    tagSHAPEROW row = top;
    row.op = '0';
    SetRowNeedles(&row, 0);
    row.repeat = 1;
    row.economiser = 0;
    row.narrowing = 0;
    row.steal = 0;
    row.flags = 0;
    row.turns = turnsFor(1);
    *empty = row;
    return true;
}

bool HasNoVNeckShaping(const ShapeTable& left, const ShapeTable& right) {
    const auto shapes = [](const tagSHAPEROW& s) { return s.op != '0' && s.op != 'G'; };
    return std::none_of(left.begin(), left.end(), shapes) && std::none_of(right.begin(), right.end(), shapes);
}

}  // namespace korvane
