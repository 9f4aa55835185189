/*
 * Shows one piece's fill table at a time in a grid and edits a private copy of the design's
 * tables. Show copies them in when a hidden dialog comes up. Cell edits, the pop-up menu and the
 * buttons change tables_, and FillList or RefreshList then writes the texts into the grid again,
 * so the grid follows tables_. piece_ selects both the table and the start row on display. An open
 * cell editor has to be ended before the tables are applied or the piece changes, because its
 * check works on the current piece.
 */
#include "korvane/dialogs/gauze_fill_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "korvane/controls/zt_list_ctrl2.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/param_commands.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/res/ui/menus.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/res_tables.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

// Has to agree with the cases of FillColumnTitle and FillCellText: their default branch serves
// column 6, so an eighth column without a case of its own would repeat the height.
constexpr int kFillColumns = 7;
constexpr int kFillColumnPadding = 14;

// "%g" keeps six significant digits and drops trailing zeros: 2.0 reads "2", 2.5 reads "2.5", and
// 1234567 reads "1.23457e+06".
std::string FillNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// Columns 4 and 5 share one string and differ only by the digit added to it.
std::string FillColumnTitle(int column) {
    switch (column) {
        case 0: return std::string(LoadString(IDS_STRING40585));
        case 1: return std::string(LoadString(IDS_STRING40586));
        case 2: return std::string(LoadString(IDS_STRING40597));
        case 3: return std::string(LoadString(IDS_STRING40598));
        case 4: return std::string(LoadString(IDS_STRING40589)) + "1";
        case 5: return std::string(LoadString(IDS_STRING40589)) + "2";
        default: return std::string(LoadString(IDS_STRING40599));
    }
}

// `index` counts from 0 and the first column from 1, so index 0 reads "1". That number comes from
// the position alone and isn't held in the row.
std::string FillCellText(const tagGAUZEFILL& row, long index, int column) {
    switch (column) {
        case 0: return std::to_string(index + 1);
        case 1: return FillNumber(row.fTurns);
        case 2: return std::to_string(row.bGauze1);
        case 3: return std::to_string(row.bGauze2);
        case 4: return FillNumber(row.fRepeat1);
        case 5: return FillNumber(row.fRepeat2);
        default: return FillNumber(row.fHeight);
    }
}

}  // namespace

// Keeps a reference to the design, which therefore has to outlive the dialog. The tables stay
// blank until Show copies the design's.
CGauzeFillDlg::CGauzeFillDlg(CKorvaneDoc& doc, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("纱嘴填充")),
      doc_(doc),
      menu_(zt::ui::BuildMenu(GauzeFillMenu390())) {
    list_ = new CZTListCtrl2(this, IDC_LIST, wxDefaultPosition, wxSize(440, 360));
    list_->SetHost(this);
    list_->SetEditEndCheck([this](GridCell cell, const std::string& before, const std::string& typed) {
        return OnCellEditEnd(cell, before, typed);
    });
    for (int c = 0; c < kFillColumns; ++c) list_->InsertColumn(c, wxString::FromUTF8(FillColumnTitle(c)));

    auto* pieces = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP opens a new group that the next radio button joins, which makes the two pieces
    // exclude each other.
    pieces->Add(new wxRadioButton(this, IDC_FRONT, wxString::FromUTF8("前片"), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP),
                0, wxRIGHT, 12);
    pieces->Add(new wxRadioButton(this, IDC_BACK, wxString::FromUTF8("后片")));
    auto* start = new wxBoxSizer(wxHORIZONTAL);
    start->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("填充起始行")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    startRow_ = new wxTextCtrl(this, IDC_START_ROW, "1", wxDefaultPosition, wxSize(70, -1));
    start->Add(startRow_);

    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(pieces, 0, wxBOTTOM, 10);
    side->Add(start, 0, wxBOTTOM, 10);
    side->Add(new wxCheckBox(this, IDC_CURRENT_ONLY, wxString::FromUTF8("仅执行当前页")), 0, wxBOTTOM, 10);
    side->Add(new wxButton(this, IDC_ADD_ROWS, "+"), 0, wxEXPAND | wxBOTTOM, 6);
    side->Add(new wxButton(this, IDC_COPY, wxString::FromUTF8("前片复制到后片")), 0, wxEXPAND | wxBOTTOM, 6);
    side->Add(new wxButton(this, IDC_OPEN, wxString::FromUTF8("打开(&O)")), 0, wxEXPAND);
    side->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("确定(&E)"));
    ok->SetDefault();
    side->Add(ok, 0, wxEXPAND | wxBOTTOM, 6);
    side->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消(&C)")), 0, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(list_, 1, wxEXPAND | wxALL, 8);
    row->Add(side, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(row);

    // The event is neither skipped nor answered with Destroy, so the window survives the close box
    // and can be shown again.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowPiece(kFillFront); }, IDC_FRONT);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowPiece(kFillBack); }, IDC_BACK);
    startRow_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnStartRowText(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddRows(); }, IDC_ADD_ROWS);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        CopyFrontToBack(tables_);
        RefreshList();
    }, IDC_COPY);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpen(); }, IDC_OPEN);
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [this](wxListEvent&) { PopupMenu(menu_.get()); }, IDC_LIST);
    // `id` is captured by value: the loop variable is gone by the time a menu command arrives.
    for (int id : {ID_INSERT_ROW, ID_DELETE_ROW, ID_RESET_ROW, ID_RESET_ALL})
        Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { OnRowCommand(id); }, id);
}

