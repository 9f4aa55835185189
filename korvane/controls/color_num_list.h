#pragma once
// CColorNumList: the colour stack's list of collected colour codes, one row per code in
// the order they were added. The host makes three columns: 0 the code, 1 its colour
// (drawn from the colour table), 2 the code's name.

#include <cstdint>
#include <vector>

#include "platform/ui/mfc/zt_list_ctrl.h"

namespace korvane {

class CColorNumList : public zt::ui::ZtListCtrl {
public:
    using ZtListCtrl::ZtListCtrl;

    // Removes the code's row when the code is listed, else appends a row for it.
    // Returns true.
    bool ToggleCode(uint8_t code);
    // Removes every row and code.
    void Clear();

    const std::vector<uint8_t>& GetCodes() const { return codes_; }

protected:
    wxColour CellBackground(long row, int column) const override;

private:
    std::vector<uint8_t> codes_;
};

}  // namespace korvane
