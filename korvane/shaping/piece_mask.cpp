#include "korvane/shaping/piece_mask.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "korvane/document/shape_records.h"
#include "korvane/shaping/piece_result.h"

namespace korvane {
namespace {

using PointList = CShapeOutline::PointList;

// Neck modes whose opening is not cut out of the piece.
bool KeepsVNeck(int neckMode) { return neckMode == 1 || neckMode == 2 || neckMode == 11; }

void SetMaskCell(std::vector<uint8_t>& mask, const PieceCanvas& canvas, int32_t column, int32_t row,
                 uint8_t value) {
    if (!canvas.Contains(column, row)) return;
    mask[static_cast<size_t>(row) * static_cast<size_t>(canvas.width) + static_cast<size_t>(column)] = value;
}

// For i below the shorter length, the cells from the i-th left point to the i-th right
// point, both included, on the left point's row.
void FillMaskBetween(std::vector<uint8_t>& mask, const PieceCanvas& canvas, const PointList& left,
                     const PointList& right, uint8_t value) {
    const size_t n = std::min(left.size(), right.size());
    for (size_t i = 0; i < n; ++i) {
        const int32_t row = canvas.Row(left[i]);
        for (int32_t c = canvas.Column(left[i]); c <= canvas.Column(right[i]); ++c)
            SetMaskCell(mask, canvas, c, row, value);
    }
}

bool NoMask(const ShapedPieces& pieces) {
    return std::all_of(pieces.begin(), pieces.end(), [](const ShapedPiece& p) { return p.mask == nullptr || p.mask->empty(); });
}

PointList ShiftedColumns(PointList list, int32_t dx) {
    for (zt::POINT& p : list) p.x += dx;
    return list;
}

// The inner adds' columns are cut out against the other side's edge when one side has
// none.
void CutInnerAdds(std::vector<uint8_t>& mask, const PieceCanvas& canvas, const PieceGeometry& lists,
                  const CShapeOutline& outline) {
    const PointList& left = lists.innerLeft;
    const PointList& right = lists.innerRight;
    if (left.empty() && right.empty()) return;
    if (left.empty()) {
        PointList edge = outline.m_vLeftEdge;
        if (!edge.empty()) edge.insert(edge.begin(), zt::POINT{edge.front().x, right.front().y});
        ClearMaskBetween(mask, canvas, ShiftedColumns(std::move(edge), -1), right);
    } else if (right.empty()) {
        ClearMaskBetween(mask, canvas, left, ShiftedColumns(outline.m_vRightEdge, 1));
    } else {
        ClearMaskBetween(mask, canvas, left, right);
    }
}

// Start kind 3 (a quick narrowing then an inner add): the top rib row loses the n cells
// that the narrowing takes, ending (right side) or starting (left side) at the rib's edge.
void CutStart(std::vector<uint8_t>& mask, const PieceCanvas& canvas, uint8_t kind, int32_t needles,
              const PointList& ribEdge, const PointList& bodyEdge, bool rightSide) {
    if (kind != 3 || ribEdge.empty() || bodyEdge.empty() || needles == 0) return;
    const int32_t row = canvas.Row({0, bodyEdge.front().y + 1});
    const int32_t c = canvas.Column(ribEdge.front());
    const int32_t first = rightSide ? c - needles + 1 : c;
    for (int32_t i = 0; i < needles; ++i) SetMaskCell(mask, canvas, first + i, row, kMaskOutside);
}

}  // namespace

void ClearMaskBetween(std::vector<uint8_t>& mask, const PieceCanvas& canvas, const PointList& left,
                      const PointList& right) {
    const size_t n = std::min(left.size(), right.size());
    for (size_t i = 0; i < n; ++i) {
        const int32_t row = canvas.Row(left[i]);
        for (int32_t c = canvas.Column(left[i]) + 1; c < canvas.Column(right[i]); ++c)
            SetMaskCell(mask, canvas, c, row, kMaskOutside);
    }
}

std::vector<uint8_t> MakePieceMask(const PieceResult& made, const CShapeOutline& outline, zt::POINT origin,
                                   int32_t width, int32_t height) {
    const PieceGeometry& lists = made.geometry;
    const tagSHAPEINFO& info = made.records.info;
    const PieceCanvas canvas{origin, info.ribRows + info.bodyRows + info.tailRows, std::max(width, 0),
                             std::max(height, 0)};
    std::vector<uint8_t> mask(static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.height), kMaskOutside);

