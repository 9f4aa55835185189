/*
 * Connects PanelState, which works out the row to show, with the controls that LayOutPanel makes.
 * Rows and control records are passed straight into the state, and LoadProject then computes from
 * them, so it has to come last. Every user step first asks the state to move and calls Display
 * when the state reports a change. Display copies one PanelRow into the column fields, buttons,
 * repeat fields and labels, and ends with the scroll bar.
 */
#include "ztd/ui/dialog_panel.h"

#include <wx/scrolbar.h>
#include <wx/textctrl.h>

#include "libs/simpanel/core/panel_labels.h"
#include "libs/simpanel/panel_label.h"
#include "libs/simpanel/row_stepping.h"
#include "ztd/core/machine_word.h"
#include "ztd/core/panel_buttons.h"
#include "ztd/ui/dialog_param_tab.h"
#include "ztd/ui/value_button.h"

namespace ztd {
namespace {

// ChangeValue sends no text event, unlike SetValue, so filling a field from the state does not
// look like typing. The comparison spares an unchanged field a repaint when stepping through rows.
void SetField(wxTextCtrl* field, unsigned value) {
    const wxString text = wxString::Format("%u", value);
    if (field->GetValue() != text) field->ChangeValue(text);
}

}  // namespace

CDialogPanel::CDialogPanel(wxBookCtrlBase* tabs, const wxString& label, const CDialogParamTab* tab)
    : ZtDialog(tabs, IDD), m_pTab(tab) {
    tabs->AddPage(this, label, true);
    m_controls = LayOutPanel(this);
    // The kind comes from the button's id and is set once; Display later changes only the value.
    for (const auto& [id, button] : m_controls.buttons) button->SetKind(PanelButton(id).kind);
    for (const PanelColumnControls& c : m_controls.columns) {
        for (CValueButton* b : {c.upperStitch, c.upperTuck, c.lowerStitch, c.lowerTuck})
            b->SetKind(PanelButton(b->GetId()).kind);
    }
    // A range of 1 with a thumb of 1 leaves nothing to scroll until DisplayScrollBar passes on a
    // row count.
    m_controls.scroll->SetScrollbar(0, 1, 1, 1);
    if (wxWindow* arrow = GetDlgItem(kIdArrow)) arrow->SetForegroundColour(wxColour(0, 0, 255));

    // Without a program the arrows are swallowed.
    simpanel::BindRowStepping(this,
                              {[this] {
                                   if (m_state.StepUp()) Display();
                               },
                               [this] {
                                   if (m_state.StepDown()) Display();
                               },
                               [this](simpanel::Scroll code, int position) {
                                   if (m_state.ScrollBar(code, position))
                                       Display();
                                   else
                                       DisplayScrollBar();  // the bar goes back to the row shown
                               },
                               [this](bool up) {
                                   if (m_state.ArrowKey(up)) Display();
                               }});
}

bool CDialogPanel::OnInitDialog() {
    // MachineWord reads the tab's m_data, which the tab makes after constructing this panel. The
    // word can therefore be read here, but not in the constructor.
    const uint32_t word = m_pTab->MachineWord();
    // An entry without a label leaves the text of its control as it was laid out.
    const auto labels = simpanel::DensityLabels(MachineKind(word));
    for (int k = 0; k < 8; ++k)
        if (labels[static_cast<size_t>(k)])
            SetText(simpanel::kIdFirstDensityLabel + k, *labels[static_cast<size_t>(k)]);
    // Set up without a project: row 1.
    m_state.LoadProject("", word);
    SetText(simpanel::kIdRowLabel, m_state.RowLabel());
    return true;
}

void CDialogPanel::SetNeedleRows(const uint8_t* rows, int width, int height) {
    m_state.SetNeedleRows(rows, width, height);
}

void CDialogPanel::SetControlRecords(const uint8_t* records, int count) {
    m_state.SetControlRecords(records, count);
}

void CDialogPanel::LoadProject(const std::string& base) {
    // The machine word is fetched anew on each load, so the tab's data must already hold the new
    // project's word when this runs.
    m_state.LoadProject(base, m_pTab->MachineWord());
    // With an empty base the model, size, efficiency and time labels keep their previous text,
    // while the row is still shown.
    if (!base.empty()) {
        SetText(kIdModelLabel, m_state.ModelLabel());
        SetText(simpanel::kIdSizeLabel, m_state.SizeLabel());
        SetText(kIdEfficiencyLabel, m_state.EfficiencyLabel());
        SetText(simpanel::kIdTimeLabel, m_state.TimeLabel());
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
        // The stitch and tuck buttons of one cam get the same code; they differ by the kind set in
        // the constructor.
        c.upperStitch->SetValue(column.upper.code);
        c.upperTuck->SetValue(column.upper.code);
        c.lowerStitch->SetValue(column.lower.code);
        c.lowerTuck->SetValue(column.lower.code);
        // Lamp 0 and carriers 9-16 are never set by a row.
        simpanel::ShowSwitches(c, column);
    }
    SetText(kIdArrow, simpanel::ArrowText(row));
    for (const auto& [id, button] : m_controls.buttons) {
        // Only ids from kFirstButton to kLastButton, both included, may be taken from Button; the
        // others go through Lookup.
        if (id >= simpanel::PanelRow::kFirstButton && id <= simpanel::PanelRow::kLastButton)
            button->SetValue(row.Button(id));
        else
            button->SetValue(row.Lookup(id));
    }
    const unsigned repeat[3] = {row.repeatFirst, row.repeatLast, row.repeatCount};
    // The three fields have consecutive ids from kIdRepeatFirst, in the order first, last, count.
    // An id that is no text field is passed over.
    for (int i = 0; i < 3; ++i)
        if (auto* field = dynamic_cast<wxTextCtrl*>(GetDlgItem(kIdRepeatFirst + i))) SetField(field, repeat[i]);
    SetText(simpanel::kIdRowLabel, m_state.RowLabel());
    DisplayScrollBar();
}

void CDialogPanel::DisplayScrollBar() {
    simpanel::ShowRowScroll(m_controls.scroll, m_state.RowCount(), m_state.ScrollPosition());
}

void CDialogPanel::SetText(int id, std::string_view text) { simpanel::ShowLabel(GetDlgItem(id), text); }

}  // namespace ztd
