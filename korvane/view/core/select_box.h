#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "korvane/edit/draw_tool.h"
#include "libs/draw/primitives.h"
#include "libs/draw/raster.h"
#include "platform/win/types.h"

// The rectangular block selection of the pattern view and the function-strip view, and
// the block algorithms their tools and the document's commands share.
//
// A grid is width × height code bytes, rows padded to (width + 3) / 4 * 4 bytes, row 1
// first (the bottom row on screen); cells are 1-based (column x, row y). A packed block
// is w × h bytes without padding, its lowest row first, each row left to right. The
// operations take the grid they work on, so one box serves the pattern planes and the
// strip rows alike; they never read or write a cell outside the grid.
namespace korvane {

// The program-wide cell clipboard: the block the last copy or cut took (or the frame
// made from a picture); empty while its codes are empty. It outlives documents and views.
CodeBlock& CellClipboard();

// What the owning view and the document tell the box. The spans point into the view's
// and the document's storage; the view refreshes them before it calls the box.
struct SelectBoxContext {
    // The colour-stack panel's masked codes while masked codes are on (bit 1 of the
    // document's display flags); empty while off.
    std::span<const uint8_t> maskedCodes;
    // The document's function-strip rows (132 bytes each, byte 13 = 1 marks a hidden row)
    // and its hide-empty-rows flag.
    std::span<const uint8_t> rowRecords;
    bool hideEmptyRows = false;
    // The 60 mirror pairs (120 bytes) that give a code's mirror partner; null: every code
    // is its own partner.
    const uint8_t* mirrorPairs = nullptr;
    // Mirror replacement (bit 31 of the application flags): a left-right flip turns the
    // codes into their partners.
    bool mirrorReplace = false;
};

class CSelectBox {
public:
    // Paste modes of PasteBlock.
    enum : int {
        kPastePlain = 0,     // every cell; hidden rows of the row records are skipped
        kPasteListed = 1,    // only block codes in the list
        kPasteUnlisted = 2,  // only block codes not in the list
        kPasteUnmasked = 3,  // only over grid codes not in the list; no mirrored cells
    };
    // ClearCells modes.
    enum : int { kClearInside = 0, kClearOutside = 1 };
    // MirrorBlock modes.
    enum : int { kFlipLeftRight = 0, kFlipTopBottom = 1 };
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

    SelectBoxContext& Context() { return m_context; }
    // Whether SHIFT is held; FillBox asks at each call. Without a query it never is.
    void SetShiftQuery(std::function<bool()> query) { m_isShiftDown = std::move(query); }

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

    // ---- Blocks ----
    // The boxed cells as a packed block (cells outside the grid read 0); empty when the
    // box is not valid.
    std::vector<uint8_t> CopyBlock(int32_t width, int32_t height, const uint8_t* grid) const;
    // The same for the rectangle between two corners given in any order; empty unless all
    // four coordinates are above 0.
    static std::vector<uint8_t> CopyRectBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                              int32_t width, int32_t height, const uint8_t* grid);
    // The boxed block becomes the cell clipboard. Nothing when the box is not valid.
    void CopyToClipboard(int32_t width, int32_t height, const uint8_t* grid) const;
    // CopyToClipboard, then the box is cleared.
    void CutToClipboard(int32_t width, int32_t height, uint8_t* grid) const;
    // kClearInside: the boxed cells become 0; kClearOutside: every other cell does.
    void ClearCells(int32_t width, int32_t height, uint8_t* grid, int mode) const;
    // Writes the packed block with its first cell at (x, y), cells outside the grid left
    // out, by the paste mode (kPaste*) with the code list (empty: none; an empty list
    // lets no cell through in kPasteListed and every cell in the others). With a centre
    // column above 0.1 every written cell is also written mirrored, as its partner code
    // (not in kPasteUnmasked). kPastePlain skips the rows the row records mark hidden and
    // goes on above them. Nothing without a block or for another mode.
    void PasteBlock(const uint8_t* block, int32_t x, int32_t y, int32_t blockWidth,
                    int32_t blockHeight, int32_t width, int32_t height, uint8_t* grid,
                    std::span<const uint8_t> codes, int mode, float centreColumn,
                    std::span<const uint8_t> rowRecords) const;
    // kFlipTopBottom swaps the rows, kFlipLeftRight reverses each row (the codes turned
    // into their partners, the middle one too, while mirror replacement is on).
    void MirrorBlock(uint8_t* block, int32_t blockWidth, int32_t blockHeight, int mode) const;
    // Every box cell holding the code at (x, y) takes the clipboard cell at its place in
    // the clipboard tiled from the box origin. Nothing with an empty clipboard.
    void FillCodeFromClipboard(int32_t x, int32_t y, int32_t width, int32_t height,
                               uint8_t* grid) const;
    // With SHIFT every box cell becomes code; else each box row is filled from its first
    // to its last non-zero box cell (a row without one stays).
    void FillBox(int32_t width, int32_t height, uint8_t* grid, uint8_t code) const;

