#include "korvane/document/undo_snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace undo_snapshot_test {

using korvane::UndoRun;
using korvane::UndoSnapshot;

int64_t Covered(const UndoSnapshot& s) {
    int64_t n = 0;
    for (const UndoRun& r : s) n += r.length;
    return n;
}

TEST(UndoSnapshot, PlaneAllOneValueIsOneRunCoveringThePadding) {
    std::vector<uint8_t> plane(8 * 2, 7);
    UndoSnapshot s{{1, 1}};
    korvane::EncodeSnapshot(s, plane.data(), 5, 2, 0);
    EXPECT_EQ(s, (UndoSnapshot{{16, 7}}));
}

TEST(UndoSnapshot, RunsFollowTheBytes) {
    const uint8_t row[8] = {1, 1, 2, 2, 2, 0, 0, 0};
    UndoSnapshot s;
    korvane::EncodeSnapshot(s, row, 5, 1, 0);
    EXPECT_EQ(s, (UndoSnapshot{{2, 1}, {3, 2}, {3, 0}}));
}

// Runs of every length round a multiple of 8, starting on and off a word's boundary, in
// one 40-column row (40 bytes, no padding), each ended by a byte of another value.
TEST(UndoSnapshot, LongRunsEndWhereTheBytesChange) {
    struct Case {
        int32_t lead;  // bytes of 3 before the run
        int32_t run;   // bytes of 9
    };
    const Case cases[] = {{0, 7}, {0, 8}, {0, 9}, {0, 16}, {0, 17}, {1, 8}, {3, 15},
                          {5, 23}, {7, 32}, {0, 39}, {0, 40}, {8, 8}, {39, 1}};
    for (const Case& c : cases) {
        std::vector<uint8_t> row(40, 4);
        std::fill_n(row.begin(), c.lead, uint8_t{3});
        std::fill_n(row.begin() + c.lead, c.run, uint8_t{9});
        UndoSnapshot want;
        if (c.lead > 0) want.push_back({c.lead, 3});
        want.push_back({c.run, 9});
        if (c.lead + c.run < 40) want.push_back({40 - c.lead - c.run, 4});
        UndoSnapshot s;
        korvane::EncodeSnapshot(s, row.data(), 40, 1, 0);
        EXPECT_EQ(s, want) << "lead " << c.lead << ", run " << c.run;
    }
}

TEST(UndoSnapshot, StripIsEncodedColumnByColumn) {
    std::vector<uint8_t> strip(132 * 3, 0);
    strip[0] = 10;
    strip[132] = 20;
    strip[264] = 30;
    strip[1] = 10;  // column 1 of row 1 follows column 0 of row 3
    UndoSnapshot s;
    korvane::EncodeSnapshot(s, strip.data(), 130, 3, 1);
    EXPECT_EQ(Covered(s), 396);
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[0], (UndoRun{1, 10}));
    EXPECT_EQ(s[1], (UndoRun{1, 20}));
    EXPECT_EQ(s[2], (UndoRun{1, 30}));
    EXPECT_EQ(s[3], (UndoRun{1, 10}));
    EXPECT_EQ(s[4], (UndoRun{392, 0}));
}

TEST(UndoSnapshot, RoundTripsPlainAndTransposed) {
    struct Size {
        int32_t w, h;
    };
    const Size sizes[] = {{1, 1}, {3, 5}, {4, 4}, {130, 3}, {13, 17}, {64, 1}};
    std::mt19937 rng(1234);
    for (const Size& sz : sizes) {
        for (int transpose = 0; transpose <= 1; ++transpose) {
            const size_t n = static_cast<size_t>(korvane::PaddedWidth(sz.w)) * sz.h;
            std::vector<uint8_t> grid(n);
            // Few values, so that runs longer than 1 occur too.
            for (auto& b : grid) b = static_cast<uint8_t>(rng() % 3 == 0 ? rng() % 256 : 200);
            UndoSnapshot s;
            korvane::EncodeSnapshot(s, grid.data(), sz.w, sz.h, transpose);
            EXPECT_EQ(Covered(s), static_cast<int64_t>(n));
            std::vector<uint8_t> back(n, 99);
            ASSERT_TRUE(korvane::DecodeSnapshot(s, back.data(), sz.w, sz.h, transpose));
            EXPECT_EQ(back, grid) << sz.w << "x" << sz.h << " transpose " << transpose;
        }
    }
}

TEST(UndoSnapshot, EmptyListClearsTheGrid) {
    std::vector<uint8_t> grid(8 * 2, 5);
    EXPECT_TRUE(korvane::DecodeSnapshot({}, grid.data(), 6, 2, 0));
    EXPECT_EQ(grid, std::vector<uint8_t>(16, 0));
}

TEST(UndoSnapshot, CorruptListIsRejectedAndLeavesTheGridAlone) {
    // The grid is 8 x 2 = 16 bytes.
    const UndoSnapshot corrupt[] = {
        {{15, 1}},                                 // too short
        {{16, 1}, {1, 2}},                         // too long
        {{0, 1}, {16, 1}},                         // empty run
        {{-4, 1}, {20, 1}},                        // negative run, sum right
        {{16, 256}},                               // value out of range
        {{16, -1}},
        {{INT32_MAX, 1}, {INT32_MAX, 1}, {2, 1}},  // overflowing sum
    };
    for (const UndoSnapshot& s : corrupt) {
        for (int transpose = 0; transpose <= 1; ++transpose) {
            std::vector<uint8_t> grid(16 + 4, 0xAB);  // 4 guard bytes past the grid
            EXPECT_FALSE(korvane::DecodeSnapshot(s, grid.data(), 8, 2, transpose));
            EXPECT_EQ(grid, std::vector<uint8_t>(20, 0xAB));
        }
    }
}

}  // namespace undo_snapshot_test
