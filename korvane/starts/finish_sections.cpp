#include "korvane/starts/finish_sections.h"

#include <algorithm>

#include "korvane/document/design_rows.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/starts/bind_off_side.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/row_sections.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

namespace {

constexpr int kStripInnerEconomiser = 1;     // "节约1(内节约)"

// The waste-yarn carriers of zt.ini; four of them when the third and fourth are set.
struct WasteCarriers {
    explicit WasteCarriers(const ShapingSettings& s)
        : first(s.fsyn[0] & 0xFF), second(s.fsyn[1] & 0xFF), third(s.fsyn[2] & 0xFF), fourth(s.fsyn[3] & 0xFF) {}
    bool Four() const { return third != 0 && fourth != 0; }
    int first, second, third, fourth;
};

class FinishWriter {
public:
    FinishWriter(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y)
        : frame_(doc, piece, x, y, settings),
          left_(doc.GetShapePiece(piece), doc.GetShapePiece(piece).finalBindOff[0], true, x, y),
          right_(doc.GetShapePiece(piece), doc.GetShapePiece(piece).finalBindOff[1], false, x, y),
          leftWord_(doc.GetShapePiece(piece).finalBindOff[0].carriers),
          waste_(settings) {}

    bool OneSystem();
    bool Blocks(bool rightFirst);
    bool NeckSide();
    bool Single();
    bool RightFirst() const { return RightSideFirst(left_, right_); }
    bool HasLeft() const { return left_.Present(); }
    // Both sides bound off on one row, or the right side not at all.
    bool SameRows() const { return !right_.Present() || right_.row == left_.row; }

private:
    bool Insert(int row, int count, NewStripRows strip = NewStripRows::kCopyOfBelow) {
        return InsertDesignRows(frame_.grids, row, count, strip);
    }
    void Sections(int first, int count, RowKind kind) {
        SetRowSections(frame_.grids.strip, frame_.grids.height, first, count, static_cast<int>(kind), frame_.shaping);
    }
    void Needles(const BindOffSide& side, int first, int count, uint8_t code) {
        for (int row = first; row < first + count; ++row)
            for (int column = side.FirstNeedle(); column <= side.LastNeedle(); ++column) frame_.Put(column, row, code);
    }
    void ClearCarriers(int row) {
        for (const int column : {kStripKnitType, kStripSubMode, kStripCarrier1, kStripCarrier2})
            frame_.SetStrip(row, column, 0);
    }
    void Carriers(int row, int first, int second) {
        frame_.SetStripCarrier(row, kStripCarrier1, first);
        frame_.SetStripCarrier(row, kStripCarrier2, second);
    }
    void Unbind(int row, int first, int last) {
        for (int column = std::max(first, 0); column <= std::min(last, frame_.grids.width - 1); ++column)
            frame_.Put(column, row, UnboundStitch(frame_.Get(column, row)));
    }
    // Moves plane 0's columns first … last of row `from` into row `to`.
    void Move(int from, int to, int first, int last) {
        for (int column = first; column <= last; ++column) {
            frame_.Put(column, to, frame_.Get(column, from));
            frame_.Put(column, from, 0);
        }
    }
    bool Block(const BindOffSide& side, bool clearAbove);
    bool LeftWaste();
    bool RightWaste();

