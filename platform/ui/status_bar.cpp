#include "platform/ui/status_bar.h"

#include <climits>

#include <glib.h>

#include <wx/dcclient.h>
#include <wx/frame.h>

#include "platform/ui/label_painter.h"
#include "platform/ui/theme_attributes.h"

namespace zt::ui {
namespace {

ThemeAttributes g_themeAttributes;

// A character whose glyph and advance are the same alone as inside a text: printable,
// no mark or joiner, and of a script that neither joins nor reorders its letters.
bool LaysOutAlone(uint32_t c) {
    if (!g_unichar_isprint(c) || g_unichar_iszerowidth(c)) return false;
    switch (g_unichar_type(c)) {
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
    case G_UNICODE_FORMAT:
        return false;
    default:
        break;
    }
    switch (g_unichar_get_script(c)) {
    case G_UNICODE_SCRIPT_COMMON:
    case G_UNICODE_SCRIPT_LATIN:
    case G_UNICODE_SCRIPT_GREEK:
    case G_UNICODE_SCRIPT_CYRILLIC:
    case G_UNICODE_SCRIPT_HAN:
    case G_UNICODE_SCRIPT_HIRAGANA:
    case G_UNICODE_SCRIPT_KATAKANA:
    case G_UNICODE_SCRIPT_BOPOMOFO:
        return true;
    default:
        return false;
    }
}

}  // namespace

ZtStatusBar::ZtStatusBar(wxWindow* parent, long style) : wxStatusBar(parent, wxID_ANY, style) {
    g_themeAttributes.ForgetOnThemeChange(this);
    Bind(wxEVT_PAINT, &ZtStatusBar::OnPaintPanes, this);
}

void ZtStatusBar::OnPaintPanes(wxPaintEvent& event) {
    // The size grip is drawn by wx's own paint alone.
    if (ShowsSizeGrip()) {
        event.Skip();
        return;
    }
    wxPaintDC dc(this);
    if (GetFont().IsOk()) dc.SetFont(GetFont());
    if (!textHeightFont_.IsOk() || textHeightFont_ != dc.GetFont()) {
        textHeightFont_ = dc.GetFont();
        textHeight_ = dc.GetCharHeight();
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (int pane = 0; pane < GetFieldsCount(); ++pane) DrawField(dc, pane, textHeight_);
}

wxVisualAttributes ZtStatusBar::GetDefaultAttributes() const {
    return g_themeAttributes.Get([this] { return wxStatusBar::GetDefaultAttributes(); });
}

void ZtStatusBar::DoUpdateStatusText(int pane) {
    wxRect rect;
    if (GetFieldRect(pane, rect)) RefreshRect(rect);
}

void ZtStatusBar::DrawField(wxDC& dc, int pane, int textHeight) {
    wxRect rect;
    // A sunken or raised pane's border lies one pixel outside its rectangle.
    if (GetFieldRect(pane, rect) && GetUpdateRegion().Contains(rect.Inflate(1)) == wxOutRegion) return;
    wxStatusBar::DrawField(dc, pane, textHeight);
}

void ZtStatusBar::DrawFieldText(wxDC& dc, const wxRect& rect, int pane, int textHeight) {
    // wx's margin left and right of a pane's text.
    constexpr int kMargin = 2;
    // Room for the difference between the text's extent and the sum of its characters'
    // widths, which wx's ellipsis compares.
    constexpr int kSlack = 4;
    const wxString& text = GetStatusText(pane);
    const bool plain = !text.empty() && text.find_first_of(wxS("\t\n\r")) == wxString::npos &&
                       GetWindowStyleFlag() & wxSTB_ELLIPSIZE_END &&
                       !(GetWindowStyleFlag() & (wxSTB_ELLIPSIZE_START | wxSTB_ELLIPSIZE_MIDDLE)) && !ShowsSizeGrip() &&
                       GetLayoutDirection() != wxLayout_RightToLeft;
    const int room = rect.width - 2 * kMargin - kSlack;
    if (!plain || (WidthBound(dc, text) > room && dc.GetTextExtent(text).x > room)) {
        wxStatusBar::DrawFieldText(dc, rect, pane, textHeight);
        return;
    }
    SetEllipsizedFlag(pane, false);
    // One pixel right of and below the margin, as wx places it under GTK.
    LabelPainter(dc, dc.GetFont()).Draw(text, rect.x + kMargin + 1, (rect.height - textHeight) / 2 + rect.y + 1,
                                        dc.GetTextForeground());
}

int ZtStatusBar::WidthBound(wxDC& dc, const wxString& text) {
    if (!widthsFont_.IsOk() || widthsFont_ != dc.GetFont()) {
        widthsFont_ = dc.GetFont();
        asciiWidths_.fill(-1);
        otherWidths_.clear();
    }
    int bound = 0;
    for (const wxUniChar c : text) {
        const int width = CharWidth(dc, c);
        if (width < 0) return INT_MAX;
        // A pixel more per character for the rounding of each one's width.
        bound += width + 1;
    }
    return bound;
}

int ZtStatusBar::CharWidth(wxDC& dc, wxUniChar c) {
    const uint32_t code = c.GetValue();
    const auto measure = [&] {
        return static_cast<int16_t>(LaysOutAlone(code) ? dc.GetTextExtent(wxString(c)).x : -1);
    };
    if (code < asciiWidths_.size()) {
        if (code < 0x20) return -1;
        int16_t& width = asciiWidths_[code];
        if (width < 0) width = measure();
        return width;
    }
    const auto known = otherWidths_.find(code);
    if (known != otherWidths_.end()) return known->second;
    return otherWidths_.emplace(code, measure()).first->second;
}

wxStatusBar* CreateZtStatusBar(wxFrame& frame, int panes, long style) {
    auto* bar = new ZtStatusBar(&frame, style);
    bar->SetFieldsCount(panes);
    frame.SetStatusBar(bar);
    return bar;
}

}  // namespace zt::ui
