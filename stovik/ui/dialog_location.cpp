/*
 * Builds a digit keypad over one text field and turns the field's number into a move of the
 * machine panel. The field's text is the only state: digit buttons rewrite it through LocateDigit,
 * and OnOK has TakeRow resolve it against the panel's row count before calling GoToRow.
 */
#include "stovik/ui/dialog_location.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "platform/win/message_box.h"
#include "stovik/core/row_locate.h"
#include "stovik/ui/count0.h"
#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/panes.h"

namespace stovik {
namespace {

// The template's size in dialog units.
const wxSize kLocationUnits(123, 116);

}  // namespace

CDialogLocation::CDialogLocation(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("定位"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    auto* field = new wxTextCtrl(this, IDC_FIELD);
    field->SetFont(wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                          wxString::FromUTF8("宋体")));

    auto* keys = new wxGridBagSizer(4, 4);
    // The digit loop below puts digit d at row (d - 1) / 3, column (d - 1) % 3, so 5 lands at row
    // 1, column 1; 0 has no place in that formula and is added by hand.
    const auto key = [&](int id, const wxString& label, int row, int column) {
        keys->Add(new wxButton(this, id, label, wxDefaultPosition, wxSize(36, 28)),
                  wxGBPosition(row, column), wxGBSpan(1, 1), wxEXPAND);
    };
    // 1 2 3 / 4 5 6 / 7 8 9 / 0 确定 取消
    for (int digit = 1; digit <= 9; ++digit)
        key(kDigitIds[digit], wxString::Format("%d", digit), (digit - 1) / 3, (digit - 1) % 3);
    key(kDigitIds[0], "0", 3, 0);
    key(wxID_OK, wxString::FromUTF8("确定"), 3, 1);
    key(IDC_CANCEL, wxString::FromUTF8("取消"), 3, 2);
    for (int col = 0; col < 3; ++col) keys->AddGrowableCol(col);
    SetDefaultItem(FindWindow(wxID_OK));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(field, 0, wxEXPAND | wxALL, 6);
    column->Add(keys, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);
    SetMinClientSize(ConvertDialogToPixels(kLocationUnits));
    Fit();

    // The digit is captured by value because the handlers run long after the loop has ended.
    for (int digit = 0; digit <= 9; ++digit)
        Bind(
            wxEVT_BUTTON, [this, digit](wxCommandEvent&) { OnDigit(digit); }, kDigitIds[digit]);
    // IDC_CANCEL is not wxID_CANCEL, so this button needs a binding of its own.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, IDC_CANCEL);
    // Enter is 确定 wherever the focus is, also on the digit key just clicked, which
    // would otherwise take it as a click of its own.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
            OnOK();
            return;
        }
        event.Skip();
    });
}

std::string CDialogLocation::FieldText() const { return GetDlgItemText(IDC_FIELD); }

void CDialogLocation::OnDigit(int digit) {
    SetDlgItemText(IDC_FIELD, LocateDigit(FieldText(), digit));
}

int CDialogLocation::TakeRow(int lineCount) const {
    const int row = LocateTarget(FieldText(), lineCount);
    // With no lines loaded a 0 is returned without a message.
    if (lineCount > 0 && row == 0) zt::MessageBox("错误的控制行", "Stovik", zt::MB_OK);
    return row;
}

void CDialogLocation::OnOK() {
    CDialogPanel* panel = FindPanel();
    if (const int row = TakeRow(panel ? panel->State().RowCount() : 0); row > 0)
        panel->GoToRow(row);
    // These steps run whatever came of the number: after the error message, too, the field is
    // emptied and the keypad hides.
    ActivateBarPane();
    SetDlgItemText(IDC_FIELD, "");
    Hide();
}

}  // namespace stovik
