#include "libs/draw/primitives.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace draw {
namespace {

using Point = std::pair<int64_t, int64_t>;

void Plot(Raster& raster, int64_t x, int64_t y, const Pen& pen) {
    if (x < 0 || y < 0 || x >= raster.width() || y >= raster.height()) return;
    uint32_t& px = raster.Row(static_cast<int>(y))[x];
    px = pen.op == PenOp::kXor ? px ^ pen.color : pen.color;
}

int PenWidth(const Pen& pen) { return std::clamp(pen.width, 1, 2); }

Pen ThinPen(const Pen& pen) {
    Pen thin = pen;
    thin.width = 1;
    return thin;
}

// Point k (0 <= k < n) of the line runs along the major axis by k and along
// the minor axis by round(k × minorLength / n), halves rounded up; computed
// in closed form so that a clipped line has the same pixels as a whole one.
struct LineWalk {
    bool xMajor;
    int64_t major0, minor0;
    int64_t majorStep, minorStep;
    int64_t n, minorLength;

    // 128-bit: both factors can reach 2^32 when the end points are far apart.
    int64_t MinorAt(int64_t k) const {
        // Level and upright lines (a grid's) skip the division.
        if (minorLength == 0) return minor0;
        const __int128 twiceDone = static_cast<__int128>(2 * k) * minorLength + n;
        return minor0 + minorStep * static_cast<int64_t>(twiceDone / (2 * n));
    }
};

// First k in [lo, hi] for which pred holds, pred being false then true along
// k; hi + 1 when none.
template <typename Pred>
int64_t FirstTrue(int64_t lo, int64_t hi, Pred pred) {
    int64_t first = hi + 1;
    while (lo <= hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (pred(mid)) {
            first = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return first;
}

void LineImpl(Raster& raster, int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Pen& pen) {
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0) return;
    LineWalk walk;
    walk.xMajor = adx >= ady;
    walk.major0 = walk.xMajor ? x0 : y0;
    walk.minor0 = walk.xMajor ? y0 : x0;
    const int64_t majorDelta = walk.xMajor ? dx : dy;
    const int64_t minorDelta = walk.xMajor ? dy : dx;
    walk.majorStep = majorDelta < 0 ? -1 : 1;
    walk.minorStep = minorDelta < 0 ? -1 : 1;
    walk.n = std::max(adx, ady);
    walk.minorLength = std::min(adx, ady);

    const int width = PenWidth(pen);
    const int64_t majorLimit = walk.xMajor ? raster.width() : raster.height();
    const int64_t minorLimit = walk.xMajor ? raster.height() : raster.width();

    // Steps whose major coordinate lies inside the raster.
    int64_t lo = 0, hi = walk.n - 1;
    if (walk.majorStep > 0) {
        lo = std::max(lo, -walk.major0);
        hi = std::min(hi, majorLimit - 1 - walk.major0);
    } else {
        lo = std::max(lo, walk.major0 - (majorLimit - 1));
        hi = std::min(hi, walk.major0);
    }
    if (lo > hi) return;
    // Then those whose minor coordinate (with the pen's second pixel) can be
    // inside: the minor coordinate is monotonic in k.
    const int64_t minorLow = -(width - 1), minorHigh = minorLimit - 1;
    if (walk.minorStep > 0) {
        lo = FirstTrue(lo, hi, [&](int64_t k) { return walk.MinorAt(k) >= minorLow; });
        hi = FirstTrue(lo, hi, [&](int64_t k) { return walk.MinorAt(k) > minorHigh; }) - 1;
    } else {
        lo = FirstTrue(lo, hi, [&](int64_t k) { return walk.MinorAt(k) <= minorHigh; });
        hi = FirstTrue(lo, hi, [&](int64_t k) { return walk.MinorAt(k) < minorLow; }) - 1;
    }

    const int64_t period = pen.dashOn > 0 ? pen.dashOn + std::max(pen.dashOff, 0) : 0;
    if (walk.minorLength == 0 && period == 0) {
        // Solid level and upright lines (a grid's): runs written straight into the rows.
        const int64_t a = walk.major0 + walk.majorStep * lo, b = walk.major0 + walk.majorStep * hi;
        const int64_t from = std::min(a, b), to = std::max(a, b);
        const bool xorPen = pen.op == PenOp::kXor;
        for (int w = 0; w < width; ++w) {
            const int64_t minor = walk.minor0 + w;
            if (minor < 0 || minor >= minorLimit) continue;
            if (walk.xMajor) {
                uint32_t* row = raster.Row(static_cast<int>(minor));
                if (xorPen) {
                    for (int64_t x = from; x <= to; ++x) row[x] ^= pen.color;
                } else {
                    std::fill(row + from, row + to + 1, pen.color);
                }
            } else {
                for (int64_t y = from; y <= to; ++y) {
                    uint32_t& px = raster.Row(static_cast<int>(y))[minor];
                    px = xorPen ? px ^ pen.color : pen.color;
                }
            }
        }
        return;
    }
    for (int64_t k = lo; k <= hi; ++k) {
        if (period > 0 && k % period >= pen.dashOn) continue;
        const int64_t major = walk.major0 + walk.majorStep * k;
        const int64_t minor = walk.MinorAt(k);
        for (int w = 0; w < width; ++w) {
            if (walk.xMajor)
                Plot(raster, major, minor + w, pen);
            else
                Plot(raster, minor + w, major, pen);
        }
    }
}

// One ring of a rectangle, each pixel once.
void RectRing(Raster& raster, int64_t x, int64_t y, int64_t w, int64_t h, const Pen& pen) {
    if (h == 1) {
        LineImpl(raster, x, y, x + w, y, pen);
    } else if (w == 1) {
        LineImpl(raster, x, y, x, y + h, pen);
    } else {
        LineImpl(raster, x, y, x + w, y, pen);
        LineImpl(raster, x, y + h - 1, x + w, y + h - 1, pen);
        LineImpl(raster, x, y + 1, x, y + h - 1, pen);
        LineImpl(raster, x + w - 1, y + 1, x + w - 1, y + h - 1, pen);
    }
}

// Offsets (x, y >= 0) of the first quadrant of a circle of radius r, each once.
std::vector<Point> CircleQuadrant(int64_t r) {
    std::vector<Point> points;
    int64_t x = 0, y = r, d = 1 - r;
    while (x <= y) {
        points.emplace_back(x, y);
        points.emplace_back(y, x);
        ++x;
        if (d < 0) {
            d += 2 * x + 1;
        } else {
            --y;
            d += 2 * (x - y) + 1;
        }
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// Offsets (x, y >= 0) of the first quadrant of an ellipse (midpoint
// algorithm, all terms scaled by 4 to stay in integers), each once.
std::vector<Point> EllipseQuadrant(int64_t rx, int64_t ry) {
    std::vector<Point> points;
    if (ry == 0) {
        for (int64_t x = 0; x <= rx; ++x) points.emplace_back(x, 0);
        return points;
    }
    const int64_t rx2 = rx * rx, ry2 = ry * ry;
    int64_t x = 0, y = ry;
    int64_t p = 4 * ry2 - 4 * rx2 * ry + rx2;
    while (2 * ry2 * x < 2 * rx2 * y) {
        points.emplace_back(x, y);
        ++x;
        if (p < 0) {
            p += 4 * (2 * ry2 * x + ry2);
        } else {
            --y;
            p += 4 * (2 * ry2 * x - 2 * rx2 * y + ry2);
        }
    }
    p = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
    while (y >= 0) {
        points.emplace_back(x, y);
        --y;
        if (p > 0) {
            p += 4 * (rx2 - 2 * rx2 * y);
        } else {
            ++x;
            p += 4 * (2 * ry2 * x - 2 * rx2 * y + rx2);
        }
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// The whole outline from quadrant offsets, each pixel once (the axes'
// points would otherwise come twice).
std::vector<Point> Mirror4(const std::vector<Point>& quadrant) {
    std::vector<Point> points;
    for (const auto& [x, y] : quadrant) {
        points.emplace_back(x, -y);
        if (x != 0) points.emplace_back(-x, -y);
        if (y != 0) points.emplace_back(x, y);
        if (x != 0 && y != 0) points.emplace_back(-x, y);
    }
    return points;
}

double AngleOf(int64_t x, int64_t y, int64_t rx, int64_t ry) {
    // Screen y grows downwards; angles count counter-clockwise as seen.
    const double a = std::atan2(-static_cast<double>(y) / std::max<int64_t>(ry, 1),
                                static_cast<double>(x) / std::max<int64_t>(rx, 1)) *
                     180.0 / 3.14159265358979323846;
    return a < 0 ? a + 360.0 : a;
}

void FillImpl(Raster& raster, int64_t x, int64_t y, int64_t w, int64_t h, uint32_t color) {
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t top = std::max<int64_t>(y, 0);
    const int64_t right = std::min<int64_t>(x + w, raster.width());
    const int64_t bottom = std::min<int64_t>(y + h, raster.height());
    for (int64_t row = top; row < bottom; ++row) {
        uint32_t* line = raster.Row(static_cast<int>(row));
        std::fill(line + left, line + std::max(left, right), color);
    }
}

void PlotOnce(Raster& raster, std::vector<Point>& points, const Pen& pen) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (const auto& [x, y] : points) Plot(raster, x, y, pen);
}

}  // namespace

void DrawLine(Raster& raster, int x0, int y0, int x1, int y1, const Pen& pen) {
    LineImpl(raster, x0, y0, x1, y1, pen);
}

void DrawRect(Raster& raster, int x, int y, int w, int h, const Pen& pen) {
    const Pen thin = ThinPen(pen);
    for (int64_t i = 0; i < PenWidth(pen); ++i) {
        const int64_t rw = static_cast<int64_t>(w) - 2 * i, rh = static_cast<int64_t>(h) - 2 * i;
        if (rw <= 0 || rh <= 0) break;
        RectRing(raster, x + i, y + i, rw, rh, thin);
    }
}

void FillRect(Raster& raster, int x, int y, int w, int h, uint32_t color) {
    FillImpl(raster, x, y, w, h, color);
}

void DrawRoundRect(Raster& raster, int x, int y, int w, int h, int radius, const Pen& pen) {
    const Pen thin = ThinPen(pen);
    std::vector<Point> corners;  // the rings' corners can meet
    for (int64_t i = 0; i < PenWidth(pen); ++i) {
        const int64_t rx = x + i, ry = y + i;
        const int64_t rw = static_cast<int64_t>(w) - 2 * i, rh = static_cast<int64_t>(h) - 2 * i;
        if (rw <= 0 || rh <= 0) break;
        const int64_t r = std::clamp<int64_t>(radius - i, 0, (std::min(rw, rh) - 1) / 2);
        if (r == 0) {
            RectRing(raster, rx, ry, rw, rh, thin);
            continue;
        }
        const int64_t left = rx + r, right = rx + rw - 1 - r, top = ry + r,
                      bottom = ry + rh - 1 - r;
        // Straight parts between the corners' end points.
        LineImpl(raster, left + 1, ry, right, ry, thin);
        LineImpl(raster, left + 1, ry + rh - 1, right, ry + rh - 1, thin);
        LineImpl(raster, rx, top + 1, rx, bottom, thin);
        LineImpl(raster, rx + rw - 1, top + 1, rx + rw - 1, bottom, thin);
        for (const auto& [px, py] : CircleQuadrant(r)) {
            corners.emplace_back(left - px, top - py);
            corners.emplace_back(right + px, top - py);
            corners.emplace_back(left - px, bottom + py);
            corners.emplace_back(right + px, bottom + py);
        }
    }
    PlotOnce(raster, corners, thin);
}

void DrawEllipse(Raster& raster, int cx, int cy, int rx, int ry, const Pen& pen) {
    DrawArc(raster, cx, cy, rx, ry, 0, 360, pen);
}

void FillEllipse(Raster& raster, int cx, int cy, int rx, int ry, uint32_t color) {
    if (rx < 0 || ry < 0) return;
    std::vector<int64_t> halfWidth(static_cast<size_t>(ry) + 1, 0);
    for (const auto& [px, py] : EllipseQuadrant(rx, ry))
        halfWidth[py] = std::max(halfWidth[py], px);
    for (int64_t dy = 0; dy <= ry; ++dy) {
        const int64_t hw = halfWidth[dy];
        FillImpl(raster, cx - hw, cy - dy, 2 * hw + 1, 1, color);
        if (dy != 0) FillImpl(raster, cx - hw, cy + dy, 2 * hw + 1, 1, color);
    }
}

void DrawArc(Raster& raster, int cx, int cy, int rx, int ry, double startDegrees,
             double sweepDegrees, const Pen& pen) {
    if (sweepDegrees < 0) {
        startDegrees += sweepDegrees;
        sweepDegrees = -sweepDegrees;
    }
    startDegrees = std::fmod(startDegrees, 360.0);
    if (startDegrees < 0) startDegrees += 360.0;
    // The rings of a 2-pixel pen can meet; each pixel is plotted once.
    std::vector<Point> points;
    for (int i = 0; i < PenWidth(pen); ++i) {
        const int64_t a = static_cast<int64_t>(rx) - i, b = static_cast<int64_t>(ry) - i;
        if (a < 0 || b < 0) break;
        for (const auto& [px, py] : Mirror4(EllipseQuadrant(a, b))) {
            double offset = AngleOf(px, py, a, b) - startDegrees;
            if (offset < 0) offset += 360.0;
            if (sweepDegrees >= 360.0 || offset <= sweepDegrees)
                points.emplace_back(cx + px, cy + py);
        }
    }
    PlotOnce(raster, points, ThinPen(pen));
}

void BlitTransparent(Raster& target, int dx, int dy, const Raster& source, int sx, int sy, int w,
                     int h) {
    // Clip to the source, then to the target, moving both corners together.
    int64_t x0 = sx, y0 = sy, tx = dx, ty = dy, cw = w, ch = h;
    const auto clip = [&](int64_t& a, int64_t& b, int64_t& len, int64_t limitA, int64_t limitB) {
        int64_t skip = std::max({int64_t{0}, -a, -b});
        a += skip;
        b += skip;
        len -= skip;
        len = std::min({len, limitA - a, limitB - b});
    };
    clip(x0, tx, cw, source.width(), target.width());
    clip(y0, ty, ch, source.height(), target.height());
    if (cw <= 0 || ch <= 0) return;
    for (int64_t row = 0; row < ch; ++row) {
        const uint32_t* from = source.Row(static_cast<int>(y0 + row)) + x0;
        uint32_t* to = target.Row(static_cast<int>(ty + row)) + tx;
        // Every pixel written (white ones keep theirs), so that the loop vectorises.
        for (int64_t i = 0; i < cw; ++i) to[i] = (from[i] & 0xFFFFFFu) != kWhite ? from[i] : to[i];
    }
}

}  // namespace draw
