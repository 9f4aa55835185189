/*
 * Edits a table that gives each listed carrier a wide carrier. While the dialog runs, the list's
 * own text is the working data: what is typed in the cell editor goes straight into the cell under
 * it, so ending an edit has nothing left to save. carriers_ and wide_ run in parallel, one element
 * per row. SetGauzeList fills them before the dialog runs, OnInitDialog turns them into rows, and
 * OnOK replaces wide_ once all rows have been read.
 */
#include "korvane/dialogs/gauze_split_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/valtext.h>
#include <optional>
#include <string>
#include <utility>

#include "korvane/document/split_gauze.h"
#include "platform/ui/mfc/zt_cell_edit.h"
#include "platform/ui/mfc/zt_list_ctrl.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

constexpr int kCarrierColumn = 0;
constexpr int kWideColumn = 1;

}  // namespace

CGauzeSplitDlg::CGauzeSplitDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("纱嘴分离")) {
    list_ = new zt::ui::ZtListCtrl(this, IDC_LIST, wxDefaultPosition, wxSize(180, 260));
    list_->InsertColumn(kCarrierColumn, wxString::FromUTF8("纱嘴"), wxLIST_FORMAT_CENTRE, 50);
    list_->InsertColumn(kWideColumn, wxString::FromUTF8("分离的宽纱嘴"), wxLIST_FORMAT_CENTRE, 100);
    edit_ = new zt::ui::ZtCellEdit(list_, wxTE_CENTRE);
    edit_->SetValidator(wxTextValidator(wxFILTER_DIGITS));

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("确定(&O)"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(new wxButton(this, IDC_CLEAR, wxString::FromUTF8("清除(&C)")), 0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(list_, 1, wxEXPAND | wxALL, 8);
    row->Add(buttons, 0, wxTOP | wxRIGHT, 8);
    SetSizerAndFit(row);

    // Mouse events do not travel up to a parent window, so the handlers are bound to the window
    // the rows are in.
    wxWindow* rows = list_->MainWindow();
    // The list keeps its own click handling (selection): the handlers skip.
    rows->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        EndEdit();
    });
    rows->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) {
        event.Skip();
        const zt::ui::ZtListCtrl::CellHit hit = list_->HitTestCell(event.GetPosition());
        if (hit.row >= 0 && hit.column == kWideColumn) BeginEdit(hit.row);
    });
    edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        // Text set while no row is being edited must not reach a cell.
        if (editRow_ >= 0) list_->SetItemText(editRow_, kWideColumn, edit_->Text());
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Ended first, or an open editor would go on showing its old text over the emptied cell.
        EndEdit();
        for (long r = 0; r < list_->GetItemCount(); ++r) list_->SetItemText(r, kWideColumn, "");
        list_->RedrawRows();
    }, IDC_CLEAR);
    // The close box ends the dialog without OK.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndWith(wxID_CANCEL); });
}

void CGauzeSplitDlg::SetGauzeList(std::vector<uint8_t> carriers) {
    carriers_ = std::move(carriers);
    // Keeps both vectors the same length; OnInitDialog indexes them with one counter.
    wide_.assign(carriers_.size(), 0);
}

bool CGauzeSplitDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    list_->DeleteAllItems();
    for (size_t i = 0; i < carriers_.size(); ++i) {
        const long row = list_->InsertItem(static_cast<long>(i), std::to_string(carriers_[i]));
        if (wide_[i] != 0) list_->SetItemText(row, kWideColumn, std::to_string(wide_[i]));
    }
    return true;
}

void CGauzeSplitDlg::OnOK() {
    // Collected in a local vector, so that a refused row leaves wide_ as it was and the dialog
    // open.
    std::vector<uint8_t> wide(carriers_.size(), 0);
    for (size_t i = 0; i < carriers_.size(); ++i) {
        const std::optional<uint8_t> value = ReadWideCarrier(list_->GetItemText(static_cast<long>(i), kWideColumn));
        if (!value) {
            zt::MessageBox("请输入正确的纱嘴值(1-16)", "IDS_ZT_10000", zt::MB_OK | zt::MB_ICONINFORMATION);
            return;
        }
        wide[i] = *value;
    }
    wide_ = std::move(wide);
    EndWith(wxID_OK);
}

void CGauzeSplitDlg::BeginEdit(long row) {
    wxRect cell;
    if (!list_->GetCellRect(row, kWideColumn, cell)) return;
    // Set before the editor is filled: a text event raised by that then writes the row's own text
    // back, not into the row edited before.
    editRow_ = row;
    // One pixel in from the left and from the bottom: the grid lines stay visible.
    cell.x += 1;
    cell.width -= 1;
    cell.height -= 1;
    edit_->ShowOver(cell, list_->GetItemText(row, kWideColumn));
}

void CGauzeSplitDlg::EndEdit() {
    if (editRow_ < 0) return;
    // Cleared before hiding, so that a late text event finds no row to write to.
    editRow_ = -1;
    edit_->Hide();
}

}  // namespace korvane
