#pragma once

#include <cstdint>
#include <span>

namespace korvane {

class CKorvaneDoc;

// The fake second stitch (command 32957 "假二度描绘"): where a row's knitting of codes
// 72 / 73 begins (carriage going right) or where its run of 102 / 103 ends (carriage
// going left), an empty needle is given the code 197. Empty needles hold 0, 16 or 186.
// Positions are 1-based, both included, and cut to the row.

// Carriage going right: the first non-empty cell from `first` on must follow an empty
// cell and hold 72 or 73; then that empty cell becomes 197, the run of 72 (73) from
// there 89 (98), and from `last` leftwards, over empty cells, the cells of 102 (103)
// become 62 (63) up to the first other code. Anything else leaves the row unchanged.
void MarkFakeStitchStart(std::span<uint8_t> row, int first, int last);

// Carriage going left: from `last` leftwards, over 16 and 186 and over a 0 with a 0 to
// its left, to the first 0 with a code to its left: it becomes 197 when that code is
// 102 or 103. A stitch met first, or any other code there, leaves the row unchanged.
// The cell at `first` is only looked at as a left neighbour.
void MarkFakeStitchEnd(std::span<uint8_t> row, int first, int last);

// The command on rows 1 to the end row whose carrier direction (strip column 65) is 1
// (MarkFakeStitchStart) or 2 (MarkFakeStitchEnd) over the whole row; a V-neck row (knit
// type 91) is treated run by run of its carrier line, each run widened by one needle
// on the side the carriage comes from. One undo step of plane 0. False, nothing
// recorded, without a canvas or an end row.
bool OnFakeSecondStitch(CKorvaneDoc& doc);

}  // namespace korvane
