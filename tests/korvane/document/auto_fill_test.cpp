/*
 * Fills fixed columns in a range of option rows and compares whole rows with the expected bytes,
 * so a stray write anywhere in the buffer fails the test. One of the values comes from the program
 * folder's ini file, which the fixture supplies.
 */
#include "korvane/document/auto_fill.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/program_folder.h"

namespace auto_fill_test {

constexpr int kStride = 132;

class AutoFillTest : public ::testing::Test {
protected:
    zt_test::ScopedProgramFolder m_folder;
};

// The row as it must look after the fill, from a row that held base everywhere.
std::vector<uint8_t> FilledRow(uint8_t base, uint8_t dumu) {
    std::vector<uint8_t> row(kStride, base);
    row[51] = 1;
    row[91] = 1;
    row[101] = 1;
    row[104] = 1;
    row[105] = 2;
    row[108] = 1;
    // Column 26 is the one that takes the configured density; the others get constants.
    row[26] = dumu;
    return row;
}

TEST_F(AutoFillTest, FillsOnlyTheGivenRowsAndOnlyItsColumns) {
    ASSERT_TRUE(m_folder.WriteIni("[AutoFill]\nDumuBuzheng=12\n"));
    std::vector<uint8_t> rows(5 * kStride, 0xAA);
    korvane::AutoFillOptRows(rows.data(), 2, 4);
    for (int r = 0; r < 5; ++r) {
        const std::vector<uint8_t> row(rows.begin() + r * kStride, rows.begin() + (r + 1) * kStride);
        // Row numbers start at 1 and include both ends, so 2 to 4 are indices 1 to 3.
        const bool filled = r >= 1 && r <= 3;
        EXPECT_EQ(row, filled ? FilledRow(0xAA, 12) : std::vector<uint8_t>(kStride, 0xAA))
            << "row " << r + 1;
    }
}

TEST_F(AutoFillTest, DensityDefaultsToZero) {
    std::vector<uint8_t> rows(kStride, 0xAA);
    korvane::AutoFillOptRows(rows.data(), 1, 1);
    EXPECT_EQ(rows, FilledRow(0xAA, 0));
}

TEST_F(AutoFillTest, FirstAfterLastChangesNothing) {
    std::vector<uint8_t> rows(3 * kStride, 0);
    korvane::AutoFillOptRows(rows.data(), 3, 2);
    EXPECT_EQ(rows, std::vector<uint8_t>(3 * kStride, 0));
}

}  // namespace auto_fill_test
