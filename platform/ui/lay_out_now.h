#pragma once
// Placing a shown window's new controls at once.

class wxWindow;

namespace zt::ui {

// Lays out the widgets of `topLevel` at its present size now, not at the toolkit's next
// frame. Controls added to a shown window thus have their places on the screen before
// the input already waiting is handled; under a window manager GTK would otherwise
// leave them unplaced, and unpainted, until the window is next configured.
void LayOutNow(wxWindow* topLevel);

}  // namespace zt::ui
