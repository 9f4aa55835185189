#pragma once
// The upper right pane: hosts the dialog bar, filling the pane.

#include "platform/ui/mfc/zt_view.h"

namespace stovik {

class CDropdownList;
class StovikDocument;

class CCount0 : public zt::ui::ZtView {
public:
    CCount0(wxWindow* parent, StovikDocument* document);

    void OnInitialUpdate() override;
    CDropdownList* GetBar() const { return m_pBar; }

private:
    CDropdownList* m_pBar = nullptr;
};

}  // namespace stovik
