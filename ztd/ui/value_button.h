#pragma once
// The viewer's value button, an earlier build of the simulation's: it shows one value of
// the control row in the form of its kind and nothing more; a double click opens
// nothing.

#include <cstdint>

#include "platform/ui/mfc/zt_owner_button.h"

namespace ztd {

class CValueButton : public zt::ui::ZtOwnerButton {
public:
    CValueButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    // A simpanel::ValueKind: number, bracketed number, stitch, tuck or racking.
    void SetKind(int kind) { m_nKind = kind; }
    // Shows `value` (repaints when it changed).
    void SetValue(int value);
    int GetValue() const { return m_nValue; }

protected:
    void DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) override;
    void OnLButtonDblClk(const wxPoint& pt) override;

private:
    int m_nKind = 1;
    int m_nValue = 0;
};

}  // namespace ztd
