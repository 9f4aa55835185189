#pragma once
// The views' keys of accelerator table 127: a view's char hook asks this first.

#include <wx/event.h>
#include <wx/window.h>

namespace korvane {

// When the key of `event` has an entry in table 127, sends its command along the
// command route with `view` as origin (the view, its document, its child frame, then
// the main frame and the application, so that Ctrl+N in a view makes a new design)
// and returns true: the key is used up, handled or not. False for any other key.
bool TranslateAccelerator(wxWindow* view, const wxKeyEvent& event);

}  // namespace korvane
