#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "korvane/document/doc_change.h"

// The block operations on a design's byte grids that the design's commands and the
// views' selection boxes share: copying, clearing, pasting, flipping and filling a box of
// cells, repeating and tiling it, and inserting and deleting rows and columns inside it.
//
// A grid is width × height code bytes, rows padded to (width + 3) / 4 * 4 bytes, row 1
// first (the bottom row on screen); cells are 1-based (column x, row y). A packed block
// is w × h bytes without padding, its lowest row first, each row left to right. The box
// is a DocRect: columns box.col + 1 .. box.col + box.cols, rows box.row + 1 ..
// box.row + box.rows; it holds cells while HasCells. The operations take the grid they
// work on, so one box serves the pattern planes and the strip rows alike; they never
// read or write a cell outside the grid.
namespace korvane {

// What the owning view and the document tell the operations about a box. The spans point
// into the view's and the document's storage; the view refreshes them before it calls.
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

namespace cell_blocks {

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

// Whether the box holds cells: its size is above 0 and it starts at cell (1, 1) or
// beyond.
bool HasCells(const DocRect& box);
// Whether the 1-based cell (x, y) lies in the box.
bool Contains(const DocRect& box, int32_t x, int32_t y);

// ---- Blocks ----
// The boxed cells as a packed block (cells outside the grid read 0); empty when the box
// holds no cells.
std::vector<uint8_t> CopyBlock(const DocRect& box, int32_t width, int32_t height,
                               const uint8_t* grid);
// The same for the rectangle between two corners given in any order; empty unless all
// four coordinates are above 0.
std::vector<uint8_t> CopyRectBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                                   int32_t height, const uint8_t* grid);
// The boxed block becomes the cell clipboard. Nothing when the box holds no cells.
void CopyToClipboard(const DocRect& box, int32_t width, int32_t height, const uint8_t* grid);
// CopyToClipboard, then the box is cleared.
void CutToClipboard(const DocRect& box, int32_t width, int32_t height, uint8_t* grid);
// kClearInside: the boxed cells become 0; kClearOutside: every other cell does.
void ClearCells(const DocRect& box, int32_t width, int32_t height, uint8_t* grid, int mode);
// Writes the packed block with its first cell at (x, y), cells outside the grid left
// out, by the paste mode (kPaste*) with the code list (empty: none; an empty list lets no
// cell through in kPasteListed and every cell in the others). With a centre column
// above 0.1 every written cell is also written mirrored, as its partner code by
// mirrorPairs (not in kPasteUnmasked). kPastePlain skips the rows the row records mark
// hidden and goes on above them. Nothing without a block or for another mode.
void PasteBlock(const uint8_t* block, int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
                int32_t width, int32_t height, uint8_t* grid, std::span<const uint8_t> codes,
                int mode, float centreColumn, std::span<const uint8_t> rowRecords,
                const uint8_t* mirrorPairs = nullptr);
// The rows PasteBlock writes for a block of blockHeight rows at row y (0-based, whole
// rows, within the height): the block's own rows, and in kPastePlain those it goes up
// by over hidden rows. Empty when it writes none.
DocRect PastedRows(int32_t y, int32_t blockHeight, int32_t width, int32_t height, int mode,
                   std::span<const uint8_t> rowRecords);
// kFlipTopBottom swaps the rows, kFlipLeftRight reverses each row (the codes turned
// into their partners, the middle one too, while the context asks for mirror
// replacement).
void MirrorBlock(uint8_t* block, int32_t blockWidth, int32_t blockHeight, int mode,
                 const SelectBoxContext& context);
// Every box cell holding the code at (x, y) takes the clipboard cell at its place in
// the clipboard tiled from the box origin. Nothing with an empty clipboard.
void FillCodeFromClipboard(const DocRect& box, int32_t x, int32_t y, int32_t width, int32_t height,
                           uint8_t* grid);
// With `whole` every box cell becomes code; else each box row is filled from its first
// to its last non-zero box cell (a row without one stays).
void FillBox(const DocRect& box, int32_t width, int32_t height, uint8_t* grid, uint8_t code,
             bool whole);

// ---- Repeats and tiling ----
// Tool 12: copies of the boxed block (taken at the grab) in a line from the box
// towards T = (x + dx, y + dy), one per whole box size covered. Masked codes keep
// their cells. (dx, dy) is the box origin minus the grab cell.
void RepeatAlongLine(const DocRect& box, const SelectBoxContext& context, const uint8_t* block,
                     int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t width, int32_t height,
                     uint8_t* grid, float centreColumn);
// Tool 13: copies of the boxed block over the rectangle between the box and (x, y),
// cut at that rectangle. Masked codes keep their cells.
void RepeatOverRect(const DocRect& box, const SelectBoxContext& context, const uint8_t* block,
                    int32_t x, int32_t y, int32_t width, int32_t height, uint8_t* grid,
                    float centreColumn);
// The whole grid becomes the boxed block tiled from cell (1, 1).
void TileGrid(const DocRect& box, int32_t width, int32_t height, uint8_t* grid);
// The cells reached from (x, y) through its code or through the box become the boxed
// block tiled from the box origin; the box's own cells stay.
void TileRegion(const DocRect& box, int32_t width, int32_t height, uint8_t* grid, int32_t x,
                int32_t y);

// ---- Rows and columns inside the box (its columns, or its rows, only) ----
// count rows at row: rows from row on move up by count (the top ones are lost); mode
// 0 clears the new rows, mode 1 repeats the insertion row in them, others leave them.
// Nothing unless 1 <= row, count >= 1 and row + count <= height.
void InsertRowsAt(const DocRect& box, int32_t row, int32_t count, int32_t width, int32_t height,
                  uint8_t* grid, int mode);
// After every `interval` box rows `count` empty rows are inserted; the rows above the
// box move up. Values are read from backup, a copy of the grid. Nothing unless
// interval and count are at least 1.
void InsertRowsInBox(const DocRect& box, uint8_t* grid, const uint8_t* backup, int32_t width,
                     int32_t height, int32_t interval, int32_t count);
// After every `interval` box rows `count` rows are removed (all of them when count is
// the box height); the rows above move down and the freed top rows become 0. Nothing
// for an interval below 1 or a negative count.
void DeleteRowsInBox(const DocRect& box, uint8_t* grid, const uint8_t* backup, int32_t width,
                     int32_t height, int32_t interval, int32_t count);
// The same turned by a quarter: columns of the box's rows, the right edge for the top.
void InsertColsInBox(const DocRect& box, uint8_t* grid, const uint8_t* backup, int32_t width,
                     int32_t height, int32_t interval, int32_t count);
void DeleteColsInBox(const DocRect& box, uint8_t* grid, const uint8_t* backup, int32_t width,
                     int32_t height, int32_t interval, int32_t count);

}  // namespace cell_blocks
}  // namespace korvane
