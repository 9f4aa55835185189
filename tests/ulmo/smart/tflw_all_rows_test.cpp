#include <gtest/gtest.h>

#include <vector>

#include "ulmo/smart/tflw_all.h"

namespace {

// Option rows of 132 bytes with the given knit types.
std::vector<uint8_t> Records(const std::vector<uint8_t>& types) {
    std::vector<uint8_t> records(types.size() * 132, 0);
    for (size_t r = 0; r < types.size(); ++r) records[r * 132 + 54] = types[r];
    return records;
}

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
    EXPECT_EQ(SkipTflwAllRows(records.data(), 4, rows), 3);  // a row of another type: its index
    EXPECT_EQ(SkipTflwAllRows(records.data(), 1, rows), 0);
}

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

}  // namespace
