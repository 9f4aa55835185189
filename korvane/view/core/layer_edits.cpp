/*
 * Changes or scans one plane of the design, within the view's box or over the whole plane. The
 * editing functions share one course: fetch the plane, return false if it or a required box is
 * missing, open a DocEdit with that plane's undo flag, change the cells in place and commit. The
 * checks come before the DocEdit, so a refused call opens no edit. Columns and rows are 1-based,
 * with rows counted from the bottom.
 */
#include "korvane/view/core/layer_edits.h"

#include <algorithm>
#include <vector>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/view/core/select_box.h"

namespace korvane {

// Each plane has its own bit, the lowest for plane 0: layer 2 shifts it by two.
uint8_t LayerUndoFlag(int layer) { return static_cast<uint8_t>(kUndoFlagPlane0 << layer); }

bool EraseLayer(CKorvaneDoc& doc, int layer, const CSelectBox& box, unsigned command) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr) return false;
    // Erasing everything needs no box, so this command alone passes without a valid one.
    if (command != kEraseAll && (!box.IsValid() || (command != kEraseInside && command != kEraseOutside)))
        return false;
    DocEdit edit(doc, LayerUndoFlag(layer));
    if (command == kEraseAll) {
        std::fill_n(plane, doc.GetPlaneSize(), 0);
        edit.Commit();
    } else if (command == kEraseInside) {
        cell_blocks::ClearCells(box.GetCells(), doc.GetWidth(), doc.GetHeight(), plane,
                                cell_blocks::kClearInside);
        edit.Commit(box.GetCells());
    } else {
        cell_blocks::ClearCells(box.GetCells(), doc.GetWidth(), doc.GetHeight(), plane,
                                cell_blocks::kClearOutside);
        // Committed without the box's cells, because the cells cleared here lie outside them.
        edit.Commit();
    }
    return true;
}

bool FlipLayerBlock(CKorvaneDoc& doc, int layer, const CSelectBox& box, unsigned command) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr || !box.IsValid()) return false;
    const int32_t w = box.GetWidth(), h = box.GetHeight();
    DocEdit edit(doc, LayerUndoFlag(layer));
    // The block is mirrored in a copy and pasted over its own origin. Any command other than
    // kFlipTopBottom flips left-right.
    std::vector<uint8_t> block =
        cell_blocks::CopyBlock(box.GetCells(), doc.GetWidth(), doc.GetHeight(), plane);
    cell_blocks::MirrorBlock(
        block.data(), w, h,
        command == kFlipTopBottom ? cell_blocks::kFlipTopBottom : cell_blocks::kFlipLeftRight,
        box.Context());
    // Back in place as it stands: no code list, no centre line, no rows skipped.
    const zt::POINT origin = box.GetOrigin();
    cell_blocks::PasteBlock(block.data(), origin.x, origin.y, w, h, doc.GetWidth(), doc.GetHeight(),
                            plane, {}, cell_blocks::kPastePlain, 0.0f, {});
    edit.Commit(box.GetCells());
    return true;
}

bool CutLayerBlock(CKorvaneDoc& doc, int layer, const CSelectBox& box) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr || !box.IsValid()) return false;
    DocEdit edit(doc, LayerUndoFlag(layer));
    cell_blocks::CutToClipboard(box.GetCells(), doc.GetWidth(), doc.GetHeight(), plane);
    edit.Commit(box.GetCells());
    return true;
}

bool ReplaceLayerCodes(CKorvaneDoc& doc, int layer, const CSelectBox& box, std::span<const uint8_t> from,
                       std::span<const uint8_t> to, bool swap) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr) return false;
    const int w = doc.GetWidth(), h = doc.GetHeight();
    // The order is left, top, right, bottom, with both ends included: a plane of 120 × 80 cells
    // gives {1, 80, 120, 1}.
    const zt::RECT rect = box.IsValid() ? box.GetRect() : zt::RECT{1, h, w, 1};
    DocEdit edit(doc, LayerUndoFlag(layer));
    if (swap)
        SwapCodesInRect(plane, w, h, rect, from, to);
    else
        ReplaceCodesInRect(plane, w, h, rect, from, to);
    // Commits even when no cell held a code from the list.
    edit.Commit();
    return true;
}

std::array<uint8_t, 256> CodesInLayer(const CKorvaneDoc& doc, int layer, const CSelectBox& box) {
    std::array<uint8_t, 256> present{};
    const uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr) return present;
    const int32_t w = doc.GetWidth(), h = doc.GetHeight();
    int32_t left = 1, right = w, bottom = 1, top = h;
    if (box.IsValid()) {
        const zt::RECT rect = box.GetRect();
        // A box partly off the plane is cut to it. One wholly outside leaves left above right or
        // bottom above top, so the loops do not run and the result stays all 0.
        left = std::max(rect.left, 1);
        right = std::min(rect.right, w);
        bottom = std::max(rect.bottom, 1);
        top = std::min(rect.top, h);
    }
    const auto stride = static_cast<size_t>(doc.GetRowStride());
    for (int32_t row = bottom; row <= top; ++row) {
        const uint8_t* cells = plane + static_cast<size_t>(row - 1) * stride;
        for (int32_t column = left; column <= right; ++column) present[cells[column - 1]] = 1;
    }
    return present;
}

// The corners of a box may come in either order. Boxes (2, 9), (5, 4) and (12, 3), (7, 6) have the
// corners (2, 9) and (7, 6), so the shift is (5, -3).
zt::POINT CalcBoxShift(int a, int b, int c, int d, int e, int f, int g, int h) {
    return zt::POINT{std::min(e, g) - std::min(a, c), std::max(f, h) - std::max(b, d)};
}

}  // namespace korvane
