#include "korvane/view/core/block_tools.h"

#include <algorithm>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/cell_grid.h"

namespace korvane {

using cell_grid::IsHiddenRow;
using cell_grid::Stride;

namespace {

size_t LayerSize(const BlockToolContext& c) {
    return static_cast<size_t>(Stride(c.width)) * static_cast<size_t>(c.height);
}

CodeBlock ZeroBlock(int32_t width, int32_t height) {
    if (width < 1 || height < 1) return {};
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 0)};
}

std::span<const uint8_t> RowRecordsIfHiding(const BlockToolContext& c) {
    const SelectBoxContext& box = c.box->Context();
    return box.hideEmptyRows ? box.rowRecords : std::span<const uint8_t>{};
}

// The layer as the collapsed display shows it: rows not hidden moved down in order, the
// rows above the last kept one repeating it (zeros when every row is hidden).
std::vector<uint8_t> CollapsedLayer(const BlockToolContext& c) {
    const int32_t stride = Stride(c.width);
    const std::span<const uint8_t> records = c.box->Context().rowRecords;
    std::vector<uint8_t> out(LayerSize(c), 0);
    int32_t kept = 0;
    for (int32_t r = 1; r <= c.height; ++r) {
        if (IsHiddenRow(records, r)) continue;
        std::copy_n(c.layer + static_cast<size_t>(r - 1) * stride, stride,
                    out.begin() + static_cast<ptrdiff_t>(kept) * stride);
        ++kept;
    }
    for (int32_t r = kept; kept > 0 && r < c.height; ++r) {
        std::copy_n(out.begin() + static_cast<ptrdiff_t>(kept - 1) * stride, stride,
                    out.begin() + static_cast<ptrdiff_t>(r) * stride);
    }
    return out;
}

bool SomeRowHidden(const BlockToolContext& c) {
    for (int32_t r = 1; r <= c.height; ++r) {
        if (IsHiddenRow(c.box->Context().rowRecords, r)) return true;
    }
    return false;
}

// The row a block drag puts the block's lowest row on for the pointer's row y.
int32_t DragTargetRow(const BlockToolContext& c, int32_t y) {
    int32_t ty = y + c.state.anchorOffset.y;
    const std::span<const uint8_t> records = RowRecordsIfHiding(c);
    // The target was counted in shown rows: each hidden row up to it puts it one higher.
    for (int32_t r = 1; !records.empty() && r <= ty && ty <= c.height; ++r) {
        if (IsHiddenRow(records, r)) ++ty;
    }
    return ty;
}

// The first click inside the box: the box's cells become the carried block, mirrored or
// marked for a move by the keys held, and the box is anchored at the grab cell.
void Grab(BlockToolContext& c, int32_t x, int32_t y) {
    CSelectBox& box = *c.box;
    BlockBuffers& b = c.buffers;
    std::vector<uint8_t> collapsed;
    const uint8_t* source = c.layer;
    if (c.collapsedDisplay && box.Context().hideEmptyRows && SomeRowHidden(c)) {
        collapsed = CollapsedLayer(c);
        source = collapsed.data();
    }
    b.block = {box.GetWidth(), box.GetHeight(),
               cell_blocks::CopyBlock(box.GetCells(), c.width, c.height, source)};
    const Modifiers& k = c.keys;
    const auto flip = [&](int mode) {
        cell_blocks::MirrorBlock(b.block.codes.data(), b.block.width, b.block.height, mode,
                                 box.Context());
    };
    if (k.shift || k.alt) b.moveClear = {};  // a mirrored copy leaves its source
    if (k.shift) {
        flip(cell_blocks::kFlipLeftRight);
        if (k.ctrl) flip(cell_blocks::kFlipTopBottom);
    } else if (k.alt) {
        flip(cell_blocks::kFlipTopBottom);
    } else if (k.ctrl) {
        b.moveClear = ZeroBlock(b.block.width, b.block.height);
    }
    c.state.anchorOffset = box.GetOffset(x, y);
    box.SetAnchor(x, y);
}

// The second click of a grab: the canvas goes into the layer and the box follows
// the block; the anchor offset becomes the box's displacement.
bool Drop(BlockToolContext& c, int32_t x, int32_t y) {
    CSelectBox& box = *c.box;
    const bool written = CanvasToLayer(c);
    c.buffers.block = {};
    c.buffers.moveClear = {};
    const zt::POINT oldOrigin = box.GetOrigin(), oldFar = box.GetFarCorner();
    box.MoveTo(x, y, c.width, c.height);
    c.state.anchorOffset = {box.GetOrigin().x - oldOrigin.x, box.GetFarCorner().y - oldFar.y};
    return written;
}

