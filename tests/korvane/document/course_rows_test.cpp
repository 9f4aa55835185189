// The rows of a course from the line table: the rows whose entry equals the course,
// found by a walk that stops at the first entry above it.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "korvane/document/course_rows.h"

namespace korvane {
namespace course_rows_test {

struct CourseCase {
    std::vector<uint16_t> table;
    uint16_t course;
    std::optional<RowRange> rows;
};

TEST(CourseRows, WalksTheLineTableUpToTheFirstEntryAboveTheCourse) {
    const std::vector<uint16_t> compiled{5, 5, 6, 6, 6, 7};
    const CourseCase cases[] = {
        {compiled, 6, RowRange{3, 5}},
        {compiled, 5, RowRange{1, 2}},
        {compiled, 7, RowRange{6, 6}},
        {compiled, 8, std::nullopt},  // every row lies below: first passes the end
        {compiled, 4, std::nullopt},  // row 1 is above already
        {{}, 6, std::nullopt},
        {{5, 9, 5}, 5, RowRange{1, 1}},  // the walk stops at 9: the later 5 is not reached
        {{0xFFFF, 0xFFFF}, 0xFFFF, RowRange{1, 2}},
    };
    for (const CourseCase& c : cases) {
        const std::optional<RowRange> rows = CourseRows(c.table, c.course);
        ASSERT_EQ(rows.has_value(), c.rows.has_value()) << "course " << c.course;
        if (rows) {
            EXPECT_EQ(rows->first, c.rows->first) << "course " << c.course;
            EXPECT_EQ(rows->last, c.rows->last) << "course " << c.course;
        }
    }
}

}  // namespace course_rows_test
}  // namespace korvane
