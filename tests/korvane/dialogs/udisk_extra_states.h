#pragma once
// The three boxes of the drive export's extras dialog as a test reads them.

#include <string>

#include "korvane/dialogs/udisk_extra_dlg.h"

namespace korvane_test {

// Each box, "速度" first, as "c" (checked) or "-", then "+" (enabled) or "x": "c+ -x --".
inline std::string UdiskExtraStates(const korvane::CUdiskExtraDlg& dialog) {
    using korvane::CUdiskExtraDlg;
    std::string out;
    for (int id : {CUdiskExtraDlg::IDC_SPEED, CUdiskExtraDlg::IDC_DUMU, CUdiskExtraDlg::IDC_YARN_STOP}) {
        if (!out.empty()) out += ' ';
        out += dialog.IsDlgButtonChecked(id) ? 'c' : '-';
        out += dialog.GetDlgItem(id)->IsEnabled() ? '+' : 'x';
    }
    return out;
}

}  // namespace korvane_test
