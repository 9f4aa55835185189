/*
 * Shows the action pairs as radio buttons in two columns and keeps the chosen index in value_.
 * Opening the dialog checks the button for value_, and OK reads the buttons back into it, so
 * GetValue changes only after OK.
 */
#include "libs/number/act_dlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "libs/number/core/action_pair.h"
#include "libs/number/value_dialog.h"

namespace number {

CActDlg::CActDlg(wxWindow* parent) : CActDlg(-1, -1, parent) {}

CActDlg::CActDlg(int x, int y, wxWindow* parent)
    : ZtDialog(parent, wxID_ANY, wxString::FromUTF8("动作")), x_(x), y_(y) {
    auto* pairs = new wxFlexGridSizer(0, 2, 4, 12);
    for (const ButtonText& pair : kActionPairs) {
        // Only the first button starts a group, which makes all ten exclude one another.
        const long style = pair.id == kActionPairFirst ? wxRB_GROUP : 0;
        pairs->Add(new wxRadioButton(this, pair.id, wxString::FromUTF8(pair.label), wxDefaultPosition,
                                     wxDefaultSize, style));
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(pairs, 0, wxALL, 8);
    column->Add(CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CActDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // Index and id convert by plain addition, so the ids in kActionPairs must stay consecutive and
    // in order.
    CheckRadioButton(kActionPairFirst, kActionPairFirst + kActionPairCount - 1, kActionPairFirst + value_);
    PlaceDialog(this, x_, y_);
    return true;
}

void CActDlg::OnOK() {
    value_ = ActionPairIndex([this](int id) { return IsDlgButtonChecked(id) == zt::ui::BST_CHECKED; }, value_);
    ZtDialog::OnOK();
}

}  // namespace number
