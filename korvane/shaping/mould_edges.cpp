#include <algorithm>
#include <cstdlib>

#include "korvane/shaping/edge_walk.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {

namespace {

// The column offsets of the five rows from a bind-off shift on: the shifted row's point
// steps one column out, the fifth one back in (as the left edge sees it).
constexpr int kBindOffJog[5] = {0, -1, 0, 0, 1};

// A shoulder list whose step nearest the bind-off is one turn long.
bool IsOneTurnShoulder(const ShapeRowList& shoulder) {
    if (shoulder.empty()) return false;
    const float rows = 2.0F * shoulder.front().turns;
    return rows >= 2.0F && rows < 3.0F;
}

// Rows beyond which no repetition of the shoulder list can end, counted as the bind-off
// shift counts them (two a turn): no row of a long block searches the list past them.
double ShoulderRowSpan(const ShapeRowList& shoulder) {
    double span = 0;
    for (const tagSHAPEROW& s : shoulder) span += s.repeat * (std::abs(2.0 * s.turns) + 1.0);
    return span;
}

// Whether a shoulder step is followed by more shoulder knitting: the next step when it is
// one, else this step, longer than a turn.
bool ShoulderGoesOn(const ShapeRowList& list, size_t q) {
    if (q + 1 >= list.size()) return false;
    const tagSHAPEROW& next = list[q + 1];
    return next.op == 'G' ? next.turns > 1 : list[q].turns > 1;
}

// One outline edge walked block by block: the left edge (side 0) moves right as it
// narrows, the right edge (side 1) left.
class OutlineEdgeWalk {
public:
    OutlineEdgeWalk(PieceBuilder& mould, int side, const ShapeRowPair& outline, const ShapeRowPair& vneck)
        : mould_(mould),
          side_(side),
          sign_(side == 0 ? 1 : -1),
          list_(outline[static_cast<size_t>(side)]),
          flatShoulder_(mould.m_vFlatShoulder[static_cast<size_t>(side)]),
          finalShoulder_(mould.m_vFinalShoulder[static_cast<size_t>(side)]),
          neckRow_(mould.GetNeckRow()),
          neckMode_(mould.GetNeckMode()),
          twoSystems_(HasSecondSystem(mould)),
          split_(mould.IsSplitRows()),
          jog_((mould.Settings().gjColor & 0xFF) != 0),
          oneP_(IsOneTurnShoulder(flatShoulder_)),
          oneL_(IsOneTurnShoulder(finalShoulder_)),
          flatSpan_(ShoulderRowSpan(flatShoulder_)),
          finalSpan_(ShoulderRowSpan(finalShoulder_)) {
        const int x0 = mould.GetLeftExtension(outline, vneck);
        x_ = side == 0 ? x0 : x0 + mould.GetStartWidth() - 1;
        y_ = mould.GetBodyRows(outline, vneck) - 1;
    }

    void Run(PieceBuilder::PointList& edge, PieceBuilder::PointList& steps) {
        for (size_t q = 0; q < list_.size(); ++q) {
            const tagSHAPEROW& step = list_[q];
            if (step.op == 'W' && header_ == 0) {
                OuterAddHeader(edge, q);
                continue;
            }
            if (!IsWalkedStep(step)) continue;
            prevShoulder_ = IsPrevShoulder(q, list_);
            shoulderGoesOn_ = ShoulderGoesOn(list_, q);
            neckPending_ = true;
            finalBindOffShifted_ = false;
            const int blocks = StepBlocks(step);
            for (int j = 0; j < blocks; ++j) Block(edge, steps, q, j, blocks);
        }
    }

    zt::POINT End() const { return {x_, y_}; }

private:
    // The table's first outer add: on the left its point stands for the first row.
    void OuterAddHeader(PieceBuilder::PointList& edge, size_t q) {
        if (side_ == 0) {
            edge.push_back({x_, y_});
            header_ = q == 0 ? 1 : 2;
            if (q != 0) rows_ += 1;
        } else {
            header_ = 2;
        }
        x_ += sign_ * GetOuterAddNeedlesAfter(list_, static_cast<int>(q));
    }

