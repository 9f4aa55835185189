/*
 * Checks CCheck's static helpers on small hand-built buffers: extents of stitches in a row or
 * plane, zero tests over a range, lookups in option rows, and colour areas. Needles, rows and
 * columns are passed and returned as 1-based numbers, while the buffers are indexed from 0, so
 * needle n sits at index n - 1. The option tests build zeroed records of 132 bytes with OptRows
 * and fill in the bytes they need; the source-line test for pattern rows writes them through
 * SetSrcLine.
 */
#include "ulmo/model/ccheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace ccheck_test {

// A failed search is reported by an impossible position, not by an error value: the left search
// gives width + 1 and the right search gives from - 1. The empty row of 10 searched from 5
// therefore yields 11 and 4. The 0_16 forms also pass over codes such as 186 and 236, so {186,
// 236, 7, 0, 16} narrows from 1..5 to 3..3.
TEST(CCheckExtents, PlainAndStitchForms) {
    struct Case {
        std::vector<uint8_t> row;
        int from;
        int left;        // GetLeftStart (row, from, width)
        int rght;        // GetRghtEnd
        int left0_16;
        int rght0_16;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5, 11, 4, 11, 4},
        {{0, 16, 0, 235, 0}, 1, 2, 4, 6, 0},      // no-selection and fake transfer only
        {{186, 236, 7, 0, 16}, 1, 1, 5, 3, 3},
        {{1, 0, 0, 2, 0, 0}, 2, 4, 4, 4, 4},      // needle 1 lies before from
        {{3, 0, 0, 0, 0, 9}, 0, 1, 6, 1, 6},      // from below 1 reads from needle 1
    };
    for (const Case& c : cases) {
        const int width = static_cast<int>(c.row.size());
        EXPECT_EQ(CCheck::GetLeftStart(c.row.data(), c.from, width), c.left);
        EXPECT_EQ(CCheck::GetRghtEnd(c.row.data(), c.from, width), c.rght);
        EXPECT_EQ(CCheck::GetLeftStart0_16(c.row.data(), c.from, width), c.left0_16);
        EXPECT_EQ(CCheck::GetRghtEnd0_16(c.row.data(), c.from, width), c.rght0_16);
    }
}

TEST(CCheckExtents, OverRowsOfAPlane) {
    const int width = 6;  // stride 8
    // The calls pass width 6 and no stride, so the helpers must round the row length up to 8
    // themselves. Reading with a step of 6 would shift every row after the first.
    std::vector<uint8_t> plane(8 * 4, 0);
    const uint8_t rows[4][6] = {
        {0, 0, 1, 1, 0, 0},
        {0, 16, 0, 0, 0, 186},  // no stitch
        {0, 0, 0, 2, 2, 0},
        {0, 1, 0, 0, 0, 0},
    };
    for (int r = 0; r < 4; ++r) {
        for (int n = 0; n < width; ++n) plane[r * 8 + n] = rows[r][n];
    }
    // Rows 1 to 3 hold stitches at needles 3-4, none, and 4-5, which gives 3 and 5 overall. Row 4
    // lowers the left edge to 2, and row 2 alone yields the not-found values 7 and 0.
    EXPECT_EQ(CCheck::GetMostLeftPos(plane.data(), width, 1, 3), 3);
    EXPECT_EQ(CCheck::GetMostRghtPos(plane.data(), width, 1, 3), 5);
    EXPECT_EQ(CCheck::GetMostLeftPos(plane.data(), width, 1, 4), 2);
    EXPECT_EQ(CCheck::GetMostLeftPos(plane.data(), width, 2, 2), width + 1);
    EXPECT_EQ(CCheck::GetMostRghtPos(plane.data(), width, 2, 2), 0);
    EXPECT_EQ(CCheck::GetMostRghtPos(plane.data(), width, 4, 4), 2);
}

