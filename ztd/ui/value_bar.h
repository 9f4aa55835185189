#pragma once
// CValueBar: a button that draws a value as a filled bar with its number, set by
// dragging across it or, after a double click, by typing it into CDialogInput.

#include <cstdint>

#include <wx/colour.h>

#include "platform/ui/mfc/zt_owner_button.h"

namespace ztd {

class CValueBar : public zt::ui::ZtOwnerButton {
public:
    CValueBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    uint8_t GetValue() const { return m_byValue; }
    // Shows `value` (repaints).
    void SetValue(uint8_t value);
    bool IsDragging() const { return m_bDragging; }
    // The page saw the button released elsewhere.
    void EndDrag() { m_bDragging = false; }

protected:
    void DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) override;
    void OnLButtonDblClk(const wxPoint& pt) override;

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    uint8_t m_byValue = 0;
    uint8_t m_byMax = 99;
    wxColour m_fill{0, 255, 255};
    bool m_bDragging = false;
};

}  // namespace ztd
