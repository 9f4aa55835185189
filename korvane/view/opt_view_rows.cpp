// The strip view's row tools 19-21: rows deleted, inserted empty or inserted as copies
// at the clicked strip row, in the planes too unless SHIFT is held.

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/row_col_tools.h"
#include "korvane/document/undo_ring.h"
#include "korvane/view/core/strip_view_geometry.h"
#include "korvane/view/opt_view.h"

namespace korvane {

void COptView::InsertDeleteRows(zt::POINT cell) {
    // The rows of the planes belong to the pattern view: without it nothing moves.
    if (!HasPatternView()) return;
    const Modifiers keys = drawTool_ ? drawTool_->HeldKeys() : Modifiers{};
    // One step over the planes and the strip whether SHIFT keeps the planes or not.
    DocEdit edit(doc_, kUndoFlagAll);
    if (StripInsertDeleteRows(doc_, doc_.GetCurTool(), cell.y, ReadRowColCounts(), keys)) {
        edit.Commit();
    } else {
        edit.Cancel();
    }
}

void COptView::OnLeftDoubleClick(wxMouseEvent& event) {
    // The first click of the two came as a press; the row tools act once more.
    if (!IsRowTool(doc_.GetCurTool())) return;
    InsertDeleteRows(StripPixelToCell(Metrics(), event.GetX(), event.GetY(), Rows(), doc_.GetCurTool()));
    Redraw();
}

}  // namespace korvane
