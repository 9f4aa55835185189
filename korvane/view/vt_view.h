#pragma once
// The section pane above the function-strip view. It will host the section
// selector; until then the pane stands empty in its place.

#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CVtView : public zt::ui::ZtView {
public:
    CVtView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document);

    // Shows a function-strip section in the selector; nothing while there is no
    // selector.
    void SetCurSect(int section);

    void OnDraw(wxDC& dc) override;
};

}  // namespace korvane
