// The narrowing symbols and marks of a piece's edges: each builder walks the row lists
// block by block with its own row rules, which in places differ from the edge lists'.
#include <unordered_set>

#include "korvane/shaping/edge_walk.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/sign_sink.h"

namespace korvane {

namespace {

// What both edge walks share.
struct MouldSignFrame {
    int x0 = 0;     // the rib's left column
    int width = 0;  // start width
    int height = 0;
    int neckRow = 0;
    int neckMode = 0;
    bool split = false;
    int gjColor = 0;
    uint8_t shoulderCode = 4;
    bool doubleMiss = false;
    int leftLimit = 0;  // the shoulder rows of a two-system piece stop at these columns
    int rightLimit = 0;
};

// A neck opening that the tables shape (not cut, netted or absent).
bool MouldHasShapedNeck(int neckRow, int neckMode) {
    return neckRow >= 1 && neckMode != 1 && neckMode != 2 && neckMode != 11;
}

// row − 2 × turns, truncated; a turns value that is no number leaves the row.
int MouldRowAfterTurns(int row, float turns) {
    // Both limits also keep the cast to int defined, and a NaN fails both comparisons. Row 100
    // with 1.25 turns gives 97.5, so 97.
    const double v = static_cast<double>(row) - 2.0 * static_cast<double>(turns);
    return v > -1e9 && v < 1e9 ? static_cast<int>(v) : row;
}

// The column fills the high half and the row the low half. Going through uint32_t first keeps a
// negative row from sign-extending into the column's bits.
int64_t MouldPointKey(int x, int y) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 |
                                static_cast<uint32_t>(y));
}

// Whether a right shoulder's mark at column, row lies where that shoulder has no needle
// left: on or inside the neck's right edge, whose top point stands for the rows above it.
// A mark there would be a tuck alone beside the opening, knitted by no carrier.
bool InRightNeckOpening(const std::vector<zt::POINT>& neckRight, int column, int row) {
    // Rows count downwards, so "below" means a larger y. With edge points on rows 10 to 40, row 5
    // is judged by the point on row 10, while row 41 finds no point and counts as outside the
    // opening.
    const zt::POINT* edge = nullptr;  // the edge's point on the row, else the nearest below it
    for (const zt::POINT& p : neckRight) {
        if (p.y >= row && (edge == nullptr || p.y < edge->y)) edge = &p;
    }
    return edge != nullptr && column <= edge->x;
}

// What a walk needs to know of step q beyond its own fields. `header` is 0 until the
// table's first outer add ('W') has been met.
struct MouldSignStep {
    bool significant = false;   // knits rows or moves the edge
    bool prevG = false;         // right after a shoulder step
    bool more = false;          // a shoulder step with more shoulder knitting after it
    bool beforeHeader = false;  // right below the first outer add: no symbols
};

MouldSignStep ReadSignStep(const ShapeRowList& list, size_t q, int header) {
    const tagSHAPEROW& s = list[q];
    MouldSignStep step;
    // Steps with turns always count. Without turns, a step counts only if it has needles and its
    // operation is not one of the four listed here, so both walks pass over empty table rows.
    step.significant = s.turns > 0 || (s.op != '0' && s.op != 'B' && s.op != 'K' && s.op != 'D' &&
                                       GetRowNeedles(&s) != 0);
    step.prevG = IsPrevShoulder(q, list);
    const bool hasNext = q + 1 < list.size();
    // The turns that matter are those of the next step when that is a shoulder step too, otherwise
    // the step's own. A 'G' of 1 turn followed by a 'G' of 2 turns has more to come; a 'G' that
    // ends the list never has.
    step.more =
        s.op == 'G' && hasNext && (list[q + 1].op == 'G' ? list[q + 1].turns > 1 : s.turns > 1);
    step.beforeHeader = header == 0 && hasNext && list[q + 1].op == 'W';
    return step;
}

// The left edge's rows under a shaped neck (j: repetition, reps: their count).
struct MouldLeftNeckRows {
    // Both flags make a correction happen once. The left walk sets g1 back to 1 at every
    // significant step, so it guards the repetitions of one step; g3 is left alone there and
    // carries over from step to step.
    int g1 = 1;
    int g3 = 0;

