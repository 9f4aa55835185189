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

}  // namespace edit_grid_keys_test
}  // namespace korvane
