#include "korvane/dialogs/curve_set_dlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/settings/zt_settings.h"
#include "libs/number/value_dialog.h"

namespace korvane {
namespace {

uint16_t g_curveMode = 0;

// A GTK radio group always has one button checked: a stored mode other than 0 and 1
// checks this hidden member, so that neither visible button shows checked.
constexpr int kNoModeButton = 1235;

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

void CCurveSetDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::Settings& settings = TheSettings();
    const int32_t shown = settings.Index(setting::kCurvesetModel);
    if (!dx->m_bSaveAndValidate) {
        CheckRadioButton(IDC_TWO_POINTS, kNoModeButton,
                         shown >= 0 ? IDC_TWO_POINTS + shown : kNoModeButton);
        return;
    }
    // The hidden button left checked keeps the stored mode.
    const int checked = GetCheckedRadioIndex(IDC_TWO_POINTS, IDC_MANY_POINTS, -1);
    if (checked != shown)
        dx->Defer([&settings, checked] { settings.SetIndex(setting::kCurvesetModel, checked); });
}

void CCurveSetDlg::OnOK() {
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    // Anything but "两点" counts as many points, also when neither button is checked.
    SetCurveMode(IsDlgButtonChecked(IDC_TWO_POINTS) == zt::ui::BST_CHECKED ? 0 : 1);
    EndWith(wxID_OK);
}

}  // namespace korvane