// The second click of a new box: its cells become the selection block, row 1 left out.
void FinishBox(BlockToolContext& c) {
    CSelectBox& box = *c.box;
    CodeBlock& sel = c.buffers.selection;
    sel = {box.GetWidth(), box.GetHeight(),
           cell_blocks::CopyBlock(box.GetCells(), c.width, c.height, c.layer)};
    if (sel.codes.empty()) {
        sel = {};
        return;
    }
    if (box.GetOrigin().y == 1) std::fill_n(sel.codes.begin(), sel.width, 0);
}

}  // namespace

bool HasLayer(const BlockToolContext& c) {
    return c.box != nullptr && c.layer != nullptr && c.width > 0 && c.height > 0;
}

void LayerToCanvas(BlockToolContext& c) {
    if (c.canvas.size() == LayerSize(c)) {
        CopyRows(c.layer, c.canvas.data(), c.width, c.height, c.rows);
    } else {
        c.canvas.assign(c.layer, c.layer + LayerSize(c));
    }
}

bool CanvasToLayer(BlockToolContext& c) {
    if (c.canvas.size() != LayerSize(c)) return false;
    CopyRows(c.canvas.data(), c.layer, c.width, c.height, c.rows);
    return true;
}

bool UsableBlock(const CodeBlock& block) {
    return block.width >= 1 && block.height >= 1 &&
           block.codes.size() >= static_cast<size_t>(block.width) * block.height;
}

bool BlockPress(BlockToolContext& c, int tool, int32_t x, int32_t y) {
    if (!HasLayer(c)) return false;
    CSelectBox& box = *c.box;
    PatternViewState& s = c.state;
    // A plain move clears the source; the mirroring keys drop this again at the grab.
    if (tool == 22 && s.idle && box.IsValid()) {
        c.buffers.moveClear = ZeroBlock(box.GetWidth(), box.GetHeight());
    }
    if (s.idle) {
        // The stretch grabs a handle on the border; a press inside its box starts a new one.
        s.grabHandle = tool == 36 ? static_cast<uint8_t>(box.HitTestEdge(x, y)) : 0;
        s.grabbed = tool == 36 ? s.grabHandle != 0 : box.Contains(x, y);
        // Over a placed piece a press always starts a new box.
        if (c.pieceOutlined) s.grabbed = false;
    }
    s.idle = !s.idle;
    if (!s.idle) {
        LayerToCanvas(c);
        if (s.grabbed) {
            Grab(c, x, y);
        } else {
            box.SetStartPoint(x, y);
            box.SetEndPoint(x, y);
            c.buffers.selection = {};
            // A move-clear block readied for the old box must not clear under a later copy.
            c.buffers.moveClear = {};
        }
        return false;
    }
    if (s.grabbed) {
        if (tool != 35 && tool != 36) return Drop(c, x, y);
        // Rotate and stretch leave no box behind them.
        c.buffers.block = {};
        c.buffers.moveClear = {};
        box.Reset();
        return CanvasToLayer(c);
    }
    FinishBox(c);
    return false;
}

bool HideEmptyBoxRows(const CSelectBox& box, const uint8_t* layer0, int32_t width, int32_t height,
                      std::span<uint8_t> rowRecords) {
    if (!box.IsValid() || layer0 == nullptr) return false;
    const zt::POINT o = box.GetOrigin(), far = box.GetFarCorner();
    // The real row at which the shown rows, counted from row 1, reach the box's lowest.
    int32_t bottom = 0;
    for (int32_t r = 1, shown = 0; r <= height && bottom == 0; ++r) {
        if (!IsHiddenRow(rowRecords, r) && ++shown == o.y) bottom = r;
    }
    if (bottom == 0) return false;
    const int32_t top = std::min(bottom + (far.y - o.y), height);
    const int32_t right = std::min(far.x, width);
    const int32_t stride = Stride(width);
    bool changed = false;
    for (int32_t r = bottom; r <= top; ++r) {
        const size_t at = static_cast<size_t>(r - 1) * kStripStride + kHiddenRowByte;
        if (at >= rowRecords.size() || rowRecords[at] == 1) continue;
        const uint8_t* row = layer0 + static_cast<size_t>(r - 1) * stride;
        if (std::all_of(row + o.x - 1, row + right, [](uint8_t v) { return v == 0; })) {
            rowRecords[at] = 1;
            changed = true;
        }
    }
    return changed;
}