    void Adjust(int& rows, const ShapeRowList& list, size_t q, int j, int reps, int done,
                int neckRow, int mode) {
        const tagSHAPEROW& s = list[q];
        const bool prevG = IsPrevShoulder(q, list);
        // Taken before any correction, so the tests on it see the table's own row count. The last
        // test of mode 10 adds done and rows afresh because it needs the corrected count.
        const int reached = done + rows;
        if (mode == 12 || mode == 16) {
            if (s.op == 'G') {
                if (g1 == 1 && !prevG) {
                    rows -= 1;
                    g1 = 0;
                }
            } else if (prevG) {
                rows += 1;
            }
        } else if (mode == 10) {
            // A shoulder block ending at or below the neck row gains a row, which is taken back if
            // it would then cross that row. With the neck at 20, done 18 and rows 2, rows becomes
            // 3, and since 21 is past 20 it returns to 2 and g1 to 1. The next repetition starts
            // exactly at 20 and loses a row.
            if (reached <= neckRow && g1 == 1 && s.op == 'G') {
                rows += 1;
                g1 = 0;
            }
            if ((j == 0 && done <= neckRow && prevG) || (done == neckRow && s.op == 'G' && g1 == 1))
                rows -= 1;
            if (g1 == 0 && neckRow < done + rows && s.op == 'G') {
                rows -= 1;
                g1 = 1;
            }
        } else if (reached >= neckRow && g1 == 1 && (s.op == 'F' || s.op == '-' || s.op == '+')) {
            // The block that reaches the neck row is made a row longer in modes 3 and 9 and a row
            // shorter in mode 4. With the neck at 20 in mode 3, a narrowing of three 2-row blocks
            // starting at 16 gives 2, 3 and 2 rows. In mode 4 a step whose last repetition ends
            // exactly on the neck row keeps its count there.
            if (mode == 3 || mode == 9) {
                rows += 1;
                g1 = 0;
            } else if (mode == 4 && !(j == reps - 1 && reached == neckRow)) {
                rows -= 1;
                g1 = 0;
            }
        } else if (mode == 3 && s.op == 'G') {
            // A row taken from a shoulder block ending below the neck is given back by a later
            // shoulder block that ends more than one row above it.
            if (reached < neckRow && g3 == 0) {
                rows -= 1;
                g3 = 1;
            } else if (reached > neckRow + 1 && g3 == 1) {
                rows += 1;
                g3 = 0;
            }
        }
        // The counterpart of the correction at the neck row: the step after a narrowing or
        // widening above the neck is changed the opposite way, so the shift does not carry on up
        // the piece.
        if (j == 0 && done > neckRow && (IsPrevNarrow(q, list) || IsPrevWiden(q, list))) {
            if (mode == 3 || mode == 9) {
                rows -= 1;
            } else if (mode == 4) {
                rows += 1;
            }
        }
    }
};