    FillMaskBetween(mask, canvas, outline.m_vLeftEdge, outline.m_vRightEdge, kMaskInside);
    for (const zt::POINT& p : lists.signCells) SetMaskCell(mask, canvas, canvas.Column(p), canvas.Row(p), kMaskMarked);
    if (!KeepsVNeck(info.neckMode)) ClearMaskBetween(mask, canvas, lists.neckLeftEdge, lists.neckRightEdge);
    FillMaskBetween(mask, canvas, lists.ribLeft, lists.ribRight, kMaskInside);
    CutInnerAdds(mask, canvas, lists, outline);
    CutStart(mask, canvas, info.rightStartKind, info.rightStartNeedles, lists.ribRight, outline.m_vRightEdge, true);
    CutStart(mask, canvas, info.leftStartKind, info.leftStartNeedles, lists.ribLeft, outline.m_vLeftEdge, false);
    FillMaskBetween(mask, canvas, lists.tailLeft, lists.tailRight, kMaskMarked);
    return mask;
}

void GetMaskUnion(const ShapedPieces& pieces, std::span<uint8_t> out) {
    for (const ShapedPiece& piece : pieces) {
        if (piece.mask == nullptr) continue;
        const size_t n = std::min(piece.mask->size(), out.size());
        for (size_t i = 0; i < n; ++i) out[i] |= (*piece.mask)[i];
    }
}

void EraseOutsideShape(const ShapedPieces& pieces, int current, uint8_t* plane, int32_t width, int32_t height) {
    const ShapedPiece& piece = pieces[current != 0 ? 1 : 0];
    if (plane == nullptr || width <= 0 || height <= 0 || piece.outline == nullptr || NoMask(pieces)) return;
    std::vector<uint8_t> keep(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    GetMaskUnion(pieces, keep);
    const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    piece.outline->EraseOutside({plane, stride * static_cast<size_t>(height)}, width, height, keep);
}

void EraseAroundPieces(const ShapedPieces& pieces, int current, uint8_t* plane, int32_t width, int32_t height) {
    const ShapedPiece& piece = pieces[current != 0 ? 1 : 0];
    if (plane == nullptr || width <= 0 || height <= 0 || piece.outline == nullptr || piece.outline->GetPointNum() <= 0)
        return;
    if (NoMask(pieces)) return;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    const size_t columns = static_cast<size_t>(width);
    const size_t stride = (columns + 3) / 4 * 4;
    // The masks are read in place: a union of them would be a canvas-sized buffer per Enter.
    auto kept = [&](size_t at) {
        for (const ShapedPiece& p : pieces)
            if (p.mask != nullptr && at < p.mask->size() && (*p.mask)[at] != 0) return true;
        return false;
    };
    auto cell = [&](size_t at) -> uint8_t& { return plane[at / columns * stride + at % columns]; };
    // The neighbours of `at` side by side; `cells` where the canvas ends.
    auto neighbours = [&](size_t at) {
        const size_t column = at % columns;
        return std::array<size_t, 4>{column > 0 ? at - 1 : cells, column + 1 < columns ? at + 1 : cells,
                                     at >= columns ? at - columns : cells, at + columns < cells ? at + columns : cells};
    };
    // A flood over the non-zero cells outside the pieces, each erased as it is reached. It
    // starts from those touching a piece, so that only the erased cells are ever queued.
    std::vector<size_t> reached;
    for (size_t row = 0, at = 0; row < static_cast<size_t>(height); ++row) {
        uint8_t* line = plane + row * stride;
        for (size_t column = 0; column < columns; ++column, ++at) {
            if (line[column] == 0 || kept(at)) continue;
            const std::array<size_t, 4> next = neighbours(at);
            if (std::none_of(next.begin(), next.end(), [&](size_t n) { return n < cells && kept(n); })) continue;
            line[column] = 0;
            reached.push_back(at);
        }
    }
    while (!reached.empty()) {
        const size_t at = reached.back();
        reached.pop_back();
        for (const size_t next : neighbours(at)) {
            if (next >= cells || cell(next) == 0 || kept(next)) continue;
            cell(next) = 0;
            reached.push_back(next);
        }
    }
}

}  // namespace korvane