void BlockDrag(BlockToolContext& c, int32_t x, int32_t y) {
    if (!HasLayer(c) || c.state.idle) return;
    CSelectBox& box = *c.box;
    if (!c.state.grabbed) {
        // Drawing the box leaves the canvas as the press made it.
        box.SetEndPoint(x, y);
        return;
    }
    LayerToCanvas(c);
    const CodeBlock& block = c.buffers.block;
    const CodeBlock& clear = c.buffers.moveClear;
    uint8_t* grid = c.canvas.data();
    if (!clear.codes.empty()) {
        const zt::POINT o = box.GetOrigin();
        cell_blocks::PasteBlock(clear.codes.data(), o.x, o.y, clear.width, clear.height, c.width,
                                c.height, grid, {}, cell_blocks::kPastePlain, 0.0f, {});
    }
    const uint8_t current[] = {c.currentCode};
    const std::span<const uint8_t> codes = c.codeList.empty() ? std::span<const uint8_t>(current)
                                                               : c.codeList;
    const int32_t tx = x + c.state.anchorOffset.x;
    const int32_t ty = DragTargetRow(c, y);
    const std::span<const uint8_t> records = RowRecordsIfHiding(c);
    if (!UsableBlock(block)) return;
    cell_blocks::PasteBlock(
        block.codes.data(), tx, ty, block.width, block.height, c.width, c.height, grid, codes,
        c.pasteMode, c.symmetric ? c.state.centreColumn : 0.0f, records, box.Context().mirrorPairs);
}

DocRect BlockDragReach(const BlockToolContext& c, int32_t x, int32_t y) {
    if (!HasLayer(c) || c.state.idle || !c.state.grabbed) return {};
    const CodeBlock& block = c.buffers.block;
    const CodeBlock& clear = c.buffers.moveClear;
    DocRect rows;
    if (!clear.codes.empty()) {
        rows = cell_blocks::PastedRows(c.box->GetOrigin().y, clear.height, c.width, c.height,
                                       cell_blocks::kPastePlain, {});
    }
    if (UsableBlock(block)) {
        rows = JoinRows(rows, cell_blocks::PastedRows(DragTargetRow(c, y), block.height, c.width, c.height,
                                                      c.pasteMode, RowRecordsIfHiding(c)));
    }
    return rows;
}

DocRect JoinRows(const DocRect& a, const DocRect& b) {
    if (a.rows <= 0) return b;
    if (b.rows <= 0) return a;
    const int32_t low = std::min(a.row, b.row), high = std::max(a.row + a.rows, b.row + b.rows);
    return {0, low, std::max(a.cols, b.cols), high - low};
}

bool MultiCopyPress(BlockToolContext& c, int32_t x, int32_t y) {
    if (!HasLayer(c)) return false;
    CSelectBox& box = *c.box;
    PatternViewState& s = c.state;
    bool written = false;
    if (!s.stamping) {
        const int32_t w = box.GetWidth(), h = box.GetHeight();
        written = BlockPress(c, 23, x, y);
        // The stamp is always what the box now holds, unmirrored.
        const zt::POINT o = box.GetOrigin();
        c.buffers.block = {};
        if (w >= 1 && h >= 1 && box.IsValid()) {
            c.buffers.block = {w, h,
                               cell_blocks::CopyRectBlock(o.x, o.y, o.x + w - 1, o.y + h - 1,
                                                          c.width, c.height, c.layer)};
        }
    } else if (UsableBlock(c.buffers.block) && box.IsValid()) {
        const CodeBlock& block = c.buffers.block;
        const zt::POINT o = box.GetOrigin();
        const zt::POINT to{o.x + s.anchorOffset.x, o.y + s.anchorOffset.y};
        box.SetAnchor(o.x, o.y);
        cell_blocks::PasteBlock(block.codes.data(), to.x, to.y, block.width, block.height, c.width,
                                c.height, c.layer, {}, cell_blocks::kPastePlain, 0.0f,
                                RowRecordsIfHiding(c));
        box.MoveTo(to.x, to.y, c.width, c.height);
        written = true;
    }
    if (s.idle && s.grabbed) s.stamping = true;
    return written;
}

bool PastePress(BlockToolContext& c, const CodeBlock& clipboard, int32_t x, int32_t y) {
    if (!HasLayer(c) || !UsableBlock(clipboard)) return false;
    c.state.idle = !c.state.idle;
    if (!c.state.idle) {
        PasteDrag(c, clipboard, x, y);
        return false;
    }
    return CanvasToLayer(c);
}

DocRect PasteDragReach(const BlockToolContext& c, const CodeBlock& clipboard, int32_t, int32_t y) {
    if (!HasLayer(c) || !UsableBlock(clipboard) || c.state.idle) return {};
    return cell_blocks::PastedRows(y, clipboard.height, c.width, c.height, cell_blocks::kPastePlain,
                                   c.box->Context().rowRecords);
}

void PasteDrag(BlockToolContext& c, const CodeBlock& clipboard, int32_t x, int32_t y) {
    if (!HasLayer(c) || !UsableBlock(clipboard) || c.state.idle) return;
    LayerToCanvas(c);
    cell_blocks::PasteBlock(clipboard.codes.data(), x, y, clipboard.width, clipboard.height,
                            c.width, c.height, c.canvas.data(), {}, cell_blocks::kPastePlain,
                            0.0f, c.box->Context().rowRecords);
}

}  // namespace korvane
