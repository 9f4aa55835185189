#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "korvane/document/doc_change.h"
#include "platform/win/types.h"

// What the fill tools share: the plane they paint, the region growth and what a press
// did.
namespace korvane {

// A plane as the fill tools see it: width × height code bytes, rows padded to
// (width + 3) / 4 * 4, row 1 (the bottom row) first; cells are 1-based.
struct FillGrid {
    uint8_t* cells = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    // The function-strip rows (132 bytes each, byte 13 = 1 marks a hidden row) while the
    // view collapses hidden rows; empty while it shows every row.
    std::span<const uint8_t> rowRecords;

    int32_t Stride() const;
    size_t Size() const;
    bool Contains(int32_t x, int32_t y) const;
    // A press there may paint: the cell is in the grid and its row is not hidden.
    bool AcceptsPress(int32_t x, int32_t y) const;
    uint8_t& At(int32_t x, int32_t y) const;
};

// What a press did. With `step` the caller keeps the undo step it opened around the
// call and commits it with `cells` (empty when the fill changed nothing); without it the
// caller drops the step.
struct FillResult {
    bool step = false;
    DocRect cells{};
};

// The cells reached from (x, y) over the four neighbours, visited left, below, right,
// above, breadth first, entering each neighbour that `enter` accepts; the start cell is
// always in. Nothing when (x, y) is outside the grid.
std::vector<zt::POINT> GrowRegion(const FillGrid& grid, int32_t x, int32_t y,
                                  const std::function<bool(int32_t, int32_t)>& enter);

// The smallest rectangle holding every cell in which the grid differs from `before` (a
// copy of it taken earlier); zero columns and rows when none does.
DocRect ChangedCells(const FillGrid& grid, std::span<const uint8_t> before);

}  // namespace korvane
