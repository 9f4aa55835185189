#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/types.h"

// What the pattern view decides without a window about its context menu (menu 146):
// whether a right release asks for it, which items it enables and checks, the drives
// of the "上机" pop-up; and the grid work of two of its commands.
namespace korvane {

// Command ids of menu 146 whose state depends on the view.
inline constexpr int kIdTile = 36028;
inline constexpr int kIdEraseOutsideShape = 36022;
inline constexpr int kIdCancelShapeRegion = 36023;
inline constexpr int kIdTrimEdges = 36019;
inline constexpr int kIdClearEdges = 36021;
inline constexpr int kIdCopyToFile = 32884;
inline constexpr int kIdCopyToLayer0 = 32885;  // 32885-32887: layers 0-2
inline constexpr int kIdCopyToLayer2 = 32887;
inline constexpr int kIdSetCenterLine = 32945;
inline constexpr int kIdLockCenterLine = 32610;
// "上机" lists the removable drives as 37001, 37003, 37004 ... (at most kMaxDrives) and
// ends with "自定义" (37002), the export to a chosen folder, which keeps its own id so
// that no drive is taken for it.
inline constexpr int kIdFirstDrive = 37001;
inline constexpr int kIdCustomFolder = 37002;
inline constexpr int kMaxDrives = 5;
inline constexpr int DriveItemId(int index) { return index == 0 ? kIdFirstDrive : kIdCustomFolder + index; }

// A right drag with panning on that moved the pan point more than 5 pixels from the
// press point, in x or in y, scrolled the view: it asks for no menu.
bool RightDragPanned(bool panningEnabled, zt::POINT rightPress, zt::POINT panPoint);

struct ContextMenuInput {
    bool boxValid = false;
    // Either garment piece's outline has points.
    bool pieceOutlined = false;
    int currentLayer = 0;
    bool centreLineShown = false;  // view flag bit 2
    bool mirrorDrawing = false;    // view flag bit 4
    bool centreLocked = false;     // view flag bit 9
    // The removable media's mount folders (the first kMaxDrives are used).
    std::vector<std::string> drives;
};

struct MenuItemState {
    int id = 0;
    bool enabled = true;
    bool checked = false;
};

struct DriveItem {
    int id = 0;
    std::string text;
    bool enabled = true;
};

struct ContextMenuState {
    // The items whose state was decided; every other item stays enabled.
    std::vector<MenuItemState> items;
    // The items "上机" is rebuilt with.
    std::vector<DriveItem> drives;

    // The state of item `id`: enabled and unchecked unless decided otherwise.
    MenuItemState StateOf(int id) const;
};

// The state of menu 146 for one showing.
ContextMenuState GetContextMenuState(const ContextMenuInput& in);

// Every cell of the rectangle between (x1, y1) and (x2, y2), corners in any order,
// that lies in the width x height grid takes the source grid's code there.
void CopyBoxCells(const uint8_t* source, uint8_t* target, int32_t width, int32_t height, int32_t x1,
                  int32_t y1, int32_t x2, int32_t y2);

// For each of `count` rows from firstRow up (1-based; rows outside the grid are
// skipped): between columns x1 and x2 (any order, cut to the grid) the cells from the
// first to the last non-zero one take `code`; a row without one stays.
void FillRowSpans(uint8_t* grid, int32_t width, int32_t height, int32_t firstRow, int32_t count, int32_t x1,
                  int32_t x2, uint8_t code);

}  // namespace korvane
