/*
 * Checks the curve sampler in draw: GetCurvePointsCount gives the number of output points,
 * GetCurvePoints fills a buffer of that size and returns where the middle segment starts, and
 * GetMatrix exposes the arrays of slopes and coefficients. Points travel as flat x, y pairs, so a
 * buffer holds two integers per point. Fixed curves give exact results, while repeated input
 * points are checked by walking the output segment by segment.
 */
#include "libs/draw/curve_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace curve_points_test {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// Fills output buffers so that any write shows; no expected coordinate comes near it.
constexpr int32_t kSentinel = 0x5A5A5A5A;

std::vector<int32_t> Flatten(const Points& points) {
    std::vector<int32_t> flat;
    for (const auto& [x, y] : points) {
        flat.push_back(x);
        flat.push_back(y);
    }
    return flat;
}

// Each segment adds its own start and end, so an inner point appears twice in the expected list.
// In the symmetric arch both segments take two steps, giving 3 + 3 = 6 points, and segment (3 - 1)
// / 2 = 1 starts at output point 3.
struct CurveCase {
    const char* name;
    Points input;
    int middleStart;  // first output point of segment (n - 1) / 2
    Points expected;
};

// Expected points worked out independently in single precision.
const CurveCase kCurves[] = {
    {"straight, m = 2", {{0, 0}, {8, 0}}, 0, {{0, 0}, {4, 0}, {8, 0}}},
    {"short segment, m = 1", {{0, 0}, {2, 1}}, 0, {{0, 0}, {2, 1}}},
    {"symmetric arch",
     {{0, 0}, {8, 8}, {16, 0}},
     3,
     {{0, 0}, {4, 5}, {8, 8}, {8, 8}, {12, 5}, {16, 0}}},
    {"unequal chords",
     {{0, 0}, {3, 4}, {3, 10}, {20, 12}},
     2,
     {{0, 0}, {3, 4}, {3, 4}, {3, 10}, {3, 10}, {4, 12}, {8, 13}, {13, 12}, {20, 12}}},
    {"negative values truncate toward zero",
     {{0, 0}, {12, -7}, {-5, -9}},
     4,
     {{0, 0}, {5, -2}, {10, -5}, {12, -7}, {12, -7}, {10, -8}, {6, -8}, {1, -8}, {-5, -9}}},
    {"equal first points", {{0, 0}, {0, 0}, {8, 0}}, 2, {{0, 0}, {0, 0}, {0, 0}, {3, 0}, {8, 0}}},
    {"equal inner points",
     {{0, 0}, {8, 4}, {8, 4}, {0, 12}},
     3,
     {{0, 0}, {4, 2}, {8, 4}, {8, 4}, {8, 4}, {8, 4}, {4, 7}, {0, 12}}},
};

TEST(CurvePoints, SamplesMatchWorkedCurves) {
    for (const CurveCase& test : kCurves) {
        SCOPED_TRACE(test.name);
        const std::vector<int32_t> input = Flatten(test.input);
        const int n = static_cast<int>(test.input.size());
        const int count = draw::GetCurvePointsCount(input.data(), n);
        // An assertion that stops the test, because the buffer size and the indices below rely on
        // this count.
        ASSERT_EQ(count, static_cast<int>(test.expected.size()));

        // Room for one point more than counted, to catch a write past the end.
        std::vector<int32_t> out(2 * count + 2, kSentinel);
        EXPECT_EQ(draw::GetCurvePoints(input.data(), n, out.data(), count), test.middleStart);
        EXPECT_EQ(out[2 * count], kSentinel) << "wrote more points than counted";
        out.resize(2 * count);
        EXPECT_EQ(out, Flatten(test.expected));
    }
}

TEST(CurvePoints, OnePointGivesNoPoints) {
    // A single point has no segment, so both the count and the returned index are 0.
    const int32_t point[] = {5, 7};
    std::vector<int32_t> out(4, kSentinel);
    EXPECT_EQ(draw::GetCurvePointsCount(point, 1), 0);
    EXPECT_EQ(draw::GetCurvePoints(point, 1, out.data(), 2), 0);
    EXPECT_EQ(out, std::vector<int32_t>(4, kSentinel));
}

TEST(CurvePoints, TooSmallOutputIsRefusedUntouched) {
    const std::vector<int32_t> input = Flatten({{0, 0}, {8, 8}, {16, 0}});
    // The buffer really holds the six points this curve needs; only the capacity of 5 passed below
    // is too small, so the refusal must come from that argument.
    std::vector<int32_t> out(12, kSentinel);
    EXPECT_EQ(draw::GetCurvePoints(input.data(), 3, out.data(), 5), -1);
    EXPECT_EQ(out, std::vector<int32_t>(12, kSentinel));
}

