#pragma once
// What the shaping grid's editor accepts. Column 2 ("类型") holds one shaping action
// letter; while it is edited the editor is in letters mode and a letter key replaces the
// cell's text with that letter. The other columns take numbers only. Keys are given by
// the character of their unshifted key cap (letters upper case); 0 for keys without one.

#include <optional>

namespace korvane {

inline constexpr int kShapeTypeColumn = 2;

// Copy and paste of rows, sent to the grid's host for Ctrl+C and Ctrl+V.
inline constexpr int kShapeCopyRowsCommand = 32993;
inline constexpr int kShapePasteRowsCommand = 32994;

// The action commands of the editor's pop-up menu (menu 303).
inline constexpr int kShapeFirstActionCommand = 32927;
inline constexpr int kShapeLastActionCommand = 32940;

// Letters mode: the letter a key writes ("=" writes "+"), nothing for other keys.
std::optional<char> ShapeLetterForKey(char key);

// The letter an action command of menu 303 writes, nothing for other commands.
std::optional<char> ShapeLetterForCommand(int command);

// The key filter for keys other than the arrows, Backspace, Delete, Enter and Tab
// (which always pass): false when the key must not reach the editor of `column`.
bool ShapeKeyPasses(char key, int column);

}  // namespace korvane
