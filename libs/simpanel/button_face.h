#pragma once
// How the panel's owner-drawn buttons paint: the button face framed in black, the
// interior (one pixel inside the frame) in a colour when there is one, and a text
// centred on a transparent background.

#include <optional>

#include <wx/dc.h>
#include <wx/string.h>

#include "platform/win/types.h"

namespace simpanel {

void DrawButtonFace(wxDC& dc, const wxRect& rect, std::optional<zt::COLORREF> interior, const wxString& text);

}  // namespace simpanel
