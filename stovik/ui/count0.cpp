#include "stovik/ui/count0.h"

#include "platform/ui/mfc/zt_main_frame.h"
#include "stovik/ui/dropdown_list.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {

CCount0::CCount0(wxWindow* parent, StovikDocument* document) : ZtView(parent, wxID_ANY, document) {
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitBar();
        event.Skip();
    });
}

void CCount0::OnInitialUpdate() {
    ZtView::OnInitialUpdate();
    // A new document in the one frame keeps the bar and only fits it again.
    if (m_pBar == nullptr) {
        m_pBar = new CDropdownList(this);
        m_pBar->InitDialog();
    }
    FitBar();
    m_pBar->Show();
}

void CCount0::FitBar() {
    // The bar is a child of the pane, so it moves with the frame as well.
    if (m_pBar != nullptr) m_pBar->SetSize(GetClientSize());
}

void ActivateBarPane() {
    zt::ui::ZtSplitterGrid* splitter = MainSplitter();
    auto* pane = splitter ? dynamic_cast<CCount0*>(splitter->GetPane(0, 2)) : nullptr;
    if (pane == nullptr) return;
    if (auto* frame = dynamic_cast<zt::ui::ZtMainFrame*>(wxGetTopLevelParent(pane)))
        frame->SetActiveView(pane);
}

}  // namespace stovik
