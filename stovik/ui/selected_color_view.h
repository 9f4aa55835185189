#pragma once
// The corner above the line ruler: shows the colour the view's tools paint with.

#include "platform/ui/mfc/zt_view.h"

namespace stovik {

class StovikDocument;

class CSelectedColorView : public zt::ui::ZtView {
public:
    CSelectedColorView(wxWindow* parent, StovikDocument* document);

    // The whole pane in the view's colour with its number at the top; only the button
    // face without a view.
    void OnDraw(wxDC& dc) override;
};

}  // namespace stovik
