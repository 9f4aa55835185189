/*
 * Slides the pattern view's cells one way and, on request, slides them back the opposite way.
 * OnSlide calls the view, records the direction and disables the cross; OnOK reads that direction,
 * runs the opposite slide and enables the cross again. IsExcluded answers from the code list, the
 * check box and the restoring flag, so its answer depends on when it is asked. The codes live both
 * in codes_ and as text rows in the list, and adding or deleting must change the two together.
 */
#include "korvane/dialogs/slide_draw_dlg.h"

#include <algorithm>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/color_cell_list.h"
#include "korvane/dialogs/keypad_dlg.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/korvane_view.h"

namespace korvane {
namespace {

// Room beside the column's text.
constexpr int kTextMargin = 16;
// EnableSlides switches the whole cross through this table, the centre button included.
constexpr int kSlideButtons[] = {CSlideDrawDlg::IDC_UP, CSlideDrawDlg::IDC_LEFT, CSlideDrawDlg::IDC_CENTRE,
                                 CSlideDrawDlg::IDC_RIGHT, CSlideDrawDlg::IDC_DOWN};

}  // namespace

CSlideDrawDlg::CSlideDrawDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("滑动描绘")) {
    list_ = new CColorCellList(this, IDC_LIST, wxDefaultPosition, wxSize(120, 160), wxLC_SINGLE_SEL);
    list_->InsertColumn(0, wxString::FromUTF8("色码"), wxLIST_FORMAT_LEFT);
    // Code 0 is entered in both the vector and the list, so with the box unchecked it is the one
    // excluded code until the user adds others.
    codes_.push_back(0);
    list_->InsertItem(0, "0");
    FitColumn();

    auto* listColumn = new wxBoxSizer(wxVERTICAL);
    listColumn->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("除此颜色")));
    listColumn->Add(list_, 1, wxEXPAND | wxTOP, 4);
    auto* listButtons = new wxBoxSizer(wxHORIZONTAL);
    listButtons->Add(new wxButton(this, IDC_ADD, wxString::FromUTF8("增加")));
    listButtons->Add(new wxButton(this, IDC_DELETE, wxString::FromUTF8("删除")), 0, wxLEFT, 4);
    listColumn->Add(listButtons, 0, wxTOP, 4);
    listColumn->Add(new wxCheckBox(this, IDC_OTHERS, wxString::FromUTF8("以外")), 0, wxTOP, 4);

    // The direction cross; the arrows stand for the button pictures.
    auto* cross = new wxGridSizer(3, 3, 2, 2);
    const auto arrow = [this](int id, const char* text) {
        return new wxButton(this, id, wxString::FromUTF8(text), wxDefaultPosition, wxSize(36, 36));
    };
    // The grid fills row by row, so the zero-size spacers hold the corners and keep the arrows in
    // a cross. The last corner needs none because nothing follows it.
    cross->AddSpacer(0);
    cross->Add(arrow(IDC_UP, "↑"));
    cross->AddSpacer(0);
    cross->Add(arrow(IDC_LEFT, "←"));
    cross->Add(arrow(IDC_CENTRE, "○"));
    cross->Add(arrow(IDC_RIGHT, "→"));
    cross->AddSpacer(0);
    cross->Add(arrow(IDC_DOWN, "↓"));
    auto* directions = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("方向"));
    directions->Add(cross, 0, wxALL, 4);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(listColumn, 1, wxEXPAND | wxALL, 8);
    top->Add(directions, 0, wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, wxString::FromUTF8("回复")));
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")), 0, wxLEFT, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 1, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, IDC_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    // The id is captured by value, as the loop variable is gone by the time a button is pressed.
    for (int id : {IDC_UP, IDC_LEFT, IDC_RIGHT, IDC_DOWN})
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnSlide(id); }, id);
}

