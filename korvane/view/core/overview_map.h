#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "libs/draw/raster.h"
#include "platform/win/types.h"
#include "ulmo/model/warn_info.h"

// The overview's arithmetic: a thumbnail of W x H pixels shows a design of a needles
// by b rows (b the end row), row b at the top. Cells and thumbnail pixels map both
// ways with integer arithmetic; the warnings become white points on the thumbnail and
// a small marker stands for the centre of the pattern view's visible part.
namespace korvane {

struct OverviewSize {
    int width = 0;   // W
    int height = 0;  // H
};

// A warning on the thumbnail, laid out like tagWarnInfo.
struct WarnPoint {
    int16_t x;
    int16_t y;
    int16_t kind;
    bool operator==(const WarnPoint&) const = default;
};

// The marker before the first thumbnail: 5 x 5 at the top-left corner.
inline constexpr zt::RECT kInitialMarker{0, 0, 5, 5};

// The rows the overview shows: the end row of the strip rows (CCPL::GetHeight over
// rows of 132 bytes), all rows when there is none.
int OverviewEndRow(const uint8_t* stripRows, int rows);

// The thumbnail point of a warning: x = needle·W/D, y = H·(E - row)/E for a design
// D needles wide whose overview shows E rows. (-1, -1) when D or E is not positive.
zt::POINT WarnToOverview(int needle, int row, OverviewSize size, int designWidth, int endRow);

// Every warning as its point: x = needle·W/a, y = H - row·H/b, the kind copied. None
// for an empty design.
std::vector<WarnPoint> BuildWarnPoints(std::span<const tagWarnInfo> warnings, OverviewSize size, int a, int b);

// The pattern view's visible part: first column c and first row d (0-based, row 1 at
// the bottom; negative leaves that axis alone), e columns and f rows.
struct VisibleCells {
    int c = 0;
    int d = 0;
    int e = 0;
    int f = 0;
};

// The marker, 6 x 6 around the centre of the visible part: left = W·(c + e/2)/a - 3,
// bottom = H - H·(d + f/2)/b + 3. An axis without its first cell (or an empty design)
// keeps the marker's place on it. The edges may come out negative at the design's
// left or top edge.
zt::RECT PlaceMarker(zt::RECT marker, OverviewSize size, VisibleCells visible, int a, int b);

// The marker of size w x h following the pointer at (x, y): in the left (upper) half
// its left (top) edge is max(0, x - w/2), in the other half its right (bottom) edge
// is min(W - 1, x + w/2).
zt::RECT MarkerAtPointer(zt::RECT marker, int x, int y, OverviewSize size);

// Cells first .. limit - 1 (empty when limit <= first).
struct CellRange {
    int first = 0;
    int limit = 0;
    bool operator==(const CellRange&) const = default;
};
struct HitRanges {
    CellRange needles;
    CellRange rows;
};

// The needles and rows whose warning points lie within 3 pixels of (x, y) on both
// axes, exactly the inverse of BuildWarnPoints: also where a needle is narrower
// than a pixel, the point under the pointer is among them.
HitRanges HitTestRanges(int x, int y, OverviewSize size, int a, int b);

// The pattern view's scroll targets that centre the cell at thumbnail point (x, y):
// column = x·a/W and row = y·b/H (from the top of the shown rows); horizontal
// column·cell - clientWidth/2, vertical (row + designHeight - b)·cell - clientHeight/2.
zt::POINT JumpScroll(int x, int y, OverviewSize size, int a, int b, int cellSize, int designHeight,
                     int clientWidth, int clientHeight);

// The thumbnail by nearest neighbour: row i (0 the bottom) and column j take the
// plane's cell at row b·i/H, column a·j/W. Rows of (W + 3) / 4 * 4 bytes, bottom row
// first, like a plane.
std::vector<uint8_t> SampleThumbnail(const draw::Plane8View& plane, int a, int b, OverviewSize size);

// The thumbnail through the colour table, bottom row at the bottom.
draw::Raster RenderThumbnail(std::span<const uint8_t> thumbnail, OverviewSize size, const draw::Palette256& palette);

// The warning points of `kind` (every kind when kind < 0) as white 3 x 3 squares whose
// top-left corner is (x - 2, y - 1); clipped to the raster.
void DrawWarnPoints(draw::Raster& raster, std::span<const WarnPoint> points, int kind);

// The marker's outline, white and dashed (3 pixels on, 3 off, from the top-left corner
// clockwise); clipped to the raster.
void DrawMarker(draw::Raster& raster, zt::RECT marker);

}  // namespace korvane
