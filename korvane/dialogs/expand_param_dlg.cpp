/*
 * Edits a working copy of the design's expansion table through a grid of command choices and
 * position edits. OnInitDialog copies the table in and ShowTable displays it. On the way out
 * ReadTable fills the copy from the controls and CheckRows judges the copy, so they must run in
 * that order. The design is written only after CheckRows accepts the copy, by SaveExpandParam on
 * OK and by StoreExpandParam from the close box. A warning while typing blocks nothing.
 */
#include "korvane/dialogs/expand_param_dlg.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <cstring>
#include <string>

#include "korvane/dialogs/edit_grid_focus.h"
#include "korvane/dialogs/param_dialog_close.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/expand_table.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

// IDs run down a column before going on to the next, as BindEditGridKeys expects. With 12
// segments, column 2 and segment 3 give 1117 + 24 + 3 = 1144.
int PositionEditId(int column, int segment) {
    return CExpandParamDlg::IDC_FIRST_EDIT + kExpandSegments * column + segment;
}

wxChoice* CommandBox(const wxWindow* dialog, int segment) {
    return dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(dialog, CExpandParamDlg::IDC_FIRST_COMMAND + segment));
}

}  // namespace

CExpandParamDlg::CExpandParamDlg(CKorvaneDoc* doc, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("展开参数设置")), doc_(doc) {
    wxArrayString commands;
    for (int i = 0; i < kExpandCommandItems; ++i) commands.Add(wxString::FromUTF8(std::string(ExpandCommandItem(i))));

    auto* grid = new wxFlexGridSizer(2 + kExpandPositionColumns, 4, 6);
    for (const char* heading : {"段数", "指令", "针板起点", "针板终点", "花样起点", "花样终点"})
        grid->Add(NewLabel(this, heading), 0, wxALIGN_CENTER);
    for (int r = 0; r < kExpandSegments; ++r) {
        grid->Add(NewLabel(this, std::to_string(r + 1).c_str()), 0, wxALIGN_CENTER);
        grid->Add(new wxChoice(this, IDC_FIRST_COMMAND + r, wxDefaultPosition, wxDefaultSize, commands));
        for (int c = 0; c < kExpandPositionColumns; ++c)
            grid->Add(new wxTextCtrl(this, PositionEditId(c, r), wxString(), wxDefaultPosition, wxSize(70, -1),
                                     wxTE_CENTRE));
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 8);
    column->Add(NewOkCancelRow(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);

    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) { OnCellChange(event.GetId()); }, IDC_FIRST_EDIT,
         kExpandLastEdit);
    Bind(wxEVT_CLOSE_WINDOW, &CExpandParamDlg::OnClose, this);
    BindEditGridKeys(this, kExpandFirstEdit, kExpandPositionColumns, kExpandSegments);
}

bool CExpandParamDlg::OnInitDialog() {
    // A copy, so that a cancelled dialog leaves the design's own table as it was.
    table_ = doc_ != nullptr ? doc_->ExpandParam() : tagEXPANDPARAM{};
    ShowTable();
    return true;
}

void CExpandParamDlg::DoDataExchange(zt::ui::CDataExchange* pDX) {
    for (int c = 0; c < kExpandPositionColumns; ++c) {
        // Points into table_, so the exchange reads and writes the working copy in place, in both
        // directions.
        int16_t* positions = ExpandPositions(table_, c);
        for (int r = 0; r < kExpandSegments; ++r) zt::ui::DDX_Text(pDX, PositionEditId(c, r), positions[r]);
    }
}

void CExpandParamDlg::ShowTable() {
    // The commands are set before the edits, because OnCellChange looks up the command of a cell's
    // row when its text changes.
    for (int r = 0; r < kExpandSegments; ++r) CommandBox(this, r)->SetSelection(ExpandSelectionOf(table_.nCommand[r]));
    UpdateData(false);
}

bool CExpandParamDlg::ReadTable() {
    // When an edit is refused the commands are not read either; the design is untouched, as only
    // table_ has been written to.
    if (!UpdateData(true)) return false;
    for (int r = 0; r < kExpandSegments; ++r) table_.nCommand[r] = ExpandCommandOf(CommandBox(this, r)->GetSelection());
    return true;
}

bool CExpandParamDlg::CheckRows() {
    const std::optional<std::string> message = CheckExpandRows(table_);
    if (!message) return true;
    zt::MessageBox(*message, LoadString(IDS_STRING40004), zt::MB_OK | zt::MB_ICONERROR);
    return false;
}

void CExpandParamDlg::OnCellChange(int id) {
    // The command comes from the control and not from table_, which holds the choice only after
    // ReadTable.
    const int16_t command = ExpandCommandOf(CommandBox(this, ExpandEditSegment(id))->GetSelection());
    const std::string_view warning = ExpandTypingWarning(command, GetDlgItemText(id));
    if (!warning.empty()) zt::MessageBox(warning, LoadString(IDS_STRING40001), zt::MB_OK | zt::MB_ICONWARNING);
}

void CExpandParamDlg::OnOK() {
    if (!ReadTable() || !CheckRows()) return;
    // With no design to store into, even a valid table ends as a cancel, so the caller does not
    // take it for a stored one.
    if (doc_ == nullptr) {
        zt::MessageBox(LoadString(IDS_STRING40488), LoadString(IDS_STRING40004), zt::MB_OK | zt::MB_ICONINFORMATION);
        EndWith(wxID_CANCEL);
        return;
    }
    SaveExpandParam(*doc_, table_);
    EndWith(wxID_OK);
}

void CExpandParamDlg::OnClose(wxCloseEvent& event) {
    // Must return before CloseParamDialog, whose callbacks dereference doc_.
    if (doc_ == nullptr) {
        EndWith(wxID_CANCEL);
        return;
    }
    CloseParamDialog(*this, event,
                     {[this] { return ReadTable(); },
                      [this] { return std::memcmp(&table_, &doc_->ExpandParam(), sizeof table_) != 0; },
                      [this] {
                          // Returning false reports that nothing was stored, after CheckRows has
                          // told the user which row is wrong.
                          if (!CheckRows()) return false;
                          StoreExpandParam(*doc_, table_);
                          return true;
                      }});
}

}  // namespace korvane
