#include "ulmo/engine/ccompile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "tests/support/act_step_tables.h"

namespace ccompile_test {

constexpr uint8_t Neg(char letter) { return static_cast<uint8_t>(256 - letter); }

TEST(CCompileHasTransfer, StepBytesOnly) {
    struct Case {
        uint8_t record[5];
        int expected;
    };
    const Case cases[] = {
        {{1, 1, 'a', 0, 2}, 1},          // racked transfer in step 2
        {{1, 1, 0, 0, 1}, 0},            // knitting only
        {{2, 255, Neg('H'), 0, 1}, 1},   // cable: empty step, then -H
        {{0, 1, 0, 19, 0}, 1},           // transfer in step 3
        {{0, 16, 0, 0, 0}, 1},
        {{0, 20, 0, 0, 0}, 0},           // just above the transfer actions
        {{0, 15, 0, 0, 0}, 0},           // just below
        {{0, 'H', 0, 0, 0}, 1},          // cable letter, upper case only
        {{0, 'h', Neg('h'), 0, 0}, 0},   // h is no racking letter
        {{0, 'q', 0, 0, 0}, 1},
        {{0, 'r', 'R', Neg('r'), 0}, 0},
        {{0, Neg('Q'), 0, 0, 0}, 1},
        {{0, '@', '`', 0, 0}, 0},        // just outside A-Q and a-g
        {{16, 0, 0, 0, 17}, 0},          // bed bytes 0 and 4 are not steps
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCompile::HasTransfer(0, c.record), c.expected)
            << int(c.record[1]) << "," << int(c.record[2]) << "," << int(c.record[3]);
    }
    EXPECT_EQ(CCompile::HasTransfer(0, nullptr), 0);
}

TEST(CCompileHasTransfer, StandardTableCodes) {
    const auto& table = zt_test::StandardActStep();
    std::set<int> expected;
    for (int c = 18; c <= 110; ++c) expected.insert(c);
    for (int c = 113; c <= 119; ++c) expected.insert(c);
    expected.insert(157);
    for (int c = 188; c <= 206; ++c) expected.insert(c);
    for (int c = 208; c <= 216; ++c) expected.insert(c);
    for (int c = 218; c <= 234; ++c) expected.insert(c);
    for (int c : {237, 238, 252, 253, 254, 255}) expected.insert(c);
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(CCompile::HasTransfer(static_cast<uint8_t>(code), table[code]),
                  expected.count(code) ? 1 : 0)
            << "code " << code;
    }
}

TEST(CCompileLineHasKnit, NonKnittingCodesAndCancelFlag) {
    const auto& table = zt_test::StandardActStep();
    struct Case {
        std::vector<uint8_t> row;
        uint8_t flag;
        int expected;
    };
    const Case cases[] = {
        {{0, 15, 17, 100, 110, 120, 150, 183, 185, 238, 243}, 0, 0},
        {{0, 15, 17, 100, 110, 120, 150, 183, 185, 238, 243}, 1, 0},
        {{0, 0, 1}, 0, 1},
        {{20, 20, 0}, 0, 1},    // knit front, transfer to the back
        {{20, 20, 0}, 1, 0},    // the same under cancel knitting
        {{100, 110}, 1, 0},     // transfers only
        {{70}, 1, 1},           // transfer first: its step 1 does not knit
        {{186}, 0, 1},          // outside the non-knitting codes
        {{244}, 1, 1},
        {{239}, 0, 0},
        {{184}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCompile::LineHasKnit(c.row.data(), static_cast<int>(c.row.size()), table,
                                        c.flag),
                  c.expected)
            << "first code " << int(c.row[0]) << " flag " << int(c.flag);
    }
    const uint8_t row[] = {0, 0, 1};
    EXPECT_EQ(CCompile::LineHasKnit(row, 2, table, 0), 0);  // the stitch lies past the width
    EXPECT_EQ(CCompile::LineHasKnit(nullptr, 3, table, 0), 0);
}

