#pragma once
// The size of a button's text in the DC's font, measured once per font and text: a panel
// paints a couple of hundred buttons with a few dozen texts between them, and every
// measuring lays the text out anew.

#include <wx/dc.h>
#include <wx/string.h>

namespace simpanel {

// As dc.GetTextExtent(text).
wxSize LabelExtent(wxDC& dc, const wxString& text);

}  // namespace simpanel