    void Block(PieceBuilder::PointList& edge, PieceBuilder::PointList& steps, size_t q, int j, int blocks) {
        const tagSHAPEROW& step = list_[q];
        int move = sign_ * NarrowingMove(step, true);
        int rows = StepRows(step);
        if (side_ == 0 && j == 0) {
            const int halfTurn = (step.flags & kShapeRowHalfTurnMask) >> 4;
            if (halfTurn == 1) rows = StepRows(step, 1.0F);
            if (halfTurn == 2) rows = StepRows(step, 0.5F);
        }
        rows = side_ == 0 ? LeftRows(q, j, blocks, rows) : RightRows(q, j, rows);

        WalkRows(edge, steps, step, rows);
        if (header_ == 1) header_ = 2;
        y_ = rows > 0 ? y_ - rows + 1 : y_ - rows;

        if (finalBindOffShifted_) {
            // The final bind-off's step is drawn on the first row of the next block.
            pendingMove_ = move;
            movePending_ = true;
            move = 0;
        } else if ((rows_ != 0 || rows != 0) && !BeforeOuterAddHeader(q)) {
            const bool widens = side_ == 0 ? move < 0 : move > 0;
            const int stepRow = widens && rows > 0 ? y_ - 1 : y_;
            int cells = std::abs(move) + 1;
            int shift = 0;
            if (step.op == '-') {
                // A 2x1 narrowing symbol spans more cells than the needles it moves.
                const int stitches = step.narrowing;
                const uint8_t code = mould_.GetSignCode(GetRowNeedles(&step), 0, side_, 0);
                if (side_ == 0 && code == 242) {
                    cells = (stitches - 8) / 3 + 7;
                    shift = -((stitches - 5) / 3);
                } else if (side_ == 1 && code == 241) {
                    cells = (stitches - 8) / 3 + 6;
                    shift = (stitches - 5) / 3;
                }
            }
            PushCellRun(steps, x_ + shift, stepRow, MoveDirection(move), 0, cells - 1);
        }
        x_ += move;
        rows_ += rows;
    }

    // The right edge draws no step under the table's outer-add header.
    bool BeforeOuterAddHeader(size_t q) const {
        return side_ == 1 && header_ == 0 && q + 1 < list_.size() && list_[q + 1].op == 'W';
    }

    int LeftRows(size_t q, int j, int blocks, int rows) {
        const tagSHAPEROW& step = list_[q];
        const uint8_t op = step.op;
        const int neck = neckRow_;
        const int mode = neckMode_;
        if (neck < 1 || mode == 1 || mode == 2 || mode == 11) {
            // The step that takes a two-system shoulder's rows back gets no more.
            const bool cutTakenBack = op != 'G' && shoulderCut_;
            if (cutTakenBack) {
                rows += 2;
                shoulderCut_ = false;
            }
            if (j == 0 && op == 'G') {
                if (twoSystems_ && shoulderGoesOn_) {
                    if (!shoulderCut_ && rows_ % 4 == 2) {
                        rows -= oneP_ ? 4 : 2;
                        shoulderCut_ = true;
                    } else if (!shoulderCut_ && rows_ % 4 == 0) {
                        rows -= oneP_ ? 2 : 4;
                        shoulderCut_ = true;
                    }
                } else {
                    rows -= 1;
                }
            }
            if (j == 0 && !shoulderCut_ && !cutTakenBack && prevShoulder_) rows += 1;
        } else {
            const int reach = rows_ + rows;
            if (mode == 12 || mode == 16) {
                if (op != 'G') {
                    if (prevShoulder_) rows += 1;
                } else if (neckPending_ && !prevShoulder_) {
                    rows -= 1;
                    neckPending_ = false;
                }
            } else if (mode == 10) {
                if (reach <= neck && neckPending_ && op == 'G') {
                    rows += 1;
                    neckPending_ = false;
                }
                if ((j == 0 && rows_ <= neck && prevShoulder_) || (rows_ == neck && op == 'G' && neckPending_))
                    rows -= 1;
                if (!neckPending_ && neck < rows_ + rows && op == 'G') {
                    rows -= 1;
                    neckPending_ = true;
                }
            } else if (reach >= neck && neckPending_ && (op == 'F' || op == '-' || op == '+')) {
                if (mode == 3 || mode == 9) {
                    rows += 1;
                    neckPending_ = false;
                } else if (mode == 4 && !(j == blocks - 1 && reach == neck)) {
                    rows -= 1;
                    neckPending_ = false;
                }
            } else if (mode == 3 && op == 'G') {
                if (reach < neck && !neckShoulder_) {
                    rows -= 1;
                    neckShoulder_ = true;
                } else if (reach > neck + 1 && neckShoulder_) {
                    rows += 1;
                    neckShoulder_ = false;
                }
            }
            if (j == 0 && rows_ > neck && (IsPrevNarrow(q, list_) || IsPrevWiden(q, list_))) {
                if (mode == 3 || mode == 9) rows -= 1;
                if (mode == 4) rows += 1;
            }
        }
        if (j == 0) {
            if (op == 'W') rows += 1;
            if (IsPrevOuterAdd(q, list_)) rows -= 1;
        }
        return rows;
    }

