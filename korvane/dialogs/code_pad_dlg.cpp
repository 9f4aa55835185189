/*
 * Lays out the buttons of a table on a grid and turns a click or the Escape key into one code
 * message for the host. Both routes end in OnCode, which derives the code from the button's id, so
 * the ids in the table, not the labels, decide what the host receives.
 */
#include "korvane/dialogs/code_pad_dlg.h"

#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>

namespace korvane {
namespace {

struct PadButton {
    const char* label;
    int id;
    int row;
    int col;
};

// Row by row from the top; there is no button "10", and "9" sends 17.
constexpr PadButton kButtons[] = {
    {"15", 1513, 0, 0}, {"16", 1514, 0, 1}, {"17", 1515, 0, 2}, {"18", 1516, 0, 3},
    {"11", 1509, 1, 0}, {"12", 1510, 1, 1}, {"13", 1511, 1, 2}, {"14", 1512, 1, 3},
    {"5", 1505, 2, 0},  {"6", 1506, 2, 1},  {"7", 1507, 2, 2},  {"8", 1508, 2, 3},
    {"1", 1501, 3, 0},  {"2", 1502, 3, 1},  {"3", 1503, 3, 2},  {"4", 1504, 3, 3},
    {"0", 1500, 4, 0},  {"9", 1517, 4, 1},  {"ESC", CCodePadDlg::IDC_ESC, 4, 2},
};

}  // namespace

CCodePadDlg::CCodePadDlg(wxWindow* parent, zt::MessageTarget* host)
    : ZtDialog(parent, IDD, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE), host_(host) {
    auto* grid = new wxGridBagSizer(2, 2);
    for (const PadButton& b : kButtons) {
        const int span = b.id == IDC_ESC ? 2 : 1;  // "ESC" is twice as wide
        grid->Add(new wxButton(this, b.id, b.label, wxDefaultPosition, wxSize(36, 26)), wxGBPosition(b.row, b.col),
                  wxGBSpan(1, span), wxEXPAND);
    }
    auto* border = new wxBoxSizer(wxVERTICAL);
    border->Add(grid, 0, wxALL, 3);
    SetSizerAndFit(border);

    // One binding serves the whole pad, so a new button needs an id from 1500 to 1518.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { OnCode(event.GetId()); }, IDC_FIRST, IDC_ESC);
    Bind(wxEVT_CHAR_HOOK, &CCodePadDlg::OnCharHook, this);
}

void CCodePadDlg::OnCode(int id) {
    // Hidden before the message goes out, so a host that shows the pad again while handling the
    // code is not overruled.
    Hide();
    // The label plays no part: "8" has id 1508 and sends 8, "11" has id 1509 and sends 9.
    const zt::WPARAM code = id == IDC_ESC ? 255 : zt::WPARAM(id - IDC_FIRST);
    zt::SendTo(host_, kCodePadPicked, code, 0);
}

void CCodePadDlg::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        OnCode(IDC_ESC);
    else
        event.Skip();
}

}  // namespace korvane
