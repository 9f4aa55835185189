#pragma once

// Whether the design program's main window is up. The window layer sets it when its
// main frame is created and clears it when the frame goes, and hands it to the work
// that needs a running program (the carrier-direction preview of the compile and of the
// carrier commands), which takes it as an argument. Off until set, as in any program
// without windows.
namespace korvane {

void SetMainFramePresent(bool present);
bool HasMainFrame();

}  // namespace korvane
