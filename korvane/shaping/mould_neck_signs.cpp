// The narrowing symbols of the V-neck edges and the codes of the neck area. The walk takes
// its rows from the neck edges' rules; the codes depend on the neck mode: a tuck ladder
// for the cut neck (1), a netted area (2), symbols and shoulder marks otherwise.
#include <algorithm>
#include <cstdlib>

#include "korvane/shaping/edge_walk.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/sign_sink.h"

namespace korvane {

namespace {

// What both neck walks share.
struct NeckSignFrame : NeckRowTerms {
    int topGap = 0;                    // rows between the neck's top and the body's top
    uint8_t shoulderCode = 4;
};

// Where one neck edge stands: its column, the row of its last block's top, the rows made
// and the row of its last tuck of the ladder.
struct NeckSignEdge {
    int x = 0;
    int y = 0;
    int done = 0;
    int lastTuck = 0;
};

// The tucks of the cut neck's ladder along one edge for a block.
void NeckTuckLadder(MouldSignSink& out, NeckSignEdge& e, int rows, int top, int move,
                    const NeckSignFrame& f) {
    if (top == f.topGap && move == 0) {
        for (int r = e.done >= 1 && rows >= 1 ? 1 : 0; r < rows; r += 2) {
            out.Code(e.x, e.y - r, 4);
            e.lastTuck = e.y - r;
        }
        return;
    }
    if (e.done == 0) out.Code(e.x, e.y + 1, 4);
    if (e.y - 1 >= 0) out.Code(e.x, e.y - 1, 4);
    out.Code(e.x + move, top, 4);
    e.lastTuck = top;
}

// The netted neck's edge after a narrowing: the transfer code on the block's top and
// the rows above it opened, with the narrowed needles knitted.
void NeckNetEdge(MouldSignSink& out, int x, int top, int move, uint8_t code, int outwards) {
    out.Code(x, top, code);
    for (int r = top - 1; r >= 0; --r) {
        out.Code(x, r, 0);
        for (int i = 1; i <= std::abs(move) - 1; ++i) out.Code(x + outwards * i, r, 1);
    }
}

// One neck edge, side 0 the left (whose first block codes the netted neck's area up to
// the other edge's column `otherX`), 1 the right.
void WalkNeckSigns(const PieceBuilder& mould, MouldSignSink& out, int side, const ShapeRowList& list,
                   NeckSignEdge& e, int otherX, const NeckSignFrame& f) {
    const int outwards = side == 0 ? -1 : 1;
    int alt = 1;
    int toggle = 0;  // a run of one-needle narrowings nets every other one
    for (size_t q = 0; q < list.size(); ++q) {
        const tagSHAPEROW& s = list[q];
        const int n = GetRowNeedles(&s);
        const bool narrows = s.op == 'F' || s.op == '-';
        if (!(narrows && n == 1)) toggle = 0;
        if (!IsWalkedStep(s)) continue;
        for (int j = 0; j < StepBlocks(s); ++j) {
            const int move = outwards * NarrowingMove(s, false);
            const int rows = side == 0 ? NeckLeftBlockRows(list, q, j, e.done, alt, f)
                                       : NeckRightBlockRows(list, q, j, e.done, f);
            if (rows >= 1) e.y -= 1;
            const int top = rows > 0 ? e.y - rows + 1 : e.y - rows;
            if (f.mode == 1) {
                NeckTuckLadder(out, e, rows, top, move, f);
            } else if (f.mode == 2) {
                if (side == 0 && e.done == 0) {
                    for (int x = e.x + 2; x < otherX - 1; x += 2) {
                        out.Code(x, e.y + 1, 61);
                        for (int r = e.y; r >= 0; --r) out.Code(x, r, 0);
                    }
                    for (int x = e.x + 1; x < otherX; x += 2) {
                        for (int r = e.y; r >= 0; --r) out.Code(x, r, 1);
                    }
                }
                if (narrows && toggle == 0)
                    NeckNetEdge(out, e.x, top, move, side == 0 ? 61 : 71, outwards);
            } else if (s.op == 'G') {
                out.Sign(e.x - outwards, top, f.shoulderCode);
            } else {
                AppendStepSymbols(mould, out, s, 1, side, s.narrowing + s.steal, e.x, top, move,
                                  false);
            }
            e.y = top;
            e.x += move;
            e.done += rows;
            if (narrows && n == 1) toggle ^= 1;
        }
    }
}

}  // namespace

void PieceBuilder::MakeNeckSigns(CellCodeList& codes, const ShapeRowPair& outline,
                           const ShapeRowPair& vneck) {
    const int neckRow = GetNeckRow();
    if (neckRow < 1) return;
    const int height = GetBodyRows(outline, vneck);
    NeckSignFrame f;
    static_cast<NeckRowTerms&>(f) = GetNeckRowTerms(*this);
    f.topGap = height - (neckRow + GetEdgePairRows(vneck));
    f.shoulderCode = MouldShoulderCode(m_settings.gjColor);

    const int baseWidth = GetBaseWidth();
    const NeckBase base = GetNeckBase(*this, outline, vneck);
    NeckSignEdge left{base.left, base.row, 0, 0};
    NeckSignEdge right{base.right, base.row, 0, 0};
    MouldSignSink out{codes, m_vSignCells};

    WalkNeckSigns(*this, out, 0, vneck[0], left, right.x, f);
    WalkNeckSigns(*this, out, 1, vneck[1], right, left.x, f);

    if (f.mode == 1) {  // the ladder goes on to the top, and the cut neck's centre gets two tucks
        for (int r = left.lastTuck - 2; r >= 0; r -= 2) out.Code(left.x, r, 4);
        for (int r = right.lastTuck - 2; r >= 0; r -= 2) out.Code(right.x, r, 4);
        if (baseWidth > 6) {
            out.Code(base.centre, base.row, 4);
            out.Code(base.centre, base.row - 2, 4);
        }
    }
    if (f.mode != 2 && f.mode != 11) {  // the neck opening: knitted when cut, else empty
        const uint8_t fill = f.mode == 1 ? 1 : 0;
        const size_t pairs = std::min(m_vNeckLeftEdge.size(), m_vNeckRightEdge.size());
        for (size_t i = 0; i < pairs; ++i) {
            const zt::POINT& a = m_vNeckLeftEdge[i];
            const zt::POINT& b = m_vNeckRightEdge[i];
            for (int x = std::min(a.x, b.x) + 1; x < std::max(a.x, b.x); ++x)
                out.Code(x, a.y, fill);
        }
    }
}

}  // namespace korvane
