#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "korvane/document/companion_strip.h"

// The column groups of a function-strip row as the strip view, its section pane and
// its value menu see them. Columns are 1-based (column c is byte c - 1); the start
// bytes of the groups and the section count come with the strip's companion files.
namespace korvane {

// The marker codes of the 30 groups: 201-227 for the sections, 228-230 for the
// trailing groups, which never show theirs.
const std::array<uint8_t, kOptGroupCount>& GetOptSectCodes();

// The names of the 30 groups, "201.节约与小图" to "227.预备"; the trailing groups repeat
// "227.预备". Lists shown to the user take the first GetOptSectCount() entries.
const std::array<std::string_view, kOptGroupCount>& GetOptSectNames();

// The section index 0-26 of a 1-based column: the section whose bytes hold column - 1.
// Columns 119-130 and any column outside the numbered sections give 26, so the
// trailing groups share the menu and name of section 227.
int GetOptSectOfCol(int column);

// The group at the left edge of a strip view scrolled scrollX pixels at the cell size:
// the last of the 30 groups whose start byte is at or left of the first column in
// view. 27-29 are the trailing groups, which no section list shows. 0 for a cell size
// below 1.
int GetOptSectAtScroll(int scrollX, int cellSize);

// The marker code that a view shows in place of the stored value of a strip byte:
// the section's code for the first byte of the 27 sections, else 0 (the stored value
// shows). The document's own bytes keep what they hold.
uint8_t GetOptMarkerCode(int byte);

}  // namespace korvane
