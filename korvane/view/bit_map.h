#pragma once
// The pane under the pattern view that hosts the layer tab strip: the panels in it
// (its child windows) always cover its whole client area.

#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CLayerTabDlg;

class CBitMap : public zt::ui::ZtView {
public:
    CBitMap(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document);

    CLayerTabDlg* GetLayerTabDlg() const { return tabs_; }

    void OnDraw(wxDC& dc) override;
    // Nothing in the pane shows the document: the tab strip follows the layer by its
    // own repaint.
    void OnUpdate(zt::ui::ZtView* sender, intptr_t hint, wxObject* hintObject) override;

private:
    void OnSize(wxSizeEvent& event);

    CLayerTabDlg* tabs_ = nullptr;
};

}  // namespace korvane
