#pragma once
// An owner-drawn on/off button: a press flips its flag unless it is read-only, and the
// click sent to the parent (wxEVT_BUTTON) on the release finds the flag flipped.

#include <wx/string.h>

#include "platform/ui/mfc/zt_owner_button.h"

namespace simpanel {

class SwitchButton : public zt::ui::ZtOwnerButton {
public:
    SwitchButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const wxString& label);

    int on() const { return on_; }
    // Sets the flag (any nonzero value is on) and repaints.
    void SetOn(int on);
    // A read-only button shows its flag and keeps it on a click.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

protected:
    // Whether a press at client point `pt` belongs to the button.
    virtual bool TakesPress(const wxPoint& pt) const;
    void OnLButtonDblClk(const wxPoint& pt) override;

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    int on_ = 0;
    bool readOnly_ = false;
    bool flippedByPress_ = false;  // a press flipped the flag and its release is pending
};

}  // namespace simpanel
