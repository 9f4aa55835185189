#pragma once
// CZoomSetDlg "放大缩小": the size a selection is scaled to ([ZOOM] of the settings and
// the tool settings). It opens on the zoom size, which the paint toolbar sets to the
// selection's size just before; the list offers fractions and multiples of it.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

class wxChoice;

namespace korvane {

class CZoomSetDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 331,
        IDC_WIDTH = 1117,   // "宽度"
        IDC_HEIGHT = 1118,  // "高度"
        IDC_RATIO = 1273,   // "选择比列", "25%", "50%", "150%", "200%"
    };

    explicit CZoomSetDlg(wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    void OnRatioChanged();

    wxChoice* ratio_ = nullptr;
};

}  // namespace korvane