TEST(CCompileRowGeometry, EmptyAndOccupiedRows) {
    struct Case {
        std::vector<uint8_t> row;
        int width;
        int lastNeedle;  // GetWidth
        int mostLeft;
        int mostRght;
        int normalKnit;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, -1, 10, 1, 0},
        {{0, 0, 5, 0}, 4, 3, 3, 3, 0},
        {{2, 0, 8, 1, 0}, 5, 4, 1, 4, 3},
        {{0, 1, 0, 0, 9}, 4, 2, 2, 2, 2},  // needle 5 lies past the width
        {{7}, 0, -1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCompile::GetWidth(c.row.data(), c.width), c.lastNeedle);
        EXPECT_EQ(CCompile::GetMostLeftPos(c.row.data(), c.width), c.mostLeft);
        EXPECT_EQ(CCompile::GetMostRghtPos(c.row.data(), c.width), c.mostRght);
        EXPECT_EQ(CCompile::HasNormalKnitColor(c.row.data(), c.width), c.normalKnit);
    }
}

TEST(CCompileIsNull, NeedleRanges) {
    const uint8_t row[] = {0, 0, 5, 0, 0, 0};
    struct Case {
        int last;
        int first;
        int expected;
    };
    const Case cases[] = {
        {2, 1, 1}, {3, 1, 0}, {3, 3, 0}, {6, 4, 1}, {2, 3, 1},  // first above last
        {2, 0, 1},  // positions below 1 are not read
        {3, -5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCompile::IsNull(row, static_cast<int16_t>(c.last),
                                   static_cast<int16_t>(c.first)),
                  c.expected)
            << c.first << ".." << c.last;
    }
}

TEST(CCompileGetSuoguRockNum, CableDistances) {
    // Codes 28 and 39 side by side, sections three needles wide; a second cable
    // further right.
    const std::vector<SuoguPair> pairs = {
        {{28, 0, 2, 0}, {39, 3, 5, 0}},
        {{48, 10, 11, 0}, {59, 12, 15, 0}},
    };
    const int expected[] = {3, 3, 3, -3, -3, -3, 0, 0, 0, 0, 4, 4, -2, -2, -2, -2, 0};
    for (int n = 0; n < 17; ++n) {
        EXPECT_EQ(CCompile::GetSuoguRockNum(pairs, n), expected[n]) << "needle " << n;
    }
    EXPECT_EQ(CCompile::GetSuoguRockNum({}, 1), 0);
}

struct TRangeCase {
    std::vector<uint8_t> row;
    int from;
    int to;
    std::vector<tagSUOGU> expected;
};

TEST(CCompileReadTRange, Sections) {
    const TRangeCase cases[] = {
        {{0, 0, 1, 1, 3, 3, 1, 0}, 0, 7, {{1, 2, 3, 0}, {3, 4, 5, 0}, {1, 6, 6, 0}}},
        {{0, 1, 1, 0, 1}, 0, 4, {{0, -1, 0, 0}}},
        {{0, 0, 0}, 0, 2, {{0, -1, 0, 0}}},
        // Coloured from the first needle: the plain lead is kept, empty.
        {{3, 3, 1}, 0, 2, {{1, 0, -1, 0}, {3, 0, 1, 0}, {1, 2, 2, 0}}},
        // The coloured part keeps the code of its first needle.
        {{1, 3, 4}, 0, 2, {{1, 0, 0, 0}, {3, 1, 2, 0}}},
        // An empty needle inside the coloured part ends it.
        {{3, 0, 3}, 0, 2, {{1, 0, -1, 0}, {3, 0, 0, 0}, {1, 1, 2, 0}}},
        // Only the given range is read.
        {{5, 1, 1, 2, 2, 7}, 1, 4, {{1, 1, 2, 0}, {2, 3, 4, 0}}},
    };
    for (const TRangeCase& c : cases) {
        std::vector<tagSUOGU> out = {{9, 9, 9, 9}};
        CCompile::ReadTRange(c.row.data(), out, c.from, c.to);
        ASSERT_EQ(out.size(), c.expected.size()) << "first code " << int(c.row[0]);
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].bValue, c.expected[i].bValue) << i;
            EXPECT_EQ(out[i].nStart, c.expected[i].nStart) << i;
            EXPECT_EQ(out[i].nEnd, c.expected[i].nEnd) << i;
            EXPECT_EQ(out[i].bValue2, 0) << i;
        }
    }
}

