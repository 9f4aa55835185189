#pragma once
// What the parameter pages have in common: StorePage, the paging controls of the paged
// pages ("No +", "No -" and label 997), and the edit fields checked as they are typed.

#include <set>
#include <span>
#include <string>
#include <vector>

#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "ztd/core/param_tables.h"

namespace ztd {

class DluPlacer;

inline constexpr int kIdPageLabel = 997;
inline constexpr int kIdPageDown = 998;
inline constexpr int kIdPageUp = 999;

class ParamPage : public zt::ui::ZtDialog<wxPanel> {
public:
    explicit ParamPage(wxWindow* parent);

    // 1: the values shown go into the current page's slot; 0: the current page's slot
    // is shown. A value a control cannot show (a command the box does not list, a
    // speed above a bar's byte) is stored back as it was read until it is changed.
    virtual void StorePage(int flag) = 0;
    // What StorePage(1) would make of the tables, into `tables`: the values shown in
    // the current page's slot. The page's own table is left as it is.
    virtual void StoreShownInto(ParamTables& tables) = 0;
    // "No +" (delta 1) or "No -" (-1) of a paged page: the shown values are stored, the
    // page moves (staying on the first and the last) and its slot is shown.
    virtual void StepPage(int /*delta*/) {}

    // Makes the page's controls, showing the current slot; once.
    void MakeControls();
    bool HasControls() const { return hasControls_; }

protected:
    virtual void CreateControls() = 0;
    // "No +", "No -" and the label "No 1" in a row from (x, y), in dialog units.
    void AddPaging(const DluPlacer& placer, int x, int y);
    void ShowPageLabel(const std::string& label) { SetDlgItemText(kIdPageLabel, label); }

private:
    bool hasControls_ = false;
};

// A page whose values are number fields with consecutive ids from `firstId`. A change
// of a field is checked once the typing that made it is done (GTK replaces a selection
// by a deletion and an insertion, each a change): a number outside 0 … max, or no
// number at all, brings back the field's previous value.
class EditPage : public ParamPage {
public:
    EditPage(wxWindow* parent, int firstId, int count, int max);

    // Checks the changes not checked yet.
    void CheckPending();

protected:
    // The fields' values in id order, as last checked or shown.
    std::vector<int> m_values;
    // The fields show m_values.
    void ShowValues();
    // The fields read into `slot`, in id order, after the pending checks.
    template <typename Value>
    void ReadFields(std::span<Value> slot) {
        CheckPending();
        for (size_t i = 0; i < slot.size(); ++i) slot[i] = static_cast<Value>(m_values[i]);
    }
    // The fields show `slot`, in id order.
    template <typename Value>
    void ShowFields(std::span<const Value> slot) {
        for (size_t i = 0; i < slot.size(); ++i) m_values[i] = slot[i];
        ShowValues();
    }

private:
    void OnEditChange(wxCommandEvent& event);

    int firstId_;
    int max_;
    std::set<int> pending_;
};

}  // namespace ztd
