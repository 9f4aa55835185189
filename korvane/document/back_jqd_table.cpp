/*
 * Both edits check their arguments first and change the table only between creating a DocEdit and
 * its Commit, so a refused call opens no edit.
 */
#include "korvane/document/back_jqd_table.h"

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {

bool ToggleBackJqdCell(CKorvaneDoc& doc, int row, int column) {
    const int width = doc.GetBackJqdWidth();
    const int height = doc.GetBackJqdHeight();
    if (row < 0 || row >= height || column < 0 || column >= width) return false;
    // A table read from a damaged file may be shorter than its size says.
    const size_t index = static_cast<size_t>(row) * width + column;
    // Cells are stored row after row: with width 16, row 2, column 3 is index 35.
    if (index >= doc.GetBackJqd().size()) return false;
    DocEdit edit(doc, 0);
    uint8_t& cell = doc.BackJqd()[index];
    cell = cell == 0 ? 1 : 0;
    edit.Commit();
    return true;
}

bool ResizeBackJqd(CKorvaneDoc& doc, int width, int height) {
    if (width < 1 || width > kMaxBackJqdWidth || height < 1 || height > kMaxBackJqdHeight)
        return false;
    DocEdit edit(doc, 0);
    // The limits of 64 and 32 keep both casts lossless.
    doc.SetBackJqdSize(static_cast<uint8_t>(width), static_cast<uint8_t>(height));
    edit.Commit();
    return true;
}

}  // namespace korvane