CGauzeFillDlg::~CGauzeFillDlg() = default;

bool CGauzeFillDlg::Show(bool show) {
    // The design's tables may have changed while hidden (a shaping file read them); a
    // dialog already shown keeps what is being typed.
    if (show && !IsShown()) {
        // Only the tables are copied afresh. piece_ and startRows_ carry over from the last
        // showing.
        tables_ = doc_.GauzeFill() ? *doc_.GauzeFill() : BlankGauzeFillTables();
        FillList();
    }
    return ZtDialog::Show(show);
}

void CGauzeFillDlg::SetStartRow(int32_t front, int32_t back) {
    startRows_ = {front, back};
    // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so OnStartRowText doesn't run for a text
    // the program sets.
    startRow_->ChangeValue(std::to_string(startRows_[piece_]));
}

zt::LRESULT CGauzeFillDlg::Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) {
    if (msg != kCellChangedMsg) return 0;
    GauzeFillRows& rows = CurRows();
    const auto row = static_cast<size_t>(wParam);
    if (row >= rows.size()) return 0;
    const int column = static_cast<int>(lParam);
    // A refused value leaves the row as it was; the refresh shows it again.
    SetFillCell(rows[row], column, list_->GetItemText(static_cast<long>(row), column));
    // The heights are worked out before the refresh so that the height column already shows the
    // new values.
    CalcHeights(rows);
    RefreshList();
    return 0;
}

bool CGauzeFillDlg::OnCellEditEnd(GridCell cell, const std::string& before, const std::string& typed) {
    // Typing passes through numbers that are no carrier ("3" of "300"); what counts is
    // the whole text once the cell is left.
    GauzeFillRows& rows = CurRows();
    // A negative row becomes a huge number as size_t, so the single test against rows.size() turns
    // it away too.
    const auto row = static_cast<size_t>(cell.row);
    if (dropping_ || !IsFillGauzeColumn(cell.column) || row >= rows.size() || ParseFillGauze(typed)) return true;
    // Send has already taken what was valid on the way. Typing "300" over 5 leaves 3 in the row,
    // since "30" and "300" are refused, so the earlier text has to be put back and the heights
    // worked out again.
    SetFillCell(rows[row], cell.column, before);
    CalcHeights(rows);
    RefreshList();
    if (typed.empty()) return true;  // nothing typed: the cell keeps its value
    zt::MessageBox(kFillGauzeRefused, "信息", zt::MB_OK | zt::MB_ICONWARNING);
    return false;
}

void CGauzeFillDlg::OnOK() {
    // Ending the edit runs OnCellEditEnd. If the carrier is refused, the dialog stays open and
    // nothing reaches the design.
    if (!list_->EndCellEdit()) return;
    const bool currentOnly = IsDlgButtonChecked(IDC_CURRENT_ONLY) != 0;
    // An empty optional sets no limit to one piece; otherwise piece_ names the one to fill.
    ApplyGauzeFill(doc_, tables_, startRows_, currentOnly ? std::optional<int>(piece_) : std::nullopt);
    Hide();
}

void CGauzeFillDlg::OnCancel() {
    // The copy goes with what is being typed; the next showing copies the design again.
    dropping_ = true;
    // With dropping_ set, OnCellEditEnd accepts at once, so a half-typed carrier brings up no
    // message. The flag is cleared right after, or later edits would go unchecked.
    list_->EndCellEdit();
    dropping_ = false;
    Hide();
}

