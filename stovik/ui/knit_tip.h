#pragma once
// The program's mailbox "CZTKnitTip": the one tip object, which receives the paths and
// control-line numbers other programs send and shows the simulation view's cell tip.

#include <cstdint>
#include <span>

class CZTTooltip;

namespace stovik {

class CMainFrame;

// The mailbox's name, which a second start and the design program send to.
inline constexpr const char* kKnitTipMailbox = "CZTKnitTip";

CZTTooltip& KnitTip();
// The view reports every mouse move (client coordinates of the view).
void OnViewMouseMove(int x, int y);

// Makes the tip window for `frame` with the program's delays, colours and hooks; the
// mailbox's messages are handled from now on. False when the window cannot be made.
bool CreateKnitTip(CMainFrame& frame);
// A message to the mailbox: dwData bit 1 clear brings the program to the front; with
// data, bit 0 set gives a 16-bit control line for the machine panel, clear a project
// path.
void OnKnitTipCopyData(uint32_t dwData, std::span<const uint8_t> bytes);

}  // namespace stovik
