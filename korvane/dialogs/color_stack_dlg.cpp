/*
 * Shows the collected codes in a three-column list and keeps the columns as wide as their text.
 * The list control holds the codes; each change made through this dialog goes to it first and is
 * followed by FitColumns. OK also switches the active document's tool, while Escape takes the
 * Cancel path and leaves the tool alone.
 */
#include "korvane/dialogs/color_stack_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include "korvane/controls/color_num_list.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/frame/main_frame.h"
#include "korvane/res/string_catalogue.h"

namespace korvane {
namespace {

// Room beside a cell's or a header's text.
constexpr int kTextMargin = 16;

}  // namespace

CColorStackDlg::CColorStackDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("色栈")) {
    list_ = new CColorNumList(this, IDC_LIST, wxDefaultPosition, wxSize(300, 260));
    list_->InsertColumn(0, wxString::FromUTF8(std::string(LoadString(IDS_STRING40585))));
    list_->InsertColumn(1, wxString::FromUTF8("颜色"));
    list_->InsertColumn(2, wxString::FromUTF8("动作"));
    FitColumns();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, wxString::FromUTF8("确定(&O)")), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, IDC_CLEAR, wxString::FromUTF8("清除(&C)")));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list_, 1, wxEXPAND | wxALL, 8);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(column);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClear(); }, IDC_CLEAR);
    // Escape hides the dialog as Cancel does; wx would press OK, there being no Cancel.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            OnCancel();
        else
            event.Skip();
    });
}

// The widths are measured again after a removal too, because the row that went may have been the
// widest.
void CColorStackDlg::ToggleCode(uint8_t code) {
    list_->ToggleCode(code);
    FitColumns();
}

// Measures the header and every row of each column, so the cost grows with the list. A header 30
// pixels wide over cells of at most 42 gives 42 + 16 = 58.
void CColorStackDlg::FitColumns() {
    for (int column = 0; column < list_->GetColumnCount(); ++column) {
        wxListItem header;
        // GetColumn fills in only the fields named by the mask, so the text must be asked for
        // before the call.
        header.SetMask(wxLIST_MASK_TEXT);
        list_->GetColumn(column, header);
        int width = list_->GetTextExtent(header.GetText()).x;
        for (long row = 0; row < list_->GetItemCount(); ++row)
            width = std::max(width, list_->GetTextExtent(wxString::FromUTF8(list_->GetItemText(row, column))).x);
        list_->SetColumnWidth(column, width + kTextMargin);
    }
}

void CColorStackDlg::OnClear() {
    list_->Clear();
    FitColumns();
}

void CColorStackDlg::OnOK() {
    // Without an active document there is no tool to restore and the dialog just closes.
    if (CKorvaneDoc* doc = GetActiveDoc()) doc->SetCurTool(doc->GetPrevTool());
    EndWith(wxID_OK);
}

}  // namespace korvane
