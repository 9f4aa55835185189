#include "korvane/view/core/tool_action.h"

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/pending_cells.h"

namespace korvane {

bool StoreCanvas(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& canvas) {
    return StoreCanvas(doc, layer, canvas, {0, 0, doc.GetWidth(), doc.GetHeight()});
}

bool StoreCanvas(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& canvas, const DocRect& written) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr || canvas.size() != doc.GetPlaneSize()) return false;
    const PendingCells cells = CellsDiffering(plane, canvas.data(), doc.GetWidth(), doc.GetHeight(), written);
    const size_t stride = static_cast<size_t>(doc.GetRowStride());
    DocEdit edit(doc, LayerUndoFlag(layer), cells.rect);
    for (int32_t r = cells.rect.row; r < cells.rect.row + cells.rect.rows; ++r) {
        for (int32_t c = cells.rect.col; c < cells.rect.col + cells.rect.cols; ++c) {
            if (const std::optional<uint8_t> code = cells.At(c, r)) plane[static_cast<size_t>(r) * stride + c] = *code;
        }
    }
    edit.Commit(cells.rect);
    return true;
}

}  // namespace korvane
