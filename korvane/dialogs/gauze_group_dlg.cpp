/*
 * Paints one group of the yarn table as rows of codes and edits it through a code pad. LayOutCells
 * measures the rectangles once, and both painting and the hit test use them, so a click lands on
 * what is drawn. The click puts the cell into editing_; the pad answers through Send, which writes
 * the code into working_. The design itself changes only in Store, reached by OK or by answering
 * Yes at the close box.
 */
#include "korvane/dialogs/gauze_group_dlg.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <array>
#include <string_view>

#include "korvane/dialogs/code_pad_dlg.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

constexpr int kMargin = 20;
constexpr int kLabelWidth = 60;
constexpr int kRowHeight = 20;
constexpr int kRowGap = 3;
constexpr int kBandGap = 10;  // between the labels and the white band
// Drawn on every row; each cell is six blanks wide and centred under its column's
// letter, so that a click on the letter picks it.
constexpr std::string_view kHeader = "  C      -      +       C      -      +      ";
constexpr const char* kCellWidth = "      ";
const wxColour kEditedCell(200, 200, 200);

}  // namespace

CGauzeGroupDlg::CGauzeGroupDlg(CKorvaneDoc* doc, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("纱嘴组设定")), doc_(doc) {
    if (doc_ != nullptr) working_ = doc_->YarnTable();
    // Has to come before the sizers, which reserve the painted area from band_ and labels_.
    LayOutCells();

    auto* paging = new wxBoxSizer(wxHORIZONTAL);
    paging->Add(new wxButton(this, IDC_PREVIOUS, "-", wxDefaultPosition, wxSize(40, -1)));
    paging->Add(new wxStaticText(this, IDC_GROUP, GauzeGroupLabel(group_), wxDefaultPosition, wxSize(56, -1),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE),
                0, wxALIGN_CENTER_VERTICAL);
    paging->Add(new wxButton(this, IDC_NEXT, "+", wxDefaultPosition, wxSize(40, -1)));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(paging, 0, wxBOTTOM, 12);
    buttons->Add(new wxButton(this, IDC_RESET, wxString::FromUTF8("重置(&R)")), 0, wxEXPAND | wxBOTTOM, 12);
    buttons->AddStretchSpacer();
    buttons->Add(NewOkCancelRow(this));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The groups are painted on the dialog left of the buttons.
    row->Add(band_.GetRight() + kMargin, labels_[0].GetBottom() + kMargin);
    row->Add(buttons, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, kMargin);
    SetSizerAndFit(row);

    // The dialog serves the pad both as its parent window and as the target of the codes picked.
    pad_ = new CCodePadDlg(this, this);

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_LEFT_DOWN, &CGauzeGroupDlg::OnLeftDown, this);
    Bind(wxEVT_CLOSE_WINDOW, &CGauzeGroupDlg::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CGauzeGroupDlg::OnEscape, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowGroup(StepGauzeGroup(group_, -1)); }, IDC_PREVIOUS);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowGroup(StepGauzeGroup(group_, +1)); }, IDC_NEXT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Clears the group in the working copy only, so Cancel can still undo it.
        ResetGauzeGroup(working_, group_);
        Refresh();
    }, IDC_RESET);
}

bool CGauzeGroupDlg::Show(bool show) {
    // A dialog already on screen keeps its unsaved codes. The shown group and the last clicked
    // cell carry over from the previous showing.
    if (show && !IsShown() && doc_ != nullptr) {
        working_ = doc_->YarnTable();
        Refresh();
    }
    return ZtDialog::Show(show);
}

zt::LRESULT CGauzeGroupDlg::Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM) {
    if (msg != kCodePadPicked) return 0;
    // The code is checked before the cast, which would otherwise turn 256 into 0. Row 0 means no
    // cell was clicked yet and lies outside the rows GetCellRect and the offsets count from 1. The
    // code goes into the group shown now.
    if (IsGauzeCode(wParam) && editing_.row != 0)
        working_[GauzeCellOffset(group_, editing_.row, editing_.column)] = static_cast<uint8_t>(wParam);
    Refresh();
    return 0;
}

std::string CGauzeGroupDlg::GetCellText(int row, int column) const {
    return GauzeCodeText(working_[GauzeCellOffset(group_, row, column)]);
}

// Rows count from 1 and columns from 0: row 16, column 5 is cells_[15][5]. There is no range
// check, so row 0 would read before the array.
wxRect CGauzeGroupDlg::GetCellRect(int row, int column) const { return cells_[row - 1][column]; }

void CGauzeGroupDlg::OnOK() {
    // Store dereferences doc_, so a missing design has to be caught here.
    if (doc_ == nullptr) {
        zt::MessageBox("写纱嘴组数据失败", "信息", zt::MB_OK | zt::MB_ICONINFORMATION);
        return;
    }
    Store();
    HideAll();
}

void CGauzeGroupDlg::OnCancel() { HideAll(); }

