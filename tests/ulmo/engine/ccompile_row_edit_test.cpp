/*
 * Checks CCompile's row helpers on small hand-made rows. The deletion and insertion tests number a
 * plane with Plane, edit it in place and read it back with Rows, so an expected list such as {1,
 * 3, 4, 0} names the old row now in each place. The other tests scan a single row of codes, loop
 * records or values. Row numbers are one-based, but needle positions are zero-based for some
 * helpers and one-based for others, so the expected numbers pin the convention too.
 */
#include "ulmo/engine/ccompile.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace ccompile_row_edit_test {

// Row r (1-based) of a width-5 plane (stride 8) holds r in all its bytes, padding too.
constexpr int kWidth = 5;
// Width 5 rounded up to a multiple of 4. The row edits are given only the width, so this must
// equal the stride they work out from it.
constexpr int kStride = 8;

std::vector<uint8_t> Plane(int rows) {
    std::vector<uint8_t> p(static_cast<size_t>(kStride) * rows);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i / kStride + 1);
    return p;
}

// The old row number each row holds (0 for a cleared row), read from every byte.
std::vector<int> Rows(const std::vector<uint8_t>& p) {
    std::vector<int> out;
    for (size_t r = 0; r < p.size() / kStride; ++r) {
        const uint8_t v = p[r * kStride];
        for (int b = 1; b < kStride; ++b) {
            // One differing byte turns the whole result into {-1}, which matches no expected list,
            // so a move that leaves the padding behind fails as well.
            if (p[r * kStride + b] != v) return {-1};
        }
        out.push_back(v);
    }
    return out;
}

TEST(CCompileRowEdit, DelRow) {
    struct Case {
        int row, count;
        std::vector<int> after;
    };
    // A range that does not fit is refused whole, not clipped: 4+2 would need a row 5, so even row
    // 4 stays. With INT_MAX, row + count no longer fits an int.
    const Case cases[] = {
        {2, 1, {1, 3, 4, 0}},
        {1, 4, {0, 0, 0, 0}},
        {3, 2, {1, 2, 0, 0}},
        {1, 2, {3, 4, 0, 0}},
        {4, 1, {1, 2, 3, 0}},
        {4, 2, {1, 2, 3, 4}},          // past the last row: nothing
        {0, 1, {1, 2, 3, 4}},
        {2, 0, {1, 2, 3, 4}},
        {2, -1, {1, 2, 3, 4}},
        {2, INT_MAX, {1, 2, 3, 4}},
    };
    for (const Case& k : cases) {
        std::vector<uint8_t> p = Plane(4);
        CCompile::DelRow(k.row, k.count, kWidth, 4, p.data());
        EXPECT_EQ(Rows(p), k.after) << "delete " << k.row << "+" << k.count;
    }
    CCompile::DelRow(1, 1, kWidth, 4, nullptr);  // no plane: nothing to do
}

TEST(CCompileRowEdit, InsertRowRefusesCountsBeyondThePlane) {
    // At row 1, INT_MAX overflows row + count, INT_MAX - 1 just fits an int, and 5 gives 6, one
    // above the height.
    for (int count : {INT_MAX, INT_MAX - 1, 5}) {
        std::vector<uint8_t> p = Plane(5);
        CCompile::InsertRow(1, count, kWidth, 5, p.data(), 1);
        EXPECT_EQ(Rows(p), (std::vector<int>{1, 2, 3, 4, 5})) << count;
    }
}

TEST(CCompileRowEdit, InsertThenDeleteRestoresTheKeptRows) {
    // The insertion pushes old rows 5 and 6 off the plane, so the deletion can bring back only
    // rows 1 to 4.
    std::vector<uint8_t> p = Plane(6);
    CCompile::InsertRow(2, 2, kWidth, 6, p.data(), 0);
    EXPECT_EQ(Rows(p), (std::vector<int>{1, 0, 0, 2, 3, 4}));
    CCompile::DelRow(2, 2, kWidth, 6, p.data());
    EXPECT_EQ(Rows(p), (std::vector<int>{1, 2, 3, 4, 0, 0}));
}

