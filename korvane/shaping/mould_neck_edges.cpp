#include <cstdlib>

#include "korvane/shaping/edge_walk.h"
#include "korvane/shaping/mould.h"

namespace korvane {

namespace {

// One edge of the V-neck walked upwards from the neck's base: the left edge (side 0)
// moves left as the neck narrows the piece, the right edge (side 1) right.
class NeckEdgeWalk {
public:
    NeckEdgeWalk(const CMould& mould, int side, const ShapeRowList& list, const NeckBase& base)
        : side_(side),
          list_(list),
          mode_(mould.GetNeckMode()),
          split_(mould.IsSplitRows()),
          neckShoulder_(mould.HasVNeckShoulder() && !mould.IsVNeckShoulderOnly()),
          x_(side == 0 ? base.left : base.right),
          y_(base.row) {}

    void Run(CMould::PointList& edge, CMould::PointList& steps) {
        for (size_t q = 0; q < list_.size(); ++q) {
            const tagSHAPEROW& step = list_[q];
            if (!IsWalkedStep(step)) continue;
            const int blocks = StepBlocks(step);
            for (int j = 0; j < blocks; ++j) Block(edge, steps, q, j);
        }
    }

    zt::POINT End() const { return {x_, y_}; }

private:
    void Block(CMould::PointList& edge, CMould::PointList& steps, size_t q, int j) {
        const tagSHAPEROW& step = list_[q];
        const int move = (side_ == 0 ? -1 : 1) * NarrowingMove(step, false);
        const int rows = side_ == 0 ? LeftRows(q, j) : RightRows(q, j);
        if (rows >= 1) y_ -= 1;
        for (int k = 0; k < rows; ++k) {
            // A shoulder block's last cell leans one column into the opening.
            const bool leans = step.op == 'G' && k == rows - 1;
            edge.push_back({leans ? x_ + (side_ == 0 ? 1 : -1) : x_, y_ - k});
        }
        y_ = rows > 0 ? y_ - rows + 1 : y_ - rows;
        PushCellRun(steps, x_, y_, MoveDirection(move), step.op == 'G' ? 0 : 1, std::abs(move));
        x_ += move;
        rows_ += rows;
    }

    int LeftRows(size_t q, int j) {
        const tagSHAPEROW& step = list_[q];
        int rows = StepRows(step);
        if (mode_ == 4) {
            // A point neck alternates its two-row blocks between three and one rows.
            if (rows > 1 && alternate_ == -1) {
                rows -= 1;
                alternate_ = 0;
            }
            if (rows_ == 0 && rows == 2 && alternate_ == 1) {
                rows = 3;
                alternate_ = -1;
            }
        }
        if (j == 0) {
            const bool narrows = step.op == 'F' || step.op == '-';
            const bool paired = (mode_ == 12 || mode_ == 15) && !split_;
            if (narrows && paired) {
                rows += 1;
            } else if (narrows || step.op == '+') {
                rows += RowsOnNeckMode(1);
            }
            const bool prevNarrow = IsPrevNarrow(q, list_);
            if (prevNarrow && paired) {
                rows -= 1;
            } else if (prevNarrow || IsPrevWiden(q, list_)) {
                rows -= RowsOnNeckMode(1);
            }
        }
        if (rows < 0 && rows_ == 0) rows = 0;
        return rows;
    }

    // The left edge's row change where the neck's slope turns: `change` for modes 3 (split
    // rows or a shoulder among other shaping) and 9, the opposite for mode 4.
    int RowsOnNeckMode(int change) const {
        if (mode_ == 3) return split_ || neckShoulder_ ? change : 0;
        if (mode_ == 9) return change;
        if (mode_ == 4) return -change;
        return 0;
    }

    int RightRows(size_t q, int j) const {
        const tagSHAPEROW& step = list_[q];
        int rows = StepRows(step);
        if (j != 0 || (rows == 0 && rows_ == 0) || mode_ == 1 || mode_ == 2 || mode_ == 11) return rows;
        const bool narrows = step.op == 'F' || step.op == '-';
        const bool prevNarrow = IsPrevNarrow(q, list_);
        if (mode_ == 15 && !split_) {
            if (narrows) rows -= 1;
            if (prevNarrow) rows += 1;
        } else if (mode_ == 3) {
            if (split_ || !neckShoulder_) {
                if (narrows) rows += 1;
                if (prevNarrow) rows -= 1;
            }
        } else {
            if (step.op == '+' || (narrows && split_)) rows += 1;
            if (IsPrevWiden(q, list_) || (prevNarrow && split_)) rows -= 1;
        }
        return rows;
    }

    const int side_;
    const ShapeRowList& list_;
    const int mode_;
    const bool split_;
    const bool neckShoulder_;  // the V-neck tables hold a shoulder step among other shaping
    int x_;
    int y_;
    int rows_ = 0;
    int alternate_ = 1;
};

}  // namespace

void CMould::BuildNeckLeftEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                               const ShapeRowPair& vneck) {
    if (GetNeckRow() < 1) return;
    const NeckBase base = GetNeckBase(*this, outline, vneck);
    PushCellRun(steps, base.left, base.row, 1, 0, std::abs(base.right - base.left));
    NeckEdgeWalk walk(*this, 0, vneck[0], base);
    walk.Run(edge, steps);
    m_ptNeckLeftEnd = walk.End();
}

void CMould::BuildNeckRightEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                                const ShapeRowPair& vneck) {
    if (GetNeckRow() < 1) return;
    const NeckBase base = GetNeckBase(*this, outline, vneck);
    NeckEdgeWalk walk(*this, 1, vneck[1], base);
    walk.Run(edge, steps);
    m_ptNeckRightEnd = walk.End();
}

}  // namespace korvane
