/*
 * Edits the two radio choices of the small-picture fill directly against the shared settings.
 * DoDataExchange ties each group, by the ID of its first button, to one setting. OnOK moves the
 * choices into the settings, saves them and then reloads the tool's own values.
 */
#include "korvane/dialogs/fill_pic_set_dlg.h"

#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/settings/zt_settings.h"
#include "libs/number/value_dialog.h"

namespace korvane {

CFillPicSetDlg::CFillPicSetDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("小图填充")) {
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    groups->Add(NewRadioGroup(this, "方式", IDC_STYLE_FIRST, {"圈选区域", "指定区域"}), 0,
                wxEXPAND | wxALL, 6);
    groups->Add(
        NewRadioGroup(this, "基准", IDC_BASE_FIRST, {"左上角", "左下角", "右上角", "右下角"}), 0,
        wxEXPAND | wxALL, 6);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(groups, 0, wxALL, 4);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

void CFillPicSetDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::ui::DDX_Setting(dx, IDC_STYLE_FIRST, TheSettings(), setting::kFillpicsetStyle);
    zt::ui::DDX_Setting(dx, IDC_BASE_FIRST, TheSettings(), setting::kFillpicsetStandard);
}

void CFillPicSetDlg::OnOK() {
    // A refused exchange keeps the dialog open, with nothing saved and the tool unchanged.
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    // Comes after the exchange, since it reads the new choices back from the settings; without it
    // the tool would keep its old values.
    LoadFillPicSet(TheSettings());
    EndWith(wxID_OK);
}

}  // namespace korvane