    int RightRows(size_t q, int j, int rows) {
        const uint8_t op = list_[q].op;
        const int neck = neckRow_;
        const bool mode12 = neckMode_ == 12 && neck > 0;
        if (j > 0) {
            if (mode12 && op == 'G' && neck < rows_ + rows && mode12Armed_) {
                rows -= 1;
                mode12Armed_ = false;
            }
            return rows;
        }
        if (op != 'G' && shoulderCut_) {
            rows += 2;
            shoulderCut_ = false;
        }
        if (op == '+') rows += 1;
        if (split_ && (op == 'F' || op == '-')) rows += 1;
        if (IsPrevWiden(q, list_) || (split_ && IsPrevNarrow(q, list_))) rows -= 1;
        if (mode12) {
            if (op == 'G') {
                if (!prevShoulder_ && neck < rows_ + rows && mode12Armed_) {
                    rows -= 1;
                    mode12Armed_ = false;
                }
            } else if (prevShoulder_ && neck < rows_ + rows && !mode12Armed_) {
                rows += 1;
                mode12Armed_ = true;
            }
        } else if (op == 'G' && twoSystems_ && shoulderGoesOn_ && !shoulderCut_) {
            const int phase = rows_ % 4;
            if (phase == 2) rows -= oneP_ ? 2 : 4;
            if (phase == 0 || phase == 1) rows -= oneP_ ? 4 : 2;
            shoulderCut_ = phase == 0 || phase == 1 || phase == 2;
        }
        return rows;
    }

    // Where a two-system bind-off took the shoulder into its block, the shoulder's steps
    // shift the edge outwards row by row (the list offset is the row the step ends on).
    int ShoulderListOffset(bool flat, int phase) const {
        const bool one = flat ? oneP_ : oneL_;
        if (side_ == 0 && LeftFinalLikeRight(flat, phase)) return 0;
        if (side_ == 0) return phase == 1 ? (one ? 0 : 2) : (one ? 2 : 0);
        if (flat) return phase == 1 ? (one ? 2 : 1) : (one ? 0 : 3);
        return phase == 1 ? (one ? 1 : 4) : (one ? 0 : 3);
    }

    // A final bind-off ending on phase 3 of a one-turn shoulder: the left edge would take
    // the shoulder's first step two rows early and none after it, a step out of line with
    // the right edge's stair, though no needle total is corrected for it. It walks the
    // shoulder as the right edge does.
    bool LeftFinalLikeRight(bool flat, int phase) const { return !flat && oneL_ && phase == 3; }

    void WalkRows(PieceBuilder::PointList& edge, PieceBuilder::PointList& steps, const tagSHAPEROW& step, int rows) {
        if (rows >= 1 && rows_ >= 1) y_ -= 1;
        const bool flat = step.op == 'P';
        const bool shifts = (flat || step.op == 'L') && step.repeat > 1;
        const ShapeRowList& shoulder = flat ? flatShoulder_ : finalShoulder_;
        const bool one = flat ? oneP_ : oneL_;
        const double span = flat ? flatSpan_ : finalSpan_;
        const int phase = (rows_ + rows) % 4;
        int shifted = 0;
        int jog = 0;
        int firstStep = 0;
        for (int k = header_ == 1 ? 1 : 0; k < rows; ++k) {
            if (shifts && (phase == 1 || phase == 3)) {
                const int at = k + ShoulderListOffset(flat, phase);
                const int needles = at <= span ? GetStepNeedlesAtRow(shoulder, at, &firstStep) : 0;
                if (needles > 0) {
                    bool take = true;
                    if (side_ == 0) {
                        if (phase == 1 && flat && one && firstStep != 0) mould_.m_nLeftBindOffFix = -needles;
                        take = !(phase == 3 && one && firstStep != 0) || LeftFinalLikeRight(flat, phase);
                    } else if (phase == 3 && flat && one && firstStep != 0) {
                        mould_.m_nRightBindOffFix = -needles;
                    }
                    if (take) {
                        shifted += needles;
                        x_ += sign_ * needles;
                        jog = 1;
                    }
                }
            }
            zt::POINT point{x_ + (jog_ ? sign_ * kBindOffJog[jog] : 0), y_ - k};
            if (movePending_) {
                PushCellRun(steps, x_, y_ - k, MoveDirection(pendingMove_), 0, std::abs(pendingMove_));
                x_ += pendingMove_;
                movePending_ = false;
            }
            if (k == rows - 1 && shifted != 0) {
                if (step.op == 'L') finalBindOffShifted_ = true;
                x_ -= sign_ * shifted;
                point.x = x_;
            }
            if (jog != 0) jog = (jog + 1) % 5;
            edge.push_back(point);
        }
    }

