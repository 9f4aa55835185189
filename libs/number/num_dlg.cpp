#include "libs/number/num_dlg.h"

#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "libs/number/core/keypad.h"
#include "libs/number/value_dialog.h"

namespace number {

CNumDlg::CNumDlg(wxWindow* parent) : CNumDlg(std::string(), -1, -1, parent) {}

CNumDlg::CNumDlg(const std::string& caption, int x, int y, wxWindow* parent)
    : ZtDialog(parent, wxID_ANY, wxString()), caption_(caption), x_(x), y_(y) {
    auto* keys = new wxGridBagSizer(4, 4);
    auto key = [&](int id, const char* label, int row, int col, int colSpan = 1) {
        keys->Add(new wxButton(this, id, wxString::FromUTF8(label)), wxGBPosition(row, col), wxGBSpan(1, colSpan),
                  wxEXPAND);
    };
    // 7 8 9 / 4 5 6 / 1 2 3 / 0, the editing keys in a column beside them.
    const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int d = 1; d <= 9; ++d) key(KeypadDigitId(d), digits[d], 2 - (d - 1) / 3, (d - 1) % 3);
    key(KeypadDigitId(0), digits[0], 3, 0, 3);
    key(kKeypadBackspace, "后退", 0, 3);
    key(kKeypadClear, "清除", 1, 3);
    key(kKeypadNegate, "+/-", 2, 3);

    auto* display = new wxStaticText(this, kKeypadDisplay, "0", wxDefaultPosition, wxDefaultSize,
                                     wxALIGN_RIGHT | wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(display, 0, wxEXPAND | wxALL, 6);
    column->Add(keys, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    column->Add(CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);

    // Every key of the pad goes to one handler.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { OnKey(event.GetId()); }, kKeypadDigit0, kKeypadNegate);
}

bool CNumDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    SetTitle(wxString::FromUTF8(caption_));
    // "0" for a new dialog; a dialog opened again shows the value it still holds, so that
    // what is shown is what the next key and OK work on.
    ShowValue();
    PlaceDialog(this, x_, y_);
    return true;
}

void CNumDlg::OnKey(int id) {
    if (PressKeypad(value_, id)) ShowValue();
}

void CNumDlg::ShowValue() { SetDlgItemText(kKeypadDisplay, FormatKeypad(value_)); }

}  // namespace number
