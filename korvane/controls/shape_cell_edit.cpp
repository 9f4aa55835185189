/*
 * Routes the editor's keys and right clicks. In letters mode a shaping letter is written here at
 * once; other keys go to the grid's handler, if one is set. Menu choices end in the same
 * WriteLetter as the keys.
 */
#include "korvane/controls/shape_cell_edit.h"

#include "korvane/controls/core/shape_keys.h"
#include "korvane/res/ui/menus.h"

namespace korvane {

char ShapeKeyCharacter(int keyCode) {
    if (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9) return static_cast<char>('0' + keyCode - WXK_NUMPAD0);
    switch (keyCode) {
        case WXK_NUMPAD_ADD: case WXK_ADD: return '+';
        case WXK_NUMPAD_SUBTRACT: case WXK_SUBTRACT: return '-';
        case WXK_NUMPAD_DECIMAL: case WXK_DECIMAL: return '.';
        case WXK_NUMPAD_EQUAL: return '=';
        default: break;
    }
    // Leaves the printable ASCII codes 33 to 126, so the cast to char loses nothing; special keys
    // above that range end as 0.
    if (keyCode > WXK_SPACE && keyCode < WXK_DELETE) {
        const char c = static_cast<char>(keyCode);
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return keyCode == WXK_SPACE ? ' ' : 0;
}

CShapeCellEdit::CShapeCellEdit(wxWindow* parent)
    : ZtCellEdit(parent), menu_(zt::ui::BuildMenu(ShapeActionMenu303())) {
    onKey = [this](wxKeyEvent& event) {
        if (letterMode_) {
            if (const auto letter = ShapeLetterForKey(ShapeKeyCharacter(event.GetKeyCode()))) {
                WriteLetter(*letter);
                // The key is used up here, so the grid's filter does not see it.
                return true;
            }
        }
        return onGridKey && onGridKey(event);
    };
    // The caret the click placed gives way to a selection of the whole text.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        // Put off until the click has been handled, since the default handling would place the
        // caret afterwards and undo the selection.
        CallAfter([this] { SelectAll(); });
    });
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        if (!letterMode_) {
            event.Skip();
            return;
        }
        // The event is not skipped, so this menu takes the place of the default right-click
        // handling.
        PopupMenu(menu_.get());
    });
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event) {
            if (const auto letter = ShapeLetterForCommand(event.GetId())) WriteLetter(*letter);
        },
        kShapeFirstActionCommand, kShapeLastActionCommand);
}

void CShapeCellEdit::WriteLetter(char letter) {
    SetValue(wxString(letter));
    // Setting the value can leave the caret before the letter; this puts it behind.
    SetInsertionPointEnd();
}

}  // namespace korvane