void MakeLeftEdgeSigns(const PieceBuilder& mould, MouldSignSink& out, const ShapeRowList& list,
                       const MouldSignFrame& f, const std::vector<zt::POINT>& neckLeft,
                       int& widenAfterShoulder) {
    std::unordered_set<int64_t> neckCells;
    for (const zt::POINT& p : neckLeft) neckCells.insert(MouldPointKey(p.x, p.y));
    const bool shapedNeck = MouldHasShapedNeck(f.neckRow, f.neckMode);

    // x is the edge's current column, y the row reached and done the rows knitted so far. The walk
    // starts on the bottom row, height - 1, and climbs towards smaller y.
    int x = f.x0;
    int y = f.height - 1;
    int done = 0;
    int header = 0;
    int shoulderColumn = -1;
    int shoulderDrawn = 0;
    int markRow = -1;
    MouldLeftNeckRows neckRows;
    for (size_t q = 0; q < list.size(); ++q) {
        const tagSHAPEROW& s = list[q];
        const int n = GetRowNeedles(&s);
        // The first outer add only moves the starting column and draws nothing. Later 'W' steps
        // fall through and get a sign of their own.
        if (s.op == 'W' && header == 0) {
            header = q == 0 ? 1 : 2;
            x += GetOuterAddNeedlesAfter(list, static_cast<int>(q));
            continue;
        }
        const MouldSignStep step = ReadSignStep(list, q, header);
        if (!step.significant) continue;
        const bool prevG = step.prevG;
        const bool more = step.more;
        neckRows.g1 = 1;
        const int reps = StepBlocks(s);
        for (int j = 0; j < reps; ++j) {
            const int move = NarrowingMove(s, true);
            // Only the low byte is kept. The value outlives this walk, because the right edge's
            // shoulder marks use it until that side meets such a widening itself.
            if (s.op == '+' && prevG) widenAfterShoulder = n & 0xFF;
            int rows = j == 0 ? FirstRepetitionRows(s) : StepRows(s);

            // The final bind-off's shoulder steps of a two-system piece.
            if (s.op == 'L' && s.repeat > 1 && f.gjColor != 1 && (done + rows) % 4 == 1) {
                // The shoulder list is walked from its end to its start, and its first entry
                // counts one repetition less than its table value. The copies xa and ya leave the
                // walk's own position alone. From column 10, row 50, an entry of 3 needles and 1
                // turn leads to column 13, row 48, and its sign goes to column 12, row 46.
                const ShapeRowList& shoulder = mould.m_vFinalShoulder[0];
                int xa = x;
                int ya = y;
                for (size_t e = shoulder.size(); e-- > 0;) {
                    const int times = shoulder[e].repeat - (e == 0 ? 1 : 0);
                    for (int k = 0; k < times; ++k) {
                        xa += GetRowNeedles(&shoulder[e]);
                        ya = MouldRowAfterTurns(ya, shoulder[e].turns);
                        out.Sign(xa - 1, ya - 2, 4);
                    }
                }
            }

            if (!shapedNeck) {
                // The row taken from a shoulder run's first block is returned by the step after
                // the run, so the height stays the same: 'G', 'G', 'F' with first blocks of 2, 2
                // and 4 rows become 1, 2 and 5. Inside the run the two corrections cancel out.
                if (j == 0) {
                    if (s.op == 'G') rows -= 1;
                    if (prevG) rows += 1;
                }
            } else {
                neckRows.Adjust(rows, list, q, j, reps, done, f.neckRow, f.neckMode);
            }

            // y still stands on the previous block's top row, so a block with rows first steps up
            // to its own bottom row. The very first block is there already.
            if (done >= 1 && rows >= 1) y -= 1;
            // This has to come before y moves on, since the codes belong to the block's bottom row
            // and the row above it. The zeros run on over both rows up to the right limit.
            if ((s.flags & kShapeRowShoulderMark) != 0 && done % 4 == 1) {
                const int from = x + widenAfterShoulder;
                for (int w = 0; w < 2; ++w) {
                    out.Code(from + w, y, 186);
                    out.Code(from + w + 1, y - 1, 0);
                }
                for (int w = 2; from + w <= f.rightLimit; ++w) {
                    out.Code(from + w, y, 0);
                    out.Code(from + w, y - 1, 0);
                }
            }
            // y becomes the block's top row: a 4-row block with its bottom on row 99 covers 99 to
            // 96. A count that the corrections made zero or negative leaves y in place or moves it
            // back down, in step with done.
            y = rows > 0 ? y - rows + 1 : y - rows;
            // A widening's symbols go one row higher than the block's top row.
            const int ys = move < 0 && rows > 0 ? y - 1 : y;

            // The mark of the shoulder step before this block, unless it lies on the neck.
            if (shoulderColumn >= 0 &&
                !neckCells.contains(MouldPointKey(shoulderColumn, markRow))) {
                // The mark belongs to an earlier shoulder step, but its row is known only now that
                // the following block's top row is. The position in the four-row cycle sets the
                // height: with r0 at 40 the zeros in column o + 1 lie on rows 43 to 41 when late,
                // otherwise on 45 to 43. Once this form is drawn, shoulderDrawn makes the run's
                // closing mark zeros too, instead of a shoulder sign.
                const bool late = done % 4 == 3;
                const int r0 = y;
                const int o = shoulderColumn;
                if (more) {
                    const int base = late ? r0 : r0 + 2;
                    out.Code(o + 1, base + 3, 0);
                    out.Code(o + 1, base + 2, 0);
                    out.Code(o + 1, base + 1, 0);
                    out.Code(o + 2, base + 1, 0);
                    shoulderDrawn = 1;
                } else if (shoulderDrawn == 0) {
                    out.Sign(o, r0, f.shoulderCode);
                } else if (late) {
                    out.Code(o + 1, r0 + 1, 0);
                    out.Code(o + 1, r0, 0);
                } else {
                    out.Code(o + 1, r0 + 3, 0);
                    out.Code(o + 1, r0 + 2, 0);
                    out.Code(o + 1, r0 + 1, 0);
                    out.Code(o + 2, r0 + 1, 0);
                }
                markRow = r0;
                shoulderColumn = -1;
            } else if (shoulderColumn < 0) {
                shoulderDrawn = 0;
            }

            if (s.op == 'G') {
                // The last column this step gives up: from column 10, a move of 3 drops 10 to 12
                // and the mark goes to 12.
                shoulderColumn = x + move - 1;
            } else if (s.op == 'W') {
                out.Sign(x - 1, ys, 4);
            } else if (done != 0 || rows != 0) {
                const int cells = s.op == 'P' || step.beforeHeader ? 0 : s.narrowing + s.steal;
                AppendStepSymbols(mould, out, s, 0, 0, cells, x, ys, move, false);
            }
            // Must run before x moves, as the column is counted outwards from the old edge.
            if (s.op == '+' && !prevG && f.doubleMiss) out.Sign(x - n, ys - 1, 0);
            x += move;
            done += rows;
        }
    }
}

