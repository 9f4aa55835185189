#pragma once
// The corner above the line ruler: shows the colour the view's tools paint with.

#include "platform/ui/mfc/zt_view.h"

namespace stovik {

class StovikDocument;

class CSelectedColorView : public zt::ui::ZtView {
public:
    CSelectedColorView(wxWindow* parent, StovikDocument* document);
};

}  // namespace stovik
