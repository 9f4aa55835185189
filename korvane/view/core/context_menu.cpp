/*
 * Works out menu item states and drive entries from a snapshot of the view, and edits raw code
 * grids in place. Each function uses just its arguments, so nothing carries over from one call to
 * the next. The two grid functions take 1-based columns and rows, with row 1 stored first and rows
 * RowStride(width) bytes apart, and they clip to the grid before touching a cell.
 */
#include "korvane/view/core/context_menu.h"

#include <algorithm>
#include <cstdlib>

#include "korvane/res/string_catalogue.h"
#include "ulmo/model/row_stride.h"

namespace korvane {

bool RightDragPanned(bool panningEnabled, zt::POINT rightPress, zt::POINT panPoint) {
    constexpr int kPanSlack = 5;
    return panningEnabled &&
           (std::abs(panPoint.x - rightPress.x) > kPanSlack || std::abs(panPoint.y - rightPress.y) > kPanSlack);
}

MenuItemState ContextMenuState::StateOf(int id) const {
    const auto found = std::find_if(items.begin(), items.end(), [id](const MenuItemState& s) { return s.id == id; });
    return found != items.end() ? *found : MenuItemState{id, true, false};
}

ContextMenuState GetContextMenuState(const ContextMenuInput& in) {
    ContextMenuState out;
    out.items.push_back({kIdTile, in.boxValid, false});
    for (int id : {kIdEraseOutsideShape, kIdCancelShapeRegion, kIdTrimEdges, kIdClearEdges})
        out.items.push_back({id, in.pieceOutlined, false});
    // Copying into the layer shown is never offered.
    out.items.push_back({kIdCopyToFile, in.boxValid, false});
    // The ids run in step with the layers: with currentLayer 1, item 32886 is disabled while 32885
    // and 32887 follow boxValid.
    for (int id = kIdCopyToLayer0; id <= kIdCopyToLayer2; ++id)
        out.items.push_back({id, in.boxValid && id != kIdCopyToLayer0 + in.currentLayer, false});

    const bool centre = in.centreLineShown && !in.mirrorDrawing;
    out.items.push_back({kIdLockCenterLine, centre, in.centreLocked});
    out.items.push_back({kIdSetCenterLine, centre, false});

    const size_t drives = std::min(in.drives.size(), static_cast<size_t>(kMaxDrives));
    for (size_t i = 0; i < drives; ++i) out.drives.push_back({DriveItemId(static_cast<int>(i)), in.drives[i], true});
    // Without drives a disabled line takes the first drive's id, which is free in that case.
    if (drives == 0) out.drives.push_back({kIdFirstDrive, std::string(LoadString(IDS_STRING40632)), false});
    out.drives.push_back({kIdCustomFolder, "自定义", true});
    return out;
}

void CopyBoxCells(const uint8_t* source, uint8_t* target, int32_t width, int32_t height, int32_t x1,
                  int32_t y1, int32_t x2, int32_t y2) {
    if (source == nullptr || target == nullptr) return;
    const int stride = ulmo::RowStride(width);
    // Sorting comes before clipping: columns 7 and -2 at width 5 give 1 to 5. A box wholly
    // outside, such as 8 to 9, gives left 8 and right 5, so the loops do not run.
    const int32_t left = std::max(std::min(x1, x2), 1), right = std::min(std::max(x1, x2), width);
    const int32_t bottom = std::max(std::min(y1, y2), 1), top = std::min(std::max(y1, y2), height);
    for (int32_t y = bottom; y <= top; ++y) {
        const size_t row = static_cast<size_t>(y - 1) * stride;
        for (int32_t x = left; x <= right; ++x) target[row + x - 1] = source[row + x - 1];
    }
}

void FillRowSpans(uint8_t* grid, int32_t width, int32_t height, int32_t firstRow, int32_t count, int32_t x1,
                  int32_t x2, uint8_t code) {
    if (grid == nullptr) return;
    const int stride = ulmo::RowStride(width);
    const int32_t left = std::max(std::min(x1, x2), 1), right = std::min(std::max(x1, x2), width);
    // The end still counts from the unclipped firstRow: firstRow -1 with count 4 fills rows 1 and
    // 2, not four rows.
    for (int32_t y = std::max(firstRow, 1); y < firstRow + count && y <= height; ++y) {
        uint8_t* row = grid + static_cast<size_t>(y - 1) * stride;
        int32_t first = left;
        while (first <= right && row[first - 1] == 0) ++first;
        if (first > right) continue;
        // This backward scan needs no bound, as it stops at the non-zero cell found at first.
        // Codes 0 3 0 5 0 give first 2 and last 4, so the gap in column 3 is filled too.
        int32_t last = right;
        while (row[last - 1] == 0) --last;
        std::fill(row + first - 1, row + last, code);
    }
}

}  // namespace korvane
