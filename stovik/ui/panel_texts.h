#pragma once
// The machine panel's texts (its labels, the row number, the columns' headers),
// drawn by the panel itself as a static text would show them: as windows of their own
// they cost the panel's start more than all else it shows. A text with a control id
// is found by it to be changed or read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "platform/ui/theme_attributes.h"

class wxDC;
class wxRegion;
class wxWindow;

namespace stovik {

class PanelTexts {
public:
    // The texts are drawn on `panel`, which outlives them.
    explicit PanelTexts(wxWindow* panel);
    PanelTexts(const PanelTexts&) = delete;
    PanelTexts& operator=(const PanelTexts&) = delete;

    // Adds a shown text (UTF-8) in `rect` of the panel's client area, from its left or
    // centred, with the theme's colour; its index.
    size_t Add(int id, std::string_view text, const wxRect& rect, bool centred = false);
    // The index of the text of control id `id`, if there is one.
    std::optional<size_t> Find(int id) const;

    // The text, UTF-8.
    std::string Text(size_t index) const;
    // Shows `text` (UTF-8); only a change is repainted.
    void SetText(size_t index, std::string_view text);
    void SetColour(size_t index, const wxColour& colour);
    void Show(size_t index, bool show);
    bool IsShown(size_t index) const { return texts_[index].shown; }

    // Paints the shown texts that meet `update` (the panel's client coordinates).
    void Paint(wxDC& dc, const wxRegion& update);

private:
    struct Item {
        int id;
        wxString text;
        wxRect rect;
        bool centred;
        wxColour colour;  // none: the theme's
        bool shown = true;
        // What the text shows in its rectangle and where, measured once per text and
        // font: the font's description it was measured in (empty: not measured).
        wxString line;
        int lineX = 0;
        wxString measuredIn;
    };

    // Measures t's shown line and its left edge in the DC's font, described by fontDesc.
    static void Measure(wxDC& dc, Item& t, const wxString& fontDesc);

    wxWindow* panel_;
    std::vector<Item> texts_;
    zt::ui::ThemeAttributes theme_;
};

}  // namespace stovik
