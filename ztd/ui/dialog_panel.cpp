#include "ztd/ui/dialog_panel.h"

#include <wx/scrolbar.h>
#include <wx/textctrl.h>

#include "libs/simpanel/core/panel_labels.h"
#include "libs/simpanel/lamp_button.h"
#include "libs/simpanel/panel_label.h"
#include "libs/simpanel/row_scroll.h"
#include "libs/simpanel/state_button.h"
#include "ztd/core/machine_word.h"
#include "ztd/core/panel_buttons.h"
#include "ztd/ui/dialog_param_tab.h"
#include "ztd/ui/value_button.h"

namespace ztd {
namespace {

// Lamps 1-15 of a group; lamp 0 is never set by a row.
void SetLamps(const std::array<simpanel::CLampButton*, 16>& lamps, const std::array<bool, 16>& on) {
    for (size_t n = 1; n < 16; ++n)
        if ((lamps[n]->on() != 0) != on[n]) lamps[n]->SetOn(on[n] ? 1 : 0);
}

void SetField(wxTextCtrl* field, unsigned value) {
    const wxString text = wxString::Format("%u", value);
    if (field->GetValue() != text) field->ChangeValue(text);
}

}  // namespace

CDialogPanel::CDialogPanel(wxWindow* parent, const CDialogParamTab* tab) : ZtDialog(parent, IDD), m_pTab(tab) {
    m_controls = LayOutPanel(this);
    for (const auto& [id, button] : m_controls.buttons) button->SetKind(PanelButton(id).kind);
    for (const PanelColumnControls& c : m_controls.columns) {
        for (CValueButton* b : {c.upperStitch, c.upperTuck, c.lowerStitch, c.lowerTuck})
            b->SetKind(PanelButton(b->GetId()).kind);
    }
    m_controls.scroll->SetScrollbar(0, 1, 1, 1);
    if (wxWindow* arrow = GetDlgItem(kIdArrow)) arrow->SetForegroundColour(wxColour(0, 0, 255));

    Bind(wxEVT_BUTTON, &CDialogPanel::OnStepUp, this, kIdStepUp);
    Bind(wxEVT_BUTTON, &CDialogPanel::OnStepDown, this, kIdStepDown);
    simpanel::BindRowScroll(this, kIdScroll, [this](wxScrollEvent& event) { OnScroll(event); });
    Bind(wxEVT_CHAR_HOOK, &CDialogPanel::OnCharHook, this);
}

bool CDialogPanel::OnInitDialog() {
    const uint32_t word = m_pTab->MachineWord();
    const auto labels = simpanel::DensityLabels(MachineKind(word));
    for (int k = 0; k < 8; ++k)
        if (labels[static_cast<size_t>(k)]) SetText(kIdFirstDensityLabel + k, *labels[static_cast<size_t>(k)]);
    // Set up without a project: row 1.
    m_state.LoadProject("", word);
    SetText(kIdRowLabel, m_state.RowLabel());
    return true;
}

void CDialogPanel::SetNeedleRows(const uint8_t* rows, int width, int height) {
    m_state.SetNeedleRows(rows, width, height);
}

void CDialogPanel::SetControlRecords(const uint8_t* records, int count) {
    m_state.SetControlRecords(records, count);
}

void CDialogPanel::LoadProject(const std::string& base) {
    m_state.LoadProject(base, m_pTab->MachineWord());
    if (!base.empty()) {
        SetText(kIdModelLabel, m_state.ModelLabel());
        SetText(kIdSizeLabel, m_state.SizeLabel());
        SetText(kIdEfficiencyLabel, m_state.EfficiencyLabel());
        SetText(kIdTimeLabel, m_state.TimeLabel());
    }
    Display();
}

void CDialogPanel::Display() {
    const simpanel::PanelRow& row = m_state.Shown();
    for (size_t j = 0; j < m_controls.columns.size(); ++j) {
        const simpanel::PanelColumn& column = row.columns[j];
        const PanelColumnControls& c = m_controls.columns[j];
        SetText(c.headerId, simpanel::SystemHeader(column.system));
        SetField(c.top, column.topRow);
        SetField(c.bottom, column.bottomRow);
        c.upperStitch->SetValue(column.upper.code);
        c.upperTuck->SetValue(column.upper.code);
        c.lowerStitch->SetValue(column.lower.code);
        c.lowerTuck->SetValue(column.lower.code);
        SetLamps(c.upperOuter, column.upperOuter);
        SetLamps(c.upperInner, column.upperInner);
        SetLamps(c.lowerInner, column.lowerInner);
        SetLamps(c.lowerOuter, column.lowerOuter);
        for (size_t k = 0; k < c.carriers.size(); ++k)
            if ((c.carriers[k]->on() != 0) != column.carriers[k]) c.carriers[k]->SetOn(column.carriers[k] ? 1 : 0);
    }
    SetText(kIdArrow, simpanel::ArrowText(row));
    for (const auto& [id, button] : m_controls.buttons) {
        if (id >= simpanel::PanelRow::kFirstButton && id <= simpanel::PanelRow::kLastButton)
            button->SetValue(row.Button(id));
        else
            button->SetValue(row.Lookup(id));
    }
    const unsigned repeat[3] = {row.repeatFirst, row.repeatLast, row.repeatCount};
    for (int i = 0; i < 3; ++i)
        if (auto* field = dynamic_cast<wxTextCtrl*>(GetDlgItem(kIdRepeatFirst + i))) SetField(field, repeat[i]);
    SetText(kIdRowLabel, m_state.RowLabel());
    DisplayScrollBar();
}

void CDialogPanel::DisplayScrollBar() {
    simpanel::ShowRowScroll(m_controls.scroll, m_state.RowCount(), m_state.ScrollPosition());
}

void CDialogPanel::SetText(int id, std::string_view text) { simpanel::ShowLabel(GetDlgItem(id), text); }

void CDialogPanel::OnStepUp(wxCommandEvent&) {
    if (m_state.StepUp()) Display();
}

void CDialogPanel::OnStepDown(wxCommandEvent&) {
    if (m_state.StepDown()) Display();
}

void CDialogPanel::OnScroll(wxScrollEvent& event) {
    if (m_state.ScrollBar(simpanel::ScrollCodeOf(event), event.GetPosition() + 1)) Display();
    else DisplayScrollBar();  // the bar goes back to the row shown
}

void CDialogPanel::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool up = key == WXK_UP || key == WXK_NUMPAD_UP;
    if (!up && key != WXK_DOWN && key != WXK_NUMPAD_DOWN) {
        event.Skip();
        return;
    }
    // The arrows step the panel wherever the focus is inside it; without a program they
    // are swallowed.
    if (m_state.ArrowKey(up)) Display();
}

}  // namespace ztd