void MakeRightEdgeSigns(const PieceBuilder& mould, MouldSignSink& out, const ShapeRowList& list,
                        const MouldSignFrame& f, const std::vector<zt::POINT>& neckRight,
                        int& widenAfterShoulder) {
    const bool edgePull = GetEdgePullStopRow(list) >= 0;
    const bool shapedNeck = MouldHasShapedNeck(f.neckRow, f.neckMode);
    int x = f.x0 + f.width - 1;
    int y = f.height - 1;
    int done = 0;
    int header = 0;
    int shoulderColumn = -1;
    int shoulderDrawn = 0;
    int g12 = 1;
    for (size_t q = 0; q < list.size(); ++q) {
        const tagSHAPEROW& s = list[q];
        const int n = GetRowNeedles(&s);
        if (s.op == 'W' && header == 0) {
            x -= GetOuterAddNeedlesAfter(list, static_cast<int>(q));
            header = 2;
            continue;
        }
        const MouldSignStep step = ReadSignStep(list, q, header);
        if (!step.significant) continue;
        const bool prevG = step.prevG;
        const bool more = step.more;
        const bool narrows = s.op == 'F' || s.op == '-';
        const int reps = StepBlocks(s);
        for (int j = 0; j < reps; ++j) {
            // NarrowingMove counts inwards as positive, which on this side means towards smaller
            // columns. The sign tests below are therefore the reverse of the left walk's.
            const int move = -NarrowingMove(s, true);
            if (s.op == '+' && prevG) widenAfterShoulder = n & 0xFF;
            // Unlike the left walk, the first repetition has no row count of its own here.
            int rows = StepRows(s);

            if (s.op == 'L' && s.repeat > 1 && f.gjColor != 1 && (done + rows) % 4 == 1) {
                const ShapeRowList& shoulder = mould.m_vFinalShoulder[1];
                int xa = x;
                int ya = y;
                for (size_t e = shoulder.size(); e-- > 0;) {
                    // Here every entry runs its full repeat count and the sign sits one row above
                    // ya, whereas the left side drops one repetition and goes two rows up.
                    for (int k = 0; k < shoulder[e].repeat; ++k) {
                        xa -= GetRowNeedles(&shoulder[e]);
                        ya = MouldRowAfterTurns(ya, shoulder[e].turns);
                        out.Sign(xa + 1, ya - 1, 4);
                    }
                }
            }

            const bool neck12 = f.neckMode == 12 && f.neckRow > 0;
            if (j == 0) {
                // A widening's first block borrows a row from the step that follows it; in a split
                // piece narrowings do the same. A '+' of 4 rows followed by an 'F' of 4 gives 5
                // and 3 when not split, so the total holds.
                if (s.op == '+') rows += 1;
                if (f.split && narrows) rows += 1;
                if (IsPrevWiden(q, list) || (f.split && IsPrevNarrow(q, list))) rows -= 1;
                if (neck12 && s.op == 'G') {
                    // In mode 12 the shoulder block that passes the neck row gives up one row, and
                    // the first step after the shoulder gets it back. g12 lasts for the whole
                    // walk, so the pair stays matched across steps. With the neck at 20, three
                    // 2-row blocks from row 16 become 2, 2 and 1.
                    if (!prevG && f.neckRow < done + rows && g12 == 1) {
                        rows -= 1;
                        g12 = 0;
                    }
                } else if (neck12 && prevG && f.neckRow < done + rows && g12 == 0) {
                    rows += 1;
                    g12 = 1;
                }
            } else if (neck12 && s.op == 'G' && f.neckRow < done + rows && g12 == 1) {
                rows -= 1;
                g12 = 0;
            }

            if (done >= 1 && rows >= 1) y -= 1;
            // The right side's marks start at another point of the four-row cycle than the left's,
            // and sit one row lower relative to y.
            if ((s.flags & kShapeRowShoulderMark) != 0 && done % 4 == 0) {
                const int from = x - widenAfterShoulder;
                for (int w = 0; w < 2; ++w) {
                    out.Code(from - w, y + 1, 186);
                    out.cells.push_back({from - w, y + 1});
                    out.Code(from - w - 1, y, 0);
                    out.cells.push_back({from - w, y + 1});
                }
                for (int w = 2; from - w >= f.leftLimit; ++w) {
                    for (const int row : {y + 1, y}) {
                        out.Code(from - w, row, 0);
                        out.cells.push_back({from - w, y + 1});
                    }
                }
            }
            y = rows > 0 ? y - rows + 1 : y - rows;
            const int ys = move >= 1 && rows >= 1 ? y - 1 : y;

            // A plain mark waits for the next block, whose top row it takes. It is forgotten even
            // when the neck opening suppresses it, so it cannot turn up higher on the edge.
            if (shoulderColumn >= 0 && shoulderDrawn == 0) {
                if (!shapedNeck || !InRightNeckOpening(neckRight, shoulderColumn, y))
                    out.Sign(shoulderColumn, y, f.shoulderCode);
                shoulderColumn = -1;
            }
            if (s.op == 'G') {
                shoulderColumn = x + move + 1;
                const int o = shoulderColumn;
                if (more) {
                    // The extended mark is drawn with the shoulder step itself, not one block
                    // later as on the left. That is why the cycle is read from the rows after this
                    // block.
                    const int base = (done + rows) % 4 == 2 ? y : y + 2;
                    out.Code(o - 1, base, 0);
                    out.Code(o - 1, base - 1, 0);
                    out.Code(o - 1, base - 2, 0);
                    out.Code(o - 2, base - 2, 0);
                    shoulderDrawn = 1;
                } else {
                    shoulderDrawn = 0;
                }
            } else if (s.op == 'W') {
                out.Sign(x + 1, ys + 1, 4);
            } else if (done != 0 || rows != 0) {
                const int cells = step.beforeHeader ? 0 : s.narrowing + s.steal;
                AppendStepSymbols(mould, out, s, 0, 1, cells, x, ys, move, edgePull);
            }
            if (s.op == '+' && !prevG && f.doubleMiss) out.Sign(x + n, ys - 1, 0);
            x += move;
            done += rows;
        }
    }
}

}  // namespace

