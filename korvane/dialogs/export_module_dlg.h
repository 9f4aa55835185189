#pragma once
// CExportModuleDlg "导出模块": a module name and a library. OK checks the name and asks
// before an existing module is overwritten; GetPath is then the file to write.

#include <string>
#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

class wxChoice;

namespace korvane {

class CExportModuleDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 274,
        IDC_NAME = 1117,
        IDC_CATEGORY = 1273,
    };

    explicit CExportModuleDlg(wxWindow* parent = nullptr);

    // The module file to write; empty until OK succeeded.
    const std::string& GetPath() const { return path_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    wxChoice* category_ = nullptr;
    std::string path_;
};

}  // namespace korvane
