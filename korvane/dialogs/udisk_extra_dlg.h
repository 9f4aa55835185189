#pragma once
// CUdiskExtraDlg: before the machine files go to a drive, the user ticks which of the
// project's parameter side files the machine also needs. The choice is kept in the
// settings' [WriteToUdisk], where the export reads it.

#include <cstdint>
#include <string>

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CUdiskExtraDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 259,
        IDB_HEADER = 225,
        IDC_SPEED = 1265,      // "速度": .spd, mask bit 0
        IDC_DUMU = 1266,       // "度目": .stp, mask bit 1
        IDC_YARN_STOP = 1267,  // "回转距与纱嘴停放点": .yrn, mask bit 2
    };

    explicit CUdiskExtraDlg(const std::string& caption, wxWindow* parent = nullptr);

    // The side files present, bit 0 ".spd", bit 1 ".stp", bit 2 ".yrn"; a box whose
    // file is absent is shown unchecked and disabled.
    void SetFileMask(uint8_t mask) { fileMask_ = mask; }

protected:
    bool OnInitDialog() override;
    // Each present file's box shows its key; the key of an absent file is set to 0.
    void DoDataExchange(zt::ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    uint8_t fileMask_ = 0;
};

}  // namespace korvane
