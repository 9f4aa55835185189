/*
 * Edits the fill tool's mode and edge colour code, which live in the shared settings. The code
 * edit is enabled only for the mode that uses it, first from the stored mode and then on each
 * radio click. ApplyFillSet brings the tool in line with the settings, both when the dialog opens
 * and after OK has saved them.
 */
#include "korvane/dialogs/fill_set_dlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/settings/zt_settings.h"
#include "libs/number/value_dialog.h"

namespace korvane {
namespace {

constexpr int kStyleCount = 3;

// The fill tool takes the stored mode and code as a start does.
void ApplyFillSet() { LoadFillSet(TheSettings()); }

}  // namespace

CFillSetDlg::CFillSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("填充")) {
    wxStaticBoxSizer* group =
        NewRadioGroup(this, "方式", IDC_STYLE_FIRST, {"连通区域", "非连通区域", "填充指定区域"});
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
        // Each button has its own handler with its ID captured by value, as the loop variable is
        // gone by the time of a click.
        Bind(
            wxEVT_RADIOBUTTON,
            [this, id](wxCommandEvent&) { EnableDlgItem(IDC_CODE, id == IDC_STYLE_EDGE); }, id);
    }
}

bool CFillSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // Filling the radio group from code raises no click event, so the first state of the edit is
    // worked out here. The setting holds the button's offset in the group, hence the subtraction.
    EnableDlgItem(IDC_CODE,
                  TheSettings().Index(setting::kFillsetStyle) == IDC_STYLE_EDGE - IDC_STYLE_FIRST);
    // The fill tool follows the file from here, also when the dialog is cancelled.
    ApplyFillSet();
    return true;
}

void CFillSetDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::ui::DDX_Setting(dx, IDC_STYLE_FIRST, TheSettings(), setting::kFillsetStyle);
    zt::ui::DDX_Setting(dx, IDC_CODE, TheSettings(), setting::kFillsetCode);
}

void CFillSetDlg::OnOK() {
    // On a refused exchange the dialog stays open, and neither the saved settings nor the tool
    // change.
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    ApplyFillSet();
    EndWith(wxID_OK);
}

}  // namespace korvane
