#pragma once
// CTflwSizeDlg "提花尺寸设定": the size of the back-jacquard table, width 1-64 and height
// 1-32; a value outside its range is refused with the framework's message and the
// dialog stays open.

#include <wx/dialog.h>
#include <cstdint>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CTflwSizeDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 244,
        IDC_WIDTH = 1117,   // "宽度"
        IDC_HEIGHT = 1118,  // "高度"
        IDC_WIDTH_SPIN = 1215,
        IDC_HEIGHT_SPIN = 1216,
    };

    explicit CTflwSizeDlg(wxWindow* parent = nullptr);

    // Both start at 16; after OK they hold the accepted values.
    uint8_t m_nWidth = 16;
    uint8_t m_nHeight = 16;

protected:
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
};

}  // namespace korvane
