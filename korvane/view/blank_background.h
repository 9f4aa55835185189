#pragma once
// What a view that draws nothing shows: the window colour the framework's view
// class erases its background with.

#include <wx/dc.h>
#include <wx/settings.h>

namespace korvane {

inline void FillWindowBackground(wxDC& dc) {
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
}

}  // namespace korvane
