#include "korvane/view/vt_view.h"

#include "korvane/dialogs/opt_sect_dlg.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/blank_background.h"

namespace korvane {

// The selector is made with the pane, as the child frame's panes are complete as
// soon as they are created; its choices go to the main frame, which scrolls the
// active design's strip view.
CVtView::CVtView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document)
    : ZtView(parent, id, &document), selector_(new COptSectDlg(this, GetMainFrame())) {
    Bind(wxEVT_SIZE, &CVtView::OnSize, this);
}

void CVtView::SetCurSect(int section) { selector_->SetCurSect(section); }

// Shows only where the selector does not cover the pane.
void CVtView::OnDraw(wxDC& dc) { FillWindowBackground(dc); }

void CVtView::OnSize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    selector_->SetSize(0, 0, client.x, client.y);
    event.Skip();
}

}  // namespace korvane
