#pragma once
// The about box (template 100, "关于控制模拟"): the program's icon, name and version.

#include <wx/dialog.h>
#include <wx/icon.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace dezad {

inline constexpr const char* kProgramVersion = "Dezad 1.0 版";

class CAboutDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int { IDD = 100 };

    explicit CAboutDlg(wxWindow* parent);
};

// The program's icon, drawn here: a knitted loop in a carrier's colour on black.
wxIcon ProgramIcon();

}  // namespace dezad
