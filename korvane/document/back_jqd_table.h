#pragma once

#include <cstdint>

// The back-jacquard table's edits from its window: a cell toggled by a click, a new
// size from the size dialog. Each is one edit of the document (modified mark and news
// to the listeners; undo covers only the planes and the strip, so no undo step).
namespace korvane {

class CKorvaneDoc;

inline constexpr int kMaxBackJqdWidth = 64;
inline constexpr int kMaxBackJqdHeight = 32;

// Cell (row, column), 0-based, row 0 the bottom row: 0 becomes 1, any other value 0.
// False, nothing changed, for a cell outside the table.
bool ToggleBackJqdCell(CKorvaneDoc& doc, int row, int column);

// A zero table of width 1-64 × height 1-32 replaces the old one. False, nothing
// changed, for a size outside those ranges.
bool ResizeBackJqd(CKorvaneDoc& doc, int width, int height);

}  // namespace korvane
