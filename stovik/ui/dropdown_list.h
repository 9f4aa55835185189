#pragma once
// The dialog bar above the machine panel: a choice of the row-locate and statistics
// dialogs, the machine model and the knitting efficiency of the loaded program.

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace stovik {

class CDropdownList : public zt::ui::ZtDialog<wxPanel> {
public:
    explicit CDropdownList(wxWindow* parent);

    // The model and efficiency labels for the loaded project.
    void UpdateLabels();
};

}  // namespace stovik
