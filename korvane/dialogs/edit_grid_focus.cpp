#include "korvane/dialogs/edit_grid_focus.h"

#include <wx/event.h>
#include <wx/textentry.h>
#include <wx/window.h>
#include <optional>

#include "platform/ui/mfc/zt_dialog_items.h"

namespace korvane {
namespace {

std::optional<GridKey> ArrowOf(int keyCode) {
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

}  // namespace

void BindEditGridKeys(wxWindow* dialog, const EditGrid& grid) {
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog, grid](wxKeyEvent& event) {
        const auto* from = dynamic_cast<wxWindow*>(event.GetEventObject());
        const std::optional<GridKey> key = ArrowOf(event.GetKeyCode());
        const std::optional<int> to =
            from != nullptr && key ? MoveInEditGrid(grid, *key, from->GetId()) : std::nullopt;
        if (!to) {
            event.Skip();
            return;
        }
        wxWindow* edit = zt::ui::FindDlgItem(dialog, *to);
        if (edit == nullptr) return;
        edit->SetFocus();
        if (auto* text = dynamic_cast<wxTextEntry*>(edit)) text->SelectAll();
    });
}

}  // namespace korvane
