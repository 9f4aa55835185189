#pragma once
// CShortcutKeyDlg "快捷键": the letters that choose the 26 drawing tools, with the fixed
// Ctrl+letter keys shown beside them. OK gives the letters to the main frame and keeps
// them in the program's Src/zt.ack; "导出" and "导入" write and read a key file of the
// user's choice. Modal; Cancel changes nothing, even after an import.

#include <optional>

#include <wx/dialog.h>

#include "korvane/frame/core/tool_keys.h"
#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CShortcutKeyDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 261,
        IDC_FIRST_KEY = 1117,  // 1117-1142: the letter of tool slot 0-25
        IDC_EXPORT = 1501,
        IDC_IMPORT = 1502,
    };

    explicit CShortcutKeyDlg(wxWindow* parent = nullptr);

protected:
    // The main frame's letters, when there is a frame.
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The edits' letters; on a fault its message is shown and the edit at fault takes the
    // focus with its text selected.
    std::optional<ToolKeyLetters> CheckedKeys();
    void ShowKeys(const ToolKeyLetters& letters);
    void OnExport();
    void OnImport();
};

}  // namespace korvane
