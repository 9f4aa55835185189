#include "korvane/view/opt_view.h"

#include "korvane/view/blank_background.h"

namespace korvane {

COptView::COptView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document)
    : ZtScrollView(parent, id, &document) {}

void COptView::OnDraw(wxDC& dc) { FillWindowBackground(dc); }

}  // namespace korvane
