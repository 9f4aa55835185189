#pragma once
// The updater's dialog (template 102, "升级"): the count of items to move and, on
// 确定, the move with its progress; the work and its message boxes are the core's.

#include <wx/dialog.h>
#include <wx/icon.h>
#include <string>

#include "platform/ui/mfc/zt_dialog.h"
#include "update/core/file_ops.h"
#include "update/core/run_update.h"

class wxGauge;

namespace update {

class CUpdateDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 102,
        IDC_PROGRESS = 1000,
        IDC_PROGRESS_TEXT = 1001,
        IDC_INSTALL_FOLDER = 1002,
        IDM_ABOUTBOX = 16,
    };

    // `updater`: the folder whose items move and the program file that stays there.
    CUpdateDlg(wxWindow* parent, UpdaterFolder updater, FileOps& ops);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(zt::ui::CDataExchange* pDX) override;

private:
    // GTK has no window menu to extend: the about box is offered from the context menu.
    void OnContextMenu(wxContextMenuEvent& event);
    void OnAbout(wxCommandEvent& event);
    // Shows the moved count on the text and the bar at once, while the move runs.
    void ShowProgress(int moved, int total);

    wxGauge* m_ctrlProgress = nullptr;
    std::string m_strProgress = "Static";
    int m_nMoved = 0;
    int m_nTotal = 0;
    wxIcon m_hIcon;

    UpdaterFolder updater_;
    FileOps& ops_;
};

}  // namespace update
