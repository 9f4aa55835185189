#pragma once
// CCanvasSizeDlg: asks for the canvas size of a new design (or of a resize): four fixed
// sizes or a custom one, remembered in the settings; sizes the editor cannot take are
// refused with a message and the dialog stays open.

#include <cstdint>
#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CCanvasSizeDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 252,
        IDC_SIZE_512 = 1233,  // "512×512" .. "1024×1024", then "自定义"
        IDC_SIZE_CUSTOM = 1237,
        IDC_ROWS = 1117,
        IDC_COLS = 1118,
    };

    explicit CCanvasSizeDlg(wxWindow* parent = nullptr);

    // The chosen height and width; valid after the dialog ended with OK.
    int32_t GetRows() const { return rows_; }
    int32_t GetCols() const { return cols_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The size edits take input only while "自定义" is checked: the size comes from the
    // checked button, and a typed size would otherwise be ignored.
    void EnableCustomEdits();

    int32_t rows_ = 0;
    int32_t cols_ = 0;
};

}  // namespace korvane
