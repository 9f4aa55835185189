#include "platform/ui/first_line.h"

#include <glib.h>

#include <wx/arrstr.h>

namespace zt::ui {
namespace {

GUnicodeBreakType BreakType(wxUniChar c) { return g_unichar_break_type(static_cast<gunichar>(c.GetValue())); }

// Whether a line may end between `before` and `after` (Unicode line breaking, in the
// part that the panels' texts meet).
bool MayBreakBetween(wxUniChar before, wxUniChar after) {
    const GUnicodeBreakType b = BreakType(before), a = BreakType(after);
    if (a == G_UNICODE_BREAK_SPACE) return false;
    if (b == G_UNICODE_BREAK_SPACE) return true;
    switch (a) {
        case G_UNICODE_BREAK_CLOSE_PUNCTUATION:
        case G_UNICODE_BREAK_CLOSE_PARANTHESIS:
        case G_UNICODE_BREAK_EXCLAMATION:
        case G_UNICODE_BREAK_INFIX_SEPARATOR:
        case G_UNICODE_BREAK_NON_STARTER: return false;
        default: break;
    }
    if (b == G_UNICODE_BREAK_OPEN_PUNCTUATION) return false;
    return a == G_UNICODE_BREAK_IDEOGRAPHIC || b == G_UNICODE_BREAK_IDEOGRAPHIC ||
           b == G_UNICODE_BREAK_CLOSE_PUNCTUATION || b == G_UNICODE_BREAK_NON_STARTER;
}

}  // namespace

wxString FirstLine(wxDC& dc, const wxString& text, int width) {
    wxArrayInt ends;  // ends[i]: the width of the first i + 1 characters
    if (text.empty() || !dc.GetPartialTextExtents(text, ends) || ends.Last() <= width) return text;
    // The width of the first n characters without the spaces they end with.
    const auto shown = [&](size_t n) {
        while (n > 0 && BreakType(text[n - 1]) == G_UNICODE_BREAK_SPACE) --n;
        return n == 0 ? 0 : ends[n - 1];
    };
    // The last break that fits; else the first, the line wider than the width: a word
    // is not broken.
    size_t line = 0, first = text.length();
    for (size_t n = text.length() - 1; n >= 1; --n) {
        if (!MayBreakBetween(text[n - 1], text[n])) continue;
        first = n;
        if (line == 0 && shown(n) <= width) line = n;
    }
    wxString shownLine = text.Left(line != 0 ? line : first);
    shownLine.Trim(true);
    return shownLine;
}

}  // namespace zt::ui
