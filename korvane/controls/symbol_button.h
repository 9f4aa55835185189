#pragma once
// The arrow button: an owner-drawn button showing the outline of an arrow fitted
// to its own shape, pointing right when it is wider than high and down
// otherwise. Pressed, focused or disabled, it looks the same.

#include "platform/ui/mfc/zt_owner_button.h"

namespace korvane {

class CSymbolButton : public zt::ui::ZtOwnerButton {
public:
    CSymbolButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

protected:
    void DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) override;
};

}  // namespace korvane
