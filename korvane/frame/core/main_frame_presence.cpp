/*
 * Keeps one process-wide flag, false at start, holding whatever the last setter call gave.
 */
#include "korvane/frame/core/main_frame_presence.h"

namespace korvane {
namespace {

bool g_mainFramePresent = false;

}  // namespace

void SetMainFramePresent(bool present) { g_mainFramePresent = present; }

bool HasMainFrame() { return g_mainFramePresent; }

}  // namespace korvane
