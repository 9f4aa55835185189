#pragma once
// The about box (dialog 100): the program's icon, name and version.

#include <wx/dialog.h>
#include <wx/icon.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace stovik {

inline constexpr const char* kProgramVersion = "Stovik 1.0 版";

class CAboutDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int { IDD = 100 };

    explicit CAboutDlg(wxWindow* parent);
};

// The program's icon, drawn here: a small grid of needle cells in the view's colours.
wxIcon ProgramIcon();

}  // namespace stovik
