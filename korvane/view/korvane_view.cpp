#include "korvane/view/korvane_view.h"

#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/view/blank_background.h"

namespace korvane {

CKorvaneView::CKorvaneView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document)
    : ZtScrollView(parent, id, &document) {}

CKorvaneView::~CKorvaneView() {
    if (colorStackDlg_ != nullptr) colorStackDlg_->Destroy();
}

void CKorvaneView::OnDraw(wxDC& dc) { FillWindowBackground(dc); }

void CKorvaneView::ShowColorStackDlg() {
    if (colorStackDlg_ == nullptr) colorStackDlg_ = new CColorStackDlg();
    colorStackDlg_->Show();
    colorStackDlg_->Raise();
}

}  // namespace korvane
