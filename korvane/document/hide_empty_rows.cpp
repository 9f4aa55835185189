/*
 * Marks the blank rows of a selection as hidden and then toggles the hide flag. The flag is read
 * before it is inverted, so marking happens only on the way to hiding, and the change notice goes
 * out last.
 */
#include "korvane/document/hide_empty_rows.h"

#include <algorithm>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {

void OnHideEmptyRows(CKorvaneDoc& doc, const DocRect& box) {
    bool marked = false;
    if (doc.HasCanvas() && cell_blocks::HasCells(box) && doc.GetHideFlag() == 0) {
        const int32_t left = box.col + 1, right = std::min(box.col + box.cols, doc.GetWidth());
        for (int32_t r = box.row + 1; r <= std::min(box.row + box.rows, doc.GetHeight()); ++r) {
            const uint8_t* line = doc.GetPlane(0) + static_cast<size_t>(r - 1) * doc.GetRowStride();
            // Testing left > right first keeps a box beyond the canvas width from forming a
            // reversed range; such rows count as not empty.
            if (left > right || std::any_of(line + left - 1, line + right, [](uint8_t v) { return v != 0; }))
                continue;
            doc.GetOptData()[static_cast<size_t>(r - 1) * kStripStride + kHiddenRowByte] = 1;
            marked = true;
        }
    }
    doc.SetHideFlag(doc.GetHideFlag() == 0 ? 1 : 0);
    // The marks are saved with the strip: a design holding new ones must not close unasked.
    if (marked) doc.SetModifiedFlag();
    doc.NotifyChanged(WholeChange(doc, kUndoFlagAll));
}

}  // namespace korvane
