/*
 * Builds the status bar texts and the tooltip data from values the view passes in. GetRepeatExtent
 * and GetToolExtent work out sizes in cells, and ExtentText turns such a size into text; the
 * repeat size must be computed first, because GetToolExtent only hands on the one in its input.
 * GetTipInfo relies on PixelToCell for the cell and then reads the code from the plane.
 */
#include "korvane/view/core/pattern_status.h"

#include <cstdlib>

#include "korvane/document/app_helpers.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/res/string_catalogue.h"

namespace korvane {
namespace {

// "<first>: <a> <second>: <b>", the status bar's pattern for a pair of numbers.
std::string PairText(uint32_t first, int32_t a, uint32_t second, int32_t b) {
    std::string text(LoadString(first));
    text += ": " + std::to_string(a) + " ";
    text += LoadString(second);
    text += ": " + std::to_string(b);
    return text;
}

// |a - b| + 1: the cells from a to b.
int32_t Span(int32_t a, int32_t b) { return std::abs(a - b) + 1; }

}  // namespace

std::string CellPositionText(zt::POINT cell) {
    return PairText(IDS_STRING40661, cell.y, IDS_STRING40662, cell.x);
}

std::string ExtentText(zt::SIZE size) {
    return PairText(IDS_STRING40663, size.cx, IDS_STRING40664, size.cy);
}

std::string BoxSizeText(zt::SIZE size) {
    return "圈选区大小: " + std::to_string(size.cx) + ", " + std::to_string(size.cy);
}

zt::SIZE GetRepeatExtent(const std::optional<zt::RECT>& box, bool grabbed, zt::POINT currentCell,
                         zt::POINT cursorCell) {
    if (!box) return {0, 0};
    const zt::RECT& b = *box;  // top is the higher row
    zt::SIZE size{b.right - b.left + 1, b.top - b.bottom + 1};
    if (!grabbed) return size;
    // A side that is passed is measured from the opposite edge, so the box itself stays included.
    // With rows 3 to 6, a cursor in row 9 gives 7 rows, one in row 1 gives 6, and one inside keeps
    // the box's 4.
    if (cursorCell.x > b.right) {
        size.cx = Span(currentCell.x, b.left);
    } else if (cursorCell.x < b.left) {
        size.cx = Span(currentCell.x, b.right);
    }
    if (cursorCell.y > b.top) {
        size.cy = Span(cursorCell.y, b.bottom);
    } else if (cursorCell.y < b.bottom) {
        size.cy = Span(cursorCell.y, b.top);
    }
    return size;
}

std::optional<zt::SIZE> GetToolExtent(const ToolExtentInput& in) {
    if (!in.actionPending) return std::nullopt;
    const int t = in.tool;
    // Without a draw tool, tools 4 to 10 fall through to the empty result.
    if (t >= 4 && t <= 8 && in.drawTool != nullptr) {
        const zt::POINT a = in.drawTool->GetStartPoint(), b = in.drawTool->GetEndPoint();
        return zt::SIZE{Span(b.x, a.x), Span(b.y, a.y)};
    }
    if ((t == 9 || t == 10) && in.drawTool != nullptr) return in.drawTool->GetDiamondSize();
    if (t == 12 || t == 13) return in.repeatExtent;
    if (t == 25) return in.blockSize;
    return std::nullopt;
}

TipInfo GetTipInfo(const ViewMetrics& m, zt::POINT point, const DisplayRows& rows, int tool,
                   const uint8_t* plane, int layer, bool shoeKnitting,
                   const std::optional<zt::SIZE>& boxSize) {
    TipInfo tip;
    tip.cell = PixelToCell(m, point.x, point.y, rows, tool);
    // PixelToCell returns cell 1, 1 even for an empty design, so the size has to be checked before
    // the plane is read; otherwise the code stays 0.
    if (plane != nullptr && m.width > 0 && m.height > 0) {
        const size_t stride = static_cast<size_t>((m.width + 3) / 4 * 4);
        // Plane rows are padded to a multiple of 4 bytes: at width 10 the stride is 12, and column
        // 3 of row 2 is at offset 14.
        tip.code = plane[static_cast<size_t>(tip.cell.y - 1) * stride + tip.cell.x - 1];
    }
    tip.layer = layer;
    tip.boxSize = boxSize;
    if (layer == 0) tip.text = GetCodeName(tip.code, shoeKnitting);
    return tip;
}

}  // namespace korvane
