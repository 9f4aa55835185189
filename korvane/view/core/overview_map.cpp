/*
 * Converts between design cells and overview pixels in both directions and paints the overview
 * from the results. SampleThumbnail reduces a plane to colour codes, RenderThumbnail turns those
 * into a raster, and DrawWarnPoints and DrawMarker then paint over that raster, so they have to
 * come after it. HitTestRanges and JumpScroll go the other way, from a pointer position to cells
 * or scroll targets. No state is kept here: the caller holds the marker, passes it in and takes
 * the moved one back, and the same OverviewSize must be used for each step.
 */
#include "korvane/view/core/overview_map.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

// The products below reach design size x overview size: keep them in 64 bits.
int MulDiv(int64_t a, int64_t b, int64_t c) { return static_cast<int>(a * b / c); }

// Rounds up for n >= 0 and d > 0: 7 / 2 gives 4, 6 / 2 gives 3.
int64_t CeilDiv(int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

// The cells c >= 0 whose pixel floor(c·pixels/cells) lies within lo..hi.
CellRange CellsOnPixels(int lo, int hi, int pixels, int cells) {
    // A range wholly left of pixel 0 holds no cell, and the size checks keep the divisions below
    // away from zero.
    if (pixels <= 0 || cells <= 0 || hi < 0) return {};
    lo = std::max(lo, 0);
    // floor(c·pixels/cells) >= lo holds exactly when c >= lo·cells/pixels, hence the rounding up.
    // The limit is the first cell of pixel hi + 1 by the same rule; it is not capped at cells, so
    // it can lie past the last one.
    const auto first = static_cast<int>(CeilDiv(static_cast<int64_t>(lo) * cells, pixels));
    const auto limit = static_cast<int>(CeilDiv(static_cast<int64_t>(hi + 1) * cells, pixels));
    return {first, std::max(first, limit)};
}

}  // namespace

int OverviewEndRow(const uint8_t* stripRows, int rows) {
    const int end = CCPL::GetHeight(stripRows, ZT_OPT::kSize, rows);
    // Falling back to all rows keeps the result positive for a non-empty design, as the functions
    // that divide by the end row need.
    return end < 1 ? rows : end;
}

zt::POINT WarnToOverview(int needle, int row, OverviewSize size, int designWidth, int endRow) {
    if (designWidth <= 0 || endRow <= 0) return {-1, -1};
    // Multiplies before subtracting anything rounded, so y can differ by a pixel from
    // BuildWarnPoints: with H = 100, 300 rows and row 1 this gives 99, while that one gives 100 -
    // 0 = 100.
    return {MulDiv(needle, size.width, designWidth), MulDiv(size.height, endRow - row, endRow)};
}

std::vector<WarnPoint> BuildWarnPoints(std::span<const tagWarnInfo> warnings, OverviewSize size, int a, int b) {
    std::vector<WarnPoint> points;
    if (a <= 0 || b <= 0) return points;
    points.reserve(warnings.size());
    for (const tagWarnInfo& warning : warnings) {
        points.push_back({static_cast<int16_t>(MulDiv(warning.nNeedle, size.width, a)),
                          static_cast<int16_t>(size.height - MulDiv(warning.nLine, size.height, b)),
                          warning.nKind});
    }
    return points;
}

zt::RECT PlaceMarker(zt::RECT marker, OverviewSize size, VisibleCells visible, int a, int b) {
    if (visible.c >= 0 && a > 0) {
        // The halving drops the remainder of an odd count. With W = 200, a = 100, c = 40 and e =
        // 21 the centre is cell 50, pixel 100, and the marker spans 97 to 103.
        marker.left = MulDiv(size.width, visible.c + visible.e / 2, a) - 3;
        marker.right = marker.left + 6;
    }
    if (visible.d >= 0 && b > 0) {
        marker.bottom = size.height - MulDiv(size.height, visible.d + visible.f / 2, b) + 3;
        marker.top = marker.bottom - 6;
    }
    return marker;
}

zt::RECT MarkerAtPointer(zt::RECT marker, int x, int y, OverviewSize size) {
    const int w = marker.right - marker.left, h = marker.bottom - marker.top;
    // Only the edge nearer to the border is clamped; the opposite one is derived from it, so the
    // marker keeps its size when it is pushed against a border. For an odd width of 5, x - 2 is
    // the left edge in the left half and x + 2 the right edge in the other.
    if (x < size.width / 2) {
        marker.left = std::max(0, x - w / 2);
        marker.right = marker.left + w;
    } else {
        marker.right = std::min(size.width - 1, x + w / 2);
        marker.left = marker.right - w;
    }
    if (y < size.height / 2) {
        marker.top = std::max(0, y - h / 2);
        marker.bottom = marker.top + h;
    } else {
        marker.bottom = std::min(size.height - 1, y + h / 2);
        marker.top = marker.bottom - h;
    }
    return marker;
}

