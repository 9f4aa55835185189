#pragma once
// The message boxes of the programs: installs the zt::MessageBox handler that shows a
// wxMessageDialog with the caption, the icon and the buttons of the box's type and the
// Chinese button labels. Every box stays above other windows and becomes the active
// window.

#include <cstdint>
#include <string_view>

namespace zt::ui {

// Called once at start-up, after wx has started.
void InstallGuiMessageBoxes();

// Shows one box now and returns the button chosen (IDOK, IDCANCEL, IDYES, ...).
int ShowMessageDialog(std::string_view text, std::string_view caption, uint32_t type);

}  // namespace zt::ui
