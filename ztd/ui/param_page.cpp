/*
 * Supplies what the parameter pages share: controls made on demand, paging buttons that call the
 * virtual StepPage, and number fields checked after typing. In EditPage a text change only queues
 * the field's id; CheckPending later settles the queued fields into m_values and corrects their
 * text. ShowValues works the other way, from m_values to the fields.
 */
#include "ztd/ui/param_page.h"

#include <wx/textctrl.h>

#include "ztd/core/param_pages.h"
#include "ztd/ui/dialog_units.h"

namespace ztd {

ParamPage::ParamPage(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StepPage(1); }, kIdPageUp);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StepPage(-1); }, kIdPageDown);
}

// Kept out of the constructor because CreateControls and StorePage are virtual and need the
// derived page complete. StorePage(0) comes last, as it fills the controls just made.
void ParamPage::MakeControls() {
    if (hasControls_) return;
    hasControls_ = true;
    CreateControls();
    InitDialog();
    StorePage(0);
}

void ParamPage::AddPaging(const DluPlacer& placer, int x, int y) {
    placer.Button(kIdPageUp, "No +", x, y, 30, 16);
    placer.Button(kIdPageDown, "No -", x + 34, y, 30, 16);
    placer.Text(kIdPageLabel, "No 1", x + 70, y + 3, 30, 10);
}

EditPage::EditPage(wxWindow* parent, int firstId, int count, int max)
    : ParamPage(parent), m_values(static_cast<size_t>(count), 0), firstId_(firstId), max_(max) {
    Bind(wxEVT_TEXT, &EditPage::OnEditChange, this, firstId, firstId + count - 1);
}

void EditPage::OnEditChange(wxCommandEvent& event) {
    // Only the first change of a batch schedules a check; later ones join the set, where repeated
    // ids collapse into one.
    if (pending_.empty()) CallAfter(&EditPage::CheckPending);
    pending_.insert(event.GetId());
}

void EditPage::CheckPending() {
    const std::set<int> pending = std::move(pending_);
    // A moved-from set has unspecified contents; it must be empty for the next change to schedule
    // a check.
    pending_.clear();
    for (int id : pending) {
        auto* field = dynamic_cast<wxTextCtrl*>(GetDlgItem(id));
        if (field == nullptr) continue;
        int& value = m_values[static_cast<size_t>(id - firstId_)];
        const wxString typed = field->GetValue();
        // The old value goes in as the fallback: with a maximum of 99, typing 120 over 45 leaves
        // 45 and the field is rewritten.
        value = CheckTypedValue(typed.utf8_string(), value, max_);
        const wxString shown = wxString::Format("%d", value);
        // ChangeValue sends no change of its own.
        if (typed != shown) field->ChangeValue(shown);
    }
}

void EditPage::ShowValues() {
    // The queued text is about to be overwritten. A check already scheduled then finds the set
    // empty and does nothing.
    pending_.clear();
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (auto* field = dynamic_cast<wxTextCtrl*>(GetDlgItem(firstId_ + static_cast<int>(i))))
            field->ChangeValue(wxString::Format("%d", m_values[i]));
    }
}

}  // namespace ztd
