#include "korvane/controls/color_list_box.h"

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <algorithm>

#include "platform/ui/colour.h"

namespace korvane {

CColorListBox::CColorListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxVListBox(parent, id, pos, size, style) {}

int CColorListBox::AddString(const wxString& text, zt::COLORREF colour) {
    lines_.push_back(Line{text, colour});
    SetItemCount(lines_.size());
    RefreshRow(lines_.size() - 1);
    return GetCount() - 1;
}

int CColorListBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) return -1;
    const int selection = GetSelection();
    lines_.erase(lines_.begin() + index);
    SetItemCount(lines_.size());
    // The selection stays on its line: the lines below it moved up by one.
    if (selection == index) {
        SetSelection(wxNOT_FOUND);
    } else if (selection > index) {
        SetSelection(selection - 1);
    }
    Refresh();
    return GetCount();
}

void CColorListBox::ResetContent() {
    lines_.clear();
    SetItemCount(0);
    Refresh();
}

wxString CColorListBox::GetText(int index) const {
    return index >= 0 && index < GetCount() ? lines_[index].text : wxString();
}

zt::COLORREF CColorListBox::GetItemData(int index) const {
    return index >= 0 && index < GetCount() ? lines_[index].colour : 0;
}

wxCoord CColorListBox::OnMeasureItem(size_t) const {
    // As high as a menu's check mark. GTK's indicator can be smaller than a line
    // of the dialog font, which would cut the text, so never below the font's height.
    // Asking GTK's renderer costs milliseconds, and a compile adds a line at every
    // progress step: the height is measured once.
    if (lineHeight_ == 0) {
        auto* self = const_cast<CColorListBox*>(this);  // the renderer takes a non-const window
        const int checkMark = wxRendererNative::Get().GetCheckMarkSize(self).GetHeight();
        lineHeight_ = std::max(checkMark, GetCharHeight());
    }
    return lineHeight_;
}

void CColorListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const {
    const wxColour fill =
        IsSelected(n) ? *wxWHITE : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(rect);
}

void CColorListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
    if (n >= lines_.size()) return;
    const Line& line = lines_[n];
    wxDCTextColourChanger colour(dc, line.colour == 0
                                         ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)
                                         : zt::ui::ToWxColour(line.colour));
    const int mode = dc.GetBackgroundMode();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // One line, vertically centred.
    wxString text = line.text;
    text.Replace("\r", "");
    text.Replace("\n", "");
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, rect.x, rect.y + (rect.height - extent.y) / 2);
    dc.SetBackgroundMode(mode);
}

}  // namespace korvane
