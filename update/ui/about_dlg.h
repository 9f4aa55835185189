#pragma once
// The about box (dialog 100) and the program's icon.

#include <wx/dialog.h>
#include <wx/icon.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace update {

inline constexpr const char* kProgramVersion = "Update 1.0 版";

class CAboutDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int { IDD = 100 };

    explicit CAboutDlg(wxWindow* parent);
};

// The program's icon, drawn here: an arrow down into a tray.
wxIcon ProgramIcon();

}  // namespace update
