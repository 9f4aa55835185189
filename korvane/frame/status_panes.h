#pragma once
// The widths of the main frame's status panes, measured in the bar's font.

#include <array>

class wxWindow;

namespace korvane {

// Each pane at least its width of kStatusPaneWidths, and wide enough for the widest text
// it shows: rows and columns of five digits, the whole clock time.
std::array<int, 7> StatusPaneWidths(const wxWindow& bar);

}  // namespace korvane
