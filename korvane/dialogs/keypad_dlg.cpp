/*
 * Builds a whole number from key presses and shows it as it grows. Pad buttons and keyboard digits
 * both end in OnKey, which translates the control id with KeypadId and lets number::PressKeypad
 * update value_; the display is rewritten only when that call reports success. OnInitDialog shows
 * the starting value and places the window from the mouse position.
 */
#include "korvane/dialogs/keypad_dlg.h"

#include <wx/button.h>
#include <wx/gdicmn.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "korvane/controls/core/keypad_place.h"
#include "libs/number/core/keypad.h"

namespace korvane {
namespace {

// The pad's keys as the shared keypad arithmetic knows them.
int KeypadId(int id) {
    // Expects IDC_BACK or a digit id; a digit is its offset from IDC_DIGIT0, so 1507 gives 7.
    return id == CKeypadDlg::IDC_BACK ? number::kKeypadBackspace
                                      : number::KeypadDigitId(id - CKeypadDlg::IDC_DIGIT0);
}

}  // namespace

CKeypadDlg::CKeypadDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_RAISED) {
    auto* keys = new wxGridBagSizer(2, 2);
    // Adds one button at a grid cell. The digits 1 to 9 fill the rows from the bottom up: 7 gets
    // row 2 - 6 / 3 = 0 and column 0, 3 gets row 2 and column 2.
    auto key = [&](int id, const wxString& label, int row, int col) {
        keys->Add(new wxButton(this, id, label, wxDefaultPosition, wxSize(36, 28)), wxGBPosition(row, col),
                  wxGBSpan(1, 1), wxEXPAND);
    };
    // 7 8 9 / 4 5 6 / 1 2 3 / 0 C 确定
    for (int d = 1; d <= 9; ++d) key(IDC_DIGIT0 + d, wxString::Format("%d", d), 2 - (d - 1) / 3, (d - 1) % 3);
    key(IDC_DIGIT0, "0", 3, 0);
    key(IDC_BACK, "C", 3, 1);
    key(wxID_OK, wxString::FromUTF8("确定"), 3, 2);

    auto* display = new wxStaticText(this, IDC_DISPLAY, "0", wxDefaultPosition, wxDefaultSize,
                                     wxALIGN_RIGHT | wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(display, 0, wxEXPAND | wxALL, 4);
    column->Add(keys, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    SetSizerAndFit(column);

    // One binding covers the ids 1500 to 1510, the digits and "C"; wxID_OK lies outside this range
    // and takes the dialog's own path.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { OnKey(event.GetId()); }, IDC_DIGIT0, IDC_BACK);
    Bind(wxEVT_CHAR_HOOK, &CKeypadDlg::OnCharHook, this);
}

bool CKeypadDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    SetDlgItemText(IDC_DISPLAY, number::FormatKeypad(value_));
    // The mouse position and Move on a top-level window both use screen coordinates, so nothing
    // needs converting.
    const wxPoint cursor = wxGetMousePosition();
    const wxSize screen = wxGetDisplaySize();
    const wxSize size = GetSize();
    const PadOrigin origin = PlaceKeypad(cursor.x, cursor.y, size.x, size.y, screen.x, screen.y);
    Move(origin.x, origin.y);
    return true;
}

void CKeypadDlg::OnKey(int id) {
    // A digit past 2147483647 is ignored and the display stays as it was.
    if (number::PressKeypad(value_, KeypadId(id))) SetDlgItemText(IDC_DISPLAY, number::FormatKeypad(value_));
}

// The hook sees a key before the focused button does, so Enter confirms the number even while a
// digit button has the focus.
void CKeypadDlg::OnCharHook(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    if (code >= '0' && code <= '9') {
        // '7' lies 7 above '0' and gives 1507, the id that the button itself sends.
        OnKey(IDC_DIGIT0 + code - '0');
    } else if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9) {
        OnKey(IDC_DIGIT0 + code - WXK_NUMPAD0);
    } else if (code == WXK_BACK) {
        OnKey(IDC_BACK);
    } else if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
        OnOK();
    } else if (code == WXK_ESCAPE) {
        OnCancel();
    } else {
        event.Skip();
    }
}

}  // namespace korvane