// Equal consecutive points anywhere: every point finite, each segment starts
// at its point and ends exactly at the next one.
TEST(CurvePoints, RepeatedPointsKeepTheCurveThroughEveryPoint) {
    // Repeats make up the whole curve, sit in its middle as three equal points, or end it.
    const Points inputs[] = {
        {{3, 3}, {3, 3}},
        {{0, 0}, {20, 5}, {20, 5}, {20, 5}, {40, -3}},
        {{0, 0}, {10, 10}, {30, 0}, {30, 0}},
    };
    for (const Points& points : inputs) {
        const std::vector<int32_t> input = Flatten(points);
        const int n = static_cast<int>(points.size());
        const int count = draw::GetCurvePointsCount(input.data(), n);
        std::vector<int32_t> out(2 * count);
        draw::GetCurvePoints(input.data(), n, out.data(), count);

        // Output point at which the current segment starts.
        int index = 0;
        for (int i = 0; i + 1 < n; ++i) {
            EXPECT_EQ(out[2 * index], points[i].first);
            EXPECT_EQ(out[2 * index + 1], points[i].second);
            // The longer side in whole fours, at least 1: from (0, 0) to (20, 5) it is max(5, 1,
            // 1) = 5 steps, or six points. Two equal points still take one step and so give two
            // output points.
            const int steps = std::max({std::abs(points[i + 1].first - points[i].first) / 4,
                                        std::abs(points[i + 1].second - points[i].second) / 4, 1});
            for (int j = 1; j <= steps; ++j) {
                // A loose limit: no input coordinate exceeds 40 in size, so a point thrown far off
                // by a zero-length chord would show here.
                EXPECT_LE(std::abs(out[2 * (index + j)]), 100);
                EXPECT_LE(std::abs(out[2 * (index + j) + 1]), 100);
            }
            index += steps;
            EXPECT_EQ(out[2 * index], points[i + 1].first) << "segment " << i;
            EXPECT_EQ(out[2 * index + 1], points[i + 1].second) << "segment " << i;
            // Steps from this segment's last point to the repeated point that opens the next one.
            // After the last segment the index therefore equals the count.
            ++index;
        }
        EXPECT_EQ(index, count);
    }
}

TEST(CurvePoints, MatrixOfUnequalChords) {
    const std::vector<int32_t> input = Flatten({{0, 0}, {3, 4}, {3, 10}, {20, 12}});
    // Four points give four entries in the slope, right-hand and coefficient arrays, but only
    // three chords and so three entries in the others.
    float slopeX[4], slopeY[4], rhsX[4], rhsY[4], a[4], b[4], c[4];
    float dx[3], dy[3], endX[3], endY[3], ratio[3];
    draw::GetMatrix(slopeX, slopeY, dx, dy, rhsX, rhsY, endX, endY, ratio, a, b, c, input.data(),
                    4);

    // The chords are 5, 6 and about 17.117 long, so the first two ratios are 5 / 6 and 6 / 17.117;
    // the last is 1.
    const float expectedRatio[] = {0.8333333134651184f, 0.3505237400531769f, 1.0f};
    const float expectedA[] = {0.0f, 1.0f, 1.0f, 1.0f};
    // For the inner rows these values equal 2 * (r + r * r), with r the ratio before the row: 5 /
    // 6 gives 3.0556.
    const float expectedB[] = {2.0f, 3.0555553436279297f, 0.9467812180519104f, 2.0f};
    const float expectedC[] = {0.8333333134651184f, 0.24341925978660583f, 0.12286689132452011f,
                               0.0f};
    const float expectedDx[] = {3.0f, 0.0f, 17.0f};
    const float expectedDy[] = {4.0f, 6.0f, 2.0f};
    // The outer rows hold three times the outer chord: 3 * 3 = 9 and 3 * 17 = 51.
    const float expectedRhsX[] = {9.0f, 9.0f, 6.26621150970459f, 51.0f};
    const float expectedRhsY[] = {12.0f, 24.499998092651367f, 18.737201690673828f, 6.0f};
    const float expectedSlopeX[] = {3.8596906661987305f, 1.5404231548309326f, 1.8038208484649658f,
                                    24.60334014892578f};
    const float expectedSlopeY[] = {3.631286144256592f, 5.691808700561523f, 14.327585220336914f,
                                    -4.153957366943359f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(dx[i], expectedDx[i]) << i;
        EXPECT_FLOAT_EQ(dy[i], expectedDy[i]) << i;
        EXPECT_FLOAT_EQ(ratio[i], expectedRatio[i]) << i;
        // A segment's end slope is the slope at its second point times the segment's ratio; for
        // the last segment, with ratio 1, it is that slope itself.
        EXPECT_FLOAT_EQ(endX[i], expectedSlopeX[i + 1] * expectedRatio[i]) << i;
        EXPECT_FLOAT_EQ(endY[i], expectedSlopeY[i + 1] * expectedRatio[i]) << i;
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(a[k], expectedA[k]) << k;
        EXPECT_FLOAT_EQ(b[k], expectedB[k]) << k;
        EXPECT_FLOAT_EQ(c[k], expectedC[k]) << k;
        EXPECT_FLOAT_EQ(rhsX[k], expectedRhsX[k]) << k;
        EXPECT_FLOAT_EQ(rhsY[k], expectedRhsY[k]) << k;
        EXPECT_FLOAT_EQ(slopeX[k], expectedSlopeX[k]) << k;
        EXPECT_FLOAT_EQ(slopeY[k], expectedSlopeY[k]) << k;
    }
}

}  // namespace curve_points_test
