#pragma once

#include <cstdint>
#include <vector>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_change.h"
#include "libs/draw/primitives.h"
#include "libs/draw/raster.h"
#include "platform/win/types.h"

// The rectangular block selection of the pattern view and the function-strip view: its
// corners as the user drags them, the grab cell of a move and its border. What the tools
// and commands do to the boxed cells is the document's (cell_blocks.h), on GetCells.
//
// Cells are 1-based (column x, row y), row 1 the bottom row on screen.
namespace korvane {

class CSelectBox {
public:
    // HitTestEdge codes.
    enum : int {
        kHitNone = 0,
        kHitBottom = 1,
        kHitRight = 2,
        kHitTop = 3,
        kHitLeft = 4,
        kHitBottomLeft = 5,
        kHitBottomRight = 6,
        kHitTopRight = 7,
        kHitTopLeft = 8,
    };

    CSelectBox() = default;
    virtual ~CSelectBox() = default;

    // What the owning view and the document tell the block operations on this box.
    SelectBoxContext& Context() { return m_context; }
    const SelectBoxContext& Context() const { return m_context; }

    // ---- The box ----
    // The corners are kept as set and normalised on use: left/right the smaller/larger
    // column, bottom/top the smaller/larger row. The box is valid while all four
    // coordinates are above 0.
    zt::POINT GetStartPoint() const { return m_start; }
    zt::POINT GetEndPoint() const { return m_end; }
    void SetStartPoint(int32_t x, int32_t y) { m_start = {x, y}; }
    void SetEndPoint(int32_t x, int32_t y) { m_end = {x, y}; }
    // The grab cell of a box move.
    void SetAnchor(int32_t x, int32_t y) { m_anchor = {x, y}; }
    // Both corners (-1, -1); the anchor stays.
    void Reset();
    bool IsValid() const;
    // Box width and height, -1 when not valid.
    int32_t GetWidth() const;
    int32_t GetHeight() const;
    // (left, bottom) and (right, top); (0, 0) when not valid.
    zt::POINT GetOrigin() const;
    zt::POINT GetFarCorner() const;
    // The normalised corners, top the larger row; not checked for validity.
    zt::RECT GetRect() const;
    // The boxed cells as the document addresses them; empty when not valid.
    DocRect GetCells() const;
    // The box over the given cells: the start at their top left cell, the end at their
    // bottom right one; cells without a size empty the box (Reset).
    void SetCells(const DocRect& cells);
    // (left - x, bottom - y): where the box origin lies from a grab cell.
    zt::POINT GetOffset(int32_t x, int32_t y) const;
    bool Contains(int32_t x, int32_t y) const;
    // The border cell under (x, y): kHit* codes, exact cells only. A one-column box
    // reports the left codes, a one-row box the top codes.
    int HitTestEdge(int32_t x, int32_t y) const;
    // Shifts the box so that the anchor lands on (x, y), then clamps each corner
    // coordinate to the grid on its own: a box pushed against an edge shrinks. The anchor
    // is left for the caller to update. Nothing for an invalid box or a negative anchor.
    void MoveTo(int32_t x, int32_t y, int32_t width, int32_t height);
    // The border in white: its cells as single pixels below a cell size of 2, else as
    // rounded squares; cells wholly outside the client area are skipped. gridHeight is the
    // rows of the grid, scrollX/scrollY the view's scroll position in pixels.
    void DrawFrame(draw::Raster& raster, int32_t gridHeight, int32_t scrollX, int32_t scrollY,
                   int cellSize, int32_t clientWidth, int32_t clientHeight) const;
    // The raster pixels DrawFrame may draw on (left, top, right, bottom), its four
    // edges; none for an invalid box.
    std::vector<zt::RECT> FramePixels(int32_t gridHeight, int32_t scrollX, int32_t scrollY, int cellSize) const;

private:
    // The normalised corners.
    struct Edges {
        int32_t left, right, bottom, top;
    };
    Edges GetEdges() const;

    zt::POINT m_start{-1, -1};
    zt::POINT m_end{-1, -1};
    zt::POINT m_anchor{-1, -1};
    // The border pen: solid, one pixel, white.
    draw::Pen m_framePen{draw::kWhite, 1, 0, 0, draw::PenOp::kCopy};
    SelectBoxContext m_context;
};

}  // namespace korvane
