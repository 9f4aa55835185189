#include "ztd/ui/viewer_view.h"

#include <algorithm>

#include "ztd/ui/dialog_param_tab.h"
#include "ztd/ui/viewer_document.h"

namespace ztd {

CStovikView::CStovikView(wxWindow* parent, ViewerDocument* document)
    : ZtScrollView(parent, wxID_ANY, document, wxDefaultPosition, wxDefaultSize, 0, ScrollBars::kWhenNeeded) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_SIZE, &CStovikView::OnSize, this);
}

void CStovikView::OnInitialUpdate() {
    if (m_pTab != nullptr) return;
    m_pTab = new CDialogParamTab(this);
    extent_ = m_pTab->GetBestSize();
    PlaceTab();
    SetScrollSizes(extent_);
    m_pTab->Show();
    m_pTab->SetFocus();
}

bool CStovikView::ProjectOpened(const std::string& base, uint32_t word, std::string* unread) {
    return m_pTab != nullptr && m_pTab->LoadMachineFiles(base, word, unread);
}

void CStovikView::NewParams() {
    if (m_pTab != nullptr) m_pTab->LoadTemplates();
}

void CStovikView::SaveParams(const std::string& path) {
    if (m_pTab != nullptr) m_pTab->SaveParams(path);
}

void CStovikView::PlaceTab() {
    if (m_pTab == nullptr) return;
    const wxPoint scroll = GetScrollPosition();
    const wxSize client = GetClientSize();
    m_pTab->SetSize(-scroll.x, -scroll.y, std::max(client.x, extent_.x), std::max(client.y, extent_.y));
}

void CStovikView::OnSize(wxSizeEvent& event) {
    event.Skip();
    PlaceTab();
    SetScrollSizes(extent_);
}

void CStovikView::OnScrollBar(int orientation, wxEventType type, int thumb) {
    PlaceTab();
    SetScrollSizes(extent_);
    ZtScrollView::OnScrollBar(orientation, type, thumb);
}

}  // namespace ztd