// Needed whenever the number of rows may have changed, as RefreshList adds and removes no items.
// The columns are sized last because their widths depend on the texts.
void CGauzeFillDlg::FillList() {
    const GauzeFillRows& rows = CurRows();
    list_->DeleteAllItems();
    for (size_t i = 0; i < rows.size(); ++i) list_->InsertItem(static_cast<long>(i), std::to_string(i + 1));
    RefreshList();
    SizeColumns();
}

void CGauzeFillDlg::RefreshList() {
    const GauzeFillRows& rows = CurRows();
    // The smaller count keeps both the table and the grid in range: 25 rows against 20 items write
    // the first 20.
    const long n = std::min<long>(static_cast<long>(rows.size()), list_->GetItemCount());
    for (long i = 0; i < n; ++i) {
        for (int c = 1; c < kFillColumns; ++c) list_->SetItemText(i, c, FillCellText(rows[i], i, c));
    }
    startRow_->ChangeValue(std::to_string(startRows_[piece_]));
    list_->RedrawRows();
}

// Each column gets its widest text, title included, plus the padding: 80 pixels of text make a
// column 94 wide.
void CGauzeFillDlg::SizeColumns() {
    for (int c = 0; c < kFillColumns; ++c) {
        int width = list_->GetTextExtent(wxString::FromUTF8(FillColumnTitle(c))).x;
        for (long i = 0; i < list_->GetItemCount(); ++i)
            width = std::max(width, list_->GetTextExtent(wxString::FromUTF8(list_->GetItemText(i, c))).x);
        list_->SetColumnWidth(c, width + kFillColumnPadding);
    }
}

void CGauzeFillDlg::ShowPiece(int piece) {
    // Remembered now because ending the edit closes the editor; it is opened again once the new
    // piece is in the grid.
    const bool editing = list_->IsEditVisible();
    // What was typed counts for the piece it was typed into.
    if (editing) list_->EndCellEdit();
    piece_ = piece;
    // The pieces may differ in length: the items follow the piece.
    FillList();
    if (editing) list_->ShowCellEdit();
}

long CGauzeFillDlg::SelectedRow() const { return list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

void CGauzeFillDlg::OnRowCommand(int id) {
    const long s = SelectedRow();
    if (s < 0) return;
    GauzeFillRows& rows = CurRows();
    switch (id) {
        case ID_INSERT_ROW: InsertFillRow(rows, s); break;
        case ID_DELETE_ROW: DeleteFillRow(rows, s); break;
        case ID_RESET_ROW: ResetFillRow(rows, s); break;
        // ID_RESET_ALL is the one bound id without a case of its own.
        default: ResetFillRows(rows); break;
    }
    RefreshList();
}

void CGauzeFillDlg::OnAddRows() {
    AddBlankRows(tables_, kFillBlankRows);
    FillList();
    // Down to the new rows.
    const auto frontRows = static_cast<int>(tables_.pieces[kFillFront].size());
    // Scrolls by pixels, one client height for every kFillBlankRows rows of the front table: twice
    // that many rows scroll two heights. Multiplying before dividing keeps the fraction that
    // integer division would lose.
    list_->ScrollList(0, list_->GetClientSize().y * frontRows / static_cast<int>(kFillBlankRows));
    list_->Refresh();
}

void CGauzeFillDlg::OnOpen() {
    zt::ui::FileDialogRequest request;
    request.parent = this;
    request.filter = "*.yms|*.yms|";
    const std::optional<std::string> path = zt::ui::DialogRunner::RunFileDialog(request).Chosen();
    // No path means the file dialog was cancelled; tables and title stay as they are.
    if (!path) return;
    // The file goes into the working copy, so the design sees it only after OK.
    LoadFillFile(*path, tables_);
    FillList();
    const size_t slash = path->rfind('/');
    SetTitle(GetTitle() + " " + wxString::FromUTF8(slash == std::string::npos ? *path : path->substr(slash + 1)));
}

void CGauzeFillDlg::OnStartRowText() {
    // strtol reads the leading number and gives 0 when there is none: "12x" is 12, an empty field
    // 0. The clamp matters where long has 64 bits: 3000000000 is stored as 2147483647.
    const long value = std::strtol(startRow_->GetValue().utf8_str().data(), nullptr, 10);
    startRows_[piece_] = static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace korvane
