#include "korvane/view/h_ruler_view.h"

#include "korvane/view/blank_background.h"

namespace korvane {

CHRulerView::CHRulerView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document)
    : ZtView(parent, id, &document) {}

void CHRulerView::OnDraw(wxDC& dc) { FillWindowBackground(dc); }

}  // namespace korvane
