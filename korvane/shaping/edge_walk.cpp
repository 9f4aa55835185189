/*
 * Answers the small questions that come up while a piece's edges are walked through the outline
 * and V-neck tables: which steps count, how far they move the edge, where the neck opens and how
 * many rows a block takes. The functions keep no state of their own: sizes come from the
 * PieceBuilder, and the neck's running values belong to the caller. NeckRowTerms carries the
 * choices by which the two block-row functions shift rows between neighbouring steps.
 */
#include "korvane/shaping/edge_walk.h"

#include "korvane/shaping/shape_tables.h"

namespace korvane {

bool IsWalkedStep(const tagSHAPEROW& step) {
    if (step.turns > 0) return true;
    return step.op != '0' && step.op != 'B' && step.op != 'D' && GetRowNeedles(&step) != 0;
}

int StepBlocks(const tagSHAPEROW& step) { return step.op == 'P' || step.op == 'L' ? 1 : step.repeat; }

// Positive moves narrow and negative ones widen; 'W' counts only when outerAdd is set.
int NarrowingMove(const tagSHAPEROW& step, bool outerAdd) {
    const int needles = GetRowNeedles(&step);
    switch (step.op) {
        case '-':
        case 'F':
        case 'G':
        case 'P':
        case 'L': return needles;
        case '+': return -needles;
        case 'W': return outerAdd ? -needles : 0;
        default: return 0;
    }
}

void PushCellRun(PieceBuilder::PointList& list, int x, int y, int dir, int first, int last) {
    for (int i = first; i <= last; ++i) list.push_back({x + dir * i, y});
}

bool HasEdgeRows(const ShapeRowPair& outline, const ShapeRowPair& vneck) {
    return GetEdgePairRows(outline) >= 1 || GetEdgePairRows(vneck) >= 1;
}

bool HasSecondSystem(const PieceBuilder& mould) {
    const int carrier = mould.Settings().gauze2 & 0xFF;
    return mould.GetSystemNum() == 2 && carrier >= 1 && carrier <= 16;
}

NeckBase GetNeckBase(const PieceBuilder& mould, const ShapeRowPair& outline, const ShapeRowPair& vneck) {
    const int base = mould.GetBaseWidth();
    NeckBase neck;
    neck.centre = static_cast<int>(mould.GetStartWidth() / 2.0 + 0.5) + mould.GetLeftExtension(outline, vneck) +
                  mould.GetOffset() - 1;
    // The base lies strictly between left and right: a base of 5 gives centre - 3 and centre + 3,
    // a base of 4 gives centre - 2 and centre + 3.
    neck.left = neck.centre - static_cast<int>(base / 2.0 + 0.5);
    neck.right = neck.centre + 1 + base / 2;
    neck.row = mould.GetBodyRows(outline, vneck) - mould.GetNeckRow();
    return neck;
}

NeckRowTerms GetNeckRowTerms(const PieceBuilder& mould) {
    return {mould.GetNeckMode(), mould.IsSplitRows(), mould.HasVNeckShoulder() && !mould.IsVNeckShoulderOnly()};
}

namespace {

// The left edge's row change where the neck's slope turns: `change` for modes 3 (split
// rows or a shoulder among other shaping) and 9, the opposite for mode 4.
int RowsOnNeckMode(const NeckRowTerms& t, int change) {
    if (t.mode == 3) return t.split || t.neckShoulder ? change : 0;
    if (t.mode == 9) return change;
    if (t.mode == 4) return -change;
    return 0;
}

}  // namespace

int NeckLeftBlockRows(const ShapeRowList& list, size_t q, int j, int done, int& alternate,
                      const NeckRowTerms& t) {
    const tagSHAPEROW& step = list[q];
    int rows = StepRows(step);
    // The value of alternate carries over between blocks: 1 lets a two-row block grow to three and
    // leaves -1, which takes a row from the next block of more than one and leaves 0. Setting it
    // to 1 again is up to the caller.
    if (t.mode == 4) {
        // A point neck alternates its two-row blocks between three and one rows.
        if (rows > 1 && alternate == -1) {
            rows -= 1;
            alternate = 0;
        }
        if (done == 0 && rows == 2 && alternate == 1) {
            rows = 3;
            alternate = -1;
        }
    }
    // Only the first block shifts. In mode 9 a narrowing step gains a row and a step after a
    // narrowing one loses a row, so a step that is both keeps its count.
    if (j == 0) {
        const bool narrows = step.op == 'F' || step.op == '-';
        const bool paired = (t.mode == 12 || t.mode == 15) && !t.split;
        if (narrows && paired) {
            rows += 1;
        } else if (narrows || step.op == '+') {
            rows += RowsOnNeckMode(t, 1);
        }
        const bool prevNarrow = IsPrevNarrow(q, list);
        if (prevNarrow && paired) {
            rows -= 1;
        } else if (prevNarrow || IsPrevWiden(q, list)) {
            rows -= RowsOnNeckMode(t, 1);
        }
    }
    // Clamped only while done is 0; otherwise the caller can receive a negative count.
    if (rows < 0 && done == 0) rows = 0;
    return rows;
}

int NeckRightBlockRows(const ShapeRowList& list, size_t q, int j, int done, const NeckRowTerms& t) {
    const tagSHAPEROW& step = list[q];
    int rows = StepRows(step);
    if (j != 0 || (rows == 0 && done == 0) || t.mode == 1 || t.mode == 2 || t.mode == 11) return rows;
    const bool narrows = step.op == 'F' || step.op == '-';
    const bool prevNarrow = IsPrevNarrow(q, list);
    if (t.mode == 15 && !t.split) {
        if (narrows) rows -= 1;
        if (prevNarrow) rows += 1;
    } else if (t.mode == 3) {
        // Without split rows the shoulder decides which edge shifts in mode 3: the left with it,
        // the right without. Split rows shift both.
        if (t.split || !t.neckShoulder) {
            if (narrows) rows += 1;
            if (prevNarrow) rows -= 1;
        }
    } else {
        if (step.op == '+' || (narrows && t.split)) rows += 1;
        if (IsPrevWiden(q, list) || (prevNarrow && t.split)) rows -= 1;
    }
    return rows;
}

}  // namespace korvane
