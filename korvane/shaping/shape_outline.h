#pragma once
// The outline of one generated garment piece between its making and its expansion: the
// polylines and edge points drawn over the pattern and the codes stamped when the piece
// is placed. Points use the piece frame: x a column from the left of the piece's
// bounding box, y a row counted down from the piece's top row.

#include <cstdint>
#include <vector>

#include "korvane/shaping/cell_code.h"
#include "platform/win/types.h"

namespace korvane {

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

}  // namespace korvane
