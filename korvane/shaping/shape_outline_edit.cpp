/*
 * Edits code grids around a placed piece: it fills the inside, clears the outside, stamps codes
 * and trims edges. Outline points count rows down from the piece's top while grid rows count up
 * from the first knitted, so stamping and trimming flip y with the piece height. Buffer sizes are
 * checked before anything is written, and cells off the grid are skipped.
 */
#include <cstddef>

#include "korvane/shaping/shape_outline.h"

namespace korvane {
namespace {

// Rounds up to a multiple of 4, so width 10 gives 12. Masks are indexed with the plain width
// instead.
constexpr int32_t OutlineStride(int32_t width) { return (width + 3) & ~3; }

// A padded grid of width × rows codes holds all its rows.
bool GridHolds(std::span<const uint8_t> grid, int32_t width, int32_t rows) {
    // The sign tests come first, since a negative size would turn huge once converted to size_t.
    return width > 0 && rows > 0 && grid.size() >= static_cast<size_t>(OutlineStride(width)) * rows;
}

bool MaskHolds(std::span<const uint8_t> mask, int32_t width, int32_t rows) {
    return width > 0 && rows > 0 && mask.size() >= static_cast<size_t>(width) * rows;
}

// The strip's carriage direction of a row: 1 left to right, 2 right to left.
constexpr size_t kDirectionByte = 65;

// The runs of one edge with equal x, each trimmed unless it is short and the next run
// steps inwards.
void TrimEdge(const CShapeOutline::PointList& edge, bool left, int32_t keep, const OutlinePlace& place,
              int32_t height, std::span<uint8_t> plane0, std::span<const uint8_t> strip, int32_t stripStride) {
    const int32_t stride = OutlineStride(place.width);
    const uint8_t leaving = left ? 2 : 1;
    for (size_t g = 0; g < edge.size();) {
        size_t n = 1;
        while (g + n < edge.size() && edge[g + n].x == edge[g].x) ++n;
        const bool hasNext = g + n < edge.size();
        const bool inward = hasNext && (left ? edge[g + n].x > edge[g].x : edge[g + n].x < edge[g].x);
        // Left edge x values 3, 3, 3, 5 keep the run of three, because 5 lies further in; with
        // five 3s the run is trimmed. The last run has no successor and is trimmed at any length.
        if (!(inward && n <= 4)) {
            const zt::POINT start = edge[g];
            for (size_t i = 0; i < n; ++i) {
                // keep counts from 1 over the whole edge, not within the run, so 0 keeps no point.
                if (static_cast<int32_t>(g + i + 1) == keep) continue;
                // The run's first point is its lowest, so i climbs from there: with place.y 1,
                // height 10 and start.y 9 the rows are 0, 1, 2 and so on.
                const int32_t r = (place.y - 1) + (height - 1 - start.y) + static_cast<int32_t>(i);
                const int32_t c = (place.x - 1) + start.x;
                if (r < 0 || r >= place.rows || c < 0 || c >= place.width) continue;
                if (strip[static_cast<size_t>(r) * stripStride + kDirectionByte] != leaving) continue;
                uint8_t& cell = plane0[static_cast<size_t>(r) * stride + c];
                if (cell == 1 || cell == 2) cell = 0;
            }
        }
        g += n;
    }
}

}  // namespace

void CShapeOutline::FillInside(std::span<uint8_t> grid, zt::POINT seed, uint8_t oldCode, uint8_t newCode,
                               int32_t width, int32_t rows, std::span<const uint8_t> mask) {
    if (static_cast<int32_t>(GetWidth()) * GetHeight() <= 0 || oldCode == newCode) return;
    if (!GridHolds(grid, width, rows) || !MaskHolds(mask, width, rows)) return;
    const int32_t x = seed.x - 1, y = seed.y - 1;
    if (x < 0 || x >= width || y < 0 || y >= rows) return;
    const int32_t stride = OutlineStride(width);
    // Each cell enters the queue once, when it takes the new code.
    std::vector<zt::POINT> queue;
    queue.reserve(static_cast<size_t>(GetWidth()) * GetHeight());
    grid[static_cast<size_t>(y) * stride + x] = newCode;
    queue.push_back({x, y});
    static constexpr zt::POINT kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    // The queue grows during the loop, so it is walked by index; push_back may move its storage.
    for (size_t head = 0; head < queue.size(); ++head) {
        for (const zt::POINT& step : kSteps) {
            const int32_t nx = queue[head].x + step.x, ny = queue[head].y + step.y;
            if (nx < 0 || nx >= width || ny < 0 || ny >= rows) continue;
            if (mask[static_cast<size_t>(ny) * width + nx] != 1) continue;
            uint8_t& cell = grid[static_cast<size_t>(ny) * stride + nx];
            if (cell != oldCode) continue;
            // Recoloured on entry, a cell fails the oldCode test when another neighbour reaches
            // it. This needs the two codes to differ, or the fill would not end.
            cell = newCode;
            queue.push_back({nx, ny});
        }
    }
    m_bFilled = true;
}

void CShapeOutline::EraseOutside(std::span<uint8_t> grid, int32_t width, int32_t rows,
                                 std::span<const uint8_t> mask) const {
    if (GetPointNum() <= 0 || !GridHolds(grid, width, rows) || !MaskHolds(mask, width, rows)) return;
    const int32_t stride = OutlineStride(width);
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < width; ++c) {
            // Marked edge cells (mask 2) keep their codes along with the inside.
            if (mask[static_cast<size_t>(r) * width + c] == 0) grid[static_cast<size_t>(r) * stride + c] = 0;
        }
    }
}

void CShapeOutline::StampCodes(const OutlinePlace& place, std::span<uint8_t> grid, bool stripList) const {
    if (!GridHolds(grid, place.width, place.rows)) return;
    const int32_t stride = OutlineStride(place.width);
    const int32_t height = GetHeight();
    // Strip codes already hold their byte column, so only pattern codes shift with the piece.
    const int32_t columnOffset = stripList ? 0 : place.x - 1;
    for (const tagCELLCODE& code : stripList ? m_stripCodes : m_patternCodes) {
        const int32_t c = columnOffset + code.x;
        // With place.y 5 and height 10, code row 9 lands on grid row 4 and code row 0 on row 13.
        const int32_t r = (place.y - 1) + (height - 1 - code.y);
        if (c < 0 || c >= place.width || r < 0 || r >= place.rows) continue;
        grid[static_cast<size_t>(r) * stride + c] = code.code;
    }
}

void CShapeOutline::TrimEdges(const OutlinePlace& place, std::span<uint8_t> plane0, std::span<const uint8_t> strip,
                              int32_t stripStride, int32_t leftKeep, int32_t rightKeep) const {
    // The stride must exceed 65 for the direction byte to lie within each record, which TrimEdge
    // reads without a further check.
    if (!GridHolds(plane0, place.width, place.rows) || stripStride <= static_cast<int32_t>(kDirectionByte) ||
        strip.size() < static_cast<size_t>(stripStride) * place.rows) {
        return;
    }
    const int32_t height = GetHeight();
    TrimEdge(m_vLeftEdge, true, leftKeep, place, height, plane0, strip, stripStride);
    TrimEdge(m_vRightEdge, false, rightKeep, place, height, plane0, strip, stripStride);
}

}  // namespace korvane
