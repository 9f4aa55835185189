#include "platform/ui/mfc/zt_form_view.h"

#include <algorithm>

namespace zt::ui {

ZtFormView::ZtFormView(wxWindow* parent, wxWindowID id, ZtDocument* document)
    : ZtScrollView(parent, id, document, wxDefaultPosition, wxDefaultSize, 0,
                   ScrollBars::kWhenNeeded) {}

void ZtFormView::SetForm(wxWindow* form) {
    form_ = form;
    SetScrollSizes(form_ != nullptr ? form_->GetBestSize() : wxSize(0, 0));
}

void ZtFormView::OnScrollPositionSet() {
    if (form_ == nullptr) return;
    // Shifted by the scroll position; a client area larger than the form is covered by
    // the form too, so nothing of the view shows beside it.
    const wxPoint scroll = GetScrollPosition();
    const wxSize client = GetClientSize();
    const wxSize needed = GetTotalSize();
    // -1 is a place here, not "unchanged".
    form_->SetSize(-scroll.x, -scroll.y, std::max(client.x, needed.x), std::max(client.y, needed.y),
                   wxSIZE_ALLOW_MINUS_ONE);
}

}  // namespace zt::ui