HitRanges HitTestRanges(int x, int y, OverviewSize size, int a, int b) {
    constexpr int kReach = 3;
    // A point's x is floor(needle·W/a); its y is H - floor(row·H/b).
    const int fromBottom = size.height - y;
    // Since floor(row·H/b) equals H - y, the same reach works on the flipped axis. With W = 100, a
    // = 200 and x = 10, pixels 7 to 13 give needles 14 to 27.
    return {CellsOnPixels(x - kReach, x + kReach, size.width, a),
            CellsOnPixels(fromBottom - kReach, fromBottom + kReach, size.height, b)};
}

zt::POINT JumpScroll(int x, int y, OverviewSize size, int a, int b, int cellSize, int designHeight,
                     int clientWidth, int clientHeight) {
    if (size.width <= 0 || size.height <= 0) return {0, 0};
    const int column = MulDiv(x, a, size.width);
    const int row = MulDiv(y, b, size.height);
    // The thumbnail starts at the end row, so the designHeight - b rows above it are added back.
    // With b = 80, a design of 100 rows, H = 40 and y = 10, row 20 becomes 40; at cell size 10 and
    // a client height of 300 the target is 250. Targets near a border can be negative or too large
    // and are not clamped here.
    return {column * cellSize - clientWidth / 2, (row + designHeight - b) * cellSize - clientHeight / 2};
}

std::vector<uint8_t> SampleThumbnail(const draw::Plane8View& plane, int a, int b, OverviewSize size) {
    // A negative size becomes an empty thumbnail; the loops then do not run, so nothing is divided
    // by zero.
    const int width = std::max(size.width, 0), height = std::max(size.height, 0);
    const int stride = draw::Plane8View::PaddedStride(width);
    std::vector<uint8_t> thumbnail(static_cast<size_t>(stride) * height, 0);
    for (int i = 0; i < height; ++i) {
        uint8_t* row = thumbnail.data() + static_cast<size_t>(i) * stride;
        const int source = MulDiv(b, i, height);
        for (int j = 0; j < width; ++j) row[j] = plane.At(MulDiv(a, j, width), source);
    }
    return thumbnail;
}

draw::Raster RenderThumbnail(std::span<const uint8_t> thumbnail, OverviewSize size, const draw::Palette256& palette) {
    draw::Raster raster(size.width, size.height, draw::kBlack);
    const int stride = draw::Plane8View::PaddedStride(raster.width());
    // A buffer too short for this size, such as one sampled for a smaller overview, leaves the
    // raster black instead of being read past its end.
    if (thumbnail.size() < static_cast<size_t>(stride) * raster.height()) return raster;
    for (int i = 0; i < raster.height(); ++i) {
        const uint8_t* row = thumbnail.data() + static_cast<size_t>(i) * stride;
        // Thumbnail rows run from the bottom up and raster rows from the top down, so the order is
        // reversed here.
        uint32_t* pixels = raster.Row(raster.height() - 1 - i);
        for (int j = 0; j < raster.width(); ++j) pixels[j] = palette[row[j]];
    }
    return raster;
}

void DrawWarnPoints(draw::Raster& raster, std::span<const WarnPoint> points, int kind) {
    for (const WarnPoint& point : points) {
        if (kind >= 0 && point.kind != kind) continue;
        for (int y = point.y - 1; y <= point.y + 1; ++y)
            for (int x = point.x - 2; x <= point.x; ++x) raster.Set(x, y, draw::kWhite);
    }
}

void DrawMarker(draw::Raster& raster, zt::RECT marker) {
    constexpr int kOn = 3, kPeriod = 6;
    // The step count runs on through all four sides, so the dashes continue around the corners.
    // Each side leaves its last pixel to the next one, so a corner is counted once; a 6 x 6 marker
    // takes 24 steps, four full periods.
    int step = 0;
    const auto dot = [&](int x, int y) {
        if (step++ % kPeriod < kOn) raster.Set(x, y, draw::kWhite);
    };
    const int l = marker.left, t = marker.top, r = marker.right, b = marker.bottom;
    for (int x = l; x < r; ++x) dot(x, t);
    for (int y = t; y < b; ++y) dot(r, y);
    for (int x = r; x > l; --x) dot(x, b);
    for (int y = b; y > t; --y) dot(l, y);
}

}  // namespace korvane
