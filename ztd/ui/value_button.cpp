/*
 * Shows one number in the form its kind calls for: simpanel::FaceOf turns kind and value into an
 * interior and a text, and DrawButtonFace paints them.
 */
#include "ztd/ui/value_button.h"

#include "libs/simpanel/button_face.h"
#include "ztd/core/panel_buttons.h"

namespace ztd {

CValueButton::CValueButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : ZtOwnerButton(parent, id, pos, size) {}

void CValueButton::SetValue(int value) {
    if (value == m_nValue) return;
    m_nValue = value;
    Refresh(false);
}

void CValueButton::DrawItem(wxDC& dc, const wxRect& rect, uint32_t) {
    const simpanel::ValueFace face = simpanel::FaceOf(m_nKind, m_nValue, RackingText);
    simpanel::DrawButtonFace(dc, rect, face.interior, wxString::FromUTF8(face.text));
}

// The empty override keeps the base class's own double-click handling from running.
void CValueButton::OnLButtonDblClk(const wxPoint&) {}

}  // namespace ztd