    NeckFrame frame_;
    const BindOffSide left_, right_;
    const uint16_t leftWord_;
    const WasteCarriers waste_;
};

bool FinishWriter::OneSystem() {
    const bool rightFirst = left_.row < right_.row;
    for (const BindOffSide* side : {rightFirst ? &right_ : &left_, rightFirst ? &left_ : &right_}) {
        if (!side->Present()) continue;
        const int s = side->Start();
        if (!Insert(s + 1, 2, NewStripRows::kCopyOfPushed) || !Insert(s, 14, NewStripRows::kCopyOfPushed)) return false;
        Sections(s, 14, RowKind::kFinalBindOff);
        Needles(*side, s - 1, 15, ZtStitch::kFrontKnitNoLink);
        Needles(*side, s + 14, 2, ZtStitch::kFrontDrop);
        ShoulderCarrierRows(frame_, *side, s - 1, 14);
    }
    return true;
}

// The 16-row block: 13 rows of 8, 2 of 15 and a 186 at the innermost needle, knitted in
// the block carrier.
bool FinishWriter::Block(const BindOffSide& side, bool clearAbove) {
    if (!side.Present()) return true;
    const int s = side.Start();
    if (!Insert(s, 16)) return false;
    Sections(s, 16, RowKind::kFinalBindOff);
    Needles(side, s - 1, 13, ZtStitch::kFrontKnitNoLink);
    Needles(side, s + 12, 2, ZtStitch::kFrontDrop);
    frame_.Put(side.Innermost(), s + 14, ZtStitch::kBackNoSelect);
    const int second = SecondSystemCarrier(leftWord_);
    const int block = side.BodyCarrier();
    if (side.shoulder == 0) {
        PutSideCarrier(frame_, s - 2, side.left ? block : side.c1, second);
        PutSideCarrier(frame_, s + 15, side.c2, second);
    }
    for (int row = s - 1; row <= s + 11; ++row) PutSideCarrier(frame_, row, block, second);
    PutSideCarrier(frame_, s + 14, block, second);
    ClearCarriers(s + 12);
    ClearCarriers(s + 13);
    if (clearAbove && side.total != 0) Needles(side, s + 15, 1, 0);
    return true;
}

bool FinishWriter::Blocks(bool rightFirst) {
    if (rightFirst) return Block(right_, false) && Block(left_, false);
    return Block(left_, true) && Block(right_, true);
}

// Left waste yarn: 10 rows of 8 in the first waste carriers and 4 of 15 above the row
// over the bind-off row, which gets a 71 at the innermost needle.
bool FinishWriter::LeftWaste() {
    const int s = left_.Start();
    if (!Insert(s + 1, 14)) return false;
    Sections(s + 1, 14, RowKind::kWasteYarn);
    frame_.Put(left_.Innermost(), s - 1, ZtStitch::kMoveOneRight);
    Needles(left_, s, 10, ZtStitch::kFrontKnitNoLink);
    Needles(left_, s + 10, 4, ZtStitch::kFrontDrop);
    for (int r = 0; r < 10; ++r) {
        Carriers(s + r, waste_.first, waste_.Four() && r < 8 ? waste_.second : 0);
        if (r >= 4 && r < 8) frame_.SetStrip(s + r, kStripInnerEconomiser, 1);
    }
    for (int r = 10; r < 14; ++r) ClearCarriers(s + r);
    return true;
}

// Right waste yarn: the right part of the row above the bind-off row goes down into the
// first new row, freed from its carrier, and the right needles knit 10 rows in the other
// waste carriers and drop in 4.
bool FinishWriter::RightWaste() {
    const int s = right_.Start();
    if (!Insert(s, 15)) return false;
    Sections(s + 1, 14, RowKind::kWasteYarn);
    const int m = s - 1, above = m + 15, centre = frame_.M;
    const int last = std::min(right_.edge - 1, frame_.grids.width - 1);
    for (int column = std::max(centre, 0); column <= last; ++column) {
        frame_.Put(column, m, UnboundStitch(frame_.Get(column, above)));
        frame_.Put(column, above, 0);
    }
    frame_.Put(right_.Innermost(), m, ZtStitch::kMoveOneLeft);
    Needles(right_, s, 10, ZtStitch::kFrontKnitNoLink);
    Needles(right_, s + 10, 4, ZtStitch::kFrontDrop);
    frame_.SetStripCarrier(m, kStripCarrier1, leftWord_ & 0xFF);
    for (const int column : {kStripKnitType, kStripSubMode, kStripCarrier2}) frame_.SetStrip(m, column, 0);
    const bool four = waste_.Four();
    for (int r = 0; r < 10; ++r) {
        if (four)
            Carriers(m + 1 + r, waste_.third, r < 8 ? waste_.fourth : 0);
        else
            Carriers(m + 1 + r, waste_.second, 0);
        const int economiser = four ? 2 : 1;
        if (r >= economiser && r < economiser + 4) frame_.SetStrip(m + 1 + r, kStripInnerEconomiser, 1);
    }
    for (int r = 10; r < 14; ++r) ClearCarriers(m + 1 + r);
    Carriers(above, 0, SecondSystemCarrier(leftWord_));
    Unbind(above, frame_.x - 1, centre - 1);
    return true;
}

bool FinishWriter::NeckSide() {
    if (RightFirst()) return Blocks(true);
    return (!left_.Present() || LeftWaste()) && (!right_.Present() || RightWaste());
}

// Waste-carrier sections of 4 dropped and 16 knitted rows per side, then the left
// bind-off stitches lifted two rows and the right needles' stitches brought down.
bool FinishWriter::Single() {
    const int q = left_.Start(), p = right_.Start();
    const bool right = right_.Present();
    if (!Insert(q + 9, 4)) return false;
    Sections(q + 9, 4, RowKind::kFinalBindOff);
    Needles(left_, q + 8, 4, ZtStitch::kFrontDrop);
    if (right) {
        if (!Insert(p + 7, 4)) return false;
        Sections(p + 7, 4, RowKind::kFinalBindOff);
        Needles(right_, p + 6, 4, ZtStitch::kFrontDrop);
    }
    if (!Insert(q + 5, 16)) return false;
    Sections(q + 5, 16, RowKind::kFinalBindOff);
    Needles(left_, q + 4, 16, ZtStitch::kFrontKnitNoLink);
    for (int row = q + 4; row <= q + 19; ++row) Carriers(row, waste_.first, waste_.second);
    if (right) {
        if (!Insert(p + 3, 16)) return false;
        Sections(p + 3, 16, RowKind::kFinalBindOff);
        Needles(right_, p + 2, 16, ZtStitch::kFrontKnitNoLink);
        for (int row = p + 2; row <= p + 17; ++row) Carriers(row, waste_.third, waste_.fourth);
    }
    if (!Insert(q, 2)) return false;
    frame_.Put(left_.edge + left_.total - 1, q - 1, ZtStitch::kBackNoSelect);
    Move(q - 2, q, left_.edge - 1, left_.edge + left_.total - 2);
    if (right) {
        if (!Insert(p + 2, 1)) return false;
        frame_.Put(right_.Innermost(), p + 1, ZtStitch::kBackNoSelect);
        if (!Insert(p + 1, 1)) return false;
        Move(p + 3, p, right_.FirstNeedle(), right_.LastNeedle());
    }
    return true;
}

}  // namespace

bool MakeFinish(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y) {
    if (!doc.HasCanvas()) return true;
    return FinishWriter(doc, settings, piece, x, y).OneSystem();
}

bool MakeFinishPair(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y) {
    if (!doc.HasCanvas()) return true;
    FinishWriter writer(doc, settings, piece, x, y);
    return writer.Blocks(writer.RightFirst());
}

bool MakeFinishNeckSide(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y) {
    if (!doc.HasCanvas()) return true;
    return FinishWriter(doc, settings, piece, x, y).NeckSide();
}

bool MakeFinishSingle(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y) {
    if (!doc.HasCanvas()) return true;
    FinishWriter writer(doc, settings, piece, x, y);
    // Both orders start from the left side's rows; without them nothing is written.
    if (!writer.HasLeft()) return true;
    if (writer.RightFirst()) return writer.Blocks(true);
    // The interleaved sections fit two bind-offs on one row: their rows are reckoned from
    // both sides' rows before any is inserted. A right side lower down gets the blocks,
    // the higher left one first, so that no insertion moves rows still to be written.
    return writer.SameRows() ? writer.Single() : writer.Blocks(false);
}

}  // namespace korvane
