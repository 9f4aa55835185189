/*
 * Shows a set of colour codes, one row per code, in the order they were added. The vector codes_
 * runs parallel to the rows, so ToggleCode and Clear must change both together; CellBackground
 * relies on it to find a row's colour.
 */
#include "korvane/controls/color_num_list.h"

#include <algorithm>
#include <string>

#include "korvane/document/app_helpers.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "platform/ui/colour.h"

namespace korvane {
namespace {

// False also while there is no main frame.
bool ShoeKnitting() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr && (frame->ViewFlags() & kViewShoeKnit) != 0;
}

}  // namespace

bool CColorNumList::ToggleCode(uint8_t code) {
    const auto listed = std::find(codes_.begin(), codes_.end(), code);
    if (listed != codes_.end()) {
        // The row number is taken from the iterator before erase makes that iterator invalid.
        DeleteItem(static_cast<long>(listed - codes_.begin()));
        codes_.erase(listed);
    } else {
        // Added at the end, as the row is, so both keep the same index.
        codes_.push_back(code);
        const long row = InsertItem(GetItemCount(), std::to_string(code));
        SetItemText(row, 2, GetCodeName(code, ShoeKnitting()));
    }
    RedrawRows();
    return true;
}

void CColorNumList::Clear() {
    DeleteAllItems();
    codes_.clear();
    RedrawRows();
}

wxColour CColorNumList::CellBackground(long row, int column) const {
    if (column == 1 && row >= 0 && static_cast<size_t>(row) < codes_.size())
        return zt::ui::ToWxColour(GetColorTable()[codes_[row]]);
    return *wxWHITE;
}

}  // namespace korvane
