#pragma once
// The about box (dialog 100) and the program's icon. The viewer is an earlier build of
// the simulation program and still carries its name.

#include <wx/dialog.h>
#include <wx/icon.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace ztd {

inline constexpr const char* kAboutCaption = "关于 Stovik";
inline constexpr const char* kProgramVersion = "Stovik 2.0.0.6版";

class CAboutDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int { IDD = 100 };

    explicit CAboutDlg(wxWindow* parent);
};

// Drawn here: three value bars of the parameter pages.
wxIcon ProgramIcon();

}  // namespace ztd