TEST(CCompileRowEdit, StartPos) {
    CCompile c;
    const uint8_t row[4] = {0, 0, 5, 0};
    const uint8_t wide[5] = {0, 7, 0, 9, 0};
    const uint8_t empty[4] = {};
    // Zero-based results: the last argument picks the first stitch (0) or the last (1). An empty
    // row gives 0 too, the same as a stitch on needle 0 would.
    EXPECT_EQ(c.GetStartPos(row, 4, 0), 2);
    EXPECT_EQ(c.GetStartPos(row, 4, 1), 2);
    EXPECT_EQ(c.GetStartPos(wide, 5, 0), 1);
    EXPECT_EQ(c.GetStartPos(wide, 5, 1), 3);
    EXPECT_EQ(c.GetStartPos(empty, 4, 0), 0);
    EXPECT_EQ(c.GetStartPos(empty, 4, 1), 0);
}

TEST(CCompileRowEdit, RightEdgeOfStitchesAndOfLoops) {
    struct Case {
        std::vector<uint8_t> row;
        int left, right, expected;
    };
    // Both sides are walked outwards together. In the first case needles 6 to 8 are empty up to
    // the row's end, while the left side meets a stitch on needle 1, three steps out, so the
    // section counts as right edge.
    const Case cases[] = {
        {{1, 1, 0, 0, 1, 1, 0, 0, 0}, 4, 5, 1},  // the right side stays empty longer
        {{1, 1, 0, 0, 1, 1, 0, 0, 0}, 0, 1, 0},  // the left side runs out first
        {{1, 0, 0, 1, 1, 0, 1, 0, 0}, 3, 4, 0},  // a stitch on the right first
        {{1, 0, 0, 1, 1, 0, 16, 186, 0}, 3, 4, 1},  // 16 and 186 are no stitches
        {{0, 0, 1, 1}, 2, 3, 1},                 // already at the last needle
        {{1, 2, 0}, 1, 1, 1},                    // stitch at left - 1 before the end
    };
    for (const Case& k : cases) {
        const int width = static_cast<int>(k.row.size());
        EXPECT_EQ(CCompile::IsRghtEdge(k.row.data(), width, k.left, k.right), k.expected)
            << k.left << "-" << k.right;
        std::vector<tagKNITINFO> loops(k.row.size(), tagKNITINFO{});
        for (size_t i = 0; i < k.row.size(); ++i) {
            // Loop records carry no stitch code, so 16 and 186 become empty records. Alternating
            // the beds shows that a loop on either one counts as a stitch.
            if (k.row[i] != 0 && k.row[i] != 16 && k.row[i] != 186) {
                (i % 2 ? loops[i].bBack : loops[i].bFront) = 1;
            }
        }
        EXPECT_EQ(CCompile::IsRightEdge(loops.data(), width, k.left, k.right), k.expected)
            << "loops " << k.left << "-" << k.right;
    }
}

TEST(CCompileRowEdit, TransferFirst) {
    const uint8_t row[9] = {1, 1, 0, 0, 1, 1, 0, 0, 0};
    // The two sections are those of the first two edge cases above. Arguments 0 and 1 expect
    // nFirst + 1 and nLast + 1; argument 2 expects the outer needle zero-based, 5 at the right and
    // 0 at the left.
    const tagTRANSFER atRight{4, 5, -1};
    const tagTRANSFER atLeft{0, 1, -1};
    EXPECT_EQ(CCompile::GetTransferFirst(atRight, row, 9, 1), 6);
    EXPECT_EQ(CCompile::GetTransferFirst(atRight, row, 9, 2), 5);
    EXPECT_EQ(CCompile::GetTransferFirst(atLeft, row, 9, 0), 1);
    EXPECT_EQ(CCompile::GetTransferFirst(atLeft, row, 9, 2), 0);
}

