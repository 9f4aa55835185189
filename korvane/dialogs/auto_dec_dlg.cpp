/*
 * Edits the shared narrowing table through a grid with one row for each narrowing width. Control
 * ids run consecutively down each column, so the constructor, OnInitDialog and OnOK all reach a
 * row's controls by adding the row index to the column's first id. Opening the dialog copies the
 * table into the controls; OnOK writes the controls straight back into the same table and then
 * saves it.
 */
#include "korvane/dialogs/auto_dec_dlg.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <algorithm>
#include <string>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/dec_table.h"
#include "libs/number/value_dialog.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

wxArrayString Items(std::initializer_list<const char*> texts) {
    wxArrayString items;
    for (const char* text : texts) items.Add(wxString::FromUTF8(text));
    return items;
}

// A drop-down with an edit field.
wxComboBox* NewCombo(wxWindow* parent, int id, const wxArrayString& items) {
    return new wxComboBox(parent, id, wxString(), wxDefaultPosition, wxSize(100, -1), items,
                          wxCB_DROPDOWN);
}

// The item numbered `value`; a value without such an item leaves no selection (and a
// combo's edit field empty).
void Select(wxItemContainerImmutable* box, uint8_t value) {
    // The index is checked against the item count because SetSelection needs a valid one: with the
    // three kinds, 0 to 2 select an item and 3 or more do nothing.
    if (value < box->GetCount()) box->SetSelection(value);
}

// The selected item's number, kDecNoSelection when none is selected.
uint8_t SelectedByte(const wxItemContainerImmutable* box) {
    const int selected = box->GetSelection();
    // wxNOT_FOUND is -1, so it is tested before the cast to a byte. The longest list here has six
    // items, so a real index fits.
    return selected < 0 ? kDecNoSelection : static_cast<uint8_t>(selected);
}

}  // namespace

CAutoDecDlg::CAutoDecDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("自动收针")) {
    auto* narrowing = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("收针"));
    wxWindow* box = narrowing->GetStaticBox();
    auto* grid = new wxFlexGridSizer(4, 6, 8);
    // Fills the empty top left cell, so that the three headings stand over the control columns and
    // each row's label falls in the first of the four columns.
    grid->AddSpacer(0);
    for (const char* heading : {"色码", "几支边", "偷吃"}) grid->Add(NewLabel(box, heading));
    const wxArrayString kinds = Items({"编织收针", "提花收针", "前后翻"});
    const wxArrayString selvedges = Items({"0", "1", "2", "3", "4", "5"});
    const wxArrayString stolen = Items({"0", "1", "2", "3"});
    // Row i stands for a narrowing by i + 1 needles: i = 0 is "1针" with ids 1287, 1273 and 1280,
    // and i = 6 is "7针" with 1293, 1279 and 1286. The three id ranges adjoin, so an eighth row
    // would reuse ids of the next range.
    for (int i = 0; i < kDecWidths; ++i) {
        grid->Add(NewLabel(box, (std::to_string(i + 1) + "针").c_str()), 0,
                  wxALIGN_CENTER_VERTICAL);
        grid->Add(NewCombo(box, IDC_KIND_FIRST + i, kinds));
        grid->Add(NewCombo(box, IDC_SELVEDGE_FIRST + i, selvedges));
        grid->Add(
            new wxChoice(box, IDC_STOLEN_FIRST + i, wxDefaultPosition, wxSize(80, -1), stolen));
    }
    narrowing->Add(grid, 0, wxALL, 6);

    auto* widening = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString::FromUTF8("明加针"));
    widening->Add(NewLabel(widening->GetStaticBox(), "几支边"), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  6);
    widening->Add(NewEdit(widening->GetStaticBox(), IDC_WIDENING, true), 0, wxALL, 6);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(narrowing, 0, wxEXPAND | wxALL, 8);
    column->Add(widening, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 6);
    SetSizerAndFit(column);
}

bool CAutoDecDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const tagDECTABLE& table = GetDecTable();
    for (int i = 0; i < kDecWidths; ++i) {
        Select(dynamic_cast<wxComboBox*>(GetDlgItem(IDC_KIND_FIRST + i)), table.kind[i]);
        // Item n of this list reads n, so selecting by index shows the count itself.
        Select(dynamic_cast<wxComboBox*>(GetDlgItem(IDC_SELVEDGE_FIRST + i)), table.selvedge[i]);
        Select(dynamic_cast<wxChoice*>(GetDlgItem(IDC_STOLEN_FIRST + i)), table.stolen[i]);
    }
    SetDlgItemText(IDC_WIDENING, std::to_string(table.widening));
    return true;
}

void CAutoDecDlg::OnOK() {
    // A typed count: its leading digits, 0 without any; a count above a byte is kept
    // as the largest one rather than wrapped round.
    const auto typed = [this](int id) {
        // The limit is applied to the 32-bit number before the cast: 300 is stored as 255, where
        // the cast alone would give 44.
        return static_cast<uint8_t>(std::min<uint32_t>(GetDlgItemInt(id, nullptr, false), 255));
    };
    tagDECTABLE& table = GetDecTable();
    for (int i = 0; i < kDecWidths; ++i) {
        table.kind[i] = SelectedByte(dynamic_cast<wxComboBox*>(GetDlgItem(IDC_KIND_FIRST + i)));
        // Read as text and not by selection, so that a count outside the list, such as 8, can be
        // typed and kept.
        table.selvedge[i] = typed(IDC_SELVEDGE_FIRST + i);
        table.stolen[i] = SelectedByte(dynamic_cast<wxChoice*>(GetDlgItem(IDC_STOLEN_FIRST + i)));
    }
    table.widening = typed(IDC_WIDENING);
    if (!SaveDecFile(table))
        zt::MessageBox(DecFilePath() + "\n保存文件失败", "信息", zt::MB_OK | zt::MB_ICONERROR);
    EndWith(wxID_OK);
}

}  // namespace korvane