// With codes 0 and 5 listed and the box unchecked, 5 is excluded and 7 is not; checking the box
// turns both answers round.
bool CSlideDrawDlg::IsExcluded(uint8_t code) const {
    // Tested before the list and the box, so changes the user made to them since the slide have no
    // effect on the way back.
    if (restoring_) return code == 0;
    const bool listed = std::find(codes_.begin(), codes_.end(), code) != codes_.end();
    return IsDlgButtonChecked(IDC_OTHERS) != 0 ? !listed : listed;
}

void CSlideDrawDlg::FitColumn() {
    // Starting from the title's width keeps the heading readable when all the codes are short; a
    // widest text of 30 pixels gives a column of 46.
    int width = list_->GetTextExtent(wxString::FromUTF8("色码")).x;
    for (long row = 0; row < list_->GetItemCount(); ++row)
        width = std::max(width, list_->GetTextExtent(wxString::FromUTF8(list_->GetItemText(row, 0))).x);
    list_->SetColumnWidth(0, width + kTextMargin);
}

void CSlideDrawDlg::OnAdd() {
    CKeypadDlg keypad(this);
    if (keypad.ShowModal() != wxID_OK) return;
    // Going through unsigned makes the remainder non-negative for negative input too: 300 becomes
    // 44 and -1 becomes 255.
    const auto code = static_cast<uint8_t>(static_cast<uint32_t>(keypad.GetValue()) % 256);
    // A code already listed is dropped, which keeps one row per code; OnDelete relies on this, as
    // it erases a single entry.
    if (std::find(codes_.begin(), codes_.end(), code) != codes_.end()) return;
    codes_.push_back(code);
    list_->InsertItem(list_->GetItemCount(), std::to_string(code));
    FitColumn();
}

void CSlideDrawDlg::OnDelete() {
    const long row = list_->GetCurRow();
    if (row < 0 || row >= list_->GetItemCount()) return;
    // The text must be read before the row goes, since the code is recovered from it. std::stoi
    // can parse it because rows are only made from plain numbers.
    const std::string text = list_->GetItemText(row, 0);
    list_->DeleteItem(row);
    // Row -1 is one that the guard above refuses.
    list_->SetCurRow(-1);
    const auto code = static_cast<uint8_t>(std::stoi(text));
    if (const auto at = std::find(codes_.begin(), codes_.end(), code); at != codes_.end()) codes_.erase(at);
    FitColumn();
}

void CSlideDrawDlg::OnSlide(int id) {
    CKorvaneView* view = ActivePatternView();
    // With no view nothing has moved, so the recorded direction and the buttons must stay
    // unchanged.
    if (view == nullptr) return;
    switch (id) {
    case IDC_LEFT:
        view->SlideCellsLeft();
        direction_ = kLeft;
        break;
    case IDC_RIGHT:
        view->SlideCellsRight();
        direction_ = kRight;
        break;
    case IDC_UP:
        view->SlideCellsUp();
        direction_ = kUp;
        break;
    case IDC_DOWN:
        view->SlideCellsDown();
        direction_ = kDown;
        break;
    default:
        return;
    }
    // Only one direction is remembered, so a second slide before the way back would lose the
    // first.
    EnableSlides(false);
}

void CSlideDrawDlg::OnOK() {
    if (CKorvaneView* view = ActivePatternView()) {
        // The flag must cover the whole call to the view, because IsExcluded reads it, and must be
        // cleared afterwards so that later slides follow the list again.
        restoring_ = true;
        switch (direction_) {
        case kLeft: view->SlideCellsRight(); break;
        case kRight: view->SlideCellsLeft(); break;
        case kUp: view->SlideCellsDown(); break;
        case kDown: view->SlideCellsUp(); break;
        // Before the first slide the direction is kNone and the cells stay put.
        default: break;
        }
        restoring_ = false;
    }
    EnableSlides(true);
}

void CSlideDrawDlg::EnableSlides(bool enable) {
    for (int id : kSlideButtons) EnableDlgItem(id, enable);
}

}  // namespace korvane
