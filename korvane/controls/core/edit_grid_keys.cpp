#include "korvane/controls/core/edit_grid_keys.h"

namespace korvane {

std::optional<int> MoveInEditGrid(const EditGrid& grid, GridKey key, int from) {
    const int index = from - grid.firstId;
    if (index < 0 || index >= grid.columns * grid.rows) return std::nullopt;
    const int column = index / grid.rows;
    const int row = index % grid.rows;
    switch (key) {
        case GridKey::kLeft: return column > 0 ? from - grid.rows : from;
        case GridKey::kRight: return column < grid.columns - 1 ? from + grid.rows : from;
        case GridKey::kUp: return row > 0 ? from - 1 : from;
        case GridKey::kDown: return row < grid.rows - 1 ? from + 1 : from;
        case GridKey::kTab:
        case GridKey::kEnter: break;
    }
    return std::nullopt;
}

}  // namespace korvane
