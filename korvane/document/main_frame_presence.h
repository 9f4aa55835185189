#pragma once

// Whether the design program's main window is up. The window layer sets it when its
// main frame is created and clears it when the frame goes; work that needs a running
// program (the carrier-direction preview, the user macros of a compile) asks for it.
// Off until set, as in any program without windows.
namespace korvane {

void SetMainFramePresent(bool present);
bool HasMainFrame();

}  // namespace korvane
