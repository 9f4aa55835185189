#include "stovik/ui/value_button.h"

namespace stovik {

CValueButton::CValueButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : ZtOwnerButton(parent, id, pos, size) {}

void CValueButton::SetKind(int kind) { m_nKind = kind; }

void CValueButton::SetLimit(int limit) { m_nLimit = limit; }

void CValueButton::SetCaption(const std::string& caption) { m_strCaption = caption; }

void CValueButton::SetLink(CValueButton* link) { m_pLink = link; }

void CValueButton::SetValue(int value) {
    m_nValue = value;
    Refresh(false);
}

void CValueButton::DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) {}

void CValueButton::OnLButtonDblClk(const wxPoint& pt) {}

}  // namespace stovik
