#pragma once
// The "段数" page of the shaping options (dialog template 294): the density sections of
// each kind of knitting and the speed and roller sections the generated rows use. Read
// when created; SaveSettings takes it into the settings when the sheet is confirmed (the
// sheet then saves them).

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

class CDumuSectPage : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 294,
        IDC_BIRDS_EYE = 1273,      // [Density] WYSP
        IDC_WASTE_FULL = 1274,     // [Density] FSSP
        IDC_UNRAVEL = 1275,        // [Density] CAIX
        IDC_MAIN_START = 1276,     // [Density] ZSQD
        IDC_START_IDLE = 1277,     // [Density] QDKZ
        IDC_RIB = 1278,            // [Density] LWBZ
        IDC_TRANSIT = 1279,        // [Density] GDH
        IDC_TRANSFER = 1280,       // [InitData] Dumu2
        IDC_BODY = 1281,           // [InitData] Dumu1
        IDC_BIND_OFF_KNIT = 1282,  // [PType] Dumu
        IDC_BIND_OFF_TRAN = 1283,  // [PType] Dumu2
        IDC_NECK = 1284,           // [VType] VDumu
        IDC_DROP = 1285,           // [LType] LDumu
        IDC_SLOW_TRAN = 1286,      // [Density] SLOW_TRAN
        IDC_HIGH_ROLL = 1287,      // [Density] HIGH_ROLL
        IDC_START_SPEED = 1288,    // [InitData] StartSpeed
        IDC_KNIT_SPEED = 1289,     // [InitData] KnitSpeed
        IDC_V_NECK_PULL = 1290,    // [VType] LALI
        IDC_JACQUARD_FULL = 1291,  // [TFLW] DUMU
    };

    explicit CDumuSectPage(wxWindow* parent);

    // Takes the page into the settings (the caller saves them).
    void SaveSettings();

protected:
    bool OnInitDialog() override;
};

}  // namespace korvane
