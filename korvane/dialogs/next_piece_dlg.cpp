/*
 * Shows a design's continuation pieces as a grid of number edits and writes them back as one
 * block. OnInitDialog copies the design's block into block_ and DoDataExchange carries it to the
 * edits; OK runs the same exchange the other way and stores block_ only if it succeeded. Layout,
 * exchange and key handling all find an edit by its id, so the numbering of the ids must be the
 * same in all three.
 */
#include "korvane/dialogs/next_piece_dlg.h"

#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>
#include <string>

#include "korvane/dialogs/edit_grid_focus.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/next_piece_table.h"

namespace korvane {
namespace {

// Grid columns of the heading rows: "No.", the needles, the carriers, "启用".
constexpr int kFirstCarrierColumn = 3;
constexpr int kCarrierFieldColumns = 8;
// Row 0 holds only the title spanning the carriers; row 1 has a heading for each column.
constexpr int kHeadingRows = 2;

}  // namespace

CNextPieceDlg::CNextPieceDlg(CKorvaneDoc* doc, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("续片设定")), doc_(doc) {
    auto* grid = new wxGridBagSizer(4, 6);
    const auto heading = [&](const char* text, int row, int column, int span = 1) {
        grid->Add(NewLabel(this, text), wxGBPosition(row, column), wxGBSpan(1, span), wxALIGN_CENTER);
    };
    heading("No.", 1, 0);
    heading("续片起点", 1, 1);
    heading("续片终点", 1, 2);
    heading("指定纱嘴号码", 0, kFirstCarrierColumn, kCarrierFieldColumns);
    for (int c = 0; c < kCarrierFieldColumns; ++c) heading(std::to_string(c + 1).c_str(), 1, kFirstCarrierColumn + c);
    heading("启用", 1, kFirstCarrierColumn + kCarrierFieldColumns);
    for (int k = 0; k < kNextPieceRows; ++k) {
        heading(std::to_string(k + 1).c_str(), kHeadingRows + k, 0);
        for (int c = 0; c < kNextPieceColumns; ++c) {
            // Ids run down the columns, though the edits are created row by row: the third piece
            // (k = 2) in column 4 gets 1117 + 7 × 4 + 2 = 1147. The tab order follows creation, so
            // Tab goes across a row.
            auto* edit = new wxTextCtrl(this, IDC_FIRST_EDIT + kNextPieceRows * c + k, wxString(), wxDefaultPosition,
                                        wxSize(c < 2 ? 60 : 36, -1), wxTE_CENTRE);
            edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
            grid->Add(edit, wxGBPosition(kHeadingRows + k, 1 + c));
        }
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 8);
    column->Add(NewOkCancelRow(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);

    BindEditGridKeys(this, kNextPieceFirstEdit, kNextPieceColumns, kNextPieceRows);
}

bool CNextPieceDlg::OnInitDialog() {
    // The copy must be made before UpdateData(false), which shows block_ in the edits.
    block_ = doc_ != nullptr ? doc_->NextPiece() : tagNEXTPIECE{};
    UpdateData(false);
    return true;
}

void CNextPieceDlg::DoDataExchange(zt::ui::CDataExchange* pDX) {
    for (int id = IDC_FIRST_EDIT; id <= kNextPieceLastEdit; ++id) {
        if (!pDX->m_bSaveAndValidate) {
            SetDlgItemText(id, std::to_string(GetNextPieceField(block_, id)));
            continue;
        }
        // An empty edit is 0; a number that does not fit its field is refused, not cut.
        uint32_t value = 0;
        // The empty case is taken apart because DDX_Text would have to read a number from no text;
        // value then stays 0.
        if (GetDlgItemText(id).empty()) {
            pDX->PrepareEditCtrl(id);
        } else {
            zt::ui::DDX_Text(pDX, id, value);
            // The limit depends on the id, since needles, carriers and the flag do not share one
            // field.
            zt::ui::DDV_MinMaxUInt(pDX, value, 0, NextPieceFieldMax(id));
        }
        // The block changes only when every field was taken.
        pDX->Defer([this, id, value] { SetNextPieceField(block_, id, value); });
    }
}

void CNextPieceDlg::OnOK() {
    // A refused field leaves the dialog open and block_ unchanged. Without a document OK still
    // closes.
    if (!UpdateData(true)) return;
    if (doc_ != nullptr) StoreNextPiece(*doc_, block_);
    EndWith(wxID_OK);
}

}  // namespace korvane
