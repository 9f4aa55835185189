/*
 * Decodes a bind-off record into canvas positions and carriers, and writes carriers into the
 * strip. The constructor does the decoding once, and the ordering and strip helpers work from its
 * results. Both strip writers leave at most one of a row's two carrier columns set.
 */
#include "korvane/starts/bind_off_side.h"

#include "korvane/shaping/shape_tables.h"
#include "korvane/starts/neck_frame.h"
#include "ulmo/model/ccpl.h"

namespace korvane {

namespace {

// A side bound off below a one-system neck has the body's carrier alone in its word: it
// knits every row of the block, whichever place in the carrier cycle the block starts on.
int SecondCarrierOf(uint16_t word) {
    const int second = (word >> 8) & 0xFF;
    return second != 0 ? second : word & 0xFF;
}

}  // namespace

// The shoulder must stay declared before c1 and c2, which are initialised from it. A word of
// 0x0305 gives c1 = 5 and c2 = 3, 0x0005 gives 5 for both, and 0x2305 gives the shoulder carrier 2
// for both.
BindOffSide::BindOffSide(const ShapePiece& piece, const tagBINDOFF& record, bool leftSide, int x, int y)
    : left(leftSide),
      edge(x + record.column),
      row(record.row),
      needles(record.needles),
      total(record.needleTotal),
      shoulder((record.carriers >> 12) & 0xF),
      c1(shoulder != 0 ? shoulder : record.carriers & 0xFF),
      c2(shoulder != 0 ? shoulder : SecondCarrierOf(record.carriers)),
      q((record.row - GetOuterAddRows(piece.outline[leftSide ? 0 : 1]) - 1) % 4),
      start(y + record.row + piece.info.ribRows) {}

bool RightSideFirst(const BindOffSide& left, const BindOffSide& right) {
    return right.row > left.row || (right.row == left.row && left.q == 2);
}

void PutSideCarrier(NeckFrame& frame, int row, int carrier, int secondSystem) {
    const bool second = carrier == secondSystem;
    frame.SetStripCarrier(row, second ? kStripCarrier2 : kStripCarrier1, carrier);
    frame.SetStrip(row, second ? kStripCarrier1 : kStripCarrier2, 0);
    frame.SetStrip(row, kStripKnitType, 0);
    frame.SetStrip(row, kStripSubMode, 0);
}

void ShoulderCarrierRows(NeckFrame& frame, const BindOffSide& side, int first, int count) {
    // The carrier is read from the stitch at the innermost needle of the bind-off row; if it names
    // none, the rows stay as they are.
    const int carrier = CCPL::GetGauzeFromYarnColor(frame.Get(side.Innermost(), side.BindOffRow()));
    if (carrier == 0) return;
    for (int row = first; row < first + count; ++row) {
        if (frame.GetStrip(row, kStripCarrier1) != 0 || frame.GetStrip(row, kStripCarrier2) != 0) continue;
        for (const int column : {kStripKnitType, kStripSubMode, kStripCarrier2}) frame.SetStrip(row, column, 0);
        frame.SetStripCarrier(row, kStripCarrier1, carrier);
    }
}

}  // namespace korvane
