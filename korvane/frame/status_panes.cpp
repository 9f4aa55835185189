/*
 * Finds pane widths by measuring sample texts in the bar's own font and taking the larger of that
 * and the fixed width.
 */
#include "korvane/frame/status_panes.h"

#include <algorithm>
#include <string>

#include <wx/window.h>

#include "korvane/frame/main_frame.h"
#include "korvane/view/core/pattern_status.h"

namespace korvane {
namespace {

// Room for the pane's border and the text's margins on both sides.
constexpr int kPanePadding = 16;

}  // namespace

std::array<int, 7> StatusPaneWidths(const wxWindow& bar) {
    constexpr int32_t kWidestNumber = 88888;
    const zt::SIZE widestSize{kWidestNumber, kWidestNumber};
    const std::array<std::string, 7> widest = {
        "",
        "",
        CellPositionText(zt::POINT{kWidestNumber, kWidestNumber}),
        ExtentText(widestSize),
        BoxSizeText(widestSize),
        "8888-88-88 88:88:88",  // the clock, "%Y-%m-%d %H:%M:%S"
        "",
    };
    // Panes with an empty sample keep these fixed widths.
    std::array<int, 7> widths = kStatusPaneWidths;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (widest[i].empty()) continue;
        // A sample 90 pixels wide needs 90 + 16 = 106: that replaces a fixed width of 100 but not
        // one of 120.
        widths[i] =
            std::max(widths[i], bar.GetTextExtent(wxString::FromUTF8(widest[i])).x + kPanePadding);
    }
    return widths;
}

}  // namespace korvane
