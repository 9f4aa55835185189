#pragma once
// CShapeCellEdit: the in-place editor of the shaping grid. In letters mode (while the
// type column is edited) a shaping-action key, or a choice from its right-click menu
// 303, replaces the whole text by that action's letter.

#include <functional>
#include <memory>
#include <wx/menu.h>

#include "platform/ui/mfc/zt_cell_edit.h"

namespace korvane {

// The character of a key's unshifted cap as the shaping grid reads it: letters upper
// case, the numeric keypad's digits and signs as such; 0 for keys without a character.
char ShapeKeyCharacter(int keyCode);

class CShapeCellEdit : public zt::ui::ZtCellEdit {
public:
    explicit CShapeCellEdit(wxWindow* parent);

    void SetLetterMode(bool letters) { letterMode_ = letters; }
    bool IsLetterMode() const { return letterMode_; }

    // The grid's handler for the key-downs that the letters mode leaves; true when it
    // used the key.
    std::function<bool(wxKeyEvent&)> onGridKey;

private:
    void WriteLetter(char letter);

    bool letterMode_ = false;
    std::unique_ptr<wxMenu> menu_;
};

}  // namespace korvane
