/*
 * Paints its whole area in the window colour when drawn and does nothing when the document sends
 * an update.
 */
#include "korvane/view/cell_view.h"

#include "korvane/view/blank_background.h"

namespace korvane {

CCellView::CCellView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document)
    : ZtView(parent, id, &document) {}

void CCellView::OnDraw(wxDC& dc) { FillWindowBackground(dc); }

void CCellView::OnUpdate(zt::ui::ZtView*, intptr_t, wxObject*) {}

}  // namespace korvane
