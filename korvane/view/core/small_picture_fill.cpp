#include "korvane/view/core/small_picture_fill.h"

#include <algorithm>
#include <cstdlib>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/cell_clipboard.h"
#include "korvane/document/cell_grid.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/view/core/select_box.h"

namespace korvane {
namespace {

enum : int16_t { kModeInBox = 0, kModeRegion = 1 };
enum : int16_t { kTopLeft = 0, kBottomLeft = 1, kTopRight = 2, kBottomRight = 3 };

// Lays the clipboard over the region of the clicked code from the corner `corner` of the
// region outwards: the anchor cell takes the picture's matching corner cell, and each
// other cell the picture cell as far from that corner as the cell is from the anchor.
void TileRegionFromCorner(const FillGrid& grid, int32_t x, int32_t y, const CodeBlock& clip, int corner) {
    const uint8_t code = grid.At(x, y);
    const std::vector<zt::POINT> region =
        GrowRegion(grid, x, y, [&](int32_t cx, int32_t cy) { return grid.At(cx, cy) == code; });
    // Corner values outside 0-3 lay the picture as the bottom left corner does.
    const bool top = corner == kTopLeft || corner == kTopRight;
    const bool right = corner == kTopRight || corner == kBottomRight;
    int32_t anchorRow = region.front().y;
    for (const zt::POINT& cell : region) anchorRow = top ? std::max(anchorRow, cell.y) : std::min(anchorRow, cell.y);
    // The top left corner takes its column from the anchor row alone, the others from the
    // whole region.
    int32_t anchorCol = -1;
    for (const zt::POINT& cell : region) {
        if (corner == kTopLeft && cell.y != anchorRow) continue;
        if (anchorCol < 0 || (right ? cell.x > anchorCol : cell.x < anchorCol)) anchorCol = cell.x;
    }
    for (const zt::POINT& cell : region) {
        const int32_t dc = cell_grid::Mod(std::abs(cell.x - anchorCol), clip.width);
        const int32_t dr = cell_grid::Mod(std::abs(cell.y - anchorRow), clip.height);
        const int32_t col = right ? clip.width - 1 - dc : dc;
        const int32_t row = top ? clip.height - 1 - dr : dr;
        grid.At(cell.x, cell.y) = clip.codes[static_cast<size_t>(row) * static_cast<size_t>(clip.width) +
                                             static_cast<size_t>(col)];
    }
}

bool HasPicture(const CodeBlock& clip) {
    return clip.width > 0 && clip.height > 0 &&
           clip.codes.size() >= static_cast<size_t>(clip.width) * static_cast<size_t>(clip.height);
}

}  // namespace

FillResult SmallPicturePress(const FillGrid& grid, CSelectBox* box, SmallPictureState state, int32_t x,
                             int32_t y, const ToolSettings& settings) {
    if (box == nullptr || !grid.AcceptsPress(x, y)) return {};
    if (state.idle) state.grabbed = box->Contains(x, y);
    const CodeBlock& clip = CellClipboard();
    const int16_t mode = settings.g_nFillPicStyle;
    if (mode != kModeInBox && mode != kModeRegion) return {};

    if ((mode == kModeInBox && state.grabbed) || (mode == kModeRegion && (state.grabbed || HasPicture(clip)))) {
        const std::vector<uint8_t> before(grid.cells, grid.cells + grid.Size());
        if (mode == kModeInBox) {
            cell_blocks::FillCodeFromClipboard(box->GetCells(), x, y, grid.width, grid.height,
                                               grid.cells);
        } else if (HasPicture(clip)) {
            TileRegionFromCorner(grid, x, y, clip, settings.g_nFillPicBase);
        }
        return {true, ChangedCells(grid, before)};
    }

    // Draw the box: the first press starts it at the cell, the second leaves it.
    state.idle = !state.idle;
    state.canvas.assign(grid.cells, grid.cells + grid.Size());
    if (!state.idle) {
        box->SetStartPoint(x, y);
        box->SetEndPoint(x, y);
    }
    return {};
}

void SmallPictureMove(const FillGrid& grid, CSelectBox* box, SmallPictureState state, int32_t x, int32_t y) {
    if (box == nullptr || state.idle || !grid.Contains(x, y)) return;
    state.canvas.assign(grid.cells, grid.cells + grid.Size());
    if (!state.grabbed) box->SetEndPoint(x, y);
}

}  // namespace korvane
