#include "korvane/shaping/sign_sink.h"

#include "korvane/shaping/edge_walk.h"

namespace korvane {

void AppendStepSymbols(const PieceBuilder& mould, MouldSignSink& out, const tagSHAPEROW& s, int kind,
                       int side, int cells, int x, int y, int move, bool edgePull) {
    const int n = GetRowNeedles(&s);
    const int narrowing = s.narrowing;
    const int dir = MoveDirection(move);
    // The four-needle symbols differ by the side the edge lies on: a left outline edge
    // and a right neck edge are both left of the knitting beside them.
    const bool leftOfKnitting = kind == side;
    int extra = 0;
    for (int i = 0; i < cells + extra; ++i) {
        int cx = x + dir * i;
        uint8_t code = 0;
        if (i < narrowing + extra) {
            code = mould.GetSignCode(n, kind, side, i);
            if (leftOfKnitting && code == 239 && n >= narrowing) {
                code = 230;  // "四平左边明收1针" over the whole narrowing
            } else if (!leftOfKnitting && (code == 237 || code == 238)) {
                // "四平右边明收": one cell more, or a racking when it moves all its stitches
                if (n < narrowing) {
                    extra = 1;
                } else {
                    code = 234;
                }
            }
            if (kind == 0 && side == 0 &&
                code == 242) {  // "2x1左边明收针": longer, with its transfer
                if (extra == 0) {
                    extra = ((narrowing - 8) / 3) * 4 + 10 - narrowing;
                    out.Sign(cx - 2 + narrowing, y + 1, 69);
                }
                cx -= (narrowing - 5) / 3;
            } else if (kind == 0 && side == 1 && code == 241) {  // "2x1右边明收针"
                if (extra == 0) {
                    extra = (narrowing - 5) / 3;
                    out.Sign(cx - narrowing + 1, y + 1, 41);
                }
                cx += (narrowing - 5) / 3;
            }
        }
        if (edgePull && narrowing % 2 == 0 && i == narrowing) code = 0;
        out.Sign(cx, y, code);
    }
}

}  // namespace korvane
