// The arrow keys of the parameter dialogs' grids of edits, as tables of moves.

#include "korvane/controls/core/edit_grid_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace edit_grid_keys_test {

struct KeyCase {
    GridKey key;
    int from;
    bool consumed;
    int to;
};

void ExpectMoves(const std::vector<KeyCase>& cases, EditMove (*move)(GridKey, int)) {
    for (const KeyCase& c : cases) {
        const EditMove m = move(c.key, c.from);
        EXPECT_EQ(m.consumed, c.consumed) << static_cast<int>(c.key) << " from " << c.from;
        EXPECT_EQ(m.id, c.to) << static_cast<int>(c.key) << " from " << c.from;
    }
}

// The density grid: nine columns of eight edits from 1117 (the speed grid differs only
// in its six columns).
EditMove InDensityGrid(GridKey key, int id) { return MoveInColumnEdits(key, id, 1117, 9, 8); }
EditMove InSpeedGrid(GridKey key, int id) { return MoveInColumnEdits(key, id, 1117, 6, 8); }

TEST(EditGridKeys, ColumnGridsMoveToTheNeighbourAndStopAtTheirEdges) {
    ExpectMoves({
                    {GridKey::kRight, 1117, true, 1125},
                    {GridKey::kLeft, 1125, true, 1117},
                    {GridKey::kDown, 1117, true, 1118},
                    {GridKey::kUp, 1118, true, 1117},
                    {GridKey::kLeft, 1120, true, 1120},   // first column
                    {GridKey::kUp, 1125, true, 1125},     // first row
                    {GridKey::kDown, 1124, true, 1124},   // last row: not into the next column
                    {GridKey::kRight, 1188, true, 1188},  // last column, last row
                    {GridKey::kRight, 1181, true, 1181},
                    {GridKey::kLeft, 1188, true, 1180},
                    {GridKey::kTab, 1117, false, 1117},   // not the grid's key
                    {GridKey::kRight, 1189, false, 1189}, // not an edit of the grid
                    {GridKey::kLeft, 1116, false, 1116},
                },
                InDensityGrid);
    ExpectMoves({
                    {GridKey::kRight, 1156, true, 1164},
                    {GridKey::kRight, 1164, true, 1164},
                    {GridKey::kDown, 1164, true, 1164},
                    {GridKey::kRight, 1165, false, 1165},
                },
                InSpeedGrid);
}

TEST(EditGridKeys, ParkingGridGoesFromTheFirstCarrierToTheOneBesideIt) {
    ExpectMoves({
                    {GridKey::kRight, 1117, true, 1118},  // carrier 1: left to right course
                    {GridKey::kRight, 1118, true, 1133},  // carrier 1 right to carrier 9 left
                    {GridKey::kRight, 1132, true, 1147},  // carrier 8 right to carrier 16 left
                    {GridKey::kRight, 1133, true, 1134},
                    {GridKey::kRight, 1134, true, 1134},  // the right edge
                    {GridKey::kLeft, 1133, true, 1118},
                    {GridKey::kLeft, 1117, true, 1117},   // the left edge
                    {GridKey::kDown, 1117, true, 1119},   // carrier 1 to carrier 2
                    {GridKey::kDown, 1131, true, 1131},   // carrier 8 is the last row
                    {GridKey::kDown, 1134, true, 1136},
                    {GridKey::kDown, 1148, true, 1148},   // carrier 16 right
                    {GridKey::kUp, 1133, true, 1133},     // carrier 9 is the first row
                    {GridKey::kUp, 1136, true, 1134},
                    {GridKey::kEnter, 1120, false, 1120},
                    {GridKey::kUp, 1149, false, 1149},
                },
                MoveInParkingEdits);
}

// Four columns of twelve segments: 1117-1128 bed start ... 1153-1164 pattern end.
EditMove InExpansionGrid(GridKey key, int id) { return MoveInColumnEdits(key, id, 1117, 4, 12); }
// Eleven columns of seven pieces: 1117-1123 start ... 1187-1193 "启用".
EditMove InContinuationGrid(GridKey key, int id) { return MoveInColumnEdits(key, id, 1117, 11, 7); }

TEST(EditGridKeys, ExpansionGridMovesByTwelveAcrossAndStopsAtItsEdges) {
    ExpectMoves({
                    {GridKey::kRight, 1117, true, 1129},
                    {GridKey::kLeft, 1129, true, 1117},
                    {GridKey::kDown, 1120, true, 1121},
                    {GridKey::kUp, 1121, true, 1120},
                    {GridKey::kLeft, 1117, true, 1117},   // first column
                    {GridKey::kUp, 1117, true, 1117},     // segment 1
                    {GridKey::kDown, 1128, true, 1128},   // segment 12: not on to the next column
                    {GridKey::kUp, 1129, true, 1129},     // segment 1 of the second column
                    {GridKey::kRight, 1164, true, 1164},  // last column
                    {GridKey::kDown, 1164, true, 1164},
                    {GridKey::kRight, 1153, true, 1153},
                    {GridKey::kRight, 1152, true, 1164},
                    {GridKey::kTab, 1117, false, 1117},
                    {GridKey::kEnter, 1117, false, 1117},
                    {GridKey::kLeft, 1165, false, 1165},      // outside the grid
                    {GridKey::kDown, 1215, false, 1215},      // a command box
                    {GridKey::kRight, 1116, false, 1116},
                },
                InExpansionGrid);
}

TEST(EditGridKeys, ContinuationGridMovesBySevenAcrossAndStopsAtItsEdges) {
    ExpectMoves({
                    {GridKey::kDown, 1119, true, 1120},   // piece 3 to piece 4 of the first column
                    {GridKey::kUp, 1120, true, 1119},
                    {GridKey::kRight, 1117, true, 1124},
                    {GridKey::kLeft, 1131, true, 1124},
                    {GridKey::kRight, 1180, true, 1187},  // carrier 8 to "启用"
                    {GridKey::kRight, 1187, true, 1187},  // "启用": consumed
                    {GridKey::kRight, 1193, true, 1193},
                    {GridKey::kDown, 1123, true, 1123},   // piece 7
                    {GridKey::kUp, 1124, true, 1124},     // piece 1
                    {GridKey::kLeft, 1117, true, 1117},
                    {GridKey::kDown, 1193, true, 1193},
                    {GridKey::kUp, 1194, false, 1194},
                },
                InContinuationGrid);
}

}  // namespace edit_grid_keys_test
}  // namespace korvane