    PieceBuilder& mould_;
    const int side_;
    const int sign_;  // +1 when narrowing moves the edge right
    const ShapeRowList& list_;
    const ShapeRowList& flatShoulder_;
    const ShapeRowList& finalShoulder_;
    const int neckRow_;
    const int neckMode_;
    const bool twoSystems_;
    const bool split_;
    const bool jog_;
    const bool oneP_;
    const bool oneL_;
    const double flatSpan_;
    const double finalSpan_;

    int x_ = 0;
    int y_ = 0;
    int rows_ = 0;                // rows made so far
    int header_ = 0;              // 0 before the outer-add header, 1 while its point stands for the first row, 2 after
    bool shoulderCut_ = false;    // a two-system shoulder took rows the next other step gets back
    bool neckShoulder_ = false;   // neck mode 3: a shoulder block below the neck row was shortened
    bool mode12Armed_ = true;     // right edge, neck mode 12: the next shoulder block may lose a row
    bool neckPending_ = true;     // per step: the neck-row adjustment is still to be made
    bool prevShoulder_ = false;
    bool shoulderGoesOn_ = false;
    bool finalBindOffShifted_ = false;
    bool movePending_ = false;
    int pendingMove_ = 0;
};

// The inner-add column of a side: each 'N' repetition's cells along its start row, then
// the column rising through its rows.
void BuildInnerAddColumn(int x, int y, int dir, const ShapeRowList& list, PieceBuilder::PointList& join,
                         PieceBuilder::PointList& column) {
    bool first = true;
    for (const tagSHAPEROW& step : list) {
        if (step.op != 'N') continue;
        const int needles = GetRowNeedles(&step);
        const int rows = static_cast<uint8_t>(StepRows(step));
        for (int r = 0; r < step.repeat; ++r) {
            PushCellRun(join, x, y, dir, 0, needles - 1);
            x += dir * (first ? needles - 1 : needles);
            first = false;
            for (int i = 0; i < rows; ++i) column.push_back({x, y - i});
            y -= rows;
        }
    }
}

}  // namespace

int PieceBuilder::GetBodyRows(const ShapeRowPair& outline, const ShapeRowPair& vneck) const {
    return std::max<int>(GetEdgePairRows(outline), GetNeckRow() + GetEdgePairRows(vneck));
}

void PieceBuilder::BuildLeftEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                           const ShapeRowPair& vneck) {
    m_nLeftBindOffFix = 0;
    if (!HasEdgeRows(outline, vneck)) return;
    OutlineEdgeWalk walk(*this, 0, outline, vneck);
    walk.Run(edge, steps);
    m_ptLeftEnd = walk.End();

    const int height = GetBodyRows(outline, vneck);
    const int rightStart = GetEdgeStartKind(Table(kOutlineKind, 1));
    const int x = edge.empty() ? GetLeftExtension(outline, vneck) : edge.front().x;
    const int y = rightStart == 1 || rightStart == 3 ? height : height - 1;
    BuildInnerAddColumn(x, y, 1, outline[0], m_vInnerJoin, m_vInnerLeft);
}

void PieceBuilder::BuildRightEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                            const ShapeRowPair& vneck) {
    m_nRightBindOffFix = 0;
    if (!HasEdgeRows(outline, vneck)) return;
    OutlineEdgeWalk walk(*this, 1, outline, vneck);
    walk.Run(edge, steps);
    m_ptRightEnd = walk.End();

    const int x = edge.empty() ? GetLeftExtension(outline, vneck) + GetStartWidth() - 1 : edge.front().x;
    BuildInnerAddColumn(x, GetBodyRows(outline, vneck), -1, outline[1], m_vInnerJoin, m_vInnerRight);
}

void PieceBuilder::ShiftPoints(PointList& list, int rows) {
    for (zt::POINT& point : list) point.y += rows;
}

}  // namespace korvane
