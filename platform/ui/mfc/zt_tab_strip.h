#pragma once
// A row of tabs whose contents its subclass draws (an owner-drawn tab control):
// the strip keeps the tabs' texts and the selection, draws the tabs' frames and
// asks DrawItem for what goes inside. A press on another tab selects it and
// sends EVT_TAB_SELCHANGE to the parent.

#include <wx/control.h>
#include <vector>

namespace zt::ui {

// The selection changed by the user: a command event with the strip's id, the
// new selection in GetInt() and the strip as its object.
wxDECLARE_EVENT(EVT_TAB_SELCHANGE, wxCommandEvent);

class ZtTabStrip : public wxControl {
public:
    ZtTabStrip(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

    // Inserts a tab before tab `index` (at the end when index is the count or
    // more) and returns its index; -1 for a negative index. The first tab becomes
    // the selection; a tab inserted before the selection leaves the same tab selected.
    int InsertItem(int index, const wxString& text);
    int GetItemCount() const { return static_cast<int>(texts_.size()); }
    // The tab's text; empty out of range.
    wxString GetItemText(int index) const;

    // The selected tab, -1 without tabs.
    int GetCurSel() const { return selected_; }
    // Selects a tab without notifying anyone and returns the previous selection;
    // -1, changing nothing, for an index out of range.
    int SetCurSel(int index);

    // The tab's rectangle in client coordinates; empty out of range.
    wxRect GetItemRect(int index) const;
    // The tab under a client point, -1 for none.
    int HitTest(const wxPoint& pos) const;

protected:
    // Draws the inside of tab `index` in `rect` (its rectangle). The DC carries the
    // strip's font and text colour.
    virtual void DrawItem(wxDC& dc, const wxRect& rect, int index, bool selected) = 0;

    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    int TabHeight() const;

    std::vector<wxString> texts_;
    int selected_ = -1;
};

}  // namespace zt::ui
