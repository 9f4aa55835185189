/*
 * Asks how a package module is to be tiled. OnInitDialog fills the module list and sets the
 * defaults, and OnOK copies the controls into settings_, which holds nothing the user chose until
 * then. The controls are not kept as members but looked up by id each time, so the ids given in
 * the constructor must match those used later.
 */
#include "korvane/dialogs/package_tile_dlg.h"

#include <string>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/module_library.h"

namespace korvane {

CPackageTileDlg::CPackageTileDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("Package")) {
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->Add(NewLabel(this, "Package小图"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxComboBox(this, IDC_MODULE, wxString(), wxDefaultPosition, wxSize(160, -1), 0, nullptr,
                             wxCB_DROPDOWN | wxCB_READONLY),
              0, wxEXPAND);
    grid->Add(NewLabel(this, "Package间隔"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(NewEdit(this, IDC_SPACING, false), 0, wxEXPAND);
    auto* order = new wxBoxSizer(wxHORIZONTAL);
    order->Add(NewRadio(this, IDC_LEFT_TO_RIGHT, "从左到右", true), 0, wxALL, 4);
    order->Add(NewRadio(this, IDC_RIGHT_TO_LEFT, "从右到左", false), 0, wxALL, 4);
    // Created before the check box though placed below it; the tab order follows creation, so the
    // buttons are reached first.
    wxBoxSizer* buttons = NewOkCancelRow(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL | wxEXPAND, 10);
    column->Add(order, 0, wxLEFT | wxRIGHT, 6);
    column->Add(new wxCheckBox(this, IDC_WRITE_OPTIONS, wxString::FromUTF8("写选项")), 0, wxALL, 10);
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CPackageTileDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    auto* combo = dynamic_cast<wxComboBox*>(GetDlgItem(IDC_MODULE));
    for (const std::string& name : ListModules(ModuleFolderPath(kPackageCategory)))
        combo->Append(wxString::FromUTF8(name));
    // An empty library leaves the combo without entries, and there is then no entry 0 to select.
    if (combo->GetCount() > 0) combo->SetSelection(0);
    SetDlgItemText(IDC_SPACING, "1");
    // The first two ids bound the group and the third is the button to check, so the ids between
    // the bounds must belong to these radio buttons only.
    CheckRadioButton(IDC_LEFT_TO_RIGHT, IDC_RIGHT_TO_LEFT, IDC_LEFT_TO_RIGHT);
    CheckDlgButton(IDC_WRITE_OPTIONS, false);
    return true;
}

void CPackageTileDlg::OnOK() {
    const auto* combo = dynamic_cast<wxComboBox*>(GetDlgItem(IDC_MODULE));
    const int selected = combo->GetSelection();
    // With no selection the index is -1, which must not reach GetString; the name is then empty.
    settings_.name = selected >= 0 ? combo->GetString(static_cast<unsigned>(selected)).utf8_string() : std::string();
    settings_.gap = static_cast<int32_t>(GetDlgItemInt(IDC_SPACING));
    // One button decides the order: anything but right to left counts as left to right.
    settings_.mirrored = IsDlgButtonChecked(IDC_RIGHT_TO_LEFT) != 0;
    settings_.writeOptions = IsDlgButtonChecked(IDC_WRITE_OPTIONS) != 0;
    EndWith(wxID_OK);
}

}  // namespace korvane
