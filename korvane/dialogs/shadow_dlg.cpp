/*
 * Collects a table of colour codes plus a width, a gap and a line choice, and applies them to the
 * active design each time a direction button is pressed. Each row has a check box and three code
 * boxes with a picture beside them; the picture follows the text, whether typed, picked on the
 * keypad or cleared. Control ids are computed from row and column, so handlers find their partners
 * by arithmetic. The dialog is made once per main frame and only hidden afterwards, so the view is
 * looked up anew at each press.
 */
#include "korvane/dialogs/shadow_dlg.h"

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/generic/statbmpg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "korvane/dialogs/keypad_dlg.h"
#include "korvane/frame/child_frame.h"
#include "korvane/frame/main_frame.h"
#include "korvane/frame/tip_images.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"

namespace korvane {
namespace {

constexpr int kImageSide = 16;

// The validator turns away typed characters other than digits, so no minus sign gets in. It sets
// no upper limit, which is why OnCodeChanged tests the range itself.
wxTextCtrl* DigitsBox(wxWindow* parent, int id, const char* text) {
    return new wxTextCtrl(parent, id, text, wxDefaultPosition, wxSize(48, -1), 0, wxTextValidator(wxFILTER_DIGITS));
}

// The arrows stand for the direction buttons' pictures.
constexpr const char* kArrows[] = {"↖", "↑", "↗", "←", "→", "↙", "↓", "↘"};

}  // namespace

CShadowDlg::CShadowDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("阴影")) {
    auto* cross = new wxGridSizer(3, 3, 2, 2);
    // The spacer takes a cell but no number, so directions run from 0 to 7 without a gap: 3 is "←"
    // and 4 is "→". The ids 1501 to 1508 follow the same count.
    for (int d = 0; d < 8; ++d) {
        if (d == 4) cross->AddSpacer(0);  // the empty centre
        cross->Add(new wxButton(this, IDC_FIRST_DIRECTION + d, wxString::FromUTF8(kArrows[d]), wxDefaultPosition,
                                wxSize(36, 36)));
    }
    auto* directions = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("方向"));
    directions->Add(cross, 0, wxALL, 4);

    auto* settings = new wxFlexGridSizer(2, 4, 6);
    settings->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("总针数")), 0, wxALIGN_CENTER_VERTICAL);
    settings->Add(DigitsBox(this, IDC_WIDTH, ""));
    settings->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("间隔距离")), 0, wxALIGN_CENTER_VERTICAL);
    settings->Add(DigitsBox(this, IDC_GAP, ""));
    settings->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("类型")), 0, wxALIGN_CENTER_VERTICAL);
    lines_ = new wxChoice(this, IDC_LINES);
    settings->Add(lines_);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(directions, 0, wxALL, 8);
    top->Add(settings, 0, wxALL, 8);

    auto* rows = new wxFlexGridSizer(7, 4, 6);
    rows->AddSpacer(0);
    for (const char* header : {"基本颜色", "阴影颜色", "覆盖颜色"})
        rows->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(header)));
    for (int row = 0; row < kRows; ++row) {
        rows->Add(new wxCheckBox(this, IDC_FIRST_ROW + row, ""), 0, wxALIGN_CENTER_VERTICAL);
        for (int k = 0; k < 3; ++k) {
            // Row 2, column 1 gives 1117 + 6 + 1 = 1124, and its picture gets 1124 + 193 = 1317.
            // Six rows of three use up 1117 to 1134, right before IDC_WIDTH, so another row or
            // column would collide with it.
            const int id = IDC_FIRST_CODE + 3 * row + k;
            auto* pair = new wxBoxSizer(wxHORIZONTAL);
            pair->Add(DigitsBox(this, id, ""));
            auto* image = new wxGenericStaticBitmap(this, id + IDC_IMAGE_OFFSET, wxNullBitmap, wxDefaultPosition,
                                                    wxSize(kImageSide, kImageSide));
            // Bound on the picture itself, because mouse events do not travel up to the dialog as
            // the text and check box events below do.
            image->Bind(wxEVT_LEFT_DOWN, [this, id](wxMouseEvent&) { OnImageClicked(id + IDC_IMAGE_OFFSET); });
            pair->Add(image, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
            rows->Add(pair);
            Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { OnCodeChanged(id); }, id);
        }
        Bind(wxEVT_CHECKBOX, [this, row](wxCommandEvent&) { OnRowChecked(row); }, IDC_FIRST_ROW + row);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, IDC_CLEAR, wxString::FromUTF8("清除")));
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")), 0, wxLEFT, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top);
    column->Add(rows, 0, wxALL, 8);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClear(); }, IDC_CLEAR);
    for (int d = 0; d < 8; ++d)
        Bind(wxEVT_BUTTON, [this, d](wxCommandEvent&) { OnDirection(d); }, IDC_FIRST_DIRECTION + d);
    // Comes last because it fills controls made above, lines_ among them, and because the codes it
    // writes should find the text handlers already bound.
    Reset();
}

