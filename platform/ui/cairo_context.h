#pragma once
// The cairo context wxGTK draws a DC with, where it has one and its user space is the
// DC's logical coordinates, pixel for pixel; null otherwise (a scaled or shifted DC,
// or a port without cairo), where callers keep to wx's own drawing.

#include <cairo.h>
#include <wx/dc.h>

namespace zt::ui {

cairo_t* PlainCairoContext(wxDC& dc);

}  // namespace zt::ui
