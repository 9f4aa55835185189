#include "libs/draw/grid_drawing.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace draw {
namespace {

// Visible cells along one axis: all of them when the client area holds the
// whole grid from its start, else the whole cells plus the cut ones at both
// ends (a scrolled area as large as the grid sees its cells from the scroll on).
int VisibleCount(int client, int scroll, int count, int cell) {
    const int64_t total = static_cast<int64_t>(count) * cell;
    if (client >= total && scroll <= 0) return count;
    const int64_t w = std::min<int64_t>(client, total - scroll);
    const int64_t o = (cell - scroll % cell) % cell;
    int64_t n = (w - o) / cell;
    if ((w - o) % cell != 0) ++n;
    if (o > 0) ++n;
    return static_cast<int>(n);
}

// Largest multiple-of-pitch coordinate worth drawing: lines beyond the
// raster write nothing.
int64_t LastLine(int64_t end, int64_t limit) { return std::min(end, limit); }

// The upright lines of a grid, written a row at a time: the pixels DrawLine gives each
// line from (x, 0) to (x, height), in the same order at every pixel, without walking
// the raster a column at a time. `lines` are the lines' x and pens, left to right, all
// of them copy pens.
void DrawUprightLines(Raster& raster, const std::vector<std::pair<int64_t, const Pen*>>& lines, int height) {
    // Every row gets the same pixels: their places and colours, worked out once.
    std::vector<int> at;
    std::vector<uint32_t> colour;
    for (const auto& [x, pen] : lines) {
        for (int64_t px = x; px < x + std::clamp(pen->width, 1, 2) && px < raster.width(); ++px) {
            at.push_back(static_cast<int>(px));
            colour.push_back(pen->color);
        }
    }
    const int bottom = std::min(height, raster.height());
    for (int y = 0; y < bottom; ++y) {
        uint32_t* row = raster.Row(y);
        for (size_t i = 0; i < at.size(); ++i) row[at[i]] = colour[i];
    }
}

}  // namespace

SrcInfo GetSrcInfo(int clientWidth, int clientHeight, int scrollX, int scrollY, int columns,
                   int rows, int cellWidth, int cellHeight) {
    SrcInfo info;
    if (cellWidth < 1 || cellHeight < 1) return info;
    info.firstColumn = scrollX / cellWidth;
    info.firstRow = static_cast<int>(
        std::max<int64_t>(0, static_cast<int64_t>(rows) * cellHeight - clientHeight - scrollY) /
        cellHeight);
    info.columns = VisibleCount(clientWidth, scrollX, columns, cellWidth);
    info.rows = VisibleCount(clientHeight, scrollY, rows, cellHeight);
    return info;
}

void DrawGrid(Raster& raster, int xOffset, int yOffset, int width, int height, int rowBase,
              int pitch, const Pen& thinPen, const Pen& thickPen) {
    if (pitch < 1) return;
    if (height >= 0) {
        for (int64_t y = 0; y <= LastLine(height, raster.height()); y += pitch) {
            const bool thick = (rowBase - y / pitch - yOffset / pitch) % 10 == 0;
            DrawLine(raster, 0, static_cast<int>(y), width, static_cast<int>(y),
                     thick ? thickPen : thinPen);
        }
    }
    // Solid copy pens draw the upright lines row by row (a dashed line starts its
    // pattern at its own top; a negative height draws upwards).
    const bool rowByRow = height >= 0 && thinPen.dashOn <= 0 && thickPen.dashOn <= 0 &&
                          thinPen.op == PenOp::kCopy && thickPen.op == PenOp::kCopy;
    std::vector<std::pair<int64_t, const Pen*>> lines;
    for (int64_t x = 0; x <= LastLine(width, raster.width()); x += pitch) {
        const bool thick = ((xOffset + x) / pitch) % 10 == 0;
        if (rowByRow) {
            lines.emplace_back(x, thick ? &thickPen : &thinPen);
        } else {
            DrawLine(raster, static_cast<int>(x), 0, static_cast<int>(x), height, thick ? thickPen : thinPen);
        }
    }
    if (rowByRow) DrawUprightLines(raster, lines, height);
}

void DrawGrid(Raster& raster, int rows, int columns, int cellWidth, int cellHeight,
              const Pen& pen) {
    if (cellWidth < 2 || cellHeight < 1) return;
    const int64_t right = static_cast<int64_t>(columns) * cellWidth;
    const int64_t bottom = static_cast<int64_t>(rows) * cellHeight;
    const int clippedRight = static_cast<int>(std::clamp<int64_t>(right, INT32_MIN, INT32_MAX));
    const int clippedBottom = static_cast<int>(std::clamp<int64_t>(bottom, INT32_MIN, INT32_MAX));
    for (int64_t y = 0; y <= LastLine(bottom, raster.height()); y += cellHeight)
        DrawLine(raster, 0, static_cast<int>(y), clippedRight, static_cast<int>(y), pen);
    for (int64_t x = 0; x <= LastLine(right, raster.width()); x += cellWidth)
        DrawLine(raster, static_cast<int>(x), 0, static_cast<int>(x), clippedBottom, pen);
}

int ShowStitch(Raster& target, const Raster& sheet, int firstColumn, int firstRow, int columns,
               int rows, const Plane8View& cells, uint8_t pitch, uint8_t spriteSize) {
    const int p = pitch, s = spriteSize;
    const int m = (p - s) / 2;
    // Cells that start beyond the target draw nothing.
    if (p > 0) {
        columns = static_cast<int>(
            std::min<int64_t>(columns, (static_cast<int64_t>(target.width()) - m) / p + 1));
        rows =
            std::min(rows, static_cast<int>((static_cast<int64_t>(target.height()) - m) / p + 1));
    }
    for (int i = 0; i < rows; ++i) {
        const int row = firstRow + rows - 1 - i;
        for (int c = 0; c < columns; ++c) {
            const uint8_t v = cells.At(firstColumn + c, row);
            if (v != 0)
                BlitTransparent(target, p * c + m, p * i + m, sheet, s * (v % 16), s * (v / 16), s,
                                s);
        }
    }
    return 1;
}

int DrawCross(Raster& raster, int x, int y, int width, int height, const Pen& pen) {
    Pen xorPen = pen;
    xorPen.op = PenOp::kXor;
    DrawLine(raster, 0, y, width, y, xorPen);
    DrawLine(raster, x, 0, x, height, xorPen);
    return 1;
}

int ShowFB(Raster& raster, int firstColumn, int firstRow, int columns, int rows,
           const Plane8View& cells, int pitch, const Palette256& colors) {
    if (pitch > 0) {
        columns = std::min(columns, raster.width() / pitch + 1);
        rows = std::min(rows, raster.height() / pitch + 1);
    }
    for (int i = 0; i < rows; ++i) {
        const int row = firstRow + rows - 1 - i;
        for (int c = 0; c < columns; ++c) {
            const uint32_t color = colors[cells.At(firstColumn + c, row)];
            const int x = 1 + c * pitch, y = 1 + i * pitch;
            FillRect(raster, x, y, 3, 1, color);
            FillRect(raster, x, y + 1, 2, 1, color);
            FillRect(raster, x, y + 2, 1, 1, color);
        }
    }
    return 1;
}

}  // namespace draw
