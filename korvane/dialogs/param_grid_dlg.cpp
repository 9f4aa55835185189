/*
 * Runs a paged dialog of number edits over a working copy of one parameter block. m_grid holds the
 * values and judges them; the edits show only its current page and pass on each change of text,
 * each loss of focus and each page turn. Whatever the grid refuses comes back as a CellRefusal and
 * goes through ShowRefusal. The controls are built first, by ColumnGrid or NewGridEdit, then
 * Finish lays them out and binds them, and OnInitDialog shows the first values. The document
 * changes only in OnOK or when the close box is answered with yes.
 */
#include "korvane/dialogs/param_grid_dlg.h"

#include <optional>
#include <string>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "korvane/dialogs/edit_grid_focus.h"
#include "korvane/dialogs/param_dialog_close.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

// Edit ids run down the columns in steps of this number: column 2, row 3, both from 0, is edit 2 ×
// 8 + 3 = 19.
constexpr int kGridRows = 8;
constexpr int kMargin = 10;

// `text` in lines no wider than `width` on `window`, broken between any two characters:
// Chinese text has no blanks to break at.
wxString WrappedText(const wxWindow& window, const wxString& text, int width) {
    wxString wrapped, line;
    for (const wxUniChar c : text) {
        // The width is measured with the next character before it is added. The test for an empty
        // line lets a character wider than `width` stand alone, where otherwise an empty line
        // would be put before it.
        if (!line.empty() && window.GetTextExtent(line + c).x > width) {
            wrapped += line + '\n';
            line.clear();
        }
        line += c;
    }
    return wrapped + line;
}

}  // namespace

// m_grid is loaded from the document here, so the dialog works on the values as they were at
// construction. `edits` must be the number of edits created with ids from IDC_FIRST_EDIT on
// without gaps.
CParamGridDlg::CParamGridDlg(wxWindow* parent, int idd, const char* caption, CKorvaneDoc& doc,
                             const ParamGridBlock& block, int edits)
    : ZtDialog(parent, idd, wxString::FromUTF8(caption)),
      m_doc(doc),
      m_block(block),
      m_edits(edits),
      m_grid(block.load(doc)) {}

wxTextCtrl* CParamGridDlg::NewGridEdit(int id) {
    return new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(56, -1), wxTE_CENTRE);
}

wxSizer* CParamGridDlg::ColumnGrid(std::span<const ColumnTitle> titles) {
    // One column more than there are titles, for the row numbers: three titles make four columns
    // and 24 edits.
    auto* grid = new wxFlexGridSizer(static_cast<int>(titles.size()) + 1, 4, 6);
    grid->Add(NewLabel(this, "段数"), 0, wxALIGN_CENTER);
    for (const ColumnTitle& title : titles)
        grid->Add(new wxStaticText(this, title.id != 0 ? title.id : wxID_ANY, wxString::FromUTF8(title.text)), 0,
                  wxALIGN_CENTER);
    for (int row = 0; row < kGridRows; ++row) {
        grid->Add(new wxStaticText(this, IDC_FIRST_ROW_LABEL + row, std::to_string(row + 1)), 0,
                  wxALIGN_CENTER);
        for (size_t column = 0; column < titles.size(); ++column)
            grid->Add(NewGridEdit(IDC_FIRST_EDIT + static_cast<int>(column) * kGridRows + row));
    }
    return grid;
}

// Needs the edits to exist already: Edit(index) is used unchecked for each index below m_edits.
// The page description is kept because ShowPage needs its label id.
void CParamGridDlg::Finish(wxSizer* grid, const PageControls& page) {
    m_page = page;
    auto* paging = new wxBoxSizer(wxHORIZONTAL);
    paging->Add(new wxStaticText(this, page.label, wxString(), wxDefaultPosition, wxSize(40, -1),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE),
                0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    paging->Add(new wxButton(this, IDC_PAGE_BUTTON_1, wxString::FromUTF8(page.button1)), 0, wxRIGHT, 4);
    paging->Add(new wxButton(this, IDC_PAGE_BUTTON_2, wxString::FromUTF8(page.button2)), 0, wxRIGHT, 24);
    paging->AddStretchSpacer();
    paging->Add(NewOkCancelRow(this));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, kMargin);
    column->Add(new wxStaticText(this, IDC_KEEPING, wxString()), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kMargin);
    column->Add(paging, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kMargin);
    SetSizerAndFit(column);

    for (int index = 0; index < m_edits; ++index) {
        Bind(wxEVT_TEXT, [this, index](wxCommandEvent&) { OnCellText(index); }, IDC_FIRST_EDIT + index);
        Edit(index)->Bind(wxEVT_KILL_FOCUS, [this, index](wxFocusEvent& event) {
            // Lets the edit do its own handling of the focus loss, which a bound handler would
            // otherwise replace.
            event.Skip();
            // After the focus has settled: a message box inside the focus change would
            // upset it.
            CallAfter([this, index] { OnCellLeft(index); });
        });
    }
    // Only the next button is named by the page; the other of the two turns back.
    const int previousButton = page.nextButton == IDC_PAGE_BUTTON_1 ? IDC_PAGE_BUTTON_2 : IDC_PAGE_BUTTON_1;
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TurnPage(1); }, page.nextButton);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TurnPage(-1); }, previousButton);
    Bind(wxEVT_CHAR_HOOK, &CParamGridDlg::OnKey, this);
    Bind(wxEVT_CLOSE_WINDOW, &CParamGridDlg::OnClose, this);
}

