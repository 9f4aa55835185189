#pragma once
// The function-strip view. Its painting and tools come later; until then the
// pane stands empty in its place.

#include "platform/ui/mfc/zt_scroll_view.h"

namespace korvane {

class COptView : public zt::ui::ZtScrollView {
public:
    COptView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document);

    void OnDraw(wxDC& dc) override;
};

}  // namespace korvane
