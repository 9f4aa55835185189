#pragma once
// A cell view's paint of its kept frame's presented picture: only the parts the window
// asked to have painted, or the whole client outside a paint event.

#include <wx/dc.h>
#include <wx/window.h>

#include "korvane/view/core/kept_frame.h"

namespace korvane {

void PresentKeptFrame(wxWindow& window, wxDC& dc, const KeptFrame& frame);

}  // namespace korvane
