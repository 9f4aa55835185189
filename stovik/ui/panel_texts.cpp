/*
 * Keeps a list of texts and paints them straight onto one panel. Callers work by index, taken from
 * Add or looked up with Find; entries are only appended, so an index stays valid for the object's
 * life. The changing calls store the new state and invalidate the text's rectangle, and the
 * drawing itself waits for Paint. Paint measures an item when its cached line is missing or
 * belongs to another font, then draws it clipped to its rectangle.
 */
#include "stovik/ui/panel_texts.h"

#include <wx/dc.h>
#include <wx/region.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include "libs/simpanel/label_extent.h"
#include "platform/ui/first_line.h"
#include "platform/ui/label_painter.h"

namespace stovik {

PanelTexts::PanelTexts(wxWindow* panel) : panel_(panel) { theme_.ForgetOnThemeChange(panel); }

size_t PanelTexts::Add(int id, std::string_view text, const wxRect& rect, bool centred) {
    texts_.push_back({id, wxString::FromUTF8(text.data(), text.size()), rect, centred, wxNullColour});
    panel_->RefreshRect(rect, false);
    return texts_.size() - 1;
}

std::optional<size_t> PanelTexts::Find(int id) const {
    // Texts added with wxID_ANY have no id of their own; without this test the first of them would
    // be returned as a match.
    if (id == wxID_ANY) return std::nullopt;
    // With duplicate ids the text added first wins.
    for (size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].id == id) return i;
    return std::nullopt;
}

std::string PanelTexts::Text(size_t index) const { return texts_[index].text.utf8_string(); }

void PanelTexts::SetText(size_t index, std::string_view text) {
    Item& t = texts_[index];
    const wxString shown = wxString::FromUTF8(text.data(), text.size());
    if (t.text == shown) return;
    t.text = shown;
    // The cached line and position belong to the old text; an empty description makes the next
    // Paint measure again. Colour and visibility do not affect the measurement, so their setters
    // leave it alone.
    t.measuredIn.clear();
    if (t.shown) panel_->RefreshRect(t.rect, true);
}

void PanelTexts::SetColour(size_t index, const wxColour& colour) {
    texts_[index].colour = colour;
    if (texts_[index].shown) panel_->RefreshRect(texts_[index].rect, true);
}

void PanelTexts::Show(size_t index, bool show) {
    Item& t = texts_[index];
    if (t.shown == show) return;
    t.shown = show;
    panel_->RefreshRect(t.rect, true);
}

void PanelTexts::Paint(wxDC& dc, const wxRegion& update) {
    const wxVisualAttributes& theme = theme_.Get([] { return wxStaticText::GetClassDefaultAttributes(); });
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    zt::ui::LabelPainter painter(dc, panel_->GetFont());
    const wxString fontDesc = dc.GetFont().IsOk() ? dc.GetFont().GetNativeFontInfoDesc() : wxString();
    for (Item& t : texts_) {
        if (!t.shown || t.text.empty() || update.Contains(t.rect) == wxOutRegion) continue;
        // Without a font description there is nothing to compare the cache with, so the text is
        // then measured at every paint.
        if (fontDesc.empty() || t.measuredIn != fontDesc) Measure(dc, t, fontDesc);
        wxDCClipper clip(dc, t.rect);
        painter.Draw(t.line, t.lineX, t.rect.y, t.colour.IsOk() ? t.colour : theme.colFg);
    }
}

void PanelTexts::Measure(wxDC& dc, Item& t, const wxString& fontDesc) {
    // A static text of a fixed size shows the first line of its text wrapped at its
    // width, and nothing beyond itself.
    const int width = simpanel::LabelExtent(dc, t.text).x;
    const bool fits = width <= t.rect.width;
    t.line = fits ? t.text : zt::ui::FirstLine(dc, t.text, t.rect.width);
    const int lineWidth = fits ? width : simpanel::LabelExtent(dc, t.line).x;
    // For example, a 40 pixel line centred in a rectangle at x 10 with width 100 starts at 10 +
    // (100 - 40) / 2 = 40.
    t.lineX = t.centred ? t.rect.x + (t.rect.width - lineWidth) / 2 : t.rect.x;
    t.measuredIn = fontDesc;
}

}  // namespace stovik
