/*
 * Edits a working copy of a document's multi-piece record as a grid of carriers. LoadFromDoc
 * copies the record and the carriers in use into table_ and builds the list from it; a pick in the
 * list or a new piece count then changes table_ and the list together. The document stays as it
 * was until ApplyToDoc, which is also where the typed spacing is read. table_.pieces is the index
 * of the last piece, so n pieces are held as n - 1.
 */
#include "korvane/dialogs/multi_piece_page.h"

#include <algorithm>
#include <cstring>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "korvane/controls/cell_edit_list.h"
#include "korvane/controls/color_cell_list.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/res/string_catalogue.h"
#include "platform/ui/utf8_text.h"

namespace korvane {
namespace {

constexpr uint32_t kFirstPieceTitle = IDS_STRING40711;  // "片1" .. "片8"
constexpr int kColumnMargin = 16;

}  // namespace

CMultiPiecePage::CMultiPiecePage(wxWindow* parent, CKorvaneDoc* doc) : ZtDialog(parent, wxID_ANY), doc_(doc) {
    pieces_ = new wxChoice(this, IDC_PIECES);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(NewLabel(this, "片数"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    top->Add(pieces_, 0, wxRIGHT, 12);
    top->Add(NewLabel(this, "间距"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    top->Add(NewEdit(this, IDC_SPACING, true), 0);

    list_ = new CColorCellList(this, IDC_LIST, wxDefaultPosition, wxSize(420, 260));
    list_->SetHost(this);

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(top, 0, wxALL, 6);
    page->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(page);

    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPieceCountChange(); }, IDC_PIECES);
    // Comes last: OnInitDialog fills the choice, the spacing edit and the list, which must exist
    // by then.
    InitDialog();
}

bool CMultiPiecePage::OnInitDialog() {
    ZtDialog::OnInitDialog();
    LoadFromDoc();
    return true;
}

void CMultiPiecePage::LoadFromDoc() {
    table_ = doc_ != nullptr ? LoadMultiPiece(doc_->MultiKnit(), GetGauzeUsed(*doc_)) : MultiPieceTable{};
    for (int i = 1; i <= kMaxPieces; ++i) pieces_->Append(wxString::Format("%d", i));
    // Entry i reads i + 1, so four pieces, held as 3, select the entry "4".
    pieces_->SetSelection(table_.pieces);
    SetDlgItemInt(IDC_SPACING, static_cast<uint32_t>(table_.spacing));
    if (doc_ == nullptr) return;

    // Columns, then rows, then cells: FillColumn writes into existing items and starts from the
    // width InsertPieceColumn set. Column 0 shows the design's own carriers.
    for (int k = 0; k <= table_.pieces; ++k) InsertPieceColumn(k);
    for (int j = 0; j < table_.rows; ++j) list_->InsertItem(j, CarrierName(table_.cells[0][j]));
    for (int k = 0; k <= table_.pieces; ++k) FillColumn(k);
}

// LoadFromDoc appends to what is there, so without the clearing the entries and columns would
// double. Picks not yet applied are lost, as table_ is read anew.
void CMultiPiecePage::Reload() {
    list_->DeleteAllItems();
    list_->DeleteAllColumns();
    pieces_->Clear();
    LoadFromDoc();
}

int CMultiPiecePage::CheckSettings() const { return CheckMultiPiece(table_); }

void CMultiPiecePage::ApplyToDoc() {
    if (doc_ == nullptr) return;
    bool number = false;
    const auto typed = static_cast<int32_t>(GetDlgItemInt(IDC_SPACING, &number, true));
    // Text that is no number counts as spacing 0.
    const tagMultiKnit applied = ApplyMultiPiece(table_, number ? typed : 0);
    if (std::memcmp(&applied, &doc_->MultiKnit(), sizeof applied) == 0) return;
    // The record is saved with the project: a changed one marks the design modified.
    DocEdit edit(*doc_, 0);
    doc_->MultiKnit() = applied;
    edit.Commit();
}

zt::LRESULT CMultiPiecePage::Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) {
    if (msg == kCellChangedMsg) {
        // The row is in the high word and the column in the low one: 0x00020001 is row 2, column
        // 1.
        OnCellPicked(static_cast<int>(wParam >> 16), static_cast<int>(wParam & 0xFFFF), static_cast<int>(lParam));
    }
    return 0;
}

void CMultiPiecePage::OnPieceCountChange() {
    // From two pieces to four, pieces is 1 and count 3, so columns 2 and 3 are added. The way back
    // deletes 3 before 2, which keeps the lower indexes valid.
    const int count = pieces_->GetSelection();
    if (count < 0 || count >= kMaxPieces) return;
    // Columns of pieces not shown go, their cells stay in the table.
    for (int k = table_.pieces + 1; k <= count; ++k) {
        InsertPieceColumn(k);
        FillColumn(k);
    }
    for (int k = table_.pieces; k > count; --k) list_->DeleteColumn(k);
    table_.pieces = count;
}

void CMultiPiecePage::OnCellPicked(int row, int column, int index) {
    // Column 0 is refused because it names the carrier being replaced. List indexes 0 to 15 are
    // stored as carriers 1 to 16.
    if (row < 0 || row >= table_.rows || column < 1 || column > table_.pieces || index < 0 || index > 15) return;
    table_.cells[column][row] = static_cast<uint8_t>(index + 1);
    list_->SetItemText(row, column, CarrierName(index + 1));
}

void CMultiPiecePage::InsertPieceColumn(int piece) {
    const wxString title = zt::ui::Utf8(LoadString(kFirstPieceTitle + static_cast<uint32_t>(piece)));
    list_->InsertColumn(piece, title);
    list_->SetColumnWidth(piece, list_->GetTextExtent(title).x + kColumnMargin);
}

void CMultiPiecePage::FillColumn(int piece) {
    // Starts from the present width, so the column only grows and its title stays readable.
    int width = list_->GetColumnWidth(piece);
    for (int j = 0; j < table_.rows; ++j) {
        const std::string name = CarrierName(table_.cells[piece][j]);
        list_->SetItemText(j, piece, name);
        width = std::max(width, list_->GetTextExtent(zt::ui::Utf8(name)).x + kColumnMargin);
    }
    list_->SetColumnWidth(piece, width);
}

}  // namespace korvane
