#include "korvane/dialogs/warn_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/sizer.h>

#include "korvane/dialogs/overview_dlg.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/overview_map.h"
#include "korvane/view/korvane_view.h"

namespace korvane {
namespace {

// The template's size in dialog units.
const wxSize kDialogUnits(321, 190);

constexpr const char* kAllKinds = "全部警告";
constexpr const char* kKindTexts[] = {"挂针(未翻针)", "色码未定义(无动作)", "长虚线(勾线困难)",
                                      "摇床*位撞针(前后同时出针)"};

struct Column {
    const char* title;
    int width;
};
constexpr Column kColumns[] = {{"行", 40}, {"针", 40}, {"说明", 143}};

enum : int { kRowColumn = 0, kNeedleColumn = 1, kTextColumn = 2 };

wxString Utf8(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

// A list cell as a number; 0 when it holds none.
int CellNumber(const zt::ui::ZtListCtrl& list, long line, int column) {
    return std::atoi(list.GetItemText(line, column).c_str());
}

}  // namespace

CWarnDlg::CWarnDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("危险针法"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    kind_ = new wxChoice(this, IDC_KIND);
    kind_->Append(Utf8(kAllKinds));
    for (int kind = 0; kind < static_cast<int>(std::size(kKindTexts)); ++kind) kind_->Append(Utf8(GetKindText(kind)));
    kind_->SetSelection(0);
    list_ = new zt::ui::ZtListCtrl(this, IDC_LIST, wxDefaultPosition, wxDefaultSize, wxLC_SINGLE_SEL);
    overview_ = new COverviewDlg(this);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(kind_, 0, wxEXPAND | wxBOTTOM, 4);
    left->Add(list_, 1, wxEXPAND | wxBOTTOM, 4);
    left->Add(new wxButton(this, wxID_OK, wxString::FromUTF8("确定")), 0, wxALIGN_CENTER_HORIZONTAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, 1, wxEXPAND | wxALL, 6);
    // The overview: 2 pixels below the top edge, its right edge 15 pixels in.
    row->Add(overview_, 0, wxTOP | wxRIGHT, 2);
    row->AddSpacer(13);
    SetSizer(row);
    SetMinClientSize(ConvertDialogToPixels(kDialogUnits));
    Fit();

    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnKindChange(); }, IDC_KIND);
    // A click on the list: the generic list's rows take their mouse events in its inner
    // window, where the line under the point is found before the list selects it.
    list_->MainWindow()->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        OnListClick(list_->HitTestCell(event.GetPosition()).row);
        event.Skip();
    });
}

std::string_view CWarnDlg::GetKindText(int kind) {
    if (kind < 0 || kind >= static_cast<int>(std::size(kKindTexts))) return {};
    return kKindTexts[kind];
}

int CWarnDlg::GetKindSelection() const { return std::max(kind_->GetSelection(), 0); }

void CWarnDlg::LoadWarnings() {
    warnings_.clear();
    if (doc_ != nullptr) warnings_ = doc_->Warnings();
}

void CWarnDlg::AddLine(const tagWarnInfo& warning) {
    const long line = list_->InsertItem(list_->GetItemCount(), std::to_string(warning.nLine));
    list_->SetItemText(line, kNeedleColumn, std::to_string(warning.nNeedle));
    list_->SetItemText(line, kTextColumn, GetKindText(warning.nKind));
}

void CWarnDlg::FillWarnList() {
    kind_->SetSelection(0);
    list_->DeleteAllItems();
    // The columns are made once: a second preview keeps three.
    if (list_->GetColumnCount() == 0) {
        for (const Column& column : kColumns)
            list_->AppendColumn(Utf8(column.title), wxLIST_FORMAT_LEFT, column.width);
    }
    for (const tagWarnInfo& warning : warnings_) AddLine(warning);
}

void CWarnDlg::OnKindChange() {
    list_->DeleteAllItems();
    const int selection = GetKindSelection();
    for (const tagWarnInfo& warning : warnings_) {
        if (selection == 0 || warning.nKind == selection - 1) AddLine(warning);
    }
    overview_->Refresh(false);
    overview_->Update();
}

void CWarnDlg::OnListClick(long line) {
    const int needle = CellNumber(*list_, line, kNeedleColumn);
    const int row = CellNumber(*list_, line, kRowColumn);
    CKorvaneView* view = ActivePatternView();
    if (view == nullptr || needle <= 0 || row <= 0) return;
    view->JumpToCell(needle, row);
    const zt::POINT point = WarnToOverview(needle, row);
    overview_->JumpTo(point.x, point.y);
}

zt::POINT CWarnDlg::WarnToOverview(int needle, int row) const {
    if (ActivePatternView() == nullptr || doc_ == nullptr) return {-1, -1};
    // The rows the overview shows, so that the point lies where the thumbnail has
    // that row.
    const int endRow = OverviewEndRow(doc_->GetOptData(), doc_->GetHeight());
    return korvane::WarnToOverview(needle, row, overview_->GetThumbnailSize(), doc_->GetWidth(), endRow);
}

void CWarnDlg::SelectWarningIn(int firstNeedle, int needleLimit, int firstRow, int rowLimit) {
    // The cells are scanned needle by needle, each from its first row: the first listed
    // warning found is the one at the lowest (needle, row).
    const auto lineOf = [this](int needle, int row) {
        for (long line = 0; line < list_->GetItemCount(); ++line) {
            if (CellNumber(*list_, line, kRowColumn) == row && CellNumber(*list_, line, kNeedleColumn) == needle)
                return line;
        }
        return -1L;
    };
    std::optional<std::pair<int, int>> best;
    long bestLine = -1;
    for (const tagWarnInfo& warning : warnings_) {
        const std::pair<int, int> cell{warning.nNeedle, warning.nLine};
        if (cell.first < firstNeedle || cell.first >= needleLimit || cell.second < firstRow ||
            cell.second >= rowLimit || (best && *best <= cell))
            continue;
        if (const long line = lineOf(cell.first, cell.second); line >= 0) {
            best = cell;
            bestLine = line;
        }
    }
    if (!best) return;
    list_->SetItemState(bestLine, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list_->EnsureVisible(bestLine);
    if (CKorvaneView* view = ActivePatternView()) view->JumpToCell(best->first, best->second);
}

}  // namespace korvane
