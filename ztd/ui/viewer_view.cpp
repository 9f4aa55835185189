/*
 * Passes the document's requests on to the parameter tab, which exists only after OnInitialUpdate.
 * Until then opening a project fails, New does nothing, and there are no edits to save.
 */
#include "ztd/ui/viewer_view.h"

#include "ztd/ui/dialog_param_tab.h"
#include "ztd/ui/viewer_document.h"

namespace ztd {

CStovikView::CStovikView(wxWindow* parent, ViewerDocument* document) : ZtFormView(parent, wxID_ANY, document) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void CStovikView::OnInitialUpdate() {
    // A repeated update keeps the existing tab and the values in it.
    if (m_pTab != nullptr) return;
    m_pTab = new CDialogParamTab(this);
    SetForm(m_pTab);
    m_pTab->Show();
    m_pTab->SetFocus();
}

bool CStovikView::ProjectOpened(const std::string& base, uint32_t word, std::string* unread) {
    return m_pTab != nullptr && m_pTab->LoadMachineFiles(base, word, unread);
}

void CStovikView::NewParams() {
    if (m_pTab != nullptr) m_pTab->LoadTemplates();
}

// Without a tab there is nothing to write, which counts as success.
bool CStovikView::SaveParams(const std::string& path) { return m_pTab == nullptr || m_pTab->SaveParams(path); }

bool CStovikView::ParamsModified() { return m_pTab != nullptr && m_pTab->IsModified(); }

}  // namespace ztd
