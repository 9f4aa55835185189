#pragma once
// The upper right pane: hosts the dialog bar, filling the pane.

#include "platform/ui/mfc/zt_view.h"

namespace stovik {

class CDropdownList;
class StovikDocument;

class CCount0 : public zt::ui::ZtView {
public:
    CCount0(wxWindow* parent, StovikDocument* document);

    // Makes the bar on the first call; every call fits it to the pane.
    void OnInitialUpdate() override;
    CDropdownList* GetBar() const { return m_pBar; }

private:
    void FitBar();

    CDropdownList* m_pBar = nullptr;
};

// The dialogs of the bar hand the keyboard back: the bar's pane (0,2) becomes the main
// frame's active view. Nothing without that pane or a main frame.
void ActivateBarPane();

}  // namespace stovik
