#pragma once
// The settings dialog: the selector 1-4 distance, the racking mode and the transfer-pass
// merge, stored in zt.ini.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace stovik {

class CDialogSetting : public zt::ui::ZtDialog<wxDialog> {
public:
    explicit CDialogSetting(wxWindow* parent);
};

}  // namespace stovik
