/*
 * Edits the program-wide table of carrier density sections through one combo box per carrier.
 * OnInitDialog copies the table into the boxes and OnOK copies them back and saves, so Cancel
 * leaves the table as it was. Box and table entry are matched by index: entry i belongs to the
 * control IDC_FIRST_CARRIER + i.
 */
#include "korvane/dialogs/yarn_dumu_dlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <string>

#include "korvane/compile/yarn_dumu.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/multi_piece.h"
#include "libs/number/value_dialog.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

constexpr int kCarriers = 16;
constexpr int kPerColumn = 8;
constexpr int kSections = 33;  // "0".."32"

}  // namespace

CYarnDumuDlg::CYarnDumuDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("纱嘴度目分段")) {
    wxArrayString sections;
    // The strings are added in order from 0, so a box's selection index is the section number
    // itself and needs no conversion.
    for (int s = 0; s < kSections; ++s) sections.Add(std::to_string(s));
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    for (int first = 0; first < kCarriers; first += kPerColumn) {
        auto* grid = new wxFlexGridSizer(2, 4, 8);
        for (int i = first; i < first + kPerColumn; ++i) {
            grid->Add(NewLabel(this, CarrierName(i + 1).c_str()), 0, wxALIGN_CENTER_VERTICAL);
            // Ids run on across the two columns: i = 8, the first box of the second column, gets
            // 1273 + 8 = 1281.
            grid->Add(new wxChoice(this, IDC_FIRST_CARRIER + i, wxDefaultPosition, wxSize(70, -1), sections));
        }
        columns->Add(grid, 0, wxALL, 8);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IDC_CLEAR, wxString::FromUTF8("清零")), 0, wxALL, 4);
    buttons->Add(number::CreateOkCancel(this));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(columns);
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Changes just the boxes; the table follows on OK.
        for (int i = 0; i < kCarriers; ++i) dynamic_cast<wxChoice*>(GetDlgItem(IDC_FIRST_CARRIER + i))->SetSelection(0);
    }, IDC_CLEAR);
}

bool CYarnDumuDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const YarnDumuTable& table = GetYarnDumu();
    for (int i = 0; i < kCarriers; ++i) {
        // The loader keeps every value within 0-32; one set otherwise shows as no section.
        if (table[i] < kSections) dynamic_cast<wxChoice*>(GetDlgItem(IDC_FIRST_CARRIER + i))->SetSelection(table[i]);
    }
    return true;
}

void CYarnDumuDlg::OnOK() {
    YarnDumuTable& table = GetYarnDumu();
    for (int i = 0; i < kCarriers; ++i) {
        // A box without a choice reports -1 and is stored as 0. A table value of 40, for example,
        // selects nothing on opening, so OK turns it into 0.
        const int selected = dynamic_cast<wxChoice*>(GetDlgItem(IDC_FIRST_CARRIER + i))->GetSelection();
        table[i] = static_cast<uint8_t>(selected < 0 ? 0 : selected);
    }
    if (!SaveYarnDumu(table))
        zt::MessageBox(YarnDumuFilePath() + "\n保存文件失败", "信息", zt::MB_OK | zt::MB_ICONERROR);
    EndWith(wxID_OK);
}

}  // namespace korvane
