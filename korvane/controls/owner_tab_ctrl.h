#pragma once
// The layer tab strip's tabs: each tab's text centred a little below the tab's
// top, the selected tab's text in red.

#include "platform/ui/mfc/zt_tab_strip.h"

namespace korvane {

class COwnerTabCtrl : public zt::ui::ZtTabStrip {
public:
    COwnerTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);

protected:
    void DrawItem(wxDC& dc, const wxRect& rect, int index, bool selected) override;
};

}  // namespace korvane
