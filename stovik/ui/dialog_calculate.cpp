/*
 * Shows statistics on the control lines: a list of empty rows, a list of carrier starts and seven
 * read-only totals. The constructor only builds the controls; the three Fill methods each compute
 * their part from the lines they are given and replace what was shown, so they can be called again
 * and in any order.
 */
#include "stovik/ui/dialog_calculate.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <array>
#include <string>
#include <vector>

#include "stovik/core/statistics.h"
#include "stovik/ui/count0.h"

namespace stovik {
namespace {

// The template's size in dialog units.
const wxSize kCalculateUnits(309, 176);

// Ties a total's edit control to its caption. The constructor creates the control under this id,
// and FillTotals finds it again by the same id.
struct Field {
    int id;
    const char* label;
};
// Top to bottom, in the order of StatisticsTexts.
constexpr std::array<Field, 7> kFields{{
    {CDialogCalculate::IDC_LINES, "总行数"},
    {CDialogCalculate::IDC_EMPTY, "空行数"},
    {CDialogCalculate::IDC_SHARE, "占比(%)"},
    {CDialogCalculate::IDC_CARRIERS, "沙嘴数"},
    {CDialogCalculate::IDC_EFFICIENCY, "编制效率"},
    {CDialogCalculate::IDC_RACK_LEFT, "最大摇床针数（左）"},
    {CDialogCalculate::IDC_RACK_RIGHT, "最大摇床针数（右）"},
}};

}  // namespace

CDialogCalculate::CDialogCalculate(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("统计信息"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    m_emptyRows = new zt::ui::ZtListCtrl(this, IDC_EMPTY_LIST, wxDefaultPosition, wxDefaultSize,
                                         wxLC_SINGLE_SEL);
    m_carriers = new zt::ui::ZtListCtrl(this, IDC_CARRIER_LIST);
    auto* lists = new wxBoxSizer(wxVERTICAL);
    lists->Add(m_emptyRows, 1, wxEXPAND | wxBOTTOM, 6);
    lists->Add(m_carriers, 1, wxEXPAND);

    auto* fields = new wxFlexGridSizer(2, 6, 8);
    for (const Field& field : kFields) {
        fields->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(field.label)), 0,
                    wxALIGN_CENTER_VERTICAL);
        // Read-only and disabled, so the user can neither edit nor focus it; FillTotals still sets
        // its text from code.
        auto* edit = new wxTextCtrl(this, field.id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_READONLY);
        edit->Disable();
        fields->Add(edit, 0, wxEXPAND);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, wxString::FromUTF8("确定")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")));
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(fields, 0, wxEXPAND);
    right->AddStretchSpacer();
    right->Add(buttons, 0, wxALIGN_RIGHT | wxTOP, 8);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(lists, 1, wxEXPAND | wxALL, 6);
    row->Add(right, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 6);
    SetSizer(row);
    // The template size is a lower bound in dialog units, which scale with the dialog's font. It
    // is set before Fit, which may enlarge the dialog to what the sizer needs.
    SetMinClientSize(ConvertDialogToPixels(kCalculateUnits));
    Fit();
}

void CDialogCalculate::FillEmptyRows(std::span<const tagCNTLINE> lines) {
    m_emptyRows->DeleteAllItems();
    const std::vector<int> empty = CollectEmptyRows(lines);
    for (size_t i = 0; i < empty.size(); ++i) {
        // The first column counts the entries from 1 and the second holds the row number: empty
        // rows 4 and 9 appear as 1, 4 and 2, 9.
        const long item = m_emptyRows->InsertItem(static_cast<long>(i), std::to_string(i + 1));
        m_emptyRows->SetItemText(item, 1, std::to_string(empty[i]));
    }
}

void CDialogCalculate::FillCarriers(std::span<const tagCNTLINE> lines, int machineKind) {
    // Cleared first, since the entries are inserted from index 0 and old ones would otherwise
    // remain behind them.
    m_carriers->DeleteAllItems();
    const std::vector<CarrierStart> starts = CollectCarrierStarts(lines, machineKind);
    for (size_t i = 0; i < starts.size(); ++i) {
        const long item = m_carriers->InsertItem(
            static_cast<long>(i), std::to_string(ShownCarrierNumber(starts[i].carrier)));
        m_carriers->SetItemText(item, 1, CarrierSideText(starts[i].side));
    }
}

void CDialogCalculate::FillTotals(std::span<const tagCNTLINE> lines, int machineKind,
                                  int machineRows) {
    const std::array<std::string, 7> texts = StatisticsTexts(lines, machineKind, machineRows);
    // Texts and fields are matched by index alone, so reordering kFields would put totals under
    // the wrong captions, and an eighth field would read past the seven texts.
    for (size_t i = 0; i < kFields.size(); ++i) SetDlgItemText(kFields[i].id, texts[i]);
}

void CDialogCalculate::OnOK() {
    // Hands the keyboard to the bar's pane, then hides the dialog without destroying it, so its
    // controls and contents remain for another showing.
    ActivateBarPane();
    Hide();
}

}  // namespace stovik
