#include "korvane/dialogs/curve_set_dlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "libs/number/value_dialog.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

uint16_t g_curveMode = 0;

// A GTK radio group always has one button checked: a stored mode other than 0 and 1
// checks this hidden member, so that neither visible button shows checked.
constexpr int kNoModeButton = 1235;

std::string IniPath() { return zt::ProgramPath("zt.ini"); }

}  // namespace

uint16_t CCurveSetDlg::GetCurveMode() { return g_curveMode; }
void CCurveSetDlg::SetCurveMode(uint16_t mode) { g_curveMode = mode; }

CCurveSetDlg::CCurveSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("曲线")) {
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString::FromUTF8("模式"));
    group->Add(new wxRadioButton(group->GetStaticBox(), IDC_TWO_POINTS, wxString::FromUTF8("两点"),
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
               0, wxALL, 6);
    group->Add(new wxRadioButton(group->GetStaticBox(), IDC_MANY_POINTS, wxString::FromUTF8("多点")), 0,
               wxALL, 6);
    auto* none = new wxRadioButton(group->GetStaticBox(), kNoModeButton, wxString());
    none->Hide();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 0, wxEXPAND | wxALL, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CCurveSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const int32_t mode = zt::GetPrivateProfileInt("CURVESET", "MODEL", 0, IniPath());
    const bool known = mode == 0 || mode == 1;
    CheckRadioButton(IDC_TWO_POINTS, kNoModeButton, known ? IDC_TWO_POINTS + mode : kNoModeButton);
    return true;
}

void CCurveSetDlg::OnOK() {
    // Anything but "两点" counts as many points, also when neither button is checked.
    const uint16_t mode = IsDlgButtonChecked(IDC_TWO_POINTS) == zt::ui::BST_CHECKED ? 0 : 1;
    zt::WritePrivateProfileString("CURVESET", "MODEL", mode == 0 ? "0" : "1", IniPath());
    SetCurveMode(mode);
    EndWith(wxID_OK);
}

}  // namespace korvane
