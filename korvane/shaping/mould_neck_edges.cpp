/*
 * Turns the V-neck's two row lists into outline points: edge cells for the rows of each block and
 * step cells for its sideways move. Each builder does nothing without a neck; otherwise it walks
 * its list upwards from the shared neck base and stores where the walk ended in the piece. The
 * base line itself is added by the left builder alone, so a whole neck needs both.
 */
#include <cstdlib>

#include "korvane/shaping/edge_walk.h"
#include "korvane/shaping/piece_builder.h"

namespace korvane {

namespace {

// One edge of the V-neck walked upwards from the neck's base: the left edge (side 0)
// moves left as the neck narrows the piece, the right edge (side 1) right.
class NeckEdgeWalk {
public:
    // The list is held by reference and must outlive the walk.
    NeckEdgeWalk(const PieceBuilder& mould, int side, const ShapeRowList& list, const NeckBase& base)
        : side_(side),
          list_(list),
          terms_(GetNeckRowTerms(mould)),
          x_(side == 0 ? base.left : base.right),
          y_(base.row) {}

    void Run(PieceBuilder::PointList& edge, PieceBuilder::PointList& steps) {
        for (size_t q = 0; q < list_.size(); ++q) {
            const tagSHAPEROW& step = list_[q];
            if (!IsWalkedStep(step)) continue;
            const int blocks = StepBlocks(step);
            for (int j = 0; j < blocks; ++j) Block(edge, steps, q, j);
        }
    }

    zt::POINT End() const { return {x_, y_}; }

private:
    void Block(PieceBuilder::PointList& edge, PieceBuilder::PointList& steps, size_t q, int j) {
        const tagSHAPEROW& step = list_[q];
        const int move = (side_ == 0 ? -1 : 1) * NarrowingMove(step, false);
        const int rows = side_ == 0 ? NeckLeftBlockRows(list_, q, j, rows_, alternate_, terms_)
                                    : NeckRightBlockRows(list_, q, j, rows_, terms_);
        // On entry y_ is the last row already covered, so the block starts one row higher. From y_
        // = 50 with 4 rows the cells lie on 49 to 46 and y_ ends at 46; with 0 rows y_ stays 50.
        if (rows >= 1) y_ -= 1;
        for (int k = 0; k < rows; ++k) {
            // A shoulder block's last cell leans one column into the opening.
            const bool leans = step.op == 'G' && k == rows - 1;
            edge.push_back({leans ? x_ + (side_ == 0 ? 1 : -1) : x_, y_ - k});
        }
        y_ = rows > 0 ? y_ - rows + 1 : y_ - rows;
        PushCellRun(steps, x_, y_, MoveDirection(move), step.op == 'G' ? 0 : 1, std::abs(move));
        // The column changes only after the step cells are placed, so the move lies on the block's
        // top row and the next block starts in the new column.
        x_ += move;
        rows_ += rows;
    }

    const int side_;
    const ShapeRowList& list_;
    const NeckRowTerms terms_;
    int x_;
    int y_;
    int rows_ = 0;
    int alternate_ = 1;
};

}  // namespace

void PieceBuilder::BuildNeckLeftEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                               const ShapeRowPair& vneck) {
    if (GetNeckRow() < 1) return;
    const NeckBase base = GetNeckBase(*this, outline, vneck);
    PushCellRun(steps, base.left, base.row, 1, 0, std::abs(base.right - base.left));
    NeckEdgeWalk walk(*this, 0, vneck[0], base);
    walk.Run(edge, steps);
    m_ptNeckLeftEnd = walk.End();
}

void PieceBuilder::BuildNeckRightEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                                const ShapeRowPair& vneck) {
    if (GetNeckRow() < 1) return;
    const NeckBase base = GetNeckBase(*this, outline, vneck);
    NeckEdgeWalk walk(*this, 1, vneck[1], base);
    walk.Run(edge, steps);
    m_ptNeckRightEnd = walk.End();
}

}  // namespace korvane
