#pragma once
// The information window ("信息视窗", dialog template 272): the page of the compile host
// on which a compile reports. It is the compiler's output window: every status message
// arrives here synchronously and becomes one coloured line of the list; two fields show
// the machine rows and control lines written, a third the warnings, whose button "..."
// opens the warnings dialog.

#include <cstdint>
#include <string>
#include <wx/panel.h>

#include "korvane/controls/color_list_box.h"
#include "platform/ui/busy_painter.h"
#include "platform/ui/mfc/zt_dialog.h"
#include "platform/win/messages.h"

namespace korvane {

class CInfoDlg : public zt::ui::ZtDialog<wxPanel>, public zt::MessageTarget {
public:
    enum : int {
        IDD = 272,
        IDC_DAT_ROWS = 1319,
        IDC_CON_LINES = 1320,
        IDC_WARN_COUNT = 1344,
        IDC_LIST = 1412,
        IDC_WARN_DETAILS = 1501,
    };
    // "警告预览(&W)": the active pattern view shows the warnings dialog.
    static constexpr int kWarnPreviewCommand = 33003;

    explicit CInfoDlg(wxWindow* parent);

    // Appends a line in `colour` (0x00BBGGRR, 0 the window-text colour) and selects it.
    void AddLine(const std::string& text, zt::COLORREF colour);
    // Empties the list down to its first line "编译开始...".
    void ResetInfo();
    // WM_USER+103 (a status line), +109 (machine rows), +110 (control lines).
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;

    // The line added last, which a status with the replace flag deletes.
    int GetLastLine() const { return m_nLastLine; }
    CColorListBox* GetList() const { return m_list; }

protected:
    bool OnInitDialog() override;

private:
    void OnCompileStatus(int32_t code, int32_t value);
    void OnWarnDetails(wxCommandEvent& event);

    CColorListBox* m_list = nullptr;
    int m_nLastLine = 0;
    // Lines arrive while the compile holds the program; the list paints now and then,
    // without input or timers (an auto-save must not touch the planes the compiler
    // works on).
    zt::ui::BusyPainter painter_;
};

}  // namespace korvane