// The range is searched eight needles at a time: a coloured run anywhere in rows of
// widths across words, ended by a plain needle, an empty one or the range's end, gives
// the sections a walk needle by needle finds.
TEST(CCompileReadTRange, ColouredRunsAnywhereAsNeedleByNeedle) {
    const auto byNeedle = [](const std::vector<uint8_t>& row, int from, int to) {
        std::vector<std::array<int, 3>> out;
        while (from <= to && row[from] == 0) ++from;
        while (to >= from && row[to] == 0) --to;
        int start = -1;
        for (int n = from; n <= to; ++n) {
            if (start < 0) {
                if (row[n] >= 2) {
                    out.push_back({1, from, n - 1});
                    start = n;
                }
            } else if (row[n] < 2) {
                out.push_back({row[start], start, n - 1});
                out.push_back({1, n, to});
                return out;
            }
        }
        out.push_back(start >= 0 ? std::array<int, 3>{row[start], start, to} : std::array<int, 3>{0, -1, 0});
        return out;
    };
    int cases = 0;
    for (int width : {1, 2, 7, 8, 9, 15, 16, 17, 33, 64, 70}) {
        for (int first = 0; first < width; ++first) {
            for (int last : {first, first + 1, first + 8, width - 1}) {
                if (last >= width) continue;
                for (uint8_t after : {0, 1}) {
                    std::vector<uint8_t> row(width, 1);
                    for (int n = first; n <= last; ++n) row[n] = static_cast<uint8_t>(3 + n % 2);
                    if (last + 1 < width) row[last + 1] = after;
                    for (int from : {0, 1}) {
                        const int to = width - 1;
                        std::vector<tagSUOGU> out;
                        CCompile::ReadTRange(row.data(), out, from, to);
                        std::vector<std::array<int, 3>> got;
                        for (const tagSUOGU& t : out) got.push_back({t.bValue, t.nStart, t.nEnd});
                        ASSERT_EQ(got, byNeedle(row, from, to))
                            << "width " << width << ", run " << first << ".." << last << ", from " << from;
                        ++cases;
                    }
                }
            }
        }
    }
    EXPECT_GT(cases, 1000);
}

// A plane of `rows` rows of `width` bytes (stride padded to 4) whose row r holds the
// value r + 1 in every byte, padding included.
std::vector<uint8_t> NumberedPlane(int width, int rows) {
    const int stride = (width + 3) & ~3;
    std::vector<uint8_t> plane(static_cast<size_t>(stride) * rows);
    for (int r = 0; r < rows; ++r) {
        std::memset(plane.data() + r * stride, r + 1, stride);
    }
    return plane;
}

uint8_t RowValue(const std::vector<uint8_t>& plane, int width, int row1, int byte) {
    const int stride = (width + 3) & ~3;
    return plane[(row1 - 1) * stride + byte];
}

