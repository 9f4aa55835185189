/*
 * Keeps the start sides in a working copy, sides_, between the design and the radio buttons:
 * OnInitDialog fills it from the design, ExchangeSides moves it to or from the buttons, and Store
 * writes it back. The design changes only in Store, which OnOK and OnClose reach after reading the
 * buttons. Index i means the same carrier in sides_, in the bits of used_ and in the three id
 * ranges.
 */
#include "korvane/dialogs/gauze_pos_dlg.h"

#include <string>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

constexpr int kPosDlgCarriers = 16;
constexpr int kPosDlgPerColumn = 8;  // carriers 1-8 beside 11-18
const wxColour kPosDlgUsedCarrier(255, 0, 0);

}  // namespace

CGauzePosDlg::CGauzePosDlg(CKorvaneDoc* doc, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("纱嘴起始位置设定")), doc_(doc) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    for (int first = 0; first < kPosDlgCarriers; first += kPosDlgPerColumn) {
        auto* grid = new wxFlexGridSizer(3, 6, 16);
        // Fills the corner above the names, so that the two headings sit over their radio columns.
        grid->AddSpacer(0);
        grid->Add(NewLabel(this, "左"), 0, wxALIGN_CENTER_HORIZONTAL);
        grid->Add(NewLabel(this, "右"), 0, wxALIGN_CENTER_HORIZONTAL);
        for (int i = first; i < first + kPosDlgPerColumn; ++i) {
            // Carriers 9-16 are shown as 11-18.
            const std::string name = std::to_string(i < 8 ? i + 1 : i + 3);
            grid->Add(new wxStaticText(this, IDC_NAME_FIRST + i, name), 0, wxALIGN_CENTER_VERTICAL);
            // Each carrier's pair is a group of its own.
            grid->Add(NewRadio(this, IDC_LEFT_FIRST + i, "", true), 0, wxALIGN_CENTER);
            grid->Add(NewRadio(this, IDC_RIGHT_FIRST + i, "", false), 0, wxALIGN_CENTER);
        }
        columns->Add(grid, 0, wxALL, 12);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(columns);
    column->Add(NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);
    Bind(wxEVT_CLOSE_WINDOW, &CGauzePosDlg::OnClose, this);
}

bool CGauzePosDlg::OnInitDialog() {
    sides_ = {};
    used_ = 0;
    if (doc_ != nullptr) {
        sides_ = doc_->GauzeStartSides();
        used_ = GetGauzeUsed(*doc_);
    }
    for (int i = 0; i < kPosDlgCarriers; ++i) {
        // Bit i belongs to the carrier at index i: a mask of 0x0101 has bits 0 and 8 and turns "1"
        // and "11" red.
        if ((used_ & (1u << i)) == 0) continue;
        wxWindow* name = GetDlgItem(IDC_NAME_FIRST + i);
        name->SetForegroundColour(kPosDlgUsedCarrier);
        name->Refresh();
    }
    ExchangeSides(false);
    return true;
}

void CGauzePosDlg::OnOK() {
    ExchangeSides(true);
    if (doc_ == nullptr) {
        zt::MessageBox("保存纱嘴起始位置失败", "信息", zt::MB_OK | zt::MB_ICONERROR);
        return;
    }
    Store();
    EndWith(wxID_OK);
}

void CGauzePosDlg::ExchangeSides(bool save) {
    for (int i = 0; i < kPosDlgCarriers; ++i) {
        if (save) {
            // Reading the left button is enough, since the pair is one radio group; a pair with
            // neither checked would count as right.
            sides_[i] = IsDlgButtonChecked(IDC_LEFT_FIRST + i) == zt::ui::BST_CHECKED ? 0 : 1;
        } else {
            CheckDlgButton(sides_[i] == 0 ? IDC_LEFT_FIRST + i : IDC_RIGHT_FIRST + i, zt::ui::BST_CHECKED);
        }
    }
}

void CGauzePosDlg::OnClose(wxCloseEvent& event) {
    ExchangeSides(true);
    // The comparison is by value, so a choice moved away and back again closes without a question.
    if (doc_ != nullptr && doc_->GauzeStartSides() != sides_) {
        switch (zt::MessageBox("数据发生变化,是否需要保存?", "询问", zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION)) {
        case zt::IDYES:
            Store();
            EndWith(wxID_OK);
            return;
        case zt::IDNO:
            break;
        default:
            // Cancel keeps the dialog open, but only a close that can be vetoed may be stopped;
            // otherwise it ends below with nothing stored.
            if (event.CanVeto()) {
                event.Veto();
                return;
            }
        }
    }
    EndWith(wxID_CANCEL);
}

// Once per store: the design is marked modified (the sides go into the project file),
// with no undo step, undo covers the canvas only.
void CGauzePosDlg::Store() {
    // Both callers have ruled out a null doc_ before this dereference.
    DocEdit edit(*doc_, 0);
    doc_->GauzeStartSides() = sides_;
    edit.Commit();
}

}  // namespace korvane
