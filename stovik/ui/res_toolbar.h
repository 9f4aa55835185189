#pragma once
// The frame's flat tool bar: the view's six tool buttons and its 16 colour buttons, as
// a table for zt::ui::FillToolBar, and their 22 × 22 images, drawn here.

#include <span>
#include <vector>

#include <wx/bitmap.h>

#include "libs/draw/raster.h"
#include "platform/ui/res_tables.h"
#include "stovik/ui/view_commands.h"

namespace stovik {

inline constexpr int kToolImageSize = 22;
inline constexpr int kToolButtonSize = 30;


// The 22 buttons, left to right.
std::span<const zt::ui::ToolDef> MainToolBar();

// The image of each button of MainToolBar, by its ToolDef::image: the tools' symbols in
// black on white (transparent), the colour buttons' swatches in the view's palette with
// their number.
std::vector<draw::Raster> ToolBarArt();
std::vector<wxBitmap> ToolBarImages();

}  // namespace stovik