TEST(CCompileInsertRow, CopyAndEmptyModes) {
    const int width = 5;  // stride 8
    struct Case {
        int row;
        int count;
        uint8_t mode;
        std::vector<int> rowsAfter;  // old row number now held by rows 1..5, 0 = empty
    };
    const Case cases[] = {
        {1, 2, 1, {1, 1, 1, 2, 3}},
        {1, 2, 0, {0, 0, 1, 2, 3}},
        {3, 2, 0, {1, 2, 0, 0, 3}},
        {4, 1, 1, {1, 2, 3, 4, 4}},
        {2, 3, 1, {1, 2, 2, 2, 2}},
        {4, 2, 0, {1, 2, 3, 4, 5}},   // row + count beyond the plane
        {0, 1, 0, {1, 2, 3, 4, 5}},
        {6, 0, 0, {1, 2, 3, 4, 5}},
        {3, -1, 1, {1, 2, 3, 4, 5}},  // a negative count inserts nothing
        {3, 0, 0, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> plane = NumberedPlane(width, 5);
        CCompile::InsertRow(c.row, c.count, width, 5, plane.data(), c.mode);
        for (int r = 1; r <= 5; ++r) {
            for (int b = 0; b < width; ++b) {
                ASSERT_EQ(RowValue(plane, width, r, b), c.rowsAfter[r - 1])
                    << "insert " << c.row << "+" << c.count << " mode " << int(c.mode)
                    << ": row " << r << " byte " << b;
            }
        }
    }
}

// Per-row bytes of option rows, as the two option-row modes clear them.
const std::vector<int> kMode2Cleared = {3,  13, 18, 19,  54,  55,  56,  65,
                                        75, 76, 77, 95, 112, 119, 122, 125};
const std::vector<int> kMode3Cleared = {3,  13, 18, 19, 54, 55,  56,  62,  63,
                                        64, 65, 75, 76, 77, 112, 119, 122, 125};

bool Contains(const std::vector<int>& list, int b) {
    for (int x : list) {
        if (x == b) return true;
    }
    return false;
}

TEST(CCompileInsertRow, OptionRowModeThree) {
    // Rows 2-4 become copies of row 2: the lowest keeps the row settings, the top
    // one the end mark.
    std::vector<uint8_t> opt = NumberedPlane(132, 6);
    CCompile::InsertRow(2, 2, 132, 6, opt.data(), 3);
    for (int b = 0; b < 132; ++b) {
        EXPECT_EQ(RowValue(opt, 132, 1, b), 1) << b;
        EXPECT_EQ(RowValue(opt, 132, 2, b), b == 95 ? 0 : 2) << b;
        EXPECT_EQ(RowValue(opt, 132, 3, b), b == 95 || Contains(kMode3Cleared, b) ? 0 : 2) << b;
        EXPECT_EQ(RowValue(opt, 132, 4, b), Contains(kMode3Cleared, b) ? 0 : 2) << b;
        EXPECT_EQ(RowValue(opt, 132, 5, b), 3) << b;
        EXPECT_EQ(RowValue(opt, 132, 6, b), 4) << b;
    }
}

TEST(CCompileInsertRow, OptionRowModeTwo) {
    // Mode 2 clears the per-row bytes, the end mark included, in all copies but the
    // top one.
    std::vector<uint8_t> opt = NumberedPlane(132, 4);
    CCompile::InsertRow(1, 2, 132, 4, opt.data(), 2);
    for (int b = 0; b < 132; ++b) {
        EXPECT_EQ(RowValue(opt, 132, 1, b), Contains(kMode2Cleared, b) ? 0 : 1) << b;
        EXPECT_EQ(RowValue(opt, 132, 2, b), Contains(kMode2Cleared, b) ? 0 : 1) << b;
        EXPECT_EQ(RowValue(opt, 132, 3, b), 1) << b;
        EXPECT_EQ(RowValue(opt, 132, 4, b), 2) << b;
    }
}

TEST(CCompileInsertRow, NarrowRowsInOptionModeStayInside) {
    // A plane narrower than an option row: the option bytes beyond the row are not
    // written.
    const int width = 20;  // stride 20
    std::vector<uint8_t> plane(20 * 3 + 64, 0xAB);
    CCompile::InsertRow(1, 1, width, 3, plane.data(), 3);
    for (size_t i = 60; i < plane.size(); ++i) ASSERT_EQ(plane[i], 0xAB) << i;
    EXPECT_EQ(plane[3], 0xAB);   // the lowest copy keeps its bytes
    EXPECT_EQ(plane[23], 0);     // the top copy loses byte 3
    EXPECT_EQ(plane[33], 0);     // and byte 13
}

}  // namespace ccompile_test
