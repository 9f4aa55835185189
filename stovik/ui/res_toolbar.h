#pragma once
// The frame's flat tool bar: the view's six tool buttons and its 16 colour buttons, as
// a table for zt::ui::FillToolBar, and their 22 × 22 images, drawn here.

#include <span>
#include <vector>

#include <wx/bitmap.h>

#include "libs/draw/raster.h"
#include "platform/ui/res_tables.h"

namespace stovik {

inline constexpr int kToolImageSize = 22;
inline constexpr int kToolButtonSize = 30;

// The view's commands on the bar.
inline constexpr int kIdNoTool = 32778;
inline constexpr int kIdPointTool = 32779;
inline constexpr int kIdLineTool = 32780;
inline constexpr int kIdRegionTool = 32781;
inline constexpr int kIdZoomIn = 32784;
inline constexpr int kIdZoomOut = 32785;
// Colour button i (0-15) is kIdFirstColour + i.
inline constexpr int kIdFirstColour = 32790;
inline constexpr int kColourButtons = 16;

// The 22 buttons, left to right.
std::span<const zt::ui::ToolDef> MainToolBar();

// The image of each button of MainToolBar, by its ToolDef::image: the tools' symbols in
// black on white (transparent), the colour buttons' swatches in the view's palette with
// their number.
std::vector<draw::Raster> ToolBarArt();
std::vector<wxBitmap> ToolBarImages();

}  // namespace stovik
