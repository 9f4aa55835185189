/*
 * Works on the rectangle spanned by two corner cells, which may be stored in either order because
 * the methods take the minimum and maximum themselves. CopyBlock lifts cells out of a padded image
 * into a tightly packed block, and PasteBlock writes such a block into an image. Draw turns the
 * rows over, as row 1 is the bottom row but screen y grows downwards.
 */
#include "stovik/core/region_box.h"

#include <algorithm>
#include <cstdlib>

#include "libs/draw/primitives.h"

namespace stovik {
namespace {

// Rounds up to a multiple of 4: a width of 5 gives 8, and 8 stays 8.
int Stride(int width) { return (width + 3) & ~3; }

}  // namespace

void CRegionBox::Normalize(int& ax, int& ay, int& bx, int& by) {
    // All four results are taken before the first write, because the parameters are references and
    // an early write would spoil the later comparisons.
    const int left = std::min(ax, bx);
    const int right = std::max(ax, bx);
    const int top = std::max(ay, by);
    const int bottom = std::min(ay, by);
    ax = left;
    ay = top;
    bx = right;
    by = bottom;
}

bool CRegionBox::Contains(int x, int y) const {
    return IsValid() && x >= std::min(x1, x2) && x <= std::max(x1, x2) &&
           y >= std::min(y1, y2) && y <= std::max(y1, y2);
}

int CRegionBox::GetWidth() const { return IsValid() ? std::abs(x1 - x2) + 1 : -1; }
int CRegionBox::GetHeight() const { return IsValid() ? std::abs(y1 - y2) + 1 : -1; }

void CRegionBox::GetOffset(int x, int y, int& dx, int& dy) const {
    dx = std::min(x1, x2) - x;
    dy = std::min(y1, y2) - y;
}

// The anchor is not moved along, so a second call with the same cell shifts the box again unless
// the owner updates the anchor. Limiting each corner by itself can shrink the box: x from 3 to 6
// moved by -4 becomes 1 to 2.
void CRegionBox::MoveBy(int x, int y, int maxX, int maxY) {
    if (anchorX < 0 || anchorY < 0) return;
    const int dx = x - anchorX;
    const int dy = y - anchorY;
    // The inner max keeps the upper limit at 1 or more, since std::clamp is undefined when its
    // limits are reversed.
    x1 = std::clamp(x1 + dx, 1, std::max(maxX, 1));
    x2 = std::clamp(x2 + dx, 1, std::max(maxX, 1));
    y1 = std::clamp(y1 + dy, 1, std::max(maxY, 1));
    y2 = std::clamp(y2 + dy, 1, std::max(maxY, 1));
}

std::vector<uint8_t> CRegionBox::CopyBlock(int imageWidth, std::span<const uint8_t> source) const {
    if (!IsValid()) return {};
    const int left = std::min(x1, x2);
    const int bottom = std::min(y1, y2);
    const int width = GetWidth();
    const int height = GetHeight();
    const size_t stride = static_cast<size_t>(Stride(imageWidth));
    std::vector<uint8_t> block(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int x = left + i;
            // Beyond the last column come padding bytes and then the next row, which would
            // otherwise be read as cells.
            if (x > imageWidth) break;
            // Cells count from 1, offsets from 0: in an image 5 wide, cell (2, 3) is at 1 + 8 * 2
            // = 17.
            const size_t at = static_cast<size_t>(x - 1) + stride * static_cast<size_t>(bottom + j - 1);
            if (at < source.size()) block[static_cast<size_t>(j * width + i)] = source[at];
        }
    }
    return block;
}

void CRegionBox::PasteBlock(std::span<const uint8_t> block, int x, int y, int blockWidth,
                            int blockHeight, int imageWidth, int imageHeight,
                            std::span<uint8_t> destination) {
    if (block.empty() || blockWidth <= 0 || blockHeight <= 0) return;
    const size_t stride = static_cast<size_t>(Stride(imageWidth));
    for (int j = 0; j < blockHeight; ++j) {
        const int row = y + j;
        if (row < 1 || row > imageHeight) continue;
        for (int i = 0; i < blockWidth; ++i) {
            const int column = x + i;
            const size_t from = static_cast<size_t>(j * blockWidth + i);
            if (column < 1 || column > imageWidth || from >= block.size()) continue;
            const size_t at = static_cast<size_t>(column - 1) + stride * static_cast<size_t>(row - 1);
            // Cells of value 0 are written as well, so the block replaces what was there.
            if (at < destination.size()) destination[at] = block[from];
        }
    }
}

void CRegionBox::Draw(draw::Raster& raster, int imageRows, int scrollX, int scrollY, int cell) const {
    if (!IsValid()) return;
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::max(y1, y2);
    const int bottom = std::min(y1, y2);
    if (cell < 2) {
        for (int x = left; x <= right; ++x) {
            raster.Set(x - 1 - scrollX, imageRows - top - scrollY, draw::kWhite);
            raster.Set(x - 1 - scrollX, imageRows - bottom - scrollY, draw::kWhite);
        }
        // The corners were already drawn with the top and bottom rows, so the sides leave those
        // two rows out.
        for (int y = bottom + 1; y <= top - 1; ++y) {
            raster.Set(left - 1 - scrollX, imageRows - y - scrollY, draw::kWhite);
            raster.Set(right - 1 - scrollX, imageRows - y - scrollY, draw::kWhite);
        }
        return;
    }
    // Integer division drops the partly scrolled cell's remainder: with scrollX 25 and cell 10,
    // two cells are removed and column 4 starts at pixel 10.
    const int fx = scrollX / cell;
    const int fy = scrollY / cell;
    const draw::Pen pen{draw::kWhite, 1};
    // The corner ellipse is half a cell wide.
    const auto outline = [&](int x, int y) {
        draw::DrawRoundRect(raster, (x - 1 - fx) * cell, (imageRows - y - fy) * cell, cell, cell,
                            cell / 4, pen);
    };
    for (int x = left; x <= right; ++x) {
        outline(x, top);
        outline(x, bottom);
    }
    for (int y = bottom + 1; y <= top - 1; ++y) {
        outline(left, y);
        outline(right, y);
    }
}

}  // namespace stovik
