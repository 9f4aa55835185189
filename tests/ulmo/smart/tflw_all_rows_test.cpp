/*
 * Checks the helpers for rows of knit type 59, which read 132-byte option records or rewrite rows
 * of stitch codes. Row and needle arguments count from 1, while the vectors behind them count from
 * 0, and a search that finds nothing gives 0. The run queries are tested alone and then chained as
 * a caller would use them. The record test changes shared CCPL settings, so it saves them first
 * and puts them back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/smart/tflw_all.h"

namespace tflw_all_rows_test {

// Option rows of 132 bytes with the given knit types.
std::vector<uint8_t> Records(const std::vector<uint8_t>& types) {
    // Byte 54 of a record is the knit type, and types[0] belongs to row 1.
    std::vector<uint8_t> records(types.size() * 132, 0);
    for (size_t r = 0; r < types.size(); ++r) records[r * 132 + 54] = types[r];
    return records;
}

// Rows 2-3 and 5-7 are runs of type 59, split by type 60 in row 4. A start of 0 gives the same
// answer as a start at row 1.
TEST(TflwAllRunQueries, FindAndSkipRuns) {
    //                                          rows 1  2   3   4  5   6   7
    const std::vector<uint8_t> records = Records({0, 59, 59, 60, 59, 59, 59});
    const int rows = 7;
    EXPECT_EQ(FindTflwAllRow(records.data(), 1, rows), 2);
    EXPECT_EQ(FindTflwAllRow(records.data(), 2, rows), 2);
    EXPECT_EQ(FindTflwAllRow(records.data(), 4, rows), 5);
    EXPECT_EQ(FindTflwAllRow(records.data(), 4, 4), 0);  // not past the row count
    EXPECT_EQ(FindTflwAllRow(records.data(), 0, rows), 2);

    EXPECT_EQ(SkipTflwAllRows(records.data(), 2, rows), 3);  // last row of the run 2-3
    EXPECT_EQ(SkipTflwAllRows(records.data(), 3, rows), 3);  // from the run's last row
    EXPECT_EQ(SkipTflwAllRows(records.data(), 5, rows), 7);  // the run reaches the last row
    EXPECT_EQ(SkipTflwAllRows(records.data(), 5, 6), 6);
    // On a row of another type the result is the row before it, so a last row smaller than the
    // start means there was no run to skip.
    EXPECT_EQ(SkipTflwAllRows(records.data(), 4, rows), 3);  // a row of another type: its index
    EXPECT_EQ(SkipTflwAllRows(records.data(), 1, rows), 0);
}

// Finding gives a start row of type 59, so the skip gives a row no smaller than it and the walk
// moves on each time. After the run at row 7 the search starts at 8, past the row count, and must
// give 0 to end the loop.
TEST(TflwAllRunQueries, WalkOverEveryRun) {
    const std::vector<uint8_t> records = Records({59, 0, 59, 59, 0, 0, 59});
    const int rows = 7;
    std::vector<std::pair<int, int>> runs;
    for (int from = 1; (from = FindTflwAllRow(records.data(), from, rows)) != 0;) {
        const int last = SkipTflwAllRows(records.data(), from, rows);
        runs.emplace_back(from, last);
        from = last + 1;
    }
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{1, 1}, {3, 4}, {7, 7}}));
}

using Row = std::vector<uint8_t>;

// Up means towards higher row numbers, and the bound is included: from 4 up to 5 finds row 5, from
// 4 up to 4 nothing. The carrier is byte 59 of the record; 0 and 17 are passed over, so from 1 the
// first hit is row 3.
TEST(TflwAllUnused, CarrierRowSearchesUpAndDown) {
    //                                    rows 1  2   3  4  5
    const uint8_t carriers[] = {0, 17, 3, 0, 5};
    std::vector<uint8_t> records(5 * 132, 0);
    for (int r = 0; r < 5; ++r) records[r * 132 + 59] = carriers[r];
    struct Case {
        bool up;
        int from, bound;
        int row, carrier;
    };
    const Case cases[] = {
        {true, 1, 5, 3, 3},  {true, 4, 5, 5, 5},  {true, 4, 4, 0, 0},  {true, 0, 5, 3, 3},
        {false, 5, 1, 5, 5}, {false, 4, 1, 3, 3}, {false, 2, 1, 0, 0},  // 17 names no carrier
        {false, 4, 4, 0, 0}, {false, 4, 0, 3, 3},
    };
    for (const Case& c : cases) {
        const tagGAUZEROW found = c.up ? FindTflwGauzeRowUp(records.data(), c.from, c.bound)
                                       : FindTflwGauzeRowDown(records.data(), c.from, c.bound);
        EXPECT_EQ(found.nRow, c.row) << c.up << " " << c.from << " " << c.bound;
        EXPECT_EQ(found.bGauze, c.carrier) << c.up << " " << c.from << " " << c.bound;
    }
}

TEST(TflwAllUnused, FixedBackingByType) {
    struct Case {
        int type;
        Row needles2to11;
    };
    const Row untouched(10, 77);
    const Case cases[] = {
        {1, {4, 9, 4, 9, 4, 9, 4, 9, 4, 9}},
        {2, {0, 4, 9, 0, 4, 9, 0, 4, 9, 0}},
        {3, {8, 4, 0, 9, 0, 4, 0, 9, 0, 8}},  // both ends forced to 8
        {4, {0, 4, 0, 0, 9, 0, 4, 0, 0, 9}},
        {11, Row(10, 10)},
        {12, Row(10, 10)},
        {0, untouched},
        {5, untouched},
        {13, untouched},
    };
    for (const Case& c : cases) {
        // The fill value 77 shows what was written. Needles 1 and 12 lie outside the range and
        // must keep it, and for the types without a fixed backing the whole row must.
        Row row(12, 77);
        MakeTflwFixedBack(row.data(), 2, 11, c.type);
        EXPECT_EQ(Row(row.begin() + 1, row.begin() + 11), c.needles2to11) << c.type;
        EXPECT_EQ(row[0], 77) << c.type;
        EXPECT_EQ(row[11], 77) << c.type;
    }
    // Type 3's ends keep a back stitch.
    Row row(9, 0);
    // Needle 3 takes 4 and needle 5 takes 9 here as in the range 2..11 above, so the pattern
    // follows the needle number and not the start of the range. Above, the pattern's 4 at needle
    // 11 gave way to 8, while the 9s at both ends here stay.
    MakeTflwFixedBack(row.data(), 1, 9, 3);
    EXPECT_EQ(row, (Row{9, 0, 4, 0, 9, 0, 4, 0, 9}));
}

// The carrier handed in is 6, and its lock entry is index 5. It goes to byte 60 when the yarn lock
// is on and the entry is 2, and otherwise to byte 59. Entry 2 with the lock off also sets byte 73
// to 12.
TEST(TflwAllUnused, ElasticLineRecord) {
    struct Case {
        uint8_t yarnLock, entry;
        uint8_t gauze1, gauze2, rule;  // bytes 59, 60, 73
    };
    const Case cases[] = {{1, 2, 0, 6, 0}, {1, 1, 6, 0, 0}, {0, 2, 6, 0, 12}, {0, 0, 6, 0, 0}};
    // The checks below are EXPECTs, so a failed one still reaches the lines that restore these two
    // settings.
    const uint8_t savedLock = CCPL::m_nGauzeLock[5];
    const uint8_t savedTuck = CCPL::m_stDumu.bTflwTuck;
    CCPL::m_stDumu.bTflwTuck = 18;
    for (const Case& c : cases) {
        CCPL::m_nGauzeLock[5] = c.entry;
        Row src(132, 0);
        src[54] = 59;
        src[59] = 3;
        src[60] = 4;
        src[24] = 33;
        src[88] = 1;
        // The record starts as 0xEE, so a checked byte that was not written shows up. The source
        // carries 59, 3, 4 and 33 in bytes the result must replace, so a plain copy fails as well.
        Row record(132, 0xEE);
        Row line(6, 0);
        const Row row(6, 161);
        MakeTflwLaikaRow(record.data(), src.data(), line.data(), row.data(), 1, 6, 0, 6, c.yarnLock);
        EXPECT_EQ(record[54], 0);
        EXPECT_EQ(record[88], 1);
        for (int b : {24, 35, 39, 43, 47}) EXPECT_EQ(record[b], 18) << b;
        EXPECT_EQ(record[59], c.gauze1) << +c.yarnLock << " " << +c.entry;
        EXPECT_EQ(record[60], c.gauze2) << +c.yarnLock << " " << +c.entry;
        EXPECT_EQ(record[73], c.rule) << +c.yarnLock << " " << +c.entry;
    }
    CCPL::m_nGauzeLock[5] = savedLock;
    CCPL::m_stDumu.bTflwTuck = savedTuck;
}

// The turn passes with each back stitch met, not with each needle. Codes 9 and 10 count, so
// needles 1 and 5 go to the first row and needles 3 and 6 to the second. Unmarked needles keep
// their 1.
TEST(TflwAllUnused, BackStitchesMarkTwoRowsInTurn) {
    const Row row = {9, 0, 10, 8, 9, 9, 2};
    Row a(7, 1);
    Row b(7, 1);
    MarkTflwBackRows(a.data(), b.data(), row.data(), 7);
    EXPECT_EQ(a, (Row{110, 1, 1, 1, 110, 1, 1}));
    EXPECT_EQ(b, (Row{1, 1, 110, 1, 1, 110, 1}));
}

// A 9 is taken when stitches stand on both sides of it at most 5 needles apart and the reference
// row is empty at that needle. Needles 1 and 6 around needle 3 are 5 apart, so it is cleared and 3
// is returned; with needles 1 and 7 nothing is taken and the result is 0.
TEST(TflwAllUnused, TakesTheFirstCrowdedBackStitchFreeInTheReference) {
    zt_test::ScopedActStep actions(zt_test::StandardActStep());
    struct Case {
        const char* name;
        Row row1, row2, ref;
        int needle;
        Row after1, after2;
    };
    const Case cases[] = {
        {"stitches 5 apart around it", {8, 0, 9, 0, 0, 8}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 3,
         {8, 0, 0, 0, 0, 8}, {0, 0, 0, 0, 0, 0}},
        {"6 apart: not crowded", {8, 0, 9, 0, 0, 0, 8}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 0,
         {8, 0, 9, 0, 0, 0, 8}, {0, 0, 0, 0, 0, 0, 0}},
        {"taken in the reference row, the next row's is found", {8, 9, 8, 0}, {8, 0, 9, 8}, {0, 4, 0, 0}, 3,
         {8, 9, 8, 0}, {8, 0, 0, 8}},
        {"a stitch on one side only", {9, 8, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, {9, 8, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const int width = static_cast<int>(c.row1.size());  // a multiple of 4 or padded below
        // Rows in a plane start at multiples of 4 bytes: six or seven needles take 8, and four
        // take 4. Row 2 therefore begins at the stride, not at the width.
        const int stride = (width + 3) & ~3;
        Row plane(2 * static_cast<size_t>(stride), 0);
        std::copy(c.row1.begin(), c.row1.end(), plane.begin());
        std::copy(c.row2.begin(), c.row2.end(), plane.begin() + stride);
        EXPECT_EQ(TakeTflwBackStitch(plane.data(), width, 1, 2, c.ref.data()), c.needle) << c.name;
        // Both rows are compared in full, so clearing a second stitch, or the right needle in the
        // wrong row, fails.
        EXPECT_EQ(Row(plane.begin(), plane.begin() + width), c.after1) << c.name;
        EXPECT_EQ(Row(plane.begin() + stride, plane.begin() + stride + width), c.after2) << c.name;
    }
}

}  // namespace tflw_all_rows_test
