#include "korvane/dialogs/point_set_dlg.h"

#include <string>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "libs/number/value_dialog.h"
#include "platform/win/profile.h"

namespace korvane {
namespace {

constexpr char kSection[] = "POINTSET";

}  // namespace

CPointSetDlg::CPointSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("点")) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("设置"));
    auto* grid = new wxFlexGridSizer(2, 4, 6);
    grid->Add(NewLabel(group->GetStaticBox(), "高"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(NewEdit(group->GetStaticBox(), IDC_HEIGHT, false));
    grid->Add(NewLabel(group->GetStaticBox(), "宽"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(NewEdit(group->GetStaticBox(), IDC_WIDTH, false));
    group->Add(grid, 0, wxALL, 6);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 0, wxEXPAND | wxALL, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CPointSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const std::string ini = ToolSettingsIniPath();
    SetDlgItemInt(IDC_WIDTH, static_cast<uint32_t>(zt::GetPrivateProfileInt(kSection, "WIDTH", 0, ini)), false);
    SetDlgItemInt(IDC_HEIGHT, static_cast<uint32_t>(zt::GetPrivateProfileInt(kSection, "HEIGHT", 0, ini)), false);
    return true;
}

void CPointSetDlg::OnOK() {
    const std::string ini = ToolSettingsIniPath();
    zt::WritePrivateProfileString(kSection, "WIDTH", GetDlgItemText(IDC_WIDTH), ini);
    zt::WritePrivateProfileString(kSection, "HEIGHT", GetDlgItemText(IDC_HEIGHT), ini);
    ApplyPointSize(static_cast<int>(GetDlgItemInt(IDC_WIDTH, nullptr, false)),
                   static_cast<int>(GetDlgItemInt(IDC_HEIGHT, nullptr, false)));
    EndWith(wxID_OK);
}

}  // namespace korvane
