#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "korvane/view/core/pattern_geometry.h"
#include "platform/win/types.h"

// What the pattern view writes into the status bar and gives the mark-up tooltip.
namespace korvane {

class CDrawTool;

// Pane 2: "行: <row> 列: <column>" of a cell.
std::string CellPositionText(zt::POINT cell);
// Pane 3: "宽: <w> 高: <h>".
std::string ExtentText(zt::SIZE size);
// Pane 4: "圈选区大小: <w>, <h>" (0, 0 for a box that is not valid).
std::string BoxSizeText(zt::SIZE size);

// The size of a repeat preview (tools 12 and 13). box is the selection box's normalised
// corners (left..right, bottom..top), nullopt without a box: (0, 0). Before a grab the
// box's size; after it, each side that the cursor's cell passes reaches to it.
zt::SIZE GetRepeatExtent(const std::optional<zt::RECT>& box, bool grabbed, zt::POINT currentCell,
                         zt::POINT cursorCell);

// The size pane 3 shows for the tool, or nullopt (empty text): the draw tool's shape for
// tools 4-10, the repeat preview for 12 and 13, the block being placed for 25; each only
// while the tool's action is pending.
struct ToolExtentInput {
    int tool = 0;
    bool actionPending = false;  // the idle flag is 0
    const CDrawTool* drawTool = nullptr;
    zt::SIZE repeatExtent{0, 0};  // GetRepeatExtent
    zt::SIZE blockSize{0, 0};     // the block buffer
};
std::optional<zt::SIZE> GetToolExtent(const ToolExtentInput& in);

// The tip of the tool "KNITVIEW" at a client point: the cell there, its code in the
// current layer, the layer, the box's size (only for a valid box), and the code's name
// for layer 0 (empty for the others).
struct TipInfo {
    zt::POINT cell{0, 0};
    uint8_t code = 0;
    int layer = 0;
    std::optional<zt::SIZE> boxSize;
    std::string text;
};
TipInfo GetTipInfo(const ViewMetrics& m, zt::POINT point, const DisplayRows& rows, int tool,
                   const uint8_t* plane, int layer, bool shoeKnitting,
                   const std::optional<zt::SIZE>& boxSize);

}  // namespace korvane
