#pragma once
// The pane under the pattern view that hosts the layer tab strip: the panel put
// into it (its child window) always covers its whole client area.

#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CBitMap : public zt::ui::ZtView {
public:
    CBitMap(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document);

    void OnDraw(wxDC& dc) override;

private:
    void OnSize(wxSizeEvent& event);
};

}  // namespace korvane
