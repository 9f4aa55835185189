#pragma once
// The arrow keys of the parameter dialogs' grids of edits, without a window. Their
// edits are numbered column by column: the edit of column c and row r is
// first + rows × c + r. An arrow moves the focus to the neighbouring edit; at the grid's
// edge it is consumed and the focus stays.

#include <optional>

#include "korvane/controls/core/grid_navigation.h"
#include "korvane/document/expand_table.h"
#include "korvane/document/next_piece_table.h"

namespace korvane {

struct EditGrid {
    int firstId;
    int columns;
    int rows;
};

// "展开参数设置": bed start, bed end, pattern start, pattern end of segments 1-12.
inline constexpr EditGrid kExpandEditGrid{kExpandFirstEdit, kExpandPositionColumns, kExpandSegments};
// "续片设定": eleven columns of pieces 1-7.
inline constexpr EditGrid kNextPieceEditGrid{kNextPieceFirstEdit, kNextPieceColumns, kNextPieceRows};

// The edit that has the focus after `key` in edit `from`: its neighbour, or `from` itself
// at the edge. None when the key is not an arrow or `from` is not in the grid: the key
// then takes its normal course.
std::optional<int> MoveInEditGrid(const EditGrid& grid, GridKey key, int from);

}  // namespace korvane
