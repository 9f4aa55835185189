#pragma once
// The pattern view. Its painting and tools come later; until then the pane
// stands empty in its place. The row ruler follows its vertical scroll position.

#include "platform/ui/mfc/zt_scroll_view.h"

namespace korvane {

class CKorvaneView : public zt::ui::ZtScrollView {
public:
    CKorvaneView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document);

    void OnDraw(wxDC& dc) override;
};

}  // namespace korvane
