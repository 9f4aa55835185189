/*
 * Builds the labels, edits, radio groups and button rows that the dialogs share. Windows made here
 * belong to the parent they are given, while a returned sizer still has to be added to another
 * sizer or set on a window by the caller. Texts are taken as UTF-8.
 */
#include "korvane/dialogs/tool_set_controls.h"

#include <vector>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace korvane {

wxRadioButton* NewRadio(wxWindow* parent, int id, const char* label, bool startsGroup) {
    return new wxRadioButton(parent, id, wxString::FromUTF8(label), wxDefaultPosition, wxDefaultSize,
                             startsGroup ? wxRB_GROUP : 0);
}

wxStaticBoxSizer* NewRadioGroup(wxWindow* dialog, const char* title, int firstId,
                                std::initializer_list<const char*> labels, int columns) {
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, dialog, wxString::FromUTF8(title));
    const int count = static_cast<int>(labels.size());
    // Rounds up: 5 labels in 2 columns give (5 + 1) / 2 = 3, so columns of 3 and 2. With 4 labels
    // in 3 columns it gives 2, and only two columns appear. `columns` must be at least 1; without
    // labels the loop below never divides by the result.
    const int perColumn = (count + columns - 1) / columns;
    std::vector<wxBoxSizer*> columnSizers;
    int index = 0;
    for (const char* label : labels) {
        if (index % perColumn == 0) {
            columnSizers.push_back(new wxBoxSizer(wxVERTICAL));
            group->Add(columnSizers.back(), 0, wxRIGHT, 8);
        }
        // Only the first button opens the group; the later ones join it as siblings in the same
        // static box, even across columns.
        columnSizers.back()->Add(NewRadio(group->GetStaticBox(), firstId + index, label, index == 0), 0, wxALL, 3);
        ++index;
    }
    return group;
}

wxTextCtrl* NewEdit(wxWindow* parent, int id, bool digitsOnly) {
    auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(70, -1));
    // Only a key filter: the dialogs take the text as typed.
    if (digitsOnly) edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
    return edit;
}

wxStaticText* NewLabel(wxWindow* parent, const char* text) {
    return new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(text));
}

void AddLabelledRow(wxFlexGridSizer* grid, wxWindow* parent, const char* label, wxWindow* control) {
    grid->Add(NewLabel(parent, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 0, wxEXPAND);
}

wxBoxSizer* NewOkCancelRow(wxWindow* dialog) {
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(dialog, wxID_OK, wxString::FromUTF8("确定(&O)"));
    // Makes Enter press this button.
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(dialog, wxID_CANCEL, wxString::FromUTF8("取消(&C)")), 0, wxALL, 4);
    return buttons;
}

}  // namespace korvane
