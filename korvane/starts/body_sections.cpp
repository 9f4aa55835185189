#include "korvane/starts/body_sections.h"

#include "korvane/document/design_rows.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shape_tables.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

namespace {

// Plane 0 of a design by 0-based column and row; writes outside are skipped.
class BodyPlane {
public:
    explicit BodyPlane(CKorvaneDoc& doc)
        : cells_(doc.GetPlane(0)), width_(doc.GetWidth()), height_(doc.GetHeight()), stride_(doc.GetRowStride()) {}

    bool HasRow(int row) const { return cells_ != nullptr && row >= 0 && row < height_; }
    uint8_t Get(int column, int row) const {
        return Inside(column, row) ? cells_[static_cast<size_t>(row) * stride_ + column] : 0;
    }
    void Put(int column, int row, uint8_t code) {
        if (Inside(column, row)) cells_[static_cast<size_t>(row) * stride_ + column] = code;
    }
    // The 1-based first / last used column of the row (0, 16 and 186 empty).
    int FirstUsed(int row) const { return GetRowFirstUsedCol(cells_, width_, row + 1); }
    int LastUsed(int row) const { return GetRowLastUsedCol(cells_, width_, row + 1); }
    // Whether a 1-based edge column leaves room on both sides for the move.
    bool Movable(int column) const { return column >= 2 && column <= width_ - 1; }

private:
    bool Inside(int column, int row) const { return column >= 0 && column < width_ && HasRow(row); }

    uint8_t* cells_;
    int width_, height_, stride_;
};

// Moves the edge of rows start … stop one needle outwards. `left` picks the side; the
// edge cell is the first (last) used column's index, `in` the step towards the middle.
void PullEdge(BodyPlane& plane, int start, int stop, bool left) {
    const int in = left ? 1 : -1;
    const uint8_t first = left ? ZtStitch::kMoveOneLeftGoingBack : ZtStitch::kMoveOneRight;
    const uint8_t last = left ? ZtStitch::kMoveOneRight : ZtStitch::kMoveOneLeftGoingBack;
    for (int row = start; row <= stop; ++row) {
        if (!plane.HasRow(row)) continue;
        const int used = left ? plane.FirstUsed(row) : plane.LastUsed(row);
        if (!plane.Movable(used)) continue;
        const int edge = used - 1;
        if (row == start) {
            plane.Put(edge, row, first);
            plane.Put(edge + in, row, first);
            continue;
        }
        if (row == stop) {
            plane.Put(edge - in, row, last);
            plane.Put(edge, row, last);
        } else {
            plane.Put(edge - in, row, plane.Get(edge, row));
            plane.Put(edge, row, plane.Get(edge + in, row));
        }
        plane.Put(edge + in, row, 0);
    }
}

}  // namespace

void MakeEdgePull(CKorvaneDoc& doc, const PieceResult& made, int piece, int y) {
    if (!doc.HasCanvas()) return;
    BodyPlane plane(doc);
    const int rib = doc.GetShapePiece(piece).info.ribRows;
    for (size_t side = 0; side < 2; ++side) {
        const int start = made.pullStart[side], stop = made.pullStop[side];
        if (start < 0 || start >= stop) continue;
        const int first = y + rib + start - 2, last = y + rib + stop - 2;
        PullEdge(plane, first, last, side == 0);
    }
}

bool MakeHangLine(CKorvaneDoc& doc, int piece, int x, int y) {
    if (!doc.HasCanvas()) return true;
    const ShapePiece& shape = doc.GetShapePiece(piece);
    const int rib = shape.info.ribRows;
    // Per side: the inserted row above the line, the mark column and the marks' rows.
    struct Side {
        int insertAbove, columnOffset, knitBelow;
    };
    constexpr Side kSides[2] = {{3, -7, 1}, {2, 4, 2}};
    for (size_t side = 0; side < 2; ++side) {
        const int d = GetHangLineRow(shape.outline[side]);
        if (d <= 0) continue;
        const int line = y + d + rib;
        const Side& at = kSides[side];
        if (!InsertDesignRows(GridsOf(doc), line + at.insertAbove, 1, NewStripRows::kCopyOfPushed)) return false;
        BodyPlane plane(doc);
        const int column = x + shape.hangLine[side] + at.columnOffset;
        plane.Put(column, line - at.knitBelow, ZtStitch::kFrontKnit);
        plane.Put(column, line - at.knitBelow - 1, ZtStitch::kBackNoSelect);
        for (int c = column - 1; c <= column + 1; ++c)
            plane.Put(c, line + at.insertAbove - 1, ZtStitch::kFrontDrop);
    }
    return true;
}

}  // namespace korvane
