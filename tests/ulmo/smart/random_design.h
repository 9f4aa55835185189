#pragma once
// Random small designs for the smart systems' tests.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {

inline constexpr uint8_t kTrocar = 158;
inline constexpr uint8_t kNeck = 159;

struct Rng {
    std::mt19937 gen;
    int In(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    bool Chance(int percent) { return In(1, 100) <= percent; }
};

// Rows 0..rows-1 of p: a stretch of stitches each, some with 158 runs at an edge or
// inside, some with a neck span, knit types 0, 3, 4 or 5 and one to three carriers.
inline void RandomRows(Rng& rng, TestPattern& p, int rows) {
    const int width = p.Width();
    for (int r = 0; r < rows; ++r) {
        const int a = rng.In(1, width);
        const int b = rng.In(a, width);
        const uint8_t knit = rng.Chance(50) ? 8 : 1;
        for (int n = a; n <= b; ++n) p.Row(0, r)[n - 1] = knit;
        const auto run = [&](int from, int to) {
            for (int n = std::max(from, 1); n <= std::min(to, width); ++n) p.Row(0, r)[n - 1] = kTrocar;
        };
        if (rng.Chance(35)) run(a, a + rng.In(0, 5));
        if (rng.Chance(25)) run(b - rng.In(0, 5), b);
        if (rng.Chance(8)) {
            const int m = rng.In(a, b);
            run(m, m + rng.In(0, 2));
        }
        if (rng.Chance(20)) {
            const int first = rng.In(1, width);
            const int last = std::min(width, first + rng.In(0, 6));
            for (int n = first; n <= last; ++n) p.Row(0, r)[n - 1] = kNeck;
        }
        for (int n = 1; n <= width; ++n) {
            if (rng.Chance(10)) p.Row(1, r)[n - 1] = static_cast<uint8_t>(rng.In(0, 17));
        }
        uint8_t* rec = p.OptRow(r);
        const uint8_t types[] = {0, 0, 0, 3, 4, 5};
        rec[ZT_OPT::kKnitType] = types[rng.In(0, 5)];
        rec[ZT_OPT::kGauze1] = static_cast<uint8_t>(rng.Chance(85) ? rng.In(1, 3) : 0);
        rec[ZT_OPT::kGauze2] = static_cast<uint8_t>(rng.Chance(30) ? rng.In(1, 3) : 0);
        rec[ZT_OPT::kGauze3] = static_cast<uint8_t>(rng.Chance(15) ? rng.In(1, 3) : 0);
    }
}

// Needles 1..width of the row in stretches of up to six needles, each of one carrier
// 1..carriers in the colour base + carrier of one of the bases; with plainPercent,
// that share of the needles knits plainly (1 or 2) instead.
template <size_t N>
void RandomCarrierStretches(Rng& rng, uint8_t* row, int width, int carriers, const uint8_t (&bases)[N],
                            int plainPercent) {
    for (int n = 1; n <= width;) {
        const int c = rng.In(1, carriers);
        const uint8_t colour = static_cast<uint8_t>(bases[rng.In(0, static_cast<int>(N) - 1)] + c);
        for (int end = std::min(width, n + rng.In(0, 5)); n <= end; ++n) {
            row[n - 1] = rng.Chance(100 - plainPercent) ? colour : static_cast<uint8_t>(rng.Chance(50) ? 1 : 2);
        }
    }
}

// Rows 0..row-1 of the three planes and the records.
inline std::vector<uint8_t> RowsBelow(TestPattern& p, int row) {
    const size_t stride = static_cast<size_t>(ulmo::RowStride(p.Width()));
    std::vector<uint8_t> out;
    for (int q = 0; q < 3; ++q) out.insert(out.end(), p.Plane(q), p.Plane(q) + stride * row);
    out.insert(out.end(), p.Opt(), p.Opt() + static_cast<size_t>(row) * ZT_OPT::kSize);
    return out;
}

}  // namespace zt_test