void CGauzeGroupDlg::LayOutCells() {
    const int cellWidth = GetTextExtent(kCellWidth).x;
    const int bandLeft = kMargin + kLabelWidth + kBandGap;
    // The middle of each letter of the header, from the band's left edge.
    std::array<int, kGauzeGroupColumns> middles{};
    // A letter's middle is the mean of the text width before it and the width through it: 10 and
    // 18 give 14. Blanks are passed over, which leaves six characters for the six columns.
    for (size_t i = 0, c = 0; i < kHeader.size() && c < middles.size(); ++i) {
        if (kHeader[i] == ' ') continue;
        const wxString before(kHeader.data(), i);
        const wxString through(kHeader.data(), i + 1);
        middles[c++] = (GetTextExtent(before).x + GetTextExtent(through).x) / 2;
    }
    for (int r = 1; r <= kGauzeGroupRows; ++r) {
        // Row 16 on top, row 1 at the bottom.
        const int top = kMargin + (kGauzeGroupRows - r) * (kRowHeight + kRowGap);
        labels_[r - 1] = wxRect(kMargin, top, kLabelWidth, kRowHeight);
        for (int c = 0; c < kGauzeGroupColumns; ++c)
            cells_[r - 1][c] = wxRect(bandLeft + middles[c] - cellWidth / 2, top, cellWidth, kRowHeight);
    }
    // Spans from the top of row 16 to the bottom of row 1. Its left edge is also the origin the
    // letter middles were measured from.
    band_ = wxRect(wxPoint(bandLeft, labels_[kGauzeGroupRows - 1].GetTop()),
                   wxPoint(bandLeft + GetTextExtent(wxString(kHeader.data(), kHeader.size())).x, labels_[0].GetBottom()));
}

void CGauzeGroupDlg::OnPaint() {
    // A paint handler has to create a wxPaintDC, or the system may keep asking for the same
    // repaint.
    wxPaintDC dc(this);
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (int r = 1; r <= kGauzeGroupRows; ++r) {
        dc.DrawRectangle(labels_[r - 1]);
        dc.DrawLabel(GauzeRowLabel(r), labels_[r - 1], wxALIGN_CENTRE);
    }
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    // The order of drawing matters: the white band first, then the grey cell, then the texts, as
    // each covers what lies beneath.
    dc.DrawRectangle(band_);
    // editing_ stays set after the pad is hidden, so the pad's visibility decides whether the cell
    // is marked.
    if (editing_.row != 0 && pad_->IsShown()) {
        dc.SetPen(wxPen(kEditedCell));
        dc.SetBrush(wxBrush(kEditedCell));
        dc.DrawRectangle(GetCellRect(editing_.row, editing_.column));
    }
    for (int r = 1; r <= kGauzeGroupRows; ++r) {
        const wxRect& label = labels_[r - 1];
        // Centres the line in the row: text 14 high in a row of 20 starts 3 pixels down.
        const int textTop = label.y + (label.height - dc.GetCharHeight()) / 2;
        dc.DrawText(wxString(kHeader.data(), kHeader.size()), band_.x, textTop);
        for (int c = 0; c < kGauzeGroupColumns; ++c) dc.DrawLabel(GetCellText(r, c), GetCellRect(r, c), wxALIGN_CENTRE);
    }
}

void CGauzeGroupDlg::OnLeftDown(wxMouseEvent& event) {
    // Lets the default handling of the click, such as taking the focus, go on as well.
    event.Skip();
    for (int r = kGauzeGroupRows; r >= 1; --r) {  // from the top row down
        for (int c = 0; c < kGauzeGroupColumns; ++c) {
            if (!GetCellRect(r, c).Contains(event.GetPosition())) continue;
            editing_ = {r, c};
            // The pad is placed in screen coordinates, while the event gives client ones.
            pad_->Move(ClientToScreen(event.GetPosition()));
            pad_->Show();
            pad_->Raise();
            Refresh();  // the cell turns grey while the pad is up
            return;
        }
    }
}

void CGauzeGroupDlg::OnClose(wxCloseEvent& event) {
    // Without a design or without a difference there is nothing to ask, and the dialog just hides.
    if (doc_ != nullptr && doc_->YarnTable() != working_) {
        switch (zt::MessageBox("数据发生变化,是否需要保存?", "询问", zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION)) {
        case zt::IDYES:
            Store();
            break;
        case zt::IDNO:
            // The design's table again: a later OK must not clear it.
            working_ = doc_->YarnTable();
            Refresh();
            break;
        default:
            // The Cancel answer keeps the dialog open with its copy intact. A close that can't be
            // vetoed falls through and hides it.
            if (event.CanVeto()) {
                event.Veto();
                return;
            }
        }
    }
    HideAll();
}

void CGauzeGroupDlg::OnEscape(wxKeyEvent& event) {
    // Escape leaves the dialog open; every other key takes its way.
    if (event.GetKeyCode() != WXK_ESCAPE) event.Skip();
}

void CGauzeGroupDlg::ShowGroup(int group) {
    group_ = group;
    SetDlgItemText(IDC_GROUP, GauzeGroupLabel(group_));
    Refresh();
}

void CGauzeGroupDlg::HideAll() {
    // The pad is a window of its own and is hidden along with the dialog, so that no code can be
    // picked for a hidden table.
    pad_->Hide();
    Hide();
}

void CGauzeGroupDlg::Store() {
    // Callers make sure doc_ isn't null. An unchanged table isn't stored, so a plain OK leaves the
    // design alone.
    if (doc_->YarnTable() != working_) StoreGauzeGroups(*doc_, working_);
}

}  // namespace korvane