TEST(CCheckIsNull, ByteAndWordRows) {
    const uint8_t bytes[] = {0, 0, 4, 0};
    const uint16_t words[] = {0, 0, 0x100, 0};  // a value with a zero low byte
    struct Case {
        int from;
        int to;
        int expected;
    };
    // The only non-zero entry is needle 3, and both ends of a range are inclusive, so 1..2 is null
    // and 1..3 is not. A reversed range such as 4..3 is empty and counts as null. The word row
    // must give the same answers although its value 0x100 would vanish if cut to a byte.
    const Case cases[] = {{1, 2, 1}, {1, 3, 0}, {3, 3, 0}, {4, 4, 1}, {4, 3, 1}, {0, 2, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CCheck::IsNull(bytes, c.from, c.to), c.expected) << c.from << ".." << c.to;
        EXPECT_EQ(CCheck::IsNull(words, c.from, c.to), c.expected) << c.from << ".." << c.to;
    }
}

TEST(CCheckIsNull, LongRowsAcrossItsBlocks) {
    struct Case {
        int marked;  // 1-based; 0 for none
        int from;
        int to;
        int expected;
    };
    // The marks sit on both sides of multiples of 64, where a scan in blocks could skip or repeat
    // a needle, and at 300, in the remainder after four blocks. Range 101..228 is 128 needles long
    // but starts off such a boundary: needle 228 must be found, while 100 and 229 lie just outside
    // and must not be.
    const Case cases[] = {{0, 1, 300, 1},     {1, 1, 300, 0},    {64, 1, 300, 0},
                          {65, 1, 300, 0},    {128, 1, 300, 0},  {129, 1, 300, 0},
                          {300, 1, 300, 0},   {300, 1, 299, 1},  {64, 65, 300, 1},
                          {65, 2, 64, 1},     {100, 37, 100, 0}, {100, 101, 228, 1},
                          {229, 101, 228, 1}, {228, 101, 228, 0}};
    for (const Case& c : cases) {
        std::vector<uint8_t> row(300, 0);
        if (c.marked != 0) row[c.marked - 1] = 9;
        EXPECT_EQ(CCheck::IsNull(row.data(), c.from, c.to), c.expected)
            << "needle " << c.marked << " in " << c.from << ".." << c.to;
    }
}

// Option rows of 132 bytes.
std::vector<uint8_t> OptRows(int rows) { return std::vector<uint8_t>(132 * rows, 0); }

TEST(CCheckRowLookups, ColumnsAndKnitTypes) {
    std::vector<uint8_t> opt = OptRows(5);
    opt[2 * 132 + 60] = 3;   // row 3: second carrier (column 61)
    opt[3 * 132 + 61] = 4;   // row 4: third carrier (column 62)
    opt[1 * 132 + 54] = 71;
    opt[3 * 132 + 54] = 70;
    opt[4 * 132 + 54] = 70;
    // Despite the name, the result is the number of the first row whose byte in that column is
    // non-zero, or 0 when there is none.
    EXPECT_EQ(CCheck::IsNullCol(opt.data(), 132, 5, 61), 3);
    EXPECT_EQ(CCheck::IsNullCol(opt.data(), 132, 5, 62), 4);
    EXPECT_EQ(CCheck::IsNullCol(opt.data(), 132, 2, 61), 0);   // only rows 1-2 read
    EXPECT_EQ(CCheck::IsNullCol(opt.data(), 132, 5, 60), 0);
    EXPECT_EQ(CCheck::IsNullCol(opt.data(), 132, 5, 0), 0);    // no column 0
    EXPECT_EQ(CCheck::IsNullCol(opt.data(), 132, 5, 133), 0);  // past the record
    // Rows 4 and 5 both hold 70 in byte 54; the first one wins.
    EXPECT_EQ(CCheck::HasTflwSpread(opt.data(), 132, 5), 4);
    EXPECT_EQ(CCheck::HasTflwSpread(opt.data(), 132, 3), 0);
    EXPECT_EQ(CCheck::HasIntasiaDot(opt.data(), 130, 5), 2);   // 130 rounds up to 132
    EXPECT_EQ(CCheck::HasNeckMode(opt.data(), 132, 5), 0);
    opt[4 * 132 + 54] = 91;
    EXPECT_EQ(CCheck::HasNeckMode(opt.data(), 132, 5), 5);
}