bool CParamGridDlg::OnInitDialog() {
    m_kept = TheSettings().Flag(m_block.keptWithDesign);
    // The note is wrapped within the grid's width, and the dialog grows to its lines.
    auto* keeping = dynamic_cast<wxStaticText*>(GetDlgItem(IDC_KEEPING));
    // The margins on both sides are taken off, so the wrapped note does not widen the dialog when
    // Fit runs.
    const int width = GetClientSize().x - 2 * kMargin;
    keeping->SetLabel(WrappedText(*keeping, wxString::FromUTF8(TableKeepingNote(m_kept, m_block.keepLabel)), width));
    Fit();
    ShowPage();
    return true;
}

EditMove CParamGridDlg::MoveFrom(GridKey key, int id) const {
    // The number of columns follows from the edits: 24 edits in rows of 8 are 3 columns.
    return MoveInColumnEdits(key, id, IDC_FIRST_EDIT, m_edits / kGridRows, kGridRows);
}

wxTextCtrl* CParamGridDlg::Edit(int index) const {
    return dynamic_cast<wxTextCtrl*>(GetDlgItem(IDC_FIRST_EDIT + index));
}

void CParamGridDlg::ShowPage() {
    // ChangeValue: showing a value is not typing it.
    for (int index = 0; index < m_edits; ++index) Edit(index)->ChangeValue(m_grid.Text(index));
    SetDlgItemText(m_page.label, m_grid.PageLabel());
    if (!m_page.rowLabelsFollowPage) return;
    // With a first label of 9 the rows read 9 to 16.
    for (int row = 0; row < kGridRows; ++row)
        SetDlgItemText(IDC_FIRST_ROW_LABEL + row, std::to_string(m_grid.FirstRowLabel() + row));
}

// The message comes before the cell is touched, so the user still sees the refused text while
// reading it. ChangeValue then puts back the grid's text without raising another text event, and
// the selection lets the next key replace it.
void CParamGridDlg::ShowRefusal(const CellRefusal& refusal) {
    zt::MessageBox(refusal.message, "信息", zt::MB_OK | zt::MB_ICONWARNING);
    wxTextCtrl* edit = Edit(refusal.edit);
    edit->ChangeValue(refusal.restored);
    edit->SetFocus();
    edit->SelectAll();
}

void CParamGridDlg::TurnPage(int delta) {
    // On refusal the edits are not refilled, so the user stays with the cell that has to be
    // corrected.
    if (auto refusal = m_grid.TurnPage(delta)) {
        ShowRefusal(*refusal);
        return;
    }
    ShowPage();
}

void CParamGridDlg::OnCellText(int index) {
    // Runs on each change while typing, so a value can be refused before the cell is left; Leave
    // makes the check for the finished cell.
    if (auto refusal = m_grid.Type(index, Edit(index)->GetValue().utf8_string())) ShowRefusal(*refusal);
}

void CParamGridDlg::OnCellLeft(int index) {
    if (auto refusal = m_grid.Leave(index)) ShowRefusal(*refusal);
}

// The char hook sees a key before the focused control does. Returning without Skip swallows the
// key; Skip passes it on to the control.
void CParamGridDlg::OnKey(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    if (code == WXK_PAGEUP || code == WXK_NUMPAD_PAGEUP || code == WXK_PAGEDOWN || code == WXK_NUMPAD_PAGEDOWN) {
        TurnPage(code == WXK_PAGEUP || code == WXK_NUMPAD_PAGEUP ? 1 : -1);
        return;
    }
    const std::optional<GridKey> arrow = GridArrowOf(code);
    const wxWindow* focus = FindFocus();
    // Arrow keys are handled only while a direct child of the dialog has the focus; elsewhere they
    // keep their usual effect.
    if (!arrow || focus == nullptr || focus->GetParent() != this) {
        event.Skip();
        return;
    }
    const EditMove move = MoveFrom(*arrow, focus->GetId());
    if (!move.consumed) {
        event.Skip();
        return;
    }
    // A consumed move to the same edit means there is nowhere to go: the key is swallowed and the
    // focus stays.
    if (move.id == focus->GetId()) return;
    // The cell is checked before the focus moves, so a refused value keeps the user in it.
    if (auto refusal = m_grid.Leave(focus->GetId() - IDC_FIRST_EDIT)) {
        ShowRefusal(*refusal);
        return;
    }
    wxTextCtrl* target = Edit(move.id - IDC_FIRST_EDIT);
    target->SetFocus();
    target->SelectAll();
}

void CParamGridDlg::OnOK() {
    // Settles what is still being typed, since OK can come by the Enter key without the cell being
    // left.
    if (auto refusal = m_grid.Settle()) {
        ShowRefusal(*refusal);
        return;
    }
    StoreGrid(m_doc, m_grid, m_block);
    // saveTemplate is handed the document, not the grid, so it has to follow StoreGrid to see the
    // new values.
    m_block.saveTemplate(m_doc);
    EndWith(wxID_OK);
}

void CParamGridDlg::OnClose(wxCloseEvent& event) {
    CloseParamDialog(*this, event,
                     {[this] {
                          // Settling first means that the comparison afterwards sees the finished
                          // values and not a half-typed cell.
                          auto refusal = m_grid.Settle();
                          if (refusal) ShowRefusal(*refusal);
                          return !refusal;
                      },
                      [this] { return GridDiffers(m_doc, m_grid, m_block); },
                      [this] {
                          StoreGrid(m_doc, m_grid, m_block);
                          // A design without a table of its own takes the template when
                          // it is opened again: the confirmed table must be there.
                          if (!m_kept) m_block.saveTemplate(m_doc);
                          // Storing is never refused here, so answering yes closes the dialog.
                          return true;
                      }});
}

}  // namespace korvane
