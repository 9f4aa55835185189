#include "korvane/view/core/repeat_tools.h"

#include <algorithm>
#include <cstdlib>

#include "korvane/document/block_match.h"
#include "korvane/document/cell_blocks.h"
#include "korvane/document/cell_grid.h"
#include "korvane/document/grid_ops.h"
#include "korvane/view/core/pattern_geometry.h"
#include "korvane/view/core/select_box.h"
#include "ulmo/model/ccpl.h"

namespace korvane {

using cell_grid::IsHiddenRow;
using cell_grid::Stride;

namespace {

// The strip rows the box context holds, when they cover every row of the layer.
bool HasRowRecords(const BlockToolContext& c) {
    return c.box->Context().rowRecords.size() >= static_cast<size_t>(c.height) * kStripStride;
}

// The box's cells as the display shows them: while hidden rows are collapsed, the box's
// rows are counted in shown rows.
CodeBlock ShownBoxCells(const BlockToolContext& c) {
    const CSelectBox& box = *c.box;
    if (!box.IsValid()) return {};
    const SelectBoxContext& context = c.box->Context();
    const bool collapse = c.collapsedDisplay && context.hideEmptyRows && HasRowRecords(c);
    const DisplayRows rows(context.rowRecords.data(), c.height, collapse);
    const draw::Plane8View shown = rows.View(c.layer, c.width, c.height);
    const zt::POINT o = box.GetOrigin();
    CodeBlock block{box.GetWidth(), box.GetHeight(), {}};
    block.codes.reserve(static_cast<size_t>(block.width) * static_cast<size_t>(block.height));
    for (int32_t i = 0; i < block.height; ++i) {
        for (int32_t j = 0; j < block.width; ++j) block.codes.push_back(shown.At(o.x - 1 + j, o.y - 1 + i));
    }
    return block;
}

// A pressed cell inside the box grabs; the toggle makes the press the first or the
// second click of the action. True for a first click.
bool ToggleAction(BlockToolContext& c, int32_t x, int32_t y) {
    PatternViewState& s = c.state;
    if (s.idle) s.grabbed = c.box->Contains(x, y);
    s.idle = !s.idle;
    if (!s.idle) LayerToCanvas(c);
    return !s.idle;
}

// The carried block still has the box's size: the repeats read it by the box's size.
bool BlockFitsBox(const BlockToolContext& c) {
    const CodeBlock& block = c.buffers.block;
    return UsableBlock(block) && block.width == c.box->GetWidth() && block.height == c.box->GetHeight();
}

// The rows the format brush searches: up to the strip's end row, all rows without one.
int32_t BrushSearchRows(const BlockToolContext& c) {
    if (!HasRowRecords(c)) return c.height;
    const int32_t end = CCPL::GetHeight(c.box->Context().rowRecords.data(), kStripStride, c.height);
    return end < 1 ? c.height : std::min(end, c.height);
}

}  // namespace

bool RepeatPress(BlockToolContext& c, int32_t x, int32_t y) {
    if (!HasLayer(c)) return false;
    CSelectBox& box = *c.box;
    if (ToggleAction(c, x, y)) {
        if (c.state.grabbed) {
            c.buffers.block = ShownBoxCells(c);
            c.state.anchorOffset = box.GetOffset(x, y);
        } else {
            box.SetStartPoint(x, y);
            box.SetEndPoint(x, y);
        }
        return false;
    }
    if (!c.state.grabbed) return false;
    c.buffers.block = {};
    return CanvasToLayer(c);
}

void RepeatDrag(BlockToolContext& c, int tool, int32_t x, int32_t y) {
    if (!HasLayer(c) || c.state.idle) return;
    CSelectBox& box = *c.box;
    LayerToCanvas(c);
    if (!c.state.grabbed) {
        box.SetEndPoint(x, y);
        return;
    }
    if (!BlockFitsBox(c)) return;
    const float centre = c.symmetric ? c.state.centreColumn : 0.0f;
    const uint8_t* block = c.buffers.block.codes.data();
    if (tool == 12) {
        cell_blocks::RepeatAlongLine(box.GetCells(), box.Context(), block, x, y,
                                     c.state.anchorOffset.x, c.state.anchorOffset.y, c.width,
                                     c.height, c.canvas.data(), centre);
    } else {
        cell_blocks::RepeatOverRect(box.GetCells(), box.Context(), block, x, y, c.width, c.height,
                                    c.canvas.data(), centre);
    }
}

bool RowCopyPress(BlockToolContext& c, int32_t x, int32_t y) {
    if (!HasLayer(c)) return false;
    if (ToggleAction(c, x, y)) {
        if (c.state.grabbed) {
            c.buffers.block = ShownBoxCells(c);
        } else {
            c.box->SetStartPoint(1, y);
            c.box->SetEndPoint(1, y);
        }
        return false;
    }
    if (!c.state.grabbed) return false;
    // The rows stay on the pointer: the next click stamps them again.
    c.state.idle = false;
    return CanvasToLayer(c);
}

void RowCopyDrag(BlockToolContext& c, int32_t y) {
    if (!HasLayer(c) || c.state.idle) return;
    CSelectBox& box = *c.box;
    LayerToCanvas(c);
    if (!c.state.grabbed) {
        box.SetEndPoint(c.width, y);
        return;
    }
    const CodeBlock& block = c.buffers.block;
    if (!UsableBlock(block)) return;
    const SelectBoxContext& context = box.Context();
    const std::span<const uint8_t> records =
        context.hideEmptyRows ? context.rowRecords : std::span<const uint8_t>{};
    // The pointer row was counted in shown rows: each hidden row up to it puts it higher.
    for (int32_t r = 1; !records.empty() && r <= y && y <= c.height; ++r) {
        if (IsHiddenRow(records, r)) ++y;
    }
    cell_blocks::PasteBlock(block.codes.data(), 1, y, block.width, block.height, c.width, c.height,
                            c.canvas.data(), c.codeList, c.pasteMode, 0.0f, records);
}

bool FormatBrushPress(BlockToolContext& c) {
    if (!HasLayer(c)) return false;
    const CSelectBox& box = *c.box;
    const CodeBlock& brush = c.buffers.formatBrush;
    const CodeBlock& motif = c.buffers.selection;
    const bool shift = c.keys.shift;
    // The box's own edited cells turn back into the motif, so that the search below also
    // finds them (and, for one row, writes their mirror image).
    if (shift && box.IsValid() && UsableBlock(brush) && UsableBlock(motif)) {
        const zt::POINT o = box.GetOrigin();
        if (MatchBlockAt(c.layer, c.width, c.height, o.x - 1, o.y - 1, brush)) {
            WriteBlockAt(c.layer, c.width, c.height, o.x - 1, o.y - 1, motif, -1.0);
        }
    }
    if (!UsableBlock(motif) || !UsableBlock(brush)) return true;
    const int32_t rows = BrushSearchRows(c);
    const int32_t lastColumn = GetLastUsedCol(c.layer, c.width, 1, rows);
    double centre = -1.0;
    if (shift) {
        const int first = GetRowFirstUsedCol(c.layer, c.width, 1);
        const int last = GetRowLastUsedCol(c.layer, c.width, 1);
        if (first < last) centre = (first + last) / 2.0;
    }
    for (int32_t r = 0; r <= rows - motif.height; ++r) {
        for (int32_t col = 0; col <= lastColumn - motif.width;) {
            if (!MatchBlockAt(c.layer, c.width, c.height, col, r, motif)) {
                ++col;
                continue;
            }
            WriteBlockAt(c.layer, c.width, c.height, col, r, brush, centre);
            col += brush.width;
        }
    }
    return true;
}

void FormatBrushDrag(BlockToolContext& c, int32_t x, int32_t y) {
    if (!HasLayer(c) || c.state.idle) return;
    c.box->SetEndPoint(x, y);
}

CodeBlock CaptureFormatBrush(const CSelectBox& box, const uint8_t* layer, int32_t width, int32_t height) {
    const zt::POINT a = box.GetStartPoint(), b = box.GetEndPoint();
    const int32_t left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    CodeBlock brush{std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1, {}};
    brush.codes.assign(static_cast<size_t>(brush.width) * static_cast<size_t>(brush.height), 0);
    if (layer == nullptr) return brush;
    const int32_t stride = Stride(width);
    for (int32_t i = 0; i < brush.height; ++i) {
        const int32_t row = bottom + i;
        if (row < 2 || row > height) continue;
        for (int32_t j = 0; j < brush.width; ++j) {
            const int32_t column = left + j;
            if (column < 1 || column > width) continue;
            brush.codes[static_cast<size_t>(i) * static_cast<size_t>(brush.width) +
                        static_cast<size_t>(j)] = layer[cell_grid::At(stride, column, row)];
        }
    }
    return brush;
}

}  // namespace korvane
