// Strip rows made for inserted pattern rows keep the settings, not the one-row marks.

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/strip_rows.h"

namespace korvane {
namespace strip_rows_test {

// Bytes from one strip row to the next. Rows count from 1 and bytes from 0 in this file, so byte
// 24 of row 5 sits at 4 * 132 + 24 = 552.
constexpr int kRow = 132;

// Rows 1..n; row r holds r in every byte.
std::vector<uint8_t> Rows(int n) {
    std::vector<uint8_t> rows(static_cast<size_t>(n * kRow));
    // A row's value tells where it came from: a 5 found in row 7 after an insert was copied from
    // old row 5. The value is one byte, so n must stay below 256 for rows to differ.
    for (int r = 1; r <= n; ++r) std::fill_n(rows.begin() + (r - 1) * kRow, kRow, static_cast<uint8_t>(r));
    return rows;
}
uint8_t At(const std::vector<uint8_t>& rows, int r, int byte) { return rows[(r - 1) * kRow + byte]; }

// Three rows go in at row 5 of ten. Rows 5 to 7 become copies of old row 5 with the listed bytes
// zeroed, and old rows 5 to 7 move up to 8 to 10. Old rows 8 to 10 drop off the end, since the
// buffer does not grow.
TEST(StripRows, InsertCopiesTheRowWithoutItsMarks) {
    std::vector<uint8_t> rows = Rows(10);
    InsertOptRows(5, 3, 130, 10, rows.data(), 1);
    for (int r : {5, 6, 7}) {
        EXPECT_EQ(At(rows, r, 24), 5) << r;  // density kept
        EXPECT_EQ(At(rows, r, 9), 5) << r;   // user macro kept
        EXPECT_EQ(At(rows, r, 59), 5) << r;  // carrier kept in mode 1
        for (int b : {3, 13, 18, 19, 54, 55, 56, 62, 63, 64, 65, 75, 76, 77, 95, 112, 119, 122, 125}) {
            EXPECT_EQ(At(rows, r, b), 0) << r << " " << b;
        }
    }
    // Byte 54 is zeroed in the new rows but must survive in the pushed ones: row 8 still holds 5.
    for (int r : {8, 9, 10}) EXPECT_EQ(At(rows, r, 54), r - 3) << r;

    std::vector<uint8_t> mode2 = Rows(10);
    InsertOptRows(5, 1, 130, 10, mode2.data(), 2);
    // Mode 2 also zeroes the carrier bytes, such as 59, which mode 1 keeps.
    for (int b : {59, 60, 61, 67, 68, 69}) EXPECT_EQ(At(mode2, 5, b), 0) << b;
    EXPECT_EQ(At(mode2, 5, 24), 5);
}

TEST(StripRows, InsertOutsideTheRowsOrOtherModes) {
    // 9 + 2 reaches row 11 of 10, a count of 0 inserts nothing and row 0 lies below the first row.
    // Each must leave the buffer byte for byte as it was.
    for (auto [row, count] : {std::pair{9, 2}, std::pair{5, 0}, std::pair{0, 1}}) {
        std::vector<uint8_t> rows = Rows(10);
        InsertOptRows(row, count, 130, 10, rows.data(), 1);
        EXPECT_EQ(rows, Rows(10)) << row << "," << count;
    }
    std::vector<uint8_t> zero = Rows(10);
    // With a mode of 0 the new rows 2 and 3 are blank instead of copies, while old row 2 still
    // moves to row 4.
    InsertOptRows(2, 2, 132, 10, zero.data(), 0x100);  // low byte 0
    EXPECT_EQ(At(zero, 2, 40), 0);
    EXPECT_EQ(At(zero, 4, 40), 2);
    std::vector<uint8_t> stale = Rows(10);
    // Mode 3 moves the rows up but writes nothing into the gap, so rows 2 and 3 keep their old
    // bytes, marks included.
    InsertOptRows(2, 2, 130, 10, stale.data(), 3);
    EXPECT_EQ(At(stale, 2, 54), 2);
    EXPECT_EQ(At(stale, 3, 54), 3);
    EXPECT_EQ(At(stale, 4, 54), 2);
}

TEST(StripRows, InitMovesTheEndMarkToTheLastNewRow) {
    std::vector<uint8_t> tmpl(kRow, 7);
    tmpl[95] = 1;
    std::vector<uint8_t> rows(3 * kRow, 0xAA);
    InitOptRows(rows.data(), tmpl.data(), 3, true);
    // The caller's template is changed too: its end mark is gone after the call, so a second call
    // with the same template would start without it.
    EXPECT_EQ(tmpl[95], 0);
    EXPECT_EQ(At(rows, 1, 95), 0);
    EXPECT_EQ(At(rows, 2, 95), 0);
    EXPECT_EQ(At(rows, 3, 95), 1);
    EXPECT_EQ(At(rows, 3, 119), 7);  // kept by this operation
    EXPECT_EQ(At(rows, 2, 54), 0);
}

TEST(StripRows, ClearRuleKeepsOnly21And22) {
    std::vector<uint8_t> rows(6 * kRow, 0);
    const uint8_t rules[] = {1, 2, 11, 12, 21, 22};
    for (int k = 0; k < 6; ++k) rows[k * kRow + 73] = rules[k];
    // The result is 6 although only four values are cleared, so it can't be read as the number of
    // changes.
    EXPECT_EQ(ClearOptCol73(rows.data(), 6), 6);
    const uint8_t expected[] = {0, 0, 0, 0, 21, 22};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(rows[k * kRow + 73], expected[k]) << k;
}

}  // namespace strip_rows_test
}  // namespace korvane
