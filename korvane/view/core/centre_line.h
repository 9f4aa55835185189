#pragma once

#include <cstdint>
#include <optional>

#include "libs/draw/raster.h"
#include "platform/win/types.h"

// The pattern view's centre line: the column it stands on and its band in the paint.
namespace korvane {

// The centre line's colour, RGB 248, 7, 62.
inline constexpr uint32_t kCentreLineColor = draw::Xrgb(248, 7, 62);

// The 1-based centre column, possibly a half column. Without force and with a valid
// selection box (its normalised corners): the middle of the box's columns. Otherwise
// the centre of the used width of the plane's lowest used row (GetCenterCol).
float CalcCenterLine(const uint8_t* plane, int32_t width, int32_t height, bool force,
                     const std::optional<zt::RECT>& box);

// Draws the centre line into the paint raster, which starts at the first visible
// column (scrollX / s): s + 1 one-pixel vertical lines from the left edge of the centre
// column (a half column shifts it by half a cell), over paintHeight pixels. Nothing
// when the column lies outside the paintWidth pixels shown.
void DrawCenterLine(draw::Raster& raster, float centre, int32_t scrollX, int cellSize,
                    int32_t paintWidth, int32_t paintHeight);

}  // namespace korvane
