/*
 * Closes the needles of each flat bind-off side with a staircase of transfers. A shape is first
 * drawn as a small block of codes for the left side and mirrored for the right; the one-system
 * type 8 alone has its own right-hand drawing. Only then are rows inserted above the bind-off row
 * and the codes copied onto the canvas. FlatBindOffWriter does this side by side, and the order of
 * the sides matters because inserted rows push up everything above them.
 */
#include "korvane/starts/flat_bind_off.h"

#include <vector>

#include "korvane/document/design_rows.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/starts/bind_off_side.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/row_sections.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

namespace {

// A block of rows × width codes, row 0 lowest; writes outside it are skipped.
struct FlatBlock {
    // Both sizes are cast to size_t, so neither may be negative. Cells start as 0, which Place
    // treats as having no stitch to lose.
    FlatBlock(int r, int w) : rows(r), width(w), cells(static_cast<size_t>(r) * static_cast<size_t>(w), 0) {}
    uint8_t Get(int row, int column) const {
        return Inside(row, column) ? cells[static_cast<size_t>(row) * width + column] : 0;
    }
    void Put(int row, int column, uint8_t code) {
        if (Inside(row, column)) cells[static_cast<size_t>(row) * width + column] = code;
    }
    bool Inside(int row, int column) const { return row >= 0 && row < rows && column >= 0 && column < width; }
    int rows, width;
    std::vector<uint8_t> cells;
};

// Two-system blocks of types 6 and 8 take the bind-off row's first T stitches along
// when T > 0 and the bind-off row lies at this place of the four-row cycle.
bool TakesStitches(const BindOffSide& side) { return side.total > 0 && side.row % 4 == (side.left ? 1 : 3); }

bool IsPairShape(int type, bool twoSystems) { return twoSystems && (type == 6 || type == 8); }

// The height leaves one transfer per needle plus the drop row, if the shape has one. Rounding up
// by e gives 5 and 6 needles the same height: 6 rows for type 5, 7 for type 1. Type 8 needs two
// rows per needle, so 5 needles take 11. The two-system shapes take 7 rows for 5 needles and 9 for
// 6, and two more when stitches are taken.
FlatBlock EmptyBlock(int type, int n, bool twoSystems, bool take) {
    const int e = n % 2;
    if (IsPairShape(type, twoSystems)) return {(e != 0 ? n + 2 : n + 3) + (take ? 2 : 0), n + 7};
    switch (type) {
    case 5: case 6: return {n + e, n + 8};
    case 8: return {2 * n + 1, n + 7};
    default: return {n + e + 1, n + 8};
    }
}

// A result of -1 matches no row, so types 5 and 6 get no drop. Types 3 and 4 drop at row 5 once
// the block has 7 rows, however many follow: 10 needles give 11 rows, with five of them above the
// drop. Type 8 with 2 needles has 5 rows and also comes to -1.
int DropRow(int type, int rows) {
    switch (type) {
    case 1: case 2: case 7: return rows - 2;
    case 3: case 4: return rows < 7 ? rows - 2 : 5;
    case 8: return rows - 6;
    default: return -1;
    }
}

// The left block of the one-system shapes (and the two-system types 1-5 and 7).
void DrawLeft(FlatBlock& block, int type, int n) {
    // For a type outside 1 to 8 the block stays empty, yet Place still inserts its rows.
    if (type < 1 || type > 8) return;
    const bool even = n % 2 == 0;
    // Apart from the drop the rows are even in number, so an odd needle count has one row more
    // than it has transfers. With type 1, 5 needles transfer on rows 0 to 4, drop on row 5 and end
    // with kBackNoSelect on row 6; 6 needles make their sixth transfer there.
    const uint8_t lastCode = even ? ZtStitch::kMoveOneRight : ZtStitch::kBackNoSelect;
    const int drop = DropRow(type, block.rows);
    bool aRow = true;
    int i = 0;
    for (int j = 0; j < block.rows; ++j) {
        // i does not advance here, so the staircase goes on after the drop where it stopped. In
        // type 8 the drop splits a pair: with 5 needles it is row 5, between A row 4 and B row 6,
        // which use the same columns.
        if (j == drop) {
            for (int k = 3; k <= 5; ++k) block.Put(j, k, ZtStitch::kFrontDrop);
            aRow = false;  // the type-8 row after the drop is a B row
            continue;
        }
        if (type == 8) {
            block.Put(j, i + 5, aRow ? ZtStitch::kMoveOneRight : ZtStitch::kBackNoSelect);
            block.Put(j, i + 6, aRow ? ZtStitch::kMoveOneRight : ZtStitch::kBackNoSelect);
            block.Put(j, i + 7,
                      aRow ? ZtStitch::kBackKnitFrontTuck2FakeToBack : ZtStitch::kBackNoSelect);
            if (!aRow) ++i;
            aRow = !aRow;
            continue;
        }
        const bool last = j == block.rows - 1;
        const int second = type == 6 ? i + 7 : i + 6;  // the knit beside the transfer
        // Odd and even rows can pick the direction because the drop comes after all the
        // alternating rows; an earlier drop would make two transfers in a row go the same way.
        if (type == 7) {
            block.Put(
                j, i + 5,
                last ? (even ? ZtStitch::kBackToFrontRight1 : ZtStitch::kBackToFront)
                     : (j % 2 != 0 ? ZtStitch::kBackToFrontRight1 : ZtStitch::kFrontToBackRight1));
        } else {
            block.Put(j, i + 5, last ? lastCode : ZtStitch::kMoveOneRight);
            if (type == 2 || type == 4 || type == 6)
                block.Put(j, second, last ? (even ? 1 : 0) : ZtStitch::kFrontKnitNoLink);
        }
        if (!last) ++i;
    }
}

// The one-system right block of type 8, which is not the mirror of the left one.
void DrawRightType8(FlatBlock& block) {
    // The drop comes one row later than on the left, at row 6 of 11 for 5 needles. It therefore
    // follows a complete pair, and the next row starts a new one.
    const int w = block.width, drop = block.rows - 5;
    bool aRow = true;
    int i = 0;
    for (int j = 0; j < block.rows; ++j) {
        if (j == drop) {
            for (int k = 3; k <= 5; ++k) block.Put(j, w - 1 - k, ZtStitch::kFrontDrop);
            aRow = true;
            continue;
        }
        const uint8_t code = aRow ? ZtStitch::kMoveOneLeft : ZtStitch::kBackNoSelect;
        block.Put(j, w - i - 6, code);
        block.Put(j, w - i - 7, code);
        if (!aRow) ++i;
        aRow = !aRow;
    }
}

// The left block of the two-system types 6 and 8.
void DrawLeftPair(FlatBlock& block, int type, int n, bool take, int total) {
    // In every case n rows remain for transfers. With 5 needles and no stitches taken, rows 0 to 4
    // transfer, row 5 drops and row 6 closes. With 6 needles, rows 0 to 5 transfer, row 6 holds an
    // extra kBackNoSelect, row 7 drops and row 8 closes.
    const int w = block.width, rows = block.rows;
    bool first = true;
    int i = 0;
    for (int j = 0; j < rows; ++j) {
        // With stitches taken, row 0 holds a 186 beside them and row 1 receives them
        // when the block is placed.
        if (take && j <= 1) {
            if (j == 0) block.Put(j, total + 5, ZtStitch::kBackNoSelect);
        } else if (j == rows - 1 || (j == rows - 3 && n % 2 == 0)) {
            block.Put(j, w - 2, ZtStitch::kBackNoSelect);
        } else if (j == rows - 2) {
            for (int k = 4; k <= w - 3; ++k) block.Put(j, k, ZtStitch::kBothDrop);
        } else {
            // A flag is needed because the first transfer row is row 0, or row 2 when stitches are
            // taken.
            if (first) {
                block.Put(j, 4, ZtStitch::kFrontKnitNoLink);
                first = false;
            } else if (type == 8 && j % 2 == 0) {
                block.Put(j, i + 4, ZtStitch::kFrontFakeToBack);
            }
            block.Put(j, i + 5, ZtStitch::kMoveOneRight);
            block.Put(j, i + 7, ZtStitch::kFrontKnitNoLink);
            ++i;
        }
    }
}

// Codes that point right need a counterpart. A new directional code used in a left block must be
// added here, or the right side would transfer the wrong way.
uint8_t MirroredCode(uint8_t code) {
    switch (code) {
        case ZtStitch::kMoveOneRight: return ZtStitch::kMoveOneLeft;
        case ZtStitch::kFrontToBackRight1: return 21;
        case ZtStitch::kBackToFrontRight1: return 41;
        default: return code;
    }
}

// Position and code turn together: kMoveOneRight in column 5 of a 13-column block becomes
// kMoveOneLeft in column 7.
FlatBlock Mirrored(const FlatBlock& left) {
    FlatBlock right(left.rows, left.width);
    for (int j = 0; j < left.rows; ++j)
        for (int k = 0; k < left.width; ++k) right.Put(j, left.width - 1 - k, MirroredCode(left.Get(j, k)));
    return right;
}

FlatBlock SideBlock(const BindOffSide& side, int type, bool twoSystems) {
    const int n = side.needles;
    const bool take = IsPairShape(type, twoSystems) && TakesStitches(side);
    FlatBlock block = EmptyBlock(type, n, twoSystems, take);
    if (!side.left && type == 8 && !twoSystems) {
        DrawRightType8(block);
        return block;
    }
    if (IsPairShape(type, twoSystems))
        DrawLeftPair(block, type, n, take, side.total);
    else
        DrawLeft(block, type, n);
    return side.left ? block : Mirrored(block);
}

class FlatBindOffWriter {
public:
    // second_ is taken from the left side's carriers and serves both sides.
    FlatBindOffWriter(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y, bool twoSystems)
        : frame_(doc, piece, x, y, settings),
          left_(doc.GetShapePiece(piece), doc.GetShapePiece(piece).flatBindOff[0], true, x, y),
          right_(doc.GetShapePiece(piece), doc.GetShapePiece(piece).flatBindOff[1], false, x, y),
          second_(SecondSystemCarrier(doc.GetShapePiece(piece).flatBindOff[0].carriers)),
          type_(settings.pType),
          two_(twoSystems) {}

