#pragma once
// The measures of the bars around the build-up view.

namespace dezad {

// The row ruler and the information panel: the width of their one tool button.
inline constexpr int kSideBarWidth = 96;
// The header bar and the needle ruler below the view.
inline constexpr int kBottomBarHeight = 30;

}  // namespace dezad
