#pragma once
// The needle ruler above the simulation view: numbers the needles at the view's cell size and scroll position.

#include "platform/ui/mfc/zt_view.h"

namespace stovik {

class StovikDocument;

class CRowNumberView : public zt::ui::ZtView {
public:
    CRowNumberView(wxWindow* parent, StovikDocument* document);

    // Only the button face without a view.
    void OnDraw(wxDC& dc) override;
};

}  // namespace stovik
