/*
 * Splits one racking value into needle count, direction and special position, and joins them again
 * on OK. The constructor lays out the groups and keeps the value; OnInitDialog decodes it with
 * RockChoiceOf and checks a button in each group; OnOK reads the groups back and encodes them with
 * RockValue. Buttons and choices are tied by consecutive control ids, so the order of the labels
 * fixes what each id means.
 */
#include "stovik/ui/dialog_rock.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <string>
#include <vector>

#include "libs/number/value_dialog.h"
#include "stovik/core/racking.h"

namespace stovik {
namespace {

// A group box of radio buttons `first`, `first` + 1, ... labelled `labels`, `columns`
// to a row.
wxStaticBoxSizer* RadioGroup(wxWindow* dialog, const char* title, int first,
                             const std::vector<std::string>& labels, int columns) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, dialog, wxString::FromUTF8(title));
    auto* grid = new wxGridSizer(columns, 4, 8);
    for (size_t i = 0; i < labels.size(); ++i) {
        grid->Add(new wxRadioButton(group->GetStaticBox(), first + static_cast<int>(i),
                                    wxString::FromUTF8(labels[i]), wxDefaultPosition, wxDefaultSize,
                                    i == 0 ? wxRB_GROUP : 0));
    }
    group->Add(grid, 0, wxALL, 6);
    return group;
}

}  // namespace

CDialogRock::CDialogRock(int x, int y, int value, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("摇床")), m_nValue(value), m_nY(y), m_nX(x) {
    std::vector<std::string> counts;
    // Both ends count: 1266 - 1251 = 15 gives the 16 labels 0 to 15, two rows of 8.
    for (int n = 0; n <= IDC_NEEDLES_LAST - IDC_NEEDLES_FIRST; ++n)
        counts.push_back(std::to_string(n));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(RadioGroup(this, "针数", IDC_NEEDLES_FIRST, counts, 8), 0, wxEXPAND | wxALL, 8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(RadioGroup(this, "方向", IDC_LEFT, {"左", "右"}, 2), 0, wxEXPAND | wxRIGHT, 8);
    row->Add(RadioGroup(this, "特殊位", IDC_SPECIAL_FIRST, {"空", "*", "+", "-", "#"}, 5), 1,
             wxEXPAND);
    column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CDialogRock::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // The lower right corner at the point.
    const wxSize size = GetSize();
    // With x 199 and width 200 the left edge is -1, a real position here; without
    // wxSIZE_ALLOW_MINUS_ONE wx would read it as unspecified.
    Move(m_nX - size.x, m_nY - size.y, wxSIZE_USE_EXISTING | wxSIZE_ALLOW_MINUS_ONE);
    const RockChoice choice = RockChoiceOf(m_nValue);
    CheckRadioButton(IDC_NEEDLES_FIRST, IDC_NEEDLES_LAST, IDC_NEEDLES_FIRST + choice.needles);
    CheckRadioButton(IDC_LEFT, IDC_RIGHT, choice.left ? IDC_LEFT : IDC_RIGHT);
    CheckRadioButton(IDC_SPECIAL_FIRST, IDC_SPECIAL_LAST, IDC_SPECIAL_FIRST + choice.special);
    return true;
}

void CDialogRock::OnOK() {
    RockChoice choice;
    choice.needles = GetCheckedRadioIndex(IDC_NEEDLES_FIRST, IDC_NEEDLES_LAST, 0);
    choice.left = IsDlgButtonChecked(IDC_LEFT) == zt::ui::BST_CHECKED;
    choice.special = GetCheckedRadioIndex(IDC_SPECIAL_FIRST, IDC_SPECIAL_LAST, 0);
    // The value changes only here, so a dialog left without OK still returns the constructor's
    // value.
    m_nValue = RockValue(choice);
    ZtDialog::OnOK();
}

}  // namespace stovik
