/*
 * Shows four carrier numbers round a cross and stores them back on OK. The array shown_ holds them
 * in their displayed form between the program's table and the edits: OnInitDialog converts into
 * it, DoDataExchange moves it to and from the edits, and OnOK converts back.
 */
#include "korvane/dialogs/tflw_trim_dlg.h"

#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/document/tflw_trim_table.h"
#include "libs/number/value_dialog.h"

namespace korvane {

CTflwTrimDlg::CTflwTrimDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("提花修边设定")) {
    // The edits sit in the four quarters of a cross drawn through the panel's middle.
    auto* cross = new wxPanel(this);
    auto* quarters = new wxGridSizer(2, 2, 24, 24);
    // The grid fills row by row, so the four consecutive ids land upper left, upper right, lower
    // left and lower right.
    for (int i = 0; i < 4; ++i)
        quarters->Add(NewEdit(cross, IDC_UPPER_LEFT + i, false), 0, wxALIGN_CENTER);
    auto* margin = new wxBoxSizer(wxVERTICAL);
    margin->Add(quarters, 0, wxALL, 16);
    cross->SetSizer(margin);
    cross->Bind(wxEVT_PAINT, [cross](wxPaintEvent&) {
        wxPaintDC dc(cross);
        const wxSize size = cross->GetClientSize();
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(4, size.y / 2, size.x - 4, size.y / 2);
        dc.DrawLine(size.x / 2, 4, size.x / 2, size.y - 4);
    });

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(cross, 0, wxALL, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CTflwTrimDlg::OnInitDialog() {
    // The array must be filled before the base call, which puts it into the edits.
    const std::array<uint8_t, 4>& table = GetTflwTrimTable();
    for (size_t i = 0; i < shown_.size(); ++i) shown_[i] = CarrierToStrip(table[i]);
    return ZtDialog::OnInitDialog();
}

void CTflwTrimDlg::OnOK() {
    // A refused text returns before the table is touched, so the four values are stored together
    // or not at all. A typed 11 is stored as carrier 9.
    if (!UpdateData(true)) return;
    std::array<uint8_t, 4>& table = GetTflwTrimTable();
    for (size_t i = 0; i < shown_.size(); ++i) table[i] = CarrierFromStrip(shown_[i]);
    EndWith(wxID_OK);
}

void CTflwTrimDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    for (int i = 0; i < 4; ++i) zt::ui::DDX_Text(dx, IDC_UPPER_LEFT + i, shown_[i]);
}

}  // namespace korvane
