// The pattern view's automatic narrowing signs: the work is GUI-free
// (korvane/view/core/auto_shape_signs.h); the view gives it its box and keeps the result
// as one edit of the pattern plane.

#include "korvane/document/dec_table.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/fill_region.h"
#include "korvane/document/undo_ring.h"
#include "korvane/view/core/auto_shape_signs.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"

namespace korvane {

void CKorvaneView::AutoShapeSigns() {
    uint8_t* pattern = doc_.GetPlane(0);
    if (!selectBox_->IsValid() || pattern == nullptr) return;
    // The command always takes its step, also when no row of the box narrows.
    DocEdit edit(doc_, kUndoFlagPlane0);
    korvane::AutoShapeSigns(FillGrid{pattern, doc_.GetWidth(), doc_.GetHeight(), {}},
                            selectBox_->GetRect(), GetDecTable());
    edit.Commit();
}

}  // namespace korvane
