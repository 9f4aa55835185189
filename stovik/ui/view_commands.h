#pragma once
// The simulation view's commands: its tools, zoom and colours, pressed on the frame's
// tool bar and routed to the view.

namespace stovik {

inline constexpr int kIdToolNone = 32778;
inline constexpr int kIdToolPoint = 32779;
inline constexpr int kIdToolLine = 32780;
inline constexpr int kIdToolRegion = 32781;
inline constexpr int kIdZoomIn = 32784;
inline constexpr int kIdZoomOut = 32785;
inline constexpr int kIdFirstColour = 32790;  // colour index 0; 32805 is index 15
inline constexpr int kIdLastColour = 32805;
inline constexpr int kColourButtons = kIdLastColour - kIdFirstColour + 1;

}  // namespace stovik