// row1 counts from 1. The casts split the number into high and low bytes, so 300 (0x012C) is
// stored as 1 and 44.
void SetSrcLine(std::vector<uint8_t>& opt, int row1, int src) {
    opt[(row1 - 1) * 132 + 88] = static_cast<uint8_t>(src >> 8);
    opt[(row1 - 1) * 132 + 89] = static_cast<uint8_t>(src);
}

TEST(CCheckRowLookups, SourceLineIsBigEndianBytes88And89) {
    std::vector<uint8_t> opt = OptRows(3);
    opt[132 + 88] = 0x01;
    opt[132 + 89] = 0x02;
    opt[2 * 132 + 89] = 0xFF;
    EXPECT_EQ(CCheck::GetSrcLine(opt.data(), 132, 1), 0);
    EXPECT_EQ(CCheck::GetSrcLine(opt.data(), 132, 2), 0x0102);
    EXPECT_EQ(CCheck::GetSrcLine(opt.data(), 130, 2), 0x0102);
    EXPECT_EQ(CCheck::GetSrcLine(opt.data(), 132, 3), 255);
    EXPECT_EQ(CCheck::GetSrcLine(opt.data(), 132, 0), 0);
}

TEST(CCheckRowLookups, CompiledRowOfAPatternRow) {
    // Compiled rows 1-8 came from pattern rows 1, 1, 2, 2, 2, 3, 5, 300: rows were
    // inserted after pattern rows 1 and 2. The scan starts at compiled row p.
    const int src[] = {1, 1, 2, 2, 2, 3, 5, 300};
    std::vector<uint8_t> opt = OptRows(8);
    for (int r = 1; r <= 8; ++r) SetSrcLine(opt, r, src[r - 1]);
    struct Case {
        int p;
        int rows;
        int expected;
    };
    // The result is the last compiled row, scanning from row p, before the source number exceeds
    // p. For p 4 the scan reads sources 2, 2, 3 in rows 4 to 6 and stops at 5 in row 7, giving 6.
    // The answer never drops below 1 here, even with nothing to scan.
    const Case cases[] = {
        {1, 8, 2}, {2, 8, 5}, {3, 8, 6}, {4, 8, 6}, {5, 8, 7},
        {6, 8, 7},
        {9, 8, 1},    // nothing to scan
        {2, 4, 4},    // rows past the count are not read
        {0, 8, 1},    // already the first row maps beyond
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCheck::GetDesLine(opt.data(), 132, c.p, c.rows), c.expected) << "p " << c.p;
    }
    std::vector<uint8_t> late = OptRows(3);
    for (int r = 1; r <= 3; ++r) SetSrcLine(late, r, 3);
    EXPECT_EQ(CCheck::GetDesLine(late.data(), 132, 1, 3), 1);
    EXPECT_EQ(CCheck::GetDesLine(late.data(), 132, 3, 3), 3);
}

TEST(CCheckColorArea, OneAreaPerCodeInCodeOrder) {
    const uint8_t row[] = {0, 4, 2, 4, 0, 2, 255};
    // The preset entry shows that old contents are discarded. Each area spans the first to the
    // last needle of its code whatever lies between, so areas may overlap: code 2 covers 3..6 and
    // code 4 covers 2..4.
    std::vector<tagSUOGU> areas = {{9, 9, 9, 9}};
    ASSERT_EQ(CCheck::GetColorArea(areas, row, 6), 2);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].bValue, 2);
    EXPECT_EQ(areas[0].nStart, 3);
    EXPECT_EQ(areas[0].nEnd, 6);
    EXPECT_EQ(areas[0].bValue2, 0);
    EXPECT_EQ(areas[1].bValue, 4);
    EXPECT_EQ(areas[1].nStart, 2);
    EXPECT_EQ(areas[1].nEnd, 4);
    ASSERT_EQ(CCheck::GetColorArea(areas, row, 7), 3);
    EXPECT_EQ(areas[2].bValue, 255);
    EXPECT_EQ(areas[2].nStart, 7);
    const uint8_t empty[] = {0, 0};
    EXPECT_EQ(CCheck::GetColorArea(areas, empty, 2), 0);
    EXPECT_TRUE(areas.empty());
}

}  // namespace ccheck_test
