#pragma once
// What a static text of a fixed size shows of a text wider than itself: GTK wraps the
// text at the width and the lines below the first fall outside the text's height.

#include <wx/dc.h>
#include <wx/string.h>

namespace zt::ui {

// The first line of `text` wrapped at `width` pixels in the DC's font: broken after a
// space or beside an ideograph (not before closing punctuation, not after opening), at
// the first such break when none fits (a word is not broken), its trailing spaces
// dropped. The whole text when it fits.
wxString FirstLine(wxDC& dc, const wxString& text, int width);

}  // namespace zt::ui
