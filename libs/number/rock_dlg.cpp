/*
 * Builds the racking dialog from the button tables and turns its checked buttons into one number
 * on OK. The constructor creates the controls under the tables' ids, OnInitDialog sets the
 * starting choice and the position, and OnOK hands RockValue a callback that asks the controls by
 * those same ids. An id changed in a table therefore changes here on both sides.
 */
#include "libs/number/rock_dlg.h"

#include <array>
#include <cstddef>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "libs/number/core/rock_value.h"
#include "libs/number/value_dialog.h"

namespace number {
namespace {

template <size_t N>
wxSizer* CheckRow(wxWindow* dialog, const std::array<ButtonText, N>& boxes) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const ButtonText& box : boxes) {
        row->Add(new wxCheckBox(dialog, box.id, wxString::FromUTF8(box.label)), 0, wxRIGHT, 12);
    }
    return row;
}

}  // namespace

CRockDlg::CRockDlg(wxWindow* parent) : CRockDlg(-1, -1, parent) {}

CRockDlg::CRockDlg(int x, int y, wxWindow* parent)
    : ZtDialog(parent, wxID_ANY, wxString::FromUTF8("摇床")), x_(x), y_(y) {
    // One radio group: "空", then R1-R7 in the first column and L1-L7 in the second.
    auto radio = [this](const ButtonText& button, long style) {
        return new wxRadioButton(this, button.id, wxString::FromUTF8(button.label), wxDefaultPosition,
                                 wxDefaultSize, style);
    };
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The group style goes on this first button alone. The racks that follow pass 0 and so join
    // its group; a second wxRB_GROUP would split it and allow two choices at once.
    column->Add(radio(kRockNone, wxRB_GROUP), 0, wxALL, 8);
    auto* racks = new wxFlexGridSizer(0, 2, 4, 24);
    // The two-column grid fills row by row, so adding i and i + 7 in turn puts equal numbers side
    // by side: i = 2 places R3 beside L3.
    for (size_t i = 0; i < 7; ++i) {
        racks->Add(radio(kRockRacks[i], 0));
        racks->Add(radio(kRockRacks[i + 7], 0));
    }
    column->Add(racks, 0, wxLEFT | wxRIGHT, 8);
    // The braced list is evaluated left to right, so the kind boxes are created before the speed
    // boxes, which also sets their tab order.
    for (wxSizer* row : {CheckRow(this, kRockKinds), CheckRow(this, kRockSpeeds)}) {
        column->Add(row, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    }
    auto* overshoots = new wxFlexGridSizer(0, 2, 4, 12);
    for (const ButtonText& box : kRockOvershoots) overshoots->Add(new wxCheckBox(this, box.id, wxString::FromUTF8(box.label)));
    column->Add(overshoots, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    column->Add(CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CRockDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // While this button is checked RockValue skips the racks, so OK without further clicks encodes
    // no racking.
    CheckDlgButton(kRockNone.id, zt::ui::BST_CHECKED);
    PlaceDialog(this, x_, y_);
    return true;
}

void CRockDlg::OnOK() {
    // Built afresh on every OK: adding to the previous value would count a reused
    // dialog's earlier choice twice.
    value_ = RockValue([this](int id) { return IsDlgButtonChecked(id) == zt::ui::BST_CHECKED; });
    ZtDialog::OnOK();
}

}  // namespace number
