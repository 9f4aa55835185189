#pragma once
// The program's mailbox "CZTBuildupTip": the one tip object, which receives the paths
// and control-line numbers other programs send and shows the build-up view's stitch
// tip.

#include <cstdint>
#include <span>

class CZTTooltip;

namespace dezad {

class CMainFrame;

// The mailbox's name, which a second start and the design program send to.
inline constexpr const char* kBuildupTipMailbox = "CZTBuildupTip";
// The view's tool: its text is the stitch tip under the cursor.
inline constexpr uint32_t kViewToolId = 0xFFFE;

CZTTooltip& BuildupTip();

// Makes the tip window for `frame` with the program's colours and hooks; the mailbox's
// messages are handled from now on. False when the window cannot be made.
bool CreateBuildupTip(CMainFrame& frame);
// The frame is going: the tip's hooks are dropped.
void ReleaseBuildupTip();
// A message to the mailbox: dwData bit 1 clear brings the program to the front; with
// data, bit 0 set gives a 16-bit control line to jump to, clear a project path.
void OnBuildupTipCopyData(uint32_t dwData, std::span<const uint8_t> bytes);

}  // namespace dezad
