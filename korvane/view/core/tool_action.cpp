/*
 * Turns a drawn canvas into a single document edit: the canvas is compared with the plane, and the
 * cells that differ go through StoreCells, which does the writing.
 */
#include "korvane/view/core/tool_action.h"

#include <utility>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/pending_cells.h"

namespace korvane {

bool StoreCanvas(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& canvas) {
    return StoreCanvas(doc, layer, canvas, {0, 0, doc.GetWidth(), doc.GetHeight()});
}

bool StoreCanvas(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& canvas, const DocRect& written) {
    const uint8_t* plane = std::as_const(doc).GetPlane(layer);
    // The comparison gets bare pointers, so a canvas of another size has to be refused first.
    if (plane == nullptr || canvas.size() != doc.GetPlaneSize()) return false;
    return StoreCells(doc, layer, CellsDiffering(plane, canvas.data(), doc.GetWidth(), doc.GetHeight(), written));
}

bool StoreCells(CKorvaneDoc& doc, int layer, const PendingCells& cells) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr) return false;
    // Rows a move dropped leave the rectangle wider than its cells.
    const PendingCells written = cells.Trimmed();
    // The edit opens before the plane is touched and commits after the cells are in, both with the
    // same trimmed rectangle.
    DocEdit edit(doc, LayerUndoFlag(layer), written.rect);
    PutCells(plane, doc.GetWidth(), doc.GetHeight(), written, 0, doc.GetHeight());
    edit.Commit(written.rect);
    return true;
}

}  // namespace korvane