    // ---- Repeats and tiling ----
    // Tool 12: copies of the boxed block (taken at the grab) in a line from the box
    // towards T = (x + dx, y + dy), one per whole box size covered. Masked codes keep
    // their cells. (dx, dy) is GetOffset at the grab.
    void RepeatAlongLine(const uint8_t* block, int32_t x, int32_t y, int32_t dx, int32_t dy,
                         int32_t width, int32_t height, uint8_t* grid, float centreColumn) const;
    // Tool 13: copies of the boxed block over the rectangle between the box and (x, y),
    // cut at that rectangle. Masked codes keep their cells.
    void RepeatOverRect(const uint8_t* block, int32_t x, int32_t y, int32_t width, int32_t height,
                        uint8_t* grid, float centreColumn) const;
    // The whole grid becomes the boxed block tiled from cell (1, 1).
    void TileGrid(int32_t width, int32_t height, uint8_t* grid) const;
    // The cells reached from (x, y) through its code or through the box become the boxed
    // block tiled from the box origin; the box's own cells stay.
    void TileRegion(int32_t width, int32_t height, uint8_t* grid, int32_t x, int32_t y) const;

    // ---- Rows and columns inside the box (columns L..R, or rows B..T, only) ----
    // count rows at row: rows from row on move up by count (the top ones are lost); mode
    // 0 clears the new rows, mode 1 repeats the insertion row in them, others leave them.
    // Nothing unless 1 <= row, count >= 1 and row + count <= height.
    void InsertRowsAt(int32_t row, int32_t count, int32_t width, int32_t height, uint8_t* grid,
                      int mode) const;
    // After every `interval` box rows `count` empty rows are inserted; the rows above the
    // box move up. Values are read from backup, a copy of the grid. Nothing unless
    // interval and count are at least 1.
    void InsertRowsInBox(uint8_t* grid, const uint8_t* backup, int32_t width, int32_t height,
                         int32_t interval, int32_t count) const;
    // After every `interval` box rows `count` rows are removed (all of them when count is
    // the box height); the rows above move down and the freed top rows become 0. Nothing
    // for an interval below 1 or a negative count.
    void DeleteRowsInBox(uint8_t* grid, const uint8_t* backup, int32_t width, int32_t height,
                         int32_t interval, int32_t count) const;
    // The same turned by a quarter: columns of the box's rows, the right edge for the top.
    void InsertColsInBox(uint8_t* grid, const uint8_t* backup, int32_t width, int32_t height,
                         int32_t interval, int32_t count) const;
    void DeleteColsInBox(uint8_t* grid, const uint8_t* backup, int32_t width, int32_t height,
                         int32_t interval, int32_t count) const;

private:
    // The normalised corners.
    struct Edges {
        int32_t left, right, bottom, top;
    };
    Edges GetEdges() const;
    bool IsShiftDown() const { return m_isShiftDown && m_isShiftDown(); }
    uint8_t MirrorCode(uint8_t code) const;

    zt::POINT m_start{-1, -1};
    zt::POINT m_end{-1, -1};
    zt::POINT m_anchor{-1, -1};
    // The border pen: solid, one pixel, white.
    draw::Pen m_framePen{draw::kWhite, 1, 0, 0, draw::PenOp::kCopy};
    SelectBoxContext m_context;
    std::function<bool()> m_isShiftDown;
};

}  // namespace korvane
