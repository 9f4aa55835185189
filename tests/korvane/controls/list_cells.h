#pragma once
// Pointing at list cells and typing into in-place editors in window tests.

#include <wx/textctrl.h>

#include "platform/ui/mfc/zt_list_ctrl.h"
#include "tests/support/gui_harness.h"

namespace list_test {

// The middle of a cell in the coordinates of the list's rows window, where its mouse
// events go.
inline wxPoint CellPoint(const zt::ui::ZtListCtrl* list, long row, int column) {
    wxRect cell;
    list->GetCellRect(row, column, cell);
    return cell.GetTopLeft() + wxPoint(cell.GetWidth() / 2, cell.GetHeight() / 2) -
           list->MainWindow()->GetPosition();
}

// Synthesized keys do not reach the native edit: this stands in for it, typing each
// character that the edit's handlers let through as a character event (over the
// selection, as the native edit does).
class Typist {
public:
    explicit Typist(wxTextCtrl* edit) : edit_(edit) {
        edit_->Bind(wxEVT_CHAR, &Typist::OnChar, this);
    }
    ~Typist() { edit_->Unbind(wxEVT_CHAR, &Typist::OnChar, this); }

    // Sends the key to the edit; true when it typed a character.
    bool Type(int keyCode, int modifiers = wxMOD_NONE) {
        typed_ = false;
        zt_test::SendKey(edit_, keyCode, modifiers);
        return typed_;
    }

private:
    void OnChar(wxKeyEvent& event) {
        if (edit_->HasSelection()) edit_->RemoveSelection();
        edit_->WriteText(wxString(static_cast<wxChar>(event.GetKeyCode())));
        typed_ = true;
    }

    wxTextCtrl* edit_;
    bool typed_ = false;
};

}  // namespace list_test
