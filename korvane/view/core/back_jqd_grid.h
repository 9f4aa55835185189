#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "libs/draw/raster.h"

// The back-jacquard window's arithmetic and picture: a table of A × B cells of
// 16 × 16 pixels, row 0 at the bottom, a grey grid over them.
namespace korvane {

inline constexpr int kBackJqdCellPixels = 16;
// The picture of a cell that is on (any value but 0) and of one that is off.
inline constexpr uint32_t kBackJqdOnColor = draw::Xrgb(0, 0, 128);
inline constexpr uint32_t kBackJqdOffColor = draw::kWhite;
inline constexpr uint32_t kBackJqdGridColor = draw::Xrgb(100, 100, 100);

struct BackJqdCell {
    int row = 0;
    int column = 0;
    bool operator==(const BackJqdCell&) const = default;
};

struct BackJqdWindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const BackJqdWindowSize&) const = default;
};

// The window's size for a table of width × height cells: A × 16 + 10 wide, B × 16 +
// the caption + 10 high.
BackJqdWindowSize GetBackJqdWindowSize(int width, int height, int caption);

// The cell under the client pixel (x, y): column x / 16, row B − 1 − y / 16; none
// outside the table.
std::optional<BackJqdCell> BackJqdCellAt(int x, int y, int width, int height);

// A picture of pictureWidth × pictureHeight pixels in `background` with the table's
// cells (width × height, row by row from row 0) drawn from the top-left corner and the
// grid over them.
draw::Raster RenderBackJqd(std::span<const uint8_t> cells, int width, int height, int pictureWidth,
                           int pictureHeight, uint32_t background);

}  // namespace korvane
