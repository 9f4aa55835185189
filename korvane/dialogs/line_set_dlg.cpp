#include "korvane/dialogs/line_set_dlg.h"

#include <string>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "libs/number/value_dialog.h"
#include "platform/win/profile.h"

namespace korvane {
namespace {

constexpr char kSection[] = "LINESET";
constexpr int kStyleCount = CLineSetDlg::IDC_STYLE_CUSTOM - CLineSetDlg::IDC_STYLE_FIRST + 1;

}  // namespace

CLineSetDlg::CLineSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("直线")) {
    wxStaticBoxSizer* group = NewRadioGroup(
        this, "风格", IDC_STYLE_FIRST, {"实心", "1 隔 1", "1 隔 2", "1 隔 3", "1 隔 4", "2 隔 1", "2 隔 2", "自定义"}, 2);
    auto* custom = new wxBoxSizer(wxHORIZONTAL);
    custom->Add(NewEdit(this, IDC_NUM, true), 0);
    custom->Add(NewLabel(this, "隔"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
    custom->Add(NewEdit(this, IDC_INTER, true), 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 0, wxEXPAND | wxALL, 8);
    column->Add(custom, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
    for (int i = 0; i < kStyleCount; ++i) {
        const int id = IDC_STYLE_FIRST + i;
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { EnableCustom(id == IDC_STYLE_CUSTOM); }, id);
    }
}

void CLineSetDlg::EnableCustom(bool enable) {
    EnableDlgItem(IDC_NUM, enable);
    EnableDlgItem(IDC_INTER, enable);
}

bool CLineSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const std::string ini = ToolSettingsIniPath();
    const int32_t style = zt::GetPrivateProfileInt(kSection, "STYLE", 0, ini);
    SetDlgItemInt(IDC_NUM, static_cast<uint32_t>(zt::GetPrivateProfileInt(kSection, "NUM", 0, ini)), false);
    SetDlgItemInt(IDC_INTER, static_cast<uint32_t>(zt::GetPrivateProfileInt(kSection, "INTER", 0, ini)), false);
    const bool custom = style < 0 || style > 6;
    CheckRadioButton(IDC_STYLE_FIRST, IDC_STYLE_CUSTOM, custom ? IDC_STYLE_CUSTOM : IDC_STYLE_FIRST + style);
    EnableCustom(custom);
    return true;
}

void CLineSetDlg::OnOK() {
    const int style = GetCheckedRadioIndex(IDC_STYLE_FIRST, IDC_STYLE_CUSTOM, kStyleCount);
    const std::string ini = ToolSettingsIniPath();
    zt::WritePrivateProfileString(kSection, "NUM", GetDlgItemText(IDC_NUM), ini);
    zt::WritePrivateProfileString(kSection, "INTER", GetDlgItemText(IDC_INTER), ini);
    zt::WritePrivateProfileString(kSection, "STYLE", std::to_string(style), ini);
    ApplyLineStyle(static_cast<unsigned>(style), static_cast<int>(GetDlgItemInt(IDC_NUM, nullptr, false)),
                   static_cast<int>(GetDlgItemInt(IDC_INTER, nullptr, false)));
    EndWith(wxID_OK);
}

}  // namespace korvane
