#pragma once
// What the program's bars share when they paint: their font and their
// three-dimensional frames.

#include <cstdint>

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include "dezad/core/rulers.h"

namespace dezad {

// A pixel of the drawing library (0x00RRGGBB) as a colour.
inline wxColour Colour(uint32_t xrgb) { return wxColour((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF); }

inline const wxColour kFrameGrey = Colour(kFrameShadow);

// Arial, 12 pixels high, normal weight (the face is left to the system when it has no
// Arial).
const wxFont& BarFont();

// A rectangle outline whose top and left edges are `topLeft` and bottom and right edges
// `bottomRight`, as Win32's Draw3dRect draws it.
void Draw3dRect(wxDC& dc, const wxRect& rect, const wxColour& topLeft, const wxColour& bottomRight);
// White top-left, grey bottom-right.
inline void DrawRaisedFrame(wxDC& dc, const wxRect& rect) { Draw3dRect(dc, rect, *wxWHITE, kFrameGrey); }
// Grey top-left, white bottom-right.
inline void DrawSunkenFrame(wxDC& dc, const wxRect& rect) { Draw3dRect(dc, rect, kFrameGrey, *wxWHITE); }

// `text` centred horizontally in [left, left + width) with its top at y.
void DrawCentredText(wxDC& dc, const wxString& text, int left, int width, int y);

}  // namespace dezad
