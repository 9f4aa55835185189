#pragma once
// CPackageTileDlg "Package": which module of the package library the tiling repeats,
// in which order its columns are laid, the rows between the bands and whether the
// module's strip rows are written too.

#include <wx/dialog.h>

#include "korvane/document/package_tile.h"
#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CPackageTileDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 251,
        IDC_MODULE = 1273,        // "Package小图"
        IDC_LEFT_TO_RIGHT = 1233,  // "从左到右"
        IDC_RIGHT_TO_LEFT = 1234,  // "从右到左"
        IDC_SPACING = 1117,        // "Package间隔"
        IDC_WRITE_OPTIONS = 1265,  // "写选项"
    };

    explicit CPackageTileDlg(wxWindow* parent = nullptr);

    // The choices, valid after the dialog ended with OK: the module name (empty when the
    // library has none), the spacing (text that is no number gives 0), the order and
    // the strip switch.
    const PackageTileSettings& GetSettings() const { return settings_; }

protected:
    // Lists the package library's modules (sorted ignoring case) and selects the first;
    // spacing 1, left to right, no strip rows.
    bool OnInitDialog() override;
    void OnOK() override;

private:
    PackageTileSettings settings_;
};

}  // namespace korvane
