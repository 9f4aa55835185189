#pragma once
// The two panels of the user-macro window as pictures, the cell under a point of each,
// and the pictures they are cut from: the cell background (32 x 16), the column numbers
// (64 numbers side by side, 32 pixels each) and the row numbers (64 numbers one above
// the other, 16 pixels each, the highest row at the top).
//
// Pattern panel, 11 x 23 cells: the left column the row numbers of the 22 shown lines,
// below them the numbers of the 10 shown columns, and the cells, line 0 at the bottom.
// Setting panel: 48 columns of 8 pixels by 22 lines, a grey grid on black, each cell
// filled with its code's colour.

#include <cstdint>
#include <optional>

#include "korvane/document/user_macro_grid.h"
#include "libs/draw/raster.h"

namespace korvane {

inline constexpr int kMacroCellWidth = 32;
inline constexpr int kMacroCellHeight = 16;
inline constexpr int kMacroSettingColumnWidth = 8;
inline constexpr int kMacroLinesHeight = kMacroShownLines * kMacroCellHeight;
inline constexpr int kMacroPatternPanelWidth = (kMacroShownColumns + 1) * kMacroCellWidth;
inline constexpr int kMacroPatternPanelHeight = kMacroLinesHeight + kMacroCellHeight;
inline constexpr int kMacroSettingPanelWidth = kUserMacroOptionColumns * kMacroSettingColumnWidth;
// The number strips' face, and the setting grid's pen.
inline constexpr uint32_t kMacroNumberFace = draw::Xrgb(212, 208, 200);
inline constexpr uint32_t kMacroSettingGridColor = draw::Xrgb(100, 100, 100);

draw::Raster MacroCellBackground();
draw::Raster MacroColumnNumbers();
draw::Raster MacroRowNumbers();

// A shown cell: column j of the pattern panel's ten (or setting column k) and display
// line i, 0 at the bottom.
struct MacroCell {
    int column = 0;
    int line = 0;
    bool operator==(const MacroCell&) const = default;
};

// The cell under a point of the panel (panel pixels); none over the number strips or
// outside the cells.
std::optional<MacroCell> MacroPatternCellAt(int x, int y);
std::optional<MacroCell> MacroSettingCellAt(int x, int y);

// Cell (j, i) shows the background at ((j + 1) x 32, (21 - i) x 16) and, for a symbol
// code s of 1-122, the 14 x 14 symbol of s from the small stitch sheet with white
// transparent at ((j + 1) x 32 + 8, (21 - i) x 16 + 1); codes 184-186 show the symbols
// of 120-122.
draw::Raster RenderMacroPatternPanel(const UserMacroGrid& grid);
// Cell (k, i) is filled at (8k + 1, (21 - i) x 16 + 1), 7 x 15 pixels.
draw::Raster RenderMacroSettingPanel(const UserMacroGrid& grid);

}  // namespace korvane
