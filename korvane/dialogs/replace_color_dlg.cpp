/*
 * Lists the colour codes in use, lets each be given a replacement, and sends both columns to the
 * owner. SetCodes fills the list together with source_ and target_, so row i of the list always
 * matches entry i of both vectors. Edits change only the list's text; SendResult reads them back
 * into target_ before it sends, for OK and swap alike.
 */
#include "korvane/dialogs/replace_color_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "korvane/controls/color_label_list.h"
#include "korvane/dialogs/code_palette_wnd.h"

namespace korvane {

CReplaceColorDlg::CReplaceColorDlg() : ZtDialog(nullptr, IDD, wxString::FromUTF8("替换颜色")) {
    list_ = new CColorLabelList(this, IDC_LIST, wxDefaultPosition, wxSize(280, 320));
    list_->showCodePalette = [this](const wxPoint& at) { ShowCodePalette(at.x, at.y); };
    const char* headers[] = {"色码", "颜色", "替换色码", "替换颜色"};
    for (int column = 0; column < 4; ++column)
        list_->InsertColumn(column, wxString::FromUTF8(headers[column]), wxLIST_FORMAT_LEFT, 60);
    // The last column is as wide as its header.
    list_->SetColumnWidth(3, list_->GetTextExtent(wxString::FromUTF8(headers[3])).x + 16);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The selection-only box has no function and stays hidden.
    auto* selectionOnly = new wxCheckBox(this, IDC_SELECTION_ONLY, wxString::FromUTF8("仅替换选择区域内"));
    selectionOnly->Hide();
    buttons->Add(selectionOnly, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, wxString::FromUTF8("确定(&O)")), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, IDC_SWAP, wxString::FromUTF8("互换(&X)")));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list_, 1, wxEXPAND | wxALL, 8);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSwap(); }, IDC_SWAP);
    // Escape hides the dialog as Cancel does; wx would press OK, there being no Cancel.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Other keys are skipped onwards, as without that the controls would receive no typing.
        if (event.GetKeyCode() == WXK_ESCAPE)
            OnCancel();
        else
            event.Skip();
    });
}

void CReplaceColorDlg::ShowNoButtons() {
    ShowDlgItem(wxID_OK, false);
    ShowDlgItem(IDC_SWAP, false);
    ShowDlgItem(IDC_SELECTION_ONLY, false);
    // Hidden controls give up their place in the sizer, so the layout has to be worked out again.
    Layout();
}

void CReplaceColorDlg::ShowReplaceButtons() {
    ShowDlgItem(wxID_OK, true);
    ShowDlgItem(IDC_SWAP, true);
    ShowDlgItem(IDC_SELECTION_ONLY, false);
    Layout();
}

// Rebuilds everything from the presence table; only a byte of exactly 1 counts. A table of 0, 1,
// 0, 1 with length 4 gives two rows, for codes 1 and 3, each its own replacement.
void CReplaceColorDlg::SetCodes(const uint8_t* table, int length) {
    list_->RemoveAllRows();
    source_.clear();
    target_.clear();
    // A null table or a negative length gives an empty list, and the limit of 256 keeps each code
    // within a byte.
    const int count = table != nullptr ? std::clamp(length, 0, 256) : 0;
    for (int code = 0; code < count; ++code) {
        if (table[code] != 1) continue;
        const std::string text = std::to_string(code);
        const long row = list_->InsertItem(list_->GetItemCount(), text);
        list_->SetItemText(row, CColorLabelList::kTargetColumn, text);
        source_.push_back(static_cast<uint8_t>(code));
        target_.push_back(static_cast<uint8_t>(code));
    }
}

void CReplaceColorDlg::GetTargetCodes() {
    for (size_t row = 0; row < target_.size(); ++row) {
        const std::string text = list_->GetItemText(static_cast<long>(row), CColorLabelList::kTargetColumn);
        // Text that does not start with a number reads as 0, and 300 becomes 44 (300 - 256).
        target_[row] = static_cast<uint8_t>(std::strtol(text.c_str(), nullptr, 10));
    }
}

void CReplaceColorDlg::SetPickedCode(uint8_t code) { list_->SetCurCode(code); }

void CReplaceColorDlg::ShowCodePalette(int x, int y) {
    // Made at the first request and reused afterwards.
    if (palette_ == nullptr) palette_ = new CCodePaletteWnd(*this);
    palette_->Move(x, y);
    palette_->Popup();
}

// The message carries pointers into the two vectors, good only until the next SetCodes or the end
// of the dialog, so a receiver that needs the codes longer must copy them. There are at most 256
// rows, so the count never reaches the swap bit: three rows with swap give 0x40000003.
void CReplaceColorDlg::SendResult(zt::WPARAM flags) {
    GetTargetCodes();
    pair_ = {source_.data(), target_.data()};
    zt::SendTo(owner_, kResultMessage, static_cast<zt::WPARAM>(source_.size()) | flags,
               reinterpret_cast<zt::LPARAM>(&pair_));
}

void CReplaceColorDlg::OnOK() {
    SendResult(0);
    EndWith(wxID_OK);
}

void CReplaceColorDlg::OnSwap() { SendResult(kSwapBit); }

}  // namespace korvane
