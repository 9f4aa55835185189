#pragma once
// CColorCellList: a list whose cells take a carrier. A press on a row makes it the
// current row; on a column other than 0 the carrier picker asks for a carrier and, on
// OK, the host gets WM_USER+107 with wParam = (row << 16) | column and lParam = the
// picked button's index 0..15 (the host takes carrier index + 1).

#include "platform/ui/mfc/zt_list_ctrl.h"
#include "platform/win/messages.h"

namespace korvane {

class CColorCellList : public zt::ui::ZtListCtrl {
public:
    CColorCellList(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);

    void SetHost(zt::MessageTarget* host) { host_ = host; }

    // -1: none.
    long GetCurRow() const { return curRow_; }
    void SetCurRow(long row) { curRow_ = row; }

private:
    void PickCarrier(long row, int column);

    zt::MessageTarget* host_ = nullptr;
    long curRow_ = -1;
};

}  // namespace korvane
