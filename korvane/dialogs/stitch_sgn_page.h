#pragma once
// The "收针符号" page of the shaping options (dialog template 276): the narrowing and
// edge-sign codes of [StitchSgn], shown in decimal, and the shoulder list "过肩". Read
// when created; SaveSettings takes every field as typed into the settings when the
// sheet is confirmed (the sheet then saves them).

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CStitchSgnPage : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 276,
        IDC_SHAPE_LEFT1 = 1117,  // ShapeLeft1..7 1117-1123, ShapeRght1..7 1124-1130
        IDC_VNECK_LEFT1 = 1131,  // VcllrLeft1..7 1131-1137, VcllrRght1..7 1138-1144
        IDC_LEFT_BIAN = 1145,    // LeftBian
        IDC_RIGHT_BIAN = 1146,   // RghtBian
        IDC_SHOULDER = 1273,     // GJ_COLOR: "吊目" 0, "编织" 1
        IDC_MIRROR = 1500,       // "相对交换"
        IDC_RESTORE = 1501,      // "恢复默认"
    };

    explicit CStitchSgnPage(wxWindow* parent);

    // Takes the page into the settings (the caller saves them): every code field's text
    // as it stands, and the shoulder list's entry once the user chose one: a stored value
    // outside the list shows "吊目" but reads as not 0, so it stays until a choice is made.
    void SaveSettings();

    // "相对交换": every code field becomes its image on the other side (a field that
    // holds no number counts as 0). Nothing is stored until the sheet's OK.
    void OnMirrorCodes();
    // "恢复默认": the code fields get the usual codes; the shoulder list stays.
    void OnRestoreDefaults();

protected:
    bool OnInitDialog() override;

private:
    bool shoulderChosen_ = false;
};

}  // namespace korvane
