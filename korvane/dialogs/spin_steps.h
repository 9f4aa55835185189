#pragma once
// Spin arrows that step the number in an edit beside them, as a buddy up-down control
// does: the arrows' own position stays in the middle of their range, so that both
// always turn, and each press calls the step with +1 or -1.

#include <functional>

class wxSpinButton;
class wxWindow;

namespace korvane {

void BindSpinSteps(wxSpinButton& spin, std::function<void(int delta)> step);

// The arrows step the whole number in the edit `edit` of `dialog`, kept within
// [min, max].
void BindSpinToEdit(wxSpinButton& spin, wxWindow& dialog, int edit, int min, int max);

}  // namespace korvane
