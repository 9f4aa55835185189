#pragma once

#include <cstdint>

// A smooth curve through clicked grid points: a piecewise cubic (Hermite)
// curve whose inner slopes come from a tridiagonal system over the chord
// ratios, sampled into integer points. Points are (x, y) pairs of int32_t
// stored one after the other. All arithmetic is single precision; output
// coordinates are truncated toward zero.
//
// A zero-length chord (two equal consecutive points) would make a chord ratio
// undefined; every ratio whose chords include one of length 0 is taken as 1.
// The system then stays solvable, the slopes finite, and the zero-length
// segment yields its point twice (start and end), like any segment with m = 1.

namespace draw {

// Builds and solves the slope system of the n points (n >= 2; otherwise
// nothing is written). Array sizes: n for slopeX, slopeY, rhsX, rhsY, a, b, c;
// n - 1 for dx, dy, endSlopeX, endSlopeY, ratio.
//   dx, dy      chord vectors of the segments
//   ratio       chord ratios L_i / L_(i+1), the last one 1
//   a, b, c     sub-, main and super-diagonal (a[0] and c[n-1] are 0)
//   rhsX, rhsY  right-hand sides
//   slopeX, slopeY  slopes at the points after 10 Jacobi sweeps
//   endSlopeX, endSlopeY  slope at the end of each segment, T_(i+1) * ratio_i
void GetMatrix(float* slopeX, float* slopeY, float* dx, float* dy, float* rhsX, float* rhsY,
               float* endSlopeX, float* endSlopeY, float* ratio, float* a, float* b, float* c,
               const int32_t* points, int n);

// Number of points the curve through n points has; 0 for n < 2.
int GetCurvePointsCount(const int32_t* points, int n);

// Writes the curve's points to `out` (capacity in points). Returns the index
// (in points) of the first point of segment (n - 1) / 2, 0 for n < 2.
// When capacity is below GetCurvePointsCount, nothing is written and the
// result is -1.
int GetCurvePoints(const int32_t* points, int n, int32_t* out, int capacity);

}  // namespace draw
