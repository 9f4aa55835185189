#pragma once
// A window of its own at the display server for a window that paints often: GTK then
// updates it alone, with the clip of what it asked for, instead of painting the parts
// of the frame behind it (sashes, panels) and their neighbours with every paint of it.

#include <wx/window.h>

namespace zt::ui {

// Gives the window's drawing area a native window once the window is realised.
void KeepNativeWindow(wxWindow& window);

}  // namespace zt::ui
