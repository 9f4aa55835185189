#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "korvane/document/doc_change.h"

// What a pending tool action of the pattern view or the function-strip view would write:
// its rectangle and, inside it, the code of each cell it writes. Nothing of the layer or
// strip it goes over is kept: the view draws these cells over the document's own, and
// the commit writes them and nothing else.
namespace korvane {

struct PendingCells {
    DocRect rect;                  // 0-based, rows in stored order (row 1 is row 0)
    std::vector<uint8_t> codes;    // rect.cols × rect.rows, lowest row first
    std::vector<uint8_t> written;  // 1 where the action writes the cell

    bool Empty() const { return rect.cols <= 0 || rect.rows <= 0; }
    // The code written at the 0-based cell, or nothing.
    std::optional<uint8_t> At(int32_t col, int32_t row) const;
    // `over` written after these cells: the cells of both, those of `over` where they meet.
    // Written in place when `over` lies inside the rectangle.
    void Add(const PendingCells& over);
    // Rows first..end-1 no longer written (the rectangle stays).
    void DropRows(int32_t first, int32_t end);
    // The same cells in the rectangle around them; none when no cell is written.
    PendingCells Trimmed() const;
};

// The rows of an event's grid that were made for it (0-based, end excluded): the layer
// with the pending cells over it there; the other rows of the grid mean nothing.
struct MadeRows {
    int32_t first = 0;
    int32_t end = INT32_MAX;

    bool Covers(int32_t low, int32_t high) const { return first <= low && high <= end; }
};

// Rows `rows` of `from` copied into `to` (both width × height codes, rows padded; the
// rows are cut to the height).
void CopyRows(const uint8_t* from, uint8_t* to, int32_t width, int32_t height, MadeRows rows);

// The cells that `draw` writes into a grid of width × height codes (rows padded to a
// multiple of 4 bytes, row 1 first), with the codes it writes. The drawing is run on
// blank grids, never on the layer: it must write its cells whatever they hold.
PendingCells CellsDrawn(int32_t width, int32_t height, const std::function<void(uint8_t* grid)>& draw);
// The rectangle around the cells whose writing would change `grid` (width × height
// codes, rows padded); none when the grid holds those codes already.
std::optional<DocRect> ChangedRect(const PendingCells& cells, const uint8_t* grid, int32_t width, int32_t height);

// The cells of `grid` that differ from `layer` within `within` (both width × height codes
// in rows padded to a multiple of 4 bytes); none without both.
PendingCells CellsDiffering(const uint8_t* layer, const uint8_t* grid, int32_t width, int32_t height,
                            const DocRect& within);
PendingCells CellsDiffering(const uint8_t* layer, const uint8_t* grid, int32_t width, int32_t height);

// A grid for one event of the action: the layer with the cells over it; empty without a layer.
std::vector<uint8_t> LayerWith(const uint8_t* layer, int32_t width, int32_t height, const PendingCells& cells);
// The cells of rows first..end-1 written over `grid` (width × height codes, rows padded).
void PutCells(uint8_t* grid, int32_t width, int32_t height, const PendingCells& cells, int32_t first, int32_t end);

}  // namespace korvane
