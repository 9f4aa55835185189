/*
 * Supplies the carriers and row moves with which paired necks turn the two shoulders into split
 * rows. LiftRightPart comes first, since PairedTop binds rows by their number after the lift.
 * PairedTop leaves most rows to PairedSplitRows and closes the top itself. Grid and strip writes
 * go through the NeckFrame, which NeckPairs holds by reference, so the frame must outlive it.
 */
#include "korvane/starts/neck_pair_rows.h"

#include <algorithm>

#include "korvane/document/strip_carriers.h"
#include "korvane/starts/neck_frame.h"

namespace korvane {

// Each pair is kept as its strip byte, for SetStrip, and decoded, for the bind calls. The decoded
// members must stay declared after the bytes they are initialised from.
NeckPairs::NeckPairs(NeckFrame& f)
    : frame(f),
      gauze1(f.settings.gauze1),
      gauze2(f.settings.gauze2),
      pair1(static_cast<uint8_t>(f.settings.yarn1Pair)),
      pair2(static_cast<uint8_t>(f.settings.yarn2Pair)),
      pair1Carrier(CarrierFromStrip(pair1)),
      pair2Carrier(CarrierFromStrip(pair2)) {}

bool NeckPairs::Valid() const {
    return IsCarrier(gauze1) && IsCarrier(gauze2) && IsCarrier(pair1Carrier) && IsCarrier(pair2Carrier);
}

void NeckPairs::PairCarriers(int row) const {
    frame.SetStrip(row, kStripCarrier1, pair1);
    frame.SetStrip(row, kStripCarrier2, pair2);
}

void NeckPairs::GauzeCarriers(int row) const {
    frame.SetStripCarrier(row, kStripCarrier1, gauze1);
    frame.SetStripCarrier(row, kStripCarrier2, gauze2);
}

void PairedSplitRows(const NeckPairs& pairs, int first, int last, int evenFrom) {
    NeckFrame& f = pairs.frame;
    for (int row = first; row <= last; ++row) {
        // With first = 12 and evenFrom = 14, rows 12 to 15 go even, odd, even, even.
        const bool odd = (row - first) % 2 == 1 && row < evenFrom;
        f.BindLeft(row, odd ? pairs.gauze2 : pairs.gauze1);
        f.BindRight(row, odd ? pairs.pair2Carrier : pairs.pair1Carrier);
        f.VNeckRow(row, 2);
        f.SetStrip(row, kStripCarrier3, 0);
    }
}

bool LiftRightPart(NeckFrame& f, int T, int above) {
    if (!f.OpenRows(T, 2)) return false;
    const int from = std::max(f.M, 0), to = f.grids.width - 1;
    // Top down, so that a row is read before it is written over. With T = 19 and above = 11, w
    // runs from 20 to 12, and the last step lifts rows 10 and 9 into 12 and 11.
    for (int w = T + 1; w > above && w - 3 >= 0; w -= 2) {
        f.MoveCells(w - 2, w, from, to);
        f.MoveCells(w - 3, w - 1, from, to);
    }
    return true;
}

void PairedTop(const NeckPairs& pairs, int first, int T, bool handUp) {
    NeckFrame& f = pairs.frame;
    if (!handUp) {
        PairedSplitRows(pairs, first, T - 1);
        pairs.PairCarriers(T);
        pairs.PairCarriers(T + 1);
        return;
    }
    // LiftedPairedRows asks for this when T − first is a multiple of four. Row T is then an even
    // row of the alternation, hence Gauze1 and YARN1_PAIR there.
    PairedSplitRows(pairs, first, T - 2);
    const int low = f.FirstStitch(T - 1, 1, f.M), high = f.LastStitch(T - 1, 1, f.M);
    for (int column = low - 1; column <= high - 1; ++column) {
        f.Put(column, T, f.Get(column, T - 1));
        f.Put(column, T - 1, 0);
    }
    f.BindColumns(T, low - 1, high - 1, pairs.gauze1);
    f.SetStrip(T - 1, kStripCarrier1, 0);
    f.SetStrip(T - 1, kStripCarrier2, pairs.pair2);
    f.SetStrip(T - 1, kStripCarrier3, 0);
    f.BindRight(T, pairs.pair1Carrier);
    f.VNeckRow(T, 2);
    f.SetStrip(T, kStripCarrier3, 0);
    f.SetStrip(T + 1, kStripCarrier1, pairs.pair1);
    f.SetStrip(T + 1, kStripCarrier2, 0);
    f.SetStrip(T + 1, kStripCarrier3, 0);
}

bool LiftedPairedRows(const NeckPairs& pairs) {
    NeckFrame& f = pairs.frame;
    const int N = f.N, T = f.U - 1;
    if (!LiftRightPart(f, T, N)) return false;
    PairedTop(pairs, N + 1, T, (T - N - 1) % 4 == 0);
    return true;
}

}  // namespace korvane
