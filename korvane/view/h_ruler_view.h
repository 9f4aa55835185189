#pragma once
// The column ruler above the pattern view. Its numbering comes with the pattern
// view; until then the pane stands empty in its place.

#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CHRulerView : public zt::ui::ZtView {
public:
    CHRulerView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document);

    void OnDraw(wxDC& dc) override;
};

}  // namespace korvane