void PieceBuilder::ShiftCellCodes(CellCodeList& codes, int rows) {
    // Adding as unsigned 16-bit values lets a negative shift work by wrapping: row 5 shifted by -2
    // is 5 + 65534, which comes back as 3.
    for (tagCELLCODE& c : codes)
        c.y = static_cast<int16_t>(static_cast<uint16_t>(c.y) + static_cast<uint16_t>(rows));
}

void PieceBuilder::MakeEdgeSigns(CellCodeList& codes, const ShapeRowPair& outline,
                           const ShapeRowPair& vneck) {
    // The walks read the neck edges from m_vNeckLeftEdge and m_vNeckRightEdge, so those must hold
    // this piece's points before this call.
    if (!HasEdgeRows(outline, vneck)) return;
    MouldSignFrame f;
    f.x0 = GetLeftExtension(outline, vneck);
    f.width = GetStartWidth();
    f.neckRow = GetNeckRow();
    f.height = GetBodyRows(outline, vneck);
    f.neckMode = GetNeckMode();
    f.split = IsSplitRows();
    f.gjColor = m_settings.gjColor;
    f.shoulderCode = MouldShoulderCode(f.gjColor);
    f.doubleMiss = m_settings.doubleMiss;
    f.leftLimit = f.x0 + GetOverhang(0);
    // The last column of the start width less the right overhang: x0 5, width 100 and overhang 2
    // give 102.
    f.rightLimit = f.x0 + f.width - 1 - GetOverhang(1);

    MouldSignSink out{codes, m_vSignCells};
    int widenAfterShoulder = 0;  // the right side starts with what the left side left
    MakeLeftEdgeSigns(*this, out, outline[0], f, m_vNeckLeftEdge, widenAfterShoulder);
    MakeRightEdgeSigns(*this, out, outline[1], f, m_vNeckRightEdge, widenAfterShoulder);
}

}  // namespace korvane
