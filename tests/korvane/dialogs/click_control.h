#pragma once
// A click on a dialog's radio button or check box as the control reports it: the
// state changes, then the control's notification goes up to the dialog.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "platform/ui/mfc/zt_dialog_items.h"

namespace korvane_test {

inline void Click(wxWindow* dialog, int id) {
    wxWindow* item = zt::ui::FindDlgItem(dialog, id);
    ASSERT_NE(item, nullptr) << id;
    wxEventType type = wxEVT_NULL;
    if (auto* radio = dynamic_cast<wxRadioButton*>(item)) {
        radio->SetValue(true);
        type = wxEVT_RADIOBUTTON;
    } else if (auto* box = dynamic_cast<wxCheckBox*>(item)) {
        box->SetValue(!box->GetValue());
        type = wxEVT_CHECKBOX;
    }
    wxCommandEvent click(type, id);
    click.SetEventObject(item);
    click.SetInt(static_cast<int>(zt::ui::IsDlgButtonChecked(dialog, id)));
    item->ProcessWindowEvent(click);
}

}  // namespace korvane_test
