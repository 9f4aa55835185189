/*
 * Turns a list of points into a sampled smooth curve. GetCurvePoints first checks the caller's
 * capacity against GetCurvePointsCount, then has GetMatrix set up and solve one linear system per
 * axis for the slopes, and finally evaluates a cubic on each segment. Counting and sampling both
 * take their step number from SegmentSteps on the same chords, which keeps the capacity check
 * exact.
 */
#include "libs/draw/curve_points.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace draw {
namespace {

constexpr int kJacobiSweeps = 10;

float ChordX(const int32_t* points, int i) {
    return static_cast<float>(points[2 * (i + 1)]) - static_cast<float>(points[2 * i]);
}

float ChordY(const int32_t* points, int i) {
    return static_cast<float>(points[2 * (i + 1) + 1]) - static_cast<float>(points[2 * i + 1]);
}

// Samples of a segment after its start point: a quarter of its longer side,
// at least one.
int SegmentSteps(float dx, float dy) {
    // The cast truncates: a chord of (40, 10) gives 10 steps, and one of (3, 2) gives 0, raised to
    // 1 so that t = j / steps never divides by zero.
    const int steps = static_cast<int>(std::max(std::fabs(dx), std::fabs(dy)) * 0.25f);
    return std::max(steps, 1);
}

// Approximate solution of the tridiagonal system, starting from rhs / b.
void JacobiSolve(const float* a, const float* b, const float* c, const float* rhs, float* x,
                 int n) {
    for (int k = 0; k < n; ++k) x[k] = rhs[k] / b[k];
    std::vector<float> previous(n);
    for (int sweep = 0; sweep < kJacobiSweeps; ++sweep) {
        // Each sweep reads only the values of the sweep before; using x directly would mix old and
        // new values and change the resulting curve.
        previous.assign(x, x + n);
        for (int k = 0; k < n; ++k) {
            float sum = rhs[k];
            if (k > 0) sum = sum - a[k] * previous[k - 1];
            if (k < n - 1) sum = sum - c[k] * previous[k + 1];
            x[k] = sum / b[k];
        }
    }
}

}  // namespace

void GetMatrix(float* slopeX, float* slopeY, float* dx, float* dy, float* rhsX, float* rhsY,
               float* endSlopeX, float* endSlopeY, float* ratio, float* a, float* b, float* c,
               const int32_t* points, int n) {
    if (n < 2) return;
    const int segments = n - 1;
    std::vector<float> chord(segments);
    for (int i = 0; i < segments; ++i) {
        dx[i] = ChordX(points, i);
        dy[i] = ChordY(points, i);
        chord[i] = std::sqrt(dx[i] * dx[i] + dy[i] * dy[i]);
    }
    for (int i = 0; i < segments - 1; ++i)
        ratio[i] = (chord[i] == 0.0f || chord[i + 1] == 0.0f) ? 1.0f : chord[i] / chord[i + 1];
    // The last point has no following chord, so its slope stays in the scale of its own segment.
    ratio[segments - 1] = 1.0f;

    // The first and last rows make the curve's second derivative zero at its two ends.
    a[0] = 0.0f;
    b[0] = 2.0f;
    c[0] = ratio[0];
    rhsX[0] = 3.0f * dx[0];
    rhsY[0] = 3.0f * dy[0];
    // Inner rows make the second derivative, scaled by chord length, agree on both sides of point
    // k. Ratios are positive, so b[k] is never zero.
    for (int k = 1; k < n - 1; ++k) {
        const float r = ratio[k - 1];
        a[k] = 1.0f;
        b[k] = 2.0f * r * (r + 1.0f);
        c[k] = r * r * ratio[k];
        rhsX[k] = 3.0f * (r * r * dx[k] + dx[k - 1]);
        rhsY[k] = 3.0f * (r * r * dy[k] + dy[k - 1]);
    }
    a[n - 1] = 1.0f;
    b[n - 1] = 2.0f * ratio[segments - 1];
    c[n - 1] = 0.0f;
    rhsX[n - 1] = 3.0f * dx[segments - 1];
    rhsY[n - 1] = 3.0f * dy[segments - 1];

    JacobiSolve(a, b, c, rhsX, slopeX, n);
    JacobiSolve(a, b, c, rhsY, slopeY, n);
    // A slope is measured in the parameter of the segment that starts at its point; the ratio
    // rescales it for the segment that ends there.
    for (int i = 0; i < segments; ++i) {
        endSlopeX[i] = slopeX[i + 1] * ratio[i];
        endSlopeY[i] = slopeY[i + 1] * ratio[i];
    }
}

int GetCurvePointsCount(const int32_t* points, int n) {
    int count = 0;
    // The extra one is the segment's start point.
    for (int i = 0; i < n - 1; ++i) count += SegmentSteps(ChordX(points, i), ChordY(points, i)) + 1;
    return count;
}

int GetCurvePoints(const int32_t* points, int n, int32_t* out, int capacity) {
    if (n < 2) return 0;
    if (capacity < GetCurvePointsCount(points, n)) return -1;

    const int segments = n - 1;
    std::vector<float> slopeX(n), slopeY(n), rhsX(n), rhsY(n), a(n), b(n), c(n);
    std::vector<float> dx(segments), dy(segments), endSlopeX(segments), endSlopeY(segments),
        ratio(segments);
    GetMatrix(slopeX.data(), slopeY.data(), dx.data(), dy.data(), rhsX.data(), rhsY.data(),
              endSlopeX.data(), endSlopeY.data(), ratio.data(), a.data(), b.data(), c.data(),
              points, n);

    int written = 0;
    int middleStart = 0;
    for (int i = 0; i < segments; ++i) {
        // With 4 points there are 3 segments, and the start of segment 1 is remembered.
        if (i == segments / 2) middleStart = written;
        const float x0 = static_cast<float>(points[2 * i]);
        const float y0 = static_cast<float>(points[2 * i + 1]);
        out[2 * written] = points[2 * i];
        out[2 * written + 1] = points[2 * i + 1];
        ++written;
        const int steps = SegmentSteps(dx[i], dy[i]);
        // At j = steps the weights are 1, 0 and 0, so the segment ends on the next point, which
        // the next segment writes again as its start. Points (0, 0) and (8, 0) give x = 0, 4, 8.
        for (int j = 1; j <= steps; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(steps);
            const float h01 = t * t * (3.0f - 2.0f * t);
            const float h10 = t * ((t - 1.0f) * (t - 1.0f));
            const float h11 = t * t * (t - 1.0f);
            out[2 * written] =
                static_cast<int32_t>(x0 + h01 * dx[i] + h10 * slopeX[i] + h11 * endSlopeX[i]);
            out[2 * written + 1] =
                static_cast<int32_t>(y0 + h01 * dy[i] + h10 * slopeY[i] + h11 * endSlopeY[i]);
            ++written;
        }
    }
    return middleStart;
}

}  // namespace draw
