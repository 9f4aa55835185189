// The paired-carrier necks with a base of three needles or more: closed by a waste block
// (mode 15) or by a V point (mode 18).

#include "korvane/document/korvane_doc.h"
#include "korvane/starts/neck_blocks.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "korvane/starts/neck_pair_rows.h"

namespace korvane {

bool MakeSplitNeckPairs(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const NeckPairs pairs(f);
    if (!pairs.Valid()) return false;
    const int N = f.N;
    if (!LiftedPairedRows(pairs)) return false;
    f.CarrierOnFirst(N - 1, pairs.gauze1);
    f.SetStrip(N, kStripCarrier1, 0);
    f.SetStripCarrier(N, kStripCarrier2, pairs.gauze2);
    // The left end is read in row N − 1 but the right one in row N + 1, because the lift has
    // carried the right part of row N − 1 up two rows. A left part ending at column 40 and a right
    // part starting at 46 give s = 41 and e = 45.
    const int s = f.LastStitch(N - 1, 1, f.M) + 1;
    const int e = f.FirstStitch(N + 1, f.M + 1, f.grids.width) - 1;
    return AddNeckBaseBlock(f, s, e, N, pairs.gauze1, false, f.S);
}

bool MakePointNeckPairs(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const NeckPairs pairs(f);
    if (!pairs.Valid()) return false;
    const int N = f.N, T = f.U - 1;
    // The lift stops one row higher than in LiftedPairedRows and the split rows start at N + 2, so
    // rows N and N + 1 stay out of the alternation and get Gauze2 further down.
    if (!LiftRightPart(f, T, N + 1)) return false;
    const int s = f.LastStitch(N - 1, 1, f.M) + 1;
    const int e = f.FirstStitch(N - 1, f.M + 1, f.grids.width) - 1;
    const bool even = (T - N) % 4 == 0;
    // With N = 10 and T = 16 the split rows are 12 to 15, and evenFrom = 14 gives 14 and 15 the
    // same carriers. With T = 18 the rows alternate right up to 17.
    if (!even) {
        PairedSplitRows(pairs, N + 2, T - 1, T - 2);
        f.SetStrip(N - 2, kStripCarrier1, pairs.pair1);
        f.SetStrip(N - 1, kStripCarrier1, pairs.pair1);
        f.SetStrip(T, kStripCarrier1, pairs.pair1);
        f.SetStrip(T, kStripCarrier2, 0);
        f.SetStrip(T + 1, kStripCarrier1, 0);
        f.SetStrip(T + 1, kStripCarrier2, pairs.pair2);
    } else {
        PairedSplitRows(pairs, N + 2, T - 1);
        for (const int row : {T, T + 1}) {
            f.SetStrip(row, kStripCarrier1, row == T ? pairs.pair1 : 0);
            f.SetStrip(row, kStripCarrier2, row == T ? 0 : pairs.pair2);
            f.SetStrip(row, kStripCarrier3, 0);
        }
        f.SetStrip(N - 1, kStripCarrier1, 0);
    }
    f.SetStripCarrier(N, kStripCarrier2, pairs.gauze2);
    f.SetStripCarrier(N + 1, kStripCarrier2, pairs.gauze2);
    // A gap of one column or none gets no V point.
    if (s < e) return AddNeckPoint(f, s, e, N, even);
    return true;
}

}  // namespace korvane
