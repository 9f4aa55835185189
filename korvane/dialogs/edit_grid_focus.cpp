/*
 * Moves the focus through a dialog's numbered edits with the arrow keys. A hook on the dialog
 * turns the key code into a grid key, and MoveInColumnEdits works out the target from the ID of
 * the control the key came from. The hook then focuses that edit and selects its text, or passes
 * the key on.
 */
#include "korvane/dialogs/edit_grid_focus.h"

#include <wx/event.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include "platform/ui/mfc/zt_dialog_items.h"

namespace korvane {

std::optional<GridKey> GridArrowOf(int keyCode) {
    switch (keyCode) {
        case WXK_LEFT:
        case WXK_NUMPAD_LEFT: return GridKey::kLeft;
        case WXK_RIGHT:
        case WXK_NUMPAD_RIGHT: return GridKey::kRight;
        case WXK_UP:
        case WXK_NUMPAD_UP: return GridKey::kUp;
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN: return GridKey::kDown;
        default: return std::nullopt;
    }
}

void BindEditGridKeys(wxWindow* dialog, int firstId, int columns, int rows) {
    dialog->Bind(wxEVT_CHAR_HOOK, [=](wxKeyEvent& event) {
        const auto* from = dynamic_cast<wxWindow*>(event.GetEventObject());
        const std::optional<GridKey> key = GridArrowOf(event.GetKeyCode());
        const EditMove move =
            from != nullptr && key ? MoveInColumnEdits(*key, from->GetId(), firstId, columns, rows) : EditMove{};
        // A char hook swallows what it does not skip, so without Skip ordinary typing would never
        // reach the edits.
        if (!move.consumed) {
            event.Skip();
            return;
        }
        wxWindow* edit = zt::ui::FindDlgItem(dialog, move.id);
        if (edit == nullptr) return;
        edit->SetFocus();
        if (auto* text = dynamic_cast<wxTextEntry*>(edit)) text->SelectAll();
    });
}

}  // namespace korvane
