#pragma once
// The row-locate keypad (made once by the dialog bar, then shown and hidden): the user
// types a control-line number and 确定 moves the machine panel there.

#include <wx/dialog.h>
#include <string>

#include "platform/ui/mfc/zt_dialog.h"

namespace stovik {

class CDialogLocation : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 219,
        IDC_FIELD = 1269,
        IDC_CANCEL = 8,  // "取消"; 确定 is wxID_OK
    };
    // The digit buttons "0" to "9".
    static constexpr int kDigitIds[10] = {1272, 1273, 1274, 1275, 1276,
                                          1277, 1278, 1510, 1511, 1512};

    explicit CDialogLocation(wxWindow* parent);

    // A digit button: the digit goes at the end of the field's number.
    void OnDigit(int digit);
    // 确定 in a program of `lineCount` lines: the line the field names, else 0; with
    // lines, a number that names none is told "错误的控制行".
    int TakeRow(int lineCount) const;

    std::string FieldText() const;

protected:
    // Shown again, the field keeps what it was left with.
    bool OnInitDialog() override { return true; }
    // Moves the panel to the typed line, hands the keyboard back to the bar's pane and
    // hides with an empty field.
    void OnOK() override;
    // Hides; the field keeps its text.
    void OnCancel() override { Hide(); }
};

}  // namespace stovik
