#pragma once
// CShapeOptionDlg "成型选项", the shaping options the simple-shaping dialog's "设置"
// opens: a tab control with the pages "收针符号", "纱嘴", "工艺相关" and "段数". OK takes
// the pages in tab order and saves zt.ini; Cancel changes nothing.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

class wxNotebook;

namespace korvane {

class CStitchSgnPage;
class CGauzePage;
class CProcessPage;
class CDumuSectPage;

class CShapeOptionDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 267,
        IDC_TAB = 1401,
    };

    explicit CShapeOptionDlg(wxWindow* parent);

    wxNotebook* GetTab() const { return tab_; }
    CStitchSgnPage* GetStitchSgnPage() const { return stitchSgn_; }
    CGauzePage* GetGauzePage() const { return gauze_; }
    CProcessPage* GetProcessPage() const { return process_; }
    CDumuSectPage* GetDumuSectPage() const { return dumuSect_; }

protected:
    void OnOK() override;

private:
    wxNotebook* tab_ = nullptr;
    CStitchSgnPage* stitchSgn_ = nullptr;
    CGauzePage* gauze_ = nullptr;
    CProcessPage* process_ = nullptr;
    CDumuSectPage* dumuSect_ = nullptr;
};

// Runs the sheet modally over `parent` (the simple-shaping dialog's "设置").
void RunShapeOptions(wxWindow* parent);

}  // namespace korvane
