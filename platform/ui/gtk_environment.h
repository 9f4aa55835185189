#pragma once

namespace zt::ui {

// Sets how GTK is to start in the programs, before wx opens the display: on X11, for
// pointer warping, key state and screen capture; scroll bars that take their place in
// the layout; and no OpenGL, which none of them draws with (GTK would load the GL
// driver at start, a quarter of a program's start-up under a software renderer).
void SetGtkEnvironment();

}  // namespace zt::ui
