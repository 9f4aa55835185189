/*
 * Builds the hidden cell editor, offers its key-downs to onKey first, and lays it over a cell with
 * its text ready to be replaced.
 */
#include "platform/ui/mfc/zt_cell_edit.h"

#include <string>
#include <wx/settings.h>

namespace zt::ui {

ZtCellEdit::ZtCellEdit(wxWindow* parent, long style)
    : wxTextCtrl(parent, kId, wxString(), wxDefaultPosition, wxDefaultSize,
                 wxBORDER_NONE | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB | wxWANTS_CHARS | style) {
    Hide();
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (!onKey || !onKey(event)) event.Skip();
    });
}

void ZtCellEdit::ShowOver(const wxRect& rect, std::string_view text) {
    SetSize(rect);
    // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so loading a cell does not look like
    // typing.
    ChangeValue(wxString::FromUTF8(text.data(), text.size()));
    SelectAll();
    Show();
    Raise();
    SetFocus();
}

std::string ZtCellEdit::Text() const { return GetValue().utf8_string(); }

}  // namespace zt::ui
