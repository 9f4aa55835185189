#include "stovik/ui/con_view.h"

#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {

CConView::CConView(wxWindow* parent, StovikDocument* document) : ZtView(parent, wxID_ANY, document) {
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        if (m_pPanel != nullptr) m_pPanel->SetSize(GetClientSize());
        event.Skip();
    });
}

void CConView::OnInitialUpdate() {
    ZtView::OnInitialUpdate();
    if (m_pPanel == nullptr) {
        m_pPanel = new CDialogPanel(this);
        m_pPanel->InitDialog();
        m_pPanel->Reset();
        m_pPanel->Show();
    }
    // The panel covers the whole pane.
    m_pPanel->SetSize(GetClientSize());
    m_pPanel->Refresh();
}

void CConView::LoadProject(const std::string& base) {
    if (m_pPanel == nullptr) return;
    m_pPanel->Reset();
    m_pPanel->LoadProject(base);
}

}  // namespace stovik
