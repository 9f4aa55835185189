// The arrow keys of the parameter dialogs' grids of edits, as tables of moves.

#include "korvane/controls/core/edit_grid_keys.h"

#include <gtest/gtest.h>

namespace korvane {
namespace edit_grid_keys_test {

struct Move {
    int from;
    GridKey key;
    int to;  // 0: the key is not the grid's
};

void ExpectMoves(const EditGrid& grid, std::initializer_list<Move> moves) {
    for (const Move& m : moves) {
        const std::optional<int> to = MoveInEditGrid(grid, m.key, m.from);
        EXPECT_EQ(to.value_or(0), m.to) << "from " << m.from << " key " << static_cast<int>(m.key);
    }
}

// Four columns of twelve segments: 1117-1128 bed start ... 1153-1164 pattern end.
TEST(EditGridKeys, ExpansionGridMovesByTwelveAcrossAndStopsAtItsEdges) {
    ExpectMoves(kExpandEditGrid, {
        {1117, GridKey::kRight, 1129},
        {1129, GridKey::kLeft, 1117},
        {1120, GridKey::kDown, 1121},
        {1121, GridKey::kUp, 1120},
        {1117, GridKey::kLeft, 1117},   // first column
        {1117, GridKey::kUp, 1117},     // segment 1
        {1128, GridKey::kDown, 1128},   // segment 12: not on to the next column
        {1129, GridKey::kUp, 1129},     // segment 1 of the second column
        {1164, GridKey::kRight, 1164},  // last column
        {1164, GridKey::kDown, 1164},
        {1153, GridKey::kRight, 1153},
        {1152, GridKey::kRight, 1164},
        {1117, GridKey::kTab, 0},
        {1117, GridKey::kEnter, 0},
        {1165, GridKey::kLeft, 0},      // outside the grid
        {1215, GridKey::kDown, 0},      // a command box
        {1116, GridKey::kRight, 0},
    });
}

// Eleven columns of seven pieces: 1117-1123 start ... 1187-1193 "启用".
TEST(EditGridKeys, ContinuationGridMovesBySevenAcrossAndStopsAtItsEdges) {
    ExpectMoves(kNextPieceEditGrid, {
        {1119, GridKey::kDown, 1120},   // piece 3 to piece 4 of the first column
        {1120, GridKey::kUp, 1119},
        {1117, GridKey::kRight, 1124},
        {1131, GridKey::kLeft, 1124},
        {1180, GridKey::kRight, 1187},  // carrier 8 to "启用"
        {1187, GridKey::kRight, 1187},  // "启用": consumed
        {1193, GridKey::kRight, 1193},
        {1123, GridKey::kDown, 1123},   // piece 7
        {1124, GridKey::kUp, 1124},     // piece 1
        {1117, GridKey::kLeft, 1117},
        {1193, GridKey::kDown, 1193},
        {1194, GridKey::kUp, 0},
    });
}

}  // namespace edit_grid_keys_test
}  // namespace korvane
