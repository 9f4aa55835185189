/*
 * Keeps a row of tab texts and one selection, and paints the frames around contents that the
 * subclass draws. Tab positions are not stored: GetItemRect measures the texts anew, and painting,
 * hit testing and the best size rest on it, so they agree after an insertion. A press changes the
 * selection and sends an event, while SetCurSel changes it silently.
 */
#include "platform/ui/mfc/zt_tab_strip.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <algorithm>

namespace zt::ui {

wxDEFINE_EVENT(EVT_TAB_SELCHANGE, wxCommandEvent);

namespace {

constexpr int kFirstTabX = 2;    // room for the first tab's frame
constexpr int kTextPadding = 8;  // each side of a tab's text
constexpr int kExtraHeight = 8;  // above and below the text line

}  // namespace

ZtTabStrip::ZtTabStrip(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size) {
    // wxAutoBufferedPaintDC in OnPaint requires this background style; it is set before Create
    // makes the window.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, wxBORDER_NONE);
    Bind(wxEVT_PAINT, &ZtTabStrip::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ZtTabStrip::OnLeftDown, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Refresh(false);
        e.Skip();
    });
}

int ZtTabStrip::InsertItem(int index, const wxString& text) {
    if (index < 0) return -1;
    index = std::min(index, GetItemCount());
    texts_.insert(texts_.begin() + index, text);
    // A tab inserted at or before the selection pushes it along: with tab 2 selected, an insertion
    // at 1 makes the selection 3.
    if (selected_ < 0)
        selected_ = 0;
    else if (index <= selected_)
        ++selected_;
    InvalidateBestSize();
    Refresh(false);
    return index;
}

wxString ZtTabStrip::GetItemText(int index) const {
    return index >= 0 && index < GetItemCount() ? texts_[index] : wxString();
}

int ZtTabStrip::SetCurSel(int index) {
    if (index < 0 || index >= GetItemCount()) return -1;
    const int previous = selected_;
    selected_ = index;
    if (previous != index) Refresh(false);
    return previous;
}

int ZtTabStrip::TabHeight() const { return GetCharHeight() + kExtraHeight; }

wxRect ZtTabStrip::GetItemRect(int index) const {
    if (index < 0 || index >= GetItemCount()) return wxRect();
    int x = kFirstTabX;
    // The loop needs no end condition, because the range check above ensures that `index` is
    // reached. Text widths of 30 and 40 give tab 0 x 2 and width 46, and tab 1 x 48 and width 56.
    for (int i = 0;; ++i) {
        const int width = GetTextExtent(texts_[i]).x + 2 * kTextPadding;
        if (i == index) return wxRect(x, 0, width, TabHeight());
        x += width;
    }
}

int ZtTabStrip::HitTest(const wxPoint& pos) const {
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItemRect(i).Contains(pos)) return i;
    return -1;
}

wxSize ZtTabStrip::DoGetBestSize() const {
    // Without tabs this asks for index -1 and gets an empty rectangle, so the width falls back to
    // the two margins.
    const wxRect last = GetItemRect(GetItemCount() - 1);
    return wxSize(last.IsEmpty() ? 2 * kFirstTabX : last.GetRight() + 1 + kFirstTabX,
                  TabHeight() + 1);
}

void ZtTabStrip::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxPen shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    dc.SetBackground(wxBrush(face));
    dc.Clear();
    // The line the tabs stand on; the selected tab opens it below itself.
    const int base = TabHeight() - 1;
    dc.SetPen(shadow);
    dc.DrawLine(0, base, GetClientSize().x, base);
    for (int i = 0; i < GetItemCount(); ++i) {
        const wxRect r = GetItemRect(i);
        dc.SetPen(shadow);
        dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
        dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
        // DrawLine leaves out its end point, hence the extra pixel to reach the bottom row.
        dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom() + 1);
        if (i == selected_) {
            dc.SetPen(wxPen(face));
            // Starts one pixel in and stops short of the right edge, so both side lines of the
            // frame stay whole.
            dc.DrawLine(r.GetLeft() + 1, base, r.GetRight(), base);
        }
        // Set again for each tab, since DrawItem may have changed the DC for the one before.
        dc.SetFont(GetFont());
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        DrawItem(dc, r, i, i == selected_);
    }
}

void ZtTabStrip::OnLeftDown(wxMouseEvent& event) {
    const int hit = HitTest(event.GetPosition());
    if (hit < 0 || hit == selected_) return;
    // The selection is stored before the event goes out, so a handler that calls GetCurSel sees
    // the new tab.
    selected_ = hit;
    Refresh(false);
    wxCommandEvent changed(EVT_TAB_SELCHANGE, GetId());
    changed.SetEventObject(this);
    changed.SetInt(hit);
    ProcessWindowEvent(changed);
}

}  // namespace zt::ui
