#include "korvane/dialogs/fill_set_dlg.h"

#include <string>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "libs/number/value_dialog.h"
#include "platform/win/profile.h"

namespace korvane {
namespace {

constexpr char kSection[] = "FILLSET";
constexpr int kStyleCount = 3;

}  // namespace

CFillSetDlg::CFillSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("填充")) {
    wxStaticBoxSizer* group = NewRadioGroup(this, "方式", IDC_STYLE_FIRST, {"连通区域", "非连通区域", "填充指定区域"});
    auto* code = new wxBoxSizer(wxHORIZONTAL);
    code->Add(NewLabel(this, "边缘色码"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    code->Add(NewEdit(this, IDC_CODE, false), 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 0, wxEXPAND | wxALL, 8);
    column->Add(code, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
    for (int i = 0; i < kStyleCount; ++i) {
        const int id = IDC_STYLE_FIRST + i;
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { EnableDlgItem(IDC_CODE, id == IDC_STYLE_EDGE); }, id);
    }
}

bool CFillSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const std::string ini = ToolSettingsIniPath();
    const int32_t style = zt::GetPrivateProfileInt(kSection, "STYLE", 0, ini);
    const int32_t code = zt::GetPrivateProfileInt(kSection, "CODE", 16, ini);
    // A stored style outside the group (an edited file) shows as the first button.
    CheckRadioButton(IDC_STYLE_FIRST, IDC_STYLE_EDGE, IDC_STYLE_FIRST + (style >= 0 && style < kStyleCount ? style : 0));
    SetDlgItemText(IDC_CODE, std::to_string(code));
    EnableDlgItem(IDC_CODE, style == 2);
    // The fill tool follows the file from here, also when the dialog is cancelled.
    TheToolSettings().g_nFillStyle = static_cast<int16_t>(style);
    TheToolSettings().g_nFillCode = static_cast<int16_t>(code);
    return true;
}

void CFillSetDlg::OnOK() {
    const int style = GetCheckedRadioIndex(IDC_STYLE_FIRST, IDC_STYLE_EDGE, kStyleCount);
    const std::string code = GetDlgItemText(IDC_CODE);
    const std::string ini = ToolSettingsIniPath();
    zt::WritePrivateProfileString(kSection, "STYLE", std::to_string(style), ini);
    zt::WritePrivateProfileString(kSection, "CODE", code, ini);
    TheToolSettings().g_nFillStyle = static_cast<int16_t>(style);
    TheToolSettings().g_nFillCode = static_cast<int16_t>(GetDlgItemInt(IDC_CODE, nullptr, false));
    EndWith(wxID_OK);
}

}  // namespace korvane
