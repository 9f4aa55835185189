#pragma once
// The outline of one generated garment piece between its making and its expansion: the
// polylines and edge points drawn over the pattern and the codes stamped when the piece
// is placed. Points use the piece frame: x a column from the left of the piece's
// bounding box, y a row counted down from the piece's top row.

#include <cstdint>
#include <span>
#include <vector>

#include "korvane/shaping/cell_code.h"
#include "platform/win/types.h"

namespace draw {
class Raster;
}

namespace korvane {

struct PieceResult;

// Where a placed piece lies: its origin (column and row of its lowest-left cell, both
// from 1) on a canvas of width × rows cells.
struct OutlinePlace {
    int32_t x = 1;
    int32_t y = 1;
    int32_t width = 0;
    int32_t rows = 0;
};

class CShapeOutline {
public:
    using PointList = std::vector<zt::POINT>;

    // Empties every point and code list; the fill record stays.
    void Clear();
    void SetFilled(bool filled) { m_bFilled = filled; }
    bool IsFilled() const { return m_bFilled; }

    // The largest x of the three polylines' last points (an empty polyline counts 0).
    int16_t GetWidth() const;
    // The piece's rows: the sum of the y of the three polylines' last points.
    int16_t GetHeight() const;
    // Points of the three polylines together minus 3: above 0 while an outline exists.
    int GetPointNum() const;
    // Whether the strip code list (stripList) or the pattern code list, the rib and the
    // tail polyline are all empty.
    bool IsEmpty(bool stripList) const;

    // The screen cells the overlay marks (column from 0, screen row from 0 at the top of
    // the design), for a piece at `origin` on a design of `rows` rows: the body points
    // but the last, the centre line at start width / 2 + left extension over the body's
    // rows (two columns for an even start width), the joint points, then the rib and the
    // tail points but the last of each.
    std::vector<zt::POINT> OverlayCells(zt::POINT origin, int32_t rows, int32_t startWidth,
                                        int32_t leftExtension) const;
    // Draws those cells in white into a raster starting at the first visible cell: from a
    // cell size of 2 as rounded cells, else as single pixels. scrollX and scrollY are the
    // view's scroll in pixels.
    void Draw(draw::Raster& raster, zt::POINT origin, int32_t scrollX, int32_t scrollY, int32_t rows,
              int cellSize, int32_t startWidth, int32_t leftExtension) const;
    // The pixels Draw covers (left, top, right, bottom, exclusive); empty when it draws
    // nothing.
    zt::RECT OverlayPixels(zt::POINT origin, int32_t scrollX, int32_t scrollY, int32_t rows, int cellSize,
                           int32_t startWidth, int32_t leftExtension) const;

    // Grids below are width × rows codes, rows padded to a multiple of 4 bytes, row 0 the
    // first knitted; a grid too small for its size is left alone. Masks are width × rows
    // bytes without padding: 1 inside the piece, 2 on marked edge cells, 0 elsewhere.

    // Flood fill from the seed (column and row from 1) over the 4-connected cells of mask
    // 1 holding oldCode; marked edges and cells outside stop it. Nothing happens without
    // an outline area, with equal codes or a seed off the grid.
    void FillInside(std::span<uint8_t> grid, zt::POINT seed, uint8_t oldCode, uint8_t newCode, int32_t width,
                    int32_t rows, std::span<const uint8_t> mask);
    // Clears every cell whose mask byte is 0, while an outline exists.
    void EraseOutside(std::span<uint8_t> grid, int32_t width, int32_t rows, std::span<const uint8_t> mask) const;
    // Writes a code list into the grid at the piece placed at `place`: the pattern list
    // by piece column, the strip list (stripList) by its byte column. Cells off the grid
    // are skipped.
    void StampCodes(const OutlinePlace& place, std::span<uint8_t> grid, bool stripList) const;
    // Command "修边": clears the knitted cells (codes 1 and 2) of the body edges' runs
    // where the carriage leaves the edge (strip byte 65: 2 on the left, 1 on the right),
    // except a run of 4 points or less before an inward step of the next run; the
    // 1-based edge point positions leftKeep and rightKeep stay. strip holds rows records
    // of stripStride bytes.
    void TrimEdges(const OutlinePlace& place, std::span<uint8_t> plane0, std::span<const uint8_t> strip,
                   int32_t stripStride, int32_t leftKeep, int32_t rightKeep) const;

    // Each polyline's last point is that part's extent (width, rows).
    PointList m_vBody;
    PointList m_vRib;
    PointList m_vTail;
    // The inner adds: left column, right column and the horizontal cells.
    PointList m_vInnerLeft;
    PointList m_vInnerRight;
    PointList m_vInnerJoin;
    // One point per row of each body edge, the first row knitted first.
    PointList m_vLeftEdge;
    PointList m_vRightEdge;
    CellCodeList m_stripCodes;    // function-strip values of the piece's rows
    CellCodeList m_patternCodes;  // sign codes stamped into the pattern

private:
    bool m_bFilled = false;  // the fill tool filled the piece
};

// The outline of a made piece: its polylines and body edges from the piece's geometry,
// with the codes its placing stamps and its inner-add lists.
CShapeOutline PieceOutline(const PieceResult& made);

}  // namespace korvane