void CShadowDlg::Reset() {
    OnClear();
    SetDlgItemText(IDC_WIDTH, "1");
    SetDlgItemText(IDC_GAP, "0");
    // The index of the selected item is what OnDirection hands on as the line choice, so the order
    // of these texts must match the kShadow values. The test keeps a repeated call from adding the
    // items twice.
    if (lines_->IsEmpty()) {
        for (const char* item : {"所有行", "偶数行", "奇数行"}) lines_->Append(wxString::FromUTF8(item));
    }
    lines_->SetSelection(kShadowAllLines);
}

wxGenericStaticBitmap* CShadowDlg::GetCodeImage(int id) const {
    return dynamic_cast<wxGenericStaticBitmap*>(GetDlgItem(id + IDC_IMAGE_OFFSET));
}

// Keeps the picture in step with its code box. Text that is not a number, and numbers from 256 up,
// clear it: 17 loads picture kStitchImageFirst + 17, while 300 shows none.
void CShadowDlg::OnCodeChanged(int id) {
    wxGenericStaticBitmap* image = GetCodeImage(id);
    if (image == nullptr) return;
    const std::string text = GetDlgItemText(id);
    bool number = false;
    const uint32_t value = GetDlgItemInt(id, &number, false);
    // A code without a stitch picture leaves the control empty.
    image->SetBitmap(number && !text.empty() && value < 256 ? LoadTipImage(kStitchImageFirst + value, false)
                                                             : wxNullBitmap);
}

void CShadowDlg::OnImageClicked(int imageId) {
    CKeypadDlg keypad(this);
    if (keypad.ShowModal() != wxID_OK) return;
    // Brings the keypad's value into the range 0 to 255: 300 becomes 44. Only the text is written
    // here; the picture follows through OnCodeChanged.
    const uint32_t code = static_cast<uint32_t>(keypad.GetValue()) % 256;
    SetDlgItemText(imageId - IDC_IMAGE_OFFSET, std::to_string(code));
}

// Only enables or disables the row's three boxes. Their codes stay, so checking the row again
// brings back what was entered.
void CShadowDlg::OnRowChecked(int row) {
    const bool on = IsDlgButtonChecked(IDC_FIRST_ROW + row) != 0;
    for (int k = 0; k < 3; ++k) EnableDlgItem(IDC_FIRST_CODE + 3 * row + k, on);
}

// Disables the code boxes directly, since unchecking a row by code sends no event and OnRowChecked
// would not run. Width, gap and line choice are left alone; Reset sets those.
void CShadowDlg::OnClear() {
    for (int id = IDC_FIRST_CODE; id <= IDC_LAST_CODE; ++id) {
        SetDlgItemText(id, "0");
        EnableDlgItem(id, false);
    }
    for (int row = 0; row < kRows; ++row) CheckDlgButton(IDC_FIRST_ROW + row, 0);
}

// Rows keep their place in the table: an unchecked one is not left out but goes in with a first
// field of 0, along with the codes in its boxes.
ShadowTable CShadowDlg::GetShadowTable() const {
    ShadowTable table{};
    for (int row = 0; row < kRows; ++row) {
        const int first = IDC_FIRST_CODE + 3 * row;
        table[row] = ShadowRule{static_cast<uint8_t>(IsDlgButtonChecked(IDC_FIRST_ROW + row) != 0 ? 1 : 0),
                                static_cast<uint8_t>(GetDlgItemInt(first, nullptr, false)),
                                static_cast<uint8_t>(GetDlgItemInt(first + 1, nullptr, false)),
                                static_cast<uint8_t>(GetDlgItemInt(first + 2, nullptr, false))};
    }
    return table;
}

// The dialog stays open while designs are opened, closed and switched, so the target is found at
// each press through frame, child frame and document. If a link is missing, the press does
// nothing.
void CShadowDlg::OnDirection(int direction) {
    auto* frame = dynamic_cast<CMainFrame*>(GetParent());
    auto* child = frame != nullptr ? dynamic_cast<CChildFrame*>(frame->GetActiveChildFrame()) : nullptr;
    auto* view = child != nullptr ? PatternViewOf(child->Document()) : nullptr;
    if (view == nullptr) return;
    const ShadowParams params{direction, static_cast<int>(GetDlgItemInt(IDC_WIDTH, nullptr, false)),
                              static_cast<int>(GetDlgItemInt(IDC_GAP, nullptr, false)),
                              lines_->GetSelection() == wxNOT_FOUND ? kShadowAllLines : lines_->GetSelection()};
    view->ApplyShadow(GetShadowTable(), params);
    view->Refresh(true);
    // Paints the pending refresh at once instead of waiting for the event loop, so the shadow
    // shows right after the press.
    view->Update();
}

void ShowShadowDlg(CMainFrame& frame) {
    if (frame.GetActiveChildFrame() == nullptr) return;
    CShadowDlg* dialog = nullptr;
    // A hidden dialog is still a child of the frame, so this finds the one made earlier with its
    // values intact. A new one is owned by the frame, which destroys it along with its other
    // children.
    for (wxWindow* child : frame.GetChildren())
        if (dialog == nullptr) dialog = dynamic_cast<CShadowDlg*>(child);
    if (dialog == nullptr) dialog = new CShadowDlg(&frame);
    dialog->Show();
    dialog->Raise();
}

}  // namespace korvane
