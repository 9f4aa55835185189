/*
 * Builds the grid of mirror pairs and runs the exchange between its boxes and a private copy of
 * the table. OnInitDialog fills that copy and the switch value, DoDataExchange binds both to the
 * controls, and OnOK writes them back. Nothing reaches table_ or appFlags_ before OnOK has read
 * all fields.
 */
#include "korvane/dialogs/mirror_code_dlg.h"

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "korvane/frame/core/display_flags.h"

namespace korvane {
namespace {

constexpr int kRowsPerColumn = 7;

}  // namespace

CMirrorCodeDlg::CMirrorCodeDlg(MirrorPairTable& table, uint32_t& appFlags, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("水平镜像")), table_(table), appFlags_(appFlags), copy_(table) {
    // Six columns of seven pairs, each the pair's code (as built in) and its partner box.
    auto* grid = new wxFlexGridSizer(kRowsPerColumn, 2 * kShownPairs / kRowsPerColumn, 4, 6);
    const MirrorPairTable& builtin = BuiltinMirrorPairs();
    for (int row = 0; row < kRowsPerColumn; ++row) {
        for (int column = 0; column < kShownPairs / kRowsPerColumn; ++column) {
            // Pairs run down the columns: row 2 of column 1 is pair 1 * 7 + 2 = 9, with label
            // builtin[18], box id 1126 and partner copy_[19].
            const int pair = column * kRowsPerColumn + row;
            grid->Add(new wxStaticText(this, wxID_ANY, std::to_string(builtin[2 * pair])), 0,
                      wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
            grid->Add(new wxTextCtrl(this, IDC_FIRST_PARTNER + pair, "", wxDefaultPosition, wxSize(48, -1)));
        }
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxCheckBox(this, IDC_REPLACE, wxString::FromUTF8("镜像允许替换")), 0, wxALIGN_CENTER_VERTICAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, wxString::FromUTF8("确定")));
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")), 0, wxLEFT, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 10);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
}

bool CMirrorCodeDlg::OnInitDialog() {
    replace_ = (appFlags_ & kUseMirrorPairs) != 0 ? 1 : 0;
    // Taken before the base call, so that what it shows comes from the current table.
    copy_ = table_;
    return ZtDialog::OnInitDialog();
}

void CMirrorCodeDlg::DoDataExchange(zt::ui::CDataExchange* pDX) {
    for (int pair = 0; pair < kShownPairs; ++pair) zt::ui::DDX_Text(pDX, IDC_FIRST_PARTNER + pair, copy_[2 * pair + 1]);
    zt::ui::DDX_Check(pDX, IDC_REPLACE, replace_);
}

void CMirrorCodeDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (replace_ != 0)
        appFlags_ |= kUseMirrorPairs;
    else
        appFlags_ &= ~kUseMirrorPairs;
    // The whole table goes back; pairs beyond the shown 42 return as they were copied.
    table_ = copy_;
    EndWith(wxID_OK);
}

}  // namespace korvane
