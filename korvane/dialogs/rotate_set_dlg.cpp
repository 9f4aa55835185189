#include "korvane/dialogs/rotate_set_dlg.h"

#include <string>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/rotate_stretch.h"
#include "korvane/view/korvane_view.h"
#include "libs/number/value_dialog.h"
#include "platform/win/profile.h"

namespace korvane {
namespace {

constexpr char kSection[] = "ROTATE";

}  // namespace

CRotateSetDlg::CRotateSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("旋转")) {
    auto* settings = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("设置"));
    wxWindow* box = settings->GetStaticBox();
    auto* mode = new wxBoxSizer(wxHORIZONTAL);
    mode->Add(NewRadio(box, IDC_AUTO, "自动", true), 0, wxALL, 3);
    mode->Add(NewRadio(box, IDC_MANUAL, "手动设置", false), 0, wxALL, 3);
    auto* angle = new wxBoxSizer(wxHORIZONTAL);
    angle->Add(NewLabel(box, "角度"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    angle->Add(NewEdit(box, IDC_ANGLE, false));
    auto* direction = new wxBoxSizer(wxHORIZONTAL);
    direction->Add(NewRadio(box, IDC_CW, "顺时针", true), 0, wxALL, 3);
    direction->Add(NewRadio(box, IDC_CCW, "逆时针", false), 0, wxALL, 3);
    settings->Add(mode, 0, wxALL, 3);
    settings->Add(angle, 0, wxALL, 6);
    settings->Add(direction, 0, wxALL, 3);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(settings, 0, wxEXPAND | wxALL, 8);
    column->Add(NewRadioGroup(this, "方式", IDC_CLEAR, {"清除原始区域", "保留原始区域"}), 0,
                wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableManual(false); }, IDC_AUTO);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableManual(true); }, IDC_MANUAL);
}

void CRotateSetDlg::EnableManual(bool enable) {
    for (int id : {IDC_ANGLE, IDC_CW, IDC_CCW}) EnableDlgItem(id, enable);
}

bool CRotateSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const ToolSettings& s = TheToolSettings();
    CheckRadioButton(IDC_CLEAR, IDC_KEEP, s.g_bRotateClear ? IDC_CLEAR : IDC_KEEP);
    CheckRadioButton(IDC_CW, IDC_CCW, s.g_bRotateCcw ? IDC_CCW : IDC_CW);
    SetDlgItemText(IDC_ANGLE, std::to_string(s.g_nRotateAngle));
    CheckRadioButton(IDC_AUTO, IDC_MANUAL, s.g_bRotateManual ? IDC_MANUAL : IDC_AUTO);
    EnableManual(s.g_bRotateManual != 0);
    return true;
}

void CRotateSetDlg::OnOK() {
    ToolSettings& s = TheToolSettings();
    const std::string ini = ToolSettingsIniPath();
    s.g_bRotateClear = static_cast<uint8_t>(IsDlgButtonChecked(IDC_CLEAR));
    zt::WritePrivateProfileString(kSection, "CLEAR", std::to_string(s.g_bRotateClear), ini);
    s.g_bRotateManual = static_cast<uint8_t>(IsDlgButtonChecked(IDC_MANUAL));
    zt::WritePrivateProfileString(kSection, "AUTOMATISM", std::to_string(s.g_bRotateManual), ini);
    s.g_bRotateCcw = static_cast<uint8_t>(IsDlgButtonChecked(IDC_CCW));
    zt::WritePrivateProfileString(kSection, "DIRECTION", std::to_string(s.g_bRotateCcw), ini);
    s.g_nRotateAngle = static_cast<uint16_t>(GetDlgItemInt(IDC_ANGLE, nullptr, false));
    zt::WritePrivateProfileString(kSection, "ANGLE", GetDlgItemText(IDC_ANGLE), ini);
    // "手动设置" turns the active design's box by the given angle at once; "自动" leaves
    // the turning to the rotate tool.
    if (s.g_bRotateManual == 1) {
        if (CKorvaneView* view = ActivePatternView())
            view->RotateSelection(DialogAngle(s.g_nRotateAngle, s.g_bRotateCcw != 0));
    }
    EndWith(wxID_OK);
}

}  // namespace korvane
