/*
 * Hosts the machine panel as the form of the pane. The first OnInitialUpdate creates it and later
 * ones only redraw it; LoadProject does nothing before that and otherwise resets the panel ahead
 * of loading.
 */
#include "stovik/ui/con_view.h"

#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {

CConView::CConView(wxWindow* parent, StovikDocument* document) : ZtFormView(parent, wxID_ANY, document) {}

void CConView::OnInitialUpdate() {
    ZtFormView::OnInitialUpdate();
    if (m_pPanel == nullptr) {
        m_pPanel = new CDialogPanel(this);
        m_pPanel->InitDialog();
        m_pPanel->Reset();
        SetForm(m_pPanel);
        m_pPanel->Show();
    }
    m_pPanel->Refresh();
}

void CConView::LoadProject(const std::string& base) {
    if (m_pPanel == nullptr) return;
    m_pPanel->Reset();
    m_pPanel->LoadProject(base);
}

}  // namespace stovik
