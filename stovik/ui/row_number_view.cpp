/*
 * Paints the needle ruler from the simulation view's geometry, asked for anew at every paint, so
 * no copy of the scroll position or cell size can go stale here.
 */
#include "stovik/ui/row_number_view.h"

#include "stovik/ui/panes.h"
#include "stovik/ui/ruler_paint.h"
#include "stovik/ui/stovik_document.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {

CRowNumberView::CRowNumberView(wxWindow* parent, StovikDocument* document) : ZtView(parent, wxID_ANY, document) {}

void CRowNumberView::OnDraw(wxDC& dc) {
    const CStovikView* view = FindStovikView();
    if (view == nullptr) {
        FillButtonFace(dc, GetClientSize());
        return;
    }
    PaintNeedleRuler(dc, GetClientSize(), view->Geometry());
}

}  // namespace stovik