    bool Run() {
        // With one system the higher bind-off goes first, so that its inserted rows do not shift
        // the lower one; at equal height the left goes first.
        const bool rightFirst = two_ ? RightSideFirst(left_, right_) : right_.Start() > left_.Start();
        return Place(rightFirst ? right_ : left_) && Place(rightFirst ? left_ : right_);
    }

private:
    bool Place(const BindOffSide& side);
    // The unmarked types include both shapes that can take stitches, so Mark never writes on a row
    // whose stitches are about to move.
    bool HasMark() const { return !(type_ == 5 || type_ == 6 || (two_ && type_ == 8)); }
    void Mark(const BindOffSide& side);
    void Carriers(const BindOffSide& side, int rows);

    NeckFrame frame_;
    const BindOffSide left_, right_;
    const int second_, type_;
    const bool two_;
    // Set by the first side that is present, so a lone side also counts as the first of the pair.
    bool placed_ = false;
};

bool FlatBindOffWriter::Place(const BindOffSide& side) {
    if (!side.Present()) return true;
    FlatBlock block = SideBlock(side, type_, two_);
    const int s = side.Start(), bindOff = side.BindOffRow();
    if (!InsertDesignRows(frame_.grids, s, block.rows, NewStripRows::kCopyOfPushed)) return false;
    const bool firstOfPair = two_ && !placed_;
    placed_ = true;
    // The first block of a two-system piece leaves its two lowest rows to the body
    // sections when its row lies at this place of the cycle.
    const bool skipTwo = firstOfPair && side.total > 0 && (side.row + frame_.info.ribRows) % 4 == (side.left ? 1 : 3);
    const int body = static_cast<int>(RowKind::kBody);
    if (skipTwo)
        SetRowSections(frame_.grids.strip, frame_.grids.height, s + 2, block.rows - 2, body, frame_.shaping);
    else
        SetRowSections(frame_.grids.strip, frame_.grids.height, s, block.rows, body, frame_.shaping);
    if (HasMark()) Mark(side);
    if (IsPairShape(type_, two_) && TakesStitches(side)) {
        // Taken stitches keep their canvas column. With edge 20, a left side takes them from
        // column 19 on, and block column 5 is later written at 14 + 5 = 19. A right side with 5
        // needles and 3 stitches takes them from column 16, and block column 4 lands at 12 + 4 =
        // 16.
        const int first = side.left ? side.edge - 1 : side.edge - side.total - 1;
        const int to = side.left ? 5 : side.needles - side.total + 2;
        for (int t = 0; t < side.total; ++t) {
            // A stitch the block has no column for stays where it is rather than vanish.
            if (!block.Inside(1, to + t)) continue;
            block.Put(1, to + t, frame_.Get(first + t, bindOff));
            frame_.Put(first + t, bindOff, 0);
        }
    }
    const int w = block.width;
    // The shapes draw nothing in columns 0 to 2 of a left block, nor in their mirror on the right,
    // so the copy leaves them out.
    const int from = side.left ? 3 : 0, to = side.left ? w - 1 : w - 4;
    const int shift = side.left ? side.edge - 6 : side.edge - w + 4;
    // A block reaching past the canvas edge would lose its stitches there: the piece
    // does not fit on the canvas.
    for (int j = 0; j < block.rows; ++j)
        for (int k = from; k <= to; ++k)
            if (block.Get(j, k) != 0 && (shift + k < 0 || shift + k >= frame_.grids.width)) return false;
    for (int j = 0; j < block.rows; ++j)
        for (int k = from; k <= to; ++k) frame_.Put(shift + k, s - 1 + j, block.Get(j, k));
    if (two_) Carriers(side, block.rows);
    ShoulderCarrierRows(frame_, side, s - 1, block.rows);
    return true;
}

void FlatBindOffWriter::Mark(const BindOffSide& side) {
    // With edge 20 and 5 needles, the left mark is in column 18 and type 7 adds columns 20 and 22;
    // on the right it is column 19, then 17 and 15.
    const int row = side.BindOffRow(), column = side.left ? side.edge - 2 : side.edge - 1;
    const bool shoulderRow = two_ && side.shoulder != 0 && frame_.GetStrip(row, kStripKnitType) == ZtKnit::kVNeck;
    frame_.Put(
        column, row,
        shoulderRow ? static_cast<uint8_t>(160 + side.shoulder) : ZtStitch::kFrontKnitNoLink);
    if (type_ != 7) return;
    const int inwards = side.left ? 2 : -2;
    for (int t = 1; t <= side.needles / 2; ++t)
        frame_.Put(column + t * inwards, row, ZtStitch::kFrontToBack);
}

void FlatBindOffWriter::Carriers(const BindOffSide& side, int rows) {
    const int s = side.Start();
    // s counts from 1 and these rows from 0. With s = 10 and 7 block rows, the body carrier goes
    // on rows 9 to 15 and c2 on row 16, the first above the block. A side with a shoulder gets
    // neither c1 nor c2 here.
    for (int row = s - 1; row < s - 1 + rows; ++row) PutSideCarrier(frame_, row, side.BodyCarrier(), second_);
    if (side.shoulder != 0) return;
    PutSideCarrier(frame_, side.BindOffRow(), side.c1, second_);
    PutSideCarrier(frame_, s - 1 + rows, side.c2, second_);
}

}  // namespace

bool MakeFlatBindOff(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y) {
    // Without a canvas there is nothing to place, which counts as success.
    if (!doc.HasCanvas()) return true;
    return FlatBindOffWriter(doc, settings, piece, x, y, false).Run();
}

bool MakeFlatBindOff2(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y) {
    if (!doc.HasCanvas()) return true;
    return FlatBindOffWriter(doc, settings, piece, x, y, true).Run();
}

}  // namespace korvane
