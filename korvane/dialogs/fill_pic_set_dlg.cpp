#include "korvane/dialogs/fill_pic_set_dlg.h"

#include <string>
#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "libs/number/value_dialog.h"
#include "platform/win/profile.h"

namespace korvane {
namespace {

constexpr char kSection[] = "FILLPICSET";

}  // namespace

CFillPicSetDlg::CFillPicSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("小图填充")) {
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    groups->Add(NewRadioGroup(this, "方式", IDC_STYLE_FIRST, {"圈选区域", "指定区域"}), 0, wxEXPAND | wxALL, 6);
    groups->Add(NewRadioGroup(this, "基准", IDC_BASE_FIRST, {"左上角", "左下角", "右上角", "右下角"}), 0,
                wxEXPAND | wxALL, 6);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(groups, 0, wxALL, 4);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CFillPicSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const std::string ini = ToolSettingsIniPath();
    // A stored value outside its group (an edited file) shows as the group's first button.
    const int32_t style = zt::GetPrivateProfileInt(kSection, "STYLE", 0, ini);
    const int32_t base = zt::GetPrivateProfileInt(kSection, "STANDARD", 1, ini);
    const int styleCount = IDC_STYLE_LAST - IDC_STYLE_FIRST + 1;
    const int baseCount = IDC_BASE_LAST - IDC_BASE_FIRST + 1;
    CheckRadioButton(IDC_STYLE_FIRST, IDC_STYLE_LAST, IDC_STYLE_FIRST + (style >= 0 && style < styleCount ? style : 0));
    CheckRadioButton(IDC_BASE_FIRST, IDC_BASE_LAST, IDC_BASE_FIRST + (base >= 0 && base < baseCount ? base : 0));
    return true;
}

void CFillPicSetDlg::OnOK() {
    const int style = GetCheckedRadioIndex(IDC_STYLE_FIRST, IDC_STYLE_LAST, IDC_STYLE_LAST - IDC_STYLE_FIRST + 1);
    const int base = GetCheckedRadioIndex(IDC_BASE_FIRST, IDC_BASE_LAST, IDC_BASE_LAST - IDC_BASE_FIRST + 1);
    const std::string ini = ToolSettingsIniPath();
    zt::WritePrivateProfileString(kSection, "STYLE", std::to_string(style), ini);
    zt::WritePrivateProfileString(kSection, "STANDARD", std::to_string(base), ini);
    TheToolSettings().g_nFillPicStyle = static_cast<int16_t>(style);
    TheToolSettings().g_nFillPicBase = static_cast<int16_t>(base);
    EndWith(wxID_OK);
}

}  // namespace korvane
