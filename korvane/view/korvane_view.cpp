#include "korvane/view/korvane_view.h"

#include "korvane/view/blank_background.h"

namespace korvane {

CKorvaneView::CKorvaneView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document)
    : ZtScrollView(parent, id, &document) {}

void CKorvaneView::OnDraw(wxDC& dc) { FillWindowBackground(dc); }

}  // namespace korvane
