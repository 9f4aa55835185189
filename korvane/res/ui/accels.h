#pragma once
// The views' accelerator table 127 and the lookup both views use.

#include <span>

#include "platform/ui/res_tables.h"

namespace korvane {

inline constexpr int kViewAcceleratorsId = 127;

// Table 127 in its order: copy, cut, paste, undo, redo, new, open, save, print and
// the piece moves on Shift+arrows. Ctrl+C and Ctrl+X have a second entry each
// (32811, 32812) behind their first, which always wins.
std::span<const zt::ui::AccelDef> ViewAccelerators127();

// The command of the first entry of `table` for the key (a wxACCEL_* combination of
// exactly the modifiers held, the key an upper-case letter, digit or WXK_* code);
// 0 when no entry has the key.
int FindAccelerator(std::span<const zt::ui::AccelDef> table, int modifiers, int key);

}  // namespace korvane
