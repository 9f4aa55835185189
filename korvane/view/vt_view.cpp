#include "korvane/view/vt_view.h"

#include "korvane/view/blank_background.h"

namespace korvane {

CVtView::CVtView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document)
    : ZtView(parent, id, &document) {}

void CVtView::SetCurSect(int) {}

void CVtView::OnDraw(wxDC& dc) { FillWindowBackground(dc); }

}  // namespace korvane
