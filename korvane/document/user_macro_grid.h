#pragma once
// The user-macro window without its window: which macro it edits, which part of the
// macro's grids it shows, the cells a click sets, the vertical line drawn in a setting
// column, and the library's file in the program folder, template/template.unn.
//
// Both panels show 22 display lines, line 0 at the bottom; line i shows macro row
// i - v + 42 for the vertical position v (0-42, 42 showing rows 0-21). The pattern
// panel shows 10 pattern columns from the first shown column h (0-54).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "korvane/document/user_macros.h"

namespace korvane {

inline constexpr int kMacroShownLines = 22;
inline constexpr int kMacroShownColumns = 10;
inline constexpr int kMacroLastFirstColumn = kUserMacroPatternColumns - kMacroShownColumns;  // 54
inline constexpr int kMacroLastRowPos = kUserMacroRows - kMacroShownLines;                  // 42

// The label of each setting column, as the status line names it.
extern const std::array<std::string_view, kUserMacroOptionColumns> kMacroSettingLabels;

// What a pattern cell holds when `code` is current: 184, 185 and 186 as they are, other
// codes from 120 up as 0 (a macro cannot hold macro codes), the rest as they are.
uint8_t MacroPatternCode(uint8_t code);

// The current code after function key F<n>: F5 lowers it by 1, F6 raises it by 1, both
// wrapping within 0-255; none for other keys.
std::optional<uint8_t> MacroFunctionKeyCode(int functionKey, uint8_t code);

// The library's file in the program folder.
std::string UserMacroTemplatePath();

class UserMacroGrid {
public:
    explicit UserMacroGrid(tagUSERMACROLIB& lib) : lib_(lib) {}

    const tagUSERMACROLIB& Library() const { return lib_; }

    // The macro being edited, 0-63.
    int Macro() const { return macro_; }
    // "+" and "-": the next and the previous macro, wrapping between 63 and 0. A line
    // being drawn is dropped, so that it never lands in another macro's grid.
    void NextMacro();
    void PrevMacro();
    // "m/64", m counted from 1.
    std::string MacroLabel() const;

    int FirstColumn() const { return firstColumn_; }
    void SetFirstColumn(int column);  // kept within 0-54
    int RowPos() const { return rowPos_; }
    void SetRowPos(int pos);  // kept within 0-42
    // The macro row display line `line` shows, kept within 0-63.
    int ShownRow(int line) const;

    // A click on pattern cell (column j of the shown ten, display line i) with `code`
    // current: the cell takes MacroPatternCode(code). False, and nothing changes,
    // outside the shown cells.
    bool ClickPattern(int j, int line, uint8_t code);
    // "重置该页": the current macro's pattern becomes 0; its settings stay.
    void ResetPage();

    // A setting line: the first click anchors it at (column k, line i) and sets that
    // cell; moving over the panel runs it in the anchor's column from the anchor's row
    // to the row under the pointer; the second click (anywhere on the panel) puts it into
    // the current macro's settings. Until then the macro's settings are unchanged.
    // False outside the 48 columns and 22 lines.
    bool ClickSetting(int k, int line, uint8_t code);
    void MoveOverSetting(int line, uint8_t code);
    // The right button: an unfinished line is dropped.
    void DropLine() { lineOpen_ = false; }
    bool IsLineOpen() const { return lineOpen_; }
    // A setting cell of the current macro as the panel shows it: with the open line.
    uint8_t ShownSetting(int k, int row) const;

    // The library from the template file: a missing file empties it, and a short file
    // leaves zeros past its end.
    void LoadTemplate();
    // OK: the whole library into the template file, replaced whole or not at all. A
    // failure is told ("写使用者巨集数据失败") and the old file stays.
    bool SaveTemplate() const;

private:
    tagUSERMACROLIB& lib_;
    int macro_ = 0;
    int firstColumn_ = 0;
    int rowPos_ = kMacroLastRowPos;
    bool lineOpen_ = false;
    int lineColumn_ = 0;
    int lineFirstRow_ = 0;  // the anchor
    int lineLastRow_ = 0;   // the row under the pointer
    uint8_t lineCode_ = 0;
};

}  // namespace korvane
