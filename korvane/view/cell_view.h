#pragma once
// An empty view that fills the corner panes of a design's child frame.

#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CCellView : public zt::ui::ZtView {
public:
    CCellView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document);

    void OnDraw(wxDC& dc) override;
    // Shows nothing of the document: an update leaves it as it is.
    void OnUpdate(zt::ui::ZtView* sender, intptr_t hint, wxObject* hintObject) override;
};

}  // namespace korvane
