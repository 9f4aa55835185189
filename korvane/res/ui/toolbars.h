#pragma once
// The main frame's two top tool bars, the standard bar (398) and the tools bar (195),
// as tables for zt::ui::FillToolBar, and their button images (toolbar_images.cpp).

#include <span>
#include <vector>

#include <wx/bitmap.h>

#include "platform/ui/res_tables.h"

namespace korvane {

inline constexpr int kStandardToolBarId = 398;
inline constexpr int kToolsToolBarId = 195;
// Button size of both bars, in pixels.
inline constexpr int kToolButtonWidth = 21;
inline constexpr int kToolButtonHeight = 20;

std::span<const zt::ui::ToolDef> StandardToolBar398();
std::span<const zt::ui::ToolDef> ToolsToolBar195();

// One image per button of `tools` (separators take none), indexed by ToolDef::image:
// a small picture of the command, 16 x 16 on a transparent background.
std::vector<wxBitmap> ToolBarImages(std::span<const zt::ui::ToolDef> tools);

}  // namespace korvane