TEST(CCompileRowEdit, StartCoilPos) {
    std::vector<tagKNITINFO> loops(6, tagKNITINFO{});
    loops[2].bBack = 1;
    loops[4].bFront = 1;
    // Positions are one-based here, so 0 can only mean that no loop was found. A start below 1
    // searches from the first needle.
    EXPECT_EQ(CCompile::GetStartCoilPos(loops.data(), 1, 6), 3);
    EXPECT_EQ(CCompile::GetStartCoilPos(loops.data(), 4, 6), 5);
    EXPECT_EQ(CCompile::GetStartCoilPos(loops.data(), 6, 6), 0);
    EXPECT_EQ(CCompile::GetStartCoilPos(loops.data(), -3, 6), 3);
    EXPECT_EQ(CCompile::GetStartCoilPos(loops.data(), 1, 2), 0);
}

TEST(CCompileRowEdit, IsInMid) {
    std::vector<uint16_t> v(30, 0);
    v[0] = 1;   // position 1
    v[25] = 1;  // position 26
    struct Case {
        int position, leftwards, expected;
    };
    // The result is 1 when the ten positions beside the given one are all zero. The position
    // itself does not count: 26 is set, yet looking right from it gives 1.
    const Case cases[] = {
        {11, 1, 0},  // 1..10 holds position 1
        {12, 1, 1},  // 2..11
        {1, 1, 1},   // nothing on the left
        {16, 0, 0},  // 17..26
        {15, 0, 1},  // 16..25
        {26, 0, 1},  // 27..30, within the count
        {30, 0, 1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(CCompile::IsInMid(v.data(), 30, k.position, k.leftwards), k.expected)
            << k.position << (k.leftwards ? " left" : " right");
    }
}

TEST(CCompileRowEdit, IsDiffPos) {
    const int16_t same[5] = {0, 4, 0, 4, 4};
    const int16_t diff[4] = {4, 0, 0, -4};
    const int16_t zeros[3] = {};
    // Zeros are skipped and the sign matters: 4 and -4 differ, but with a count of 3 the -4 is not
    // reached.
    EXPECT_EQ(CCompile::IsDiffPos(same, 5), 0);
    EXPECT_EQ(CCompile::IsDiffPos(diff, 4), 1);
    EXPECT_EQ(CCompile::IsDiffPos(diff, 3), 0);
    EXPECT_EQ(CCompile::IsDiffPos(zeros, 3), 0);
}

TEST(CCompileRowEdit, ColorVct) {
    std::vector<uint8_t> colors = {99};
    const uint8_t row[6] = {5, 3, 5, 0, 7, 3};
    EXPECT_EQ(CCompile::GetColorVct(row, 6, colors), 1);
    EXPECT_EQ(colors, (std::vector<uint8_t>{5, 3, 7}));
    EXPECT_EQ(CCompile::GetColorVct(row, 3, colors), 0);
    EXPECT_EQ(colors, (std::vector<uint8_t>{5, 3}));
}

TEST(CCompileRowEdit, HasQidiReadsTheDesignsRows) {
    CCompile c;
    c.m_nHeight = 6;
    std::vector<uint8_t> opt(132 * 6, 0);
    EXPECT_EQ(c.HasQidi(opt.data(), 132, 0), 0);
    opt[4 * 132 + 112] = 2;  // another comb value
    EXPECT_EQ(c.HasQidi(opt.data(), 132, 0), 0);
    opt[4 * 132 + 112] = 1;  // fifth row
    EXPECT_EQ(c.HasQidi(opt.data(), 132, 0), 1);
    EXPECT_EQ(c.HasQidi(opt.data(), 130, 0), 1);  // 130 rounds up to the same stride
    c.m_nHeight = 4;  // the fifth row lies beyond the design
    EXPECT_EQ(c.HasQidi(opt.data(), 132, 0), 0);
}

}  // namespace ccompile_row_edit_test
