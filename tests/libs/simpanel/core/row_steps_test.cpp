/*
 * Checks how scroll codes and arrow keys change the current row. Rows count from 1 at the bottom
 * while scroll positions count from the top, so the two run in opposite directions.
 */
#include "libs/simpanel/core/row_steps.h"

#include <gtest/gtest.h>

namespace row_steps_test {

using simpanel::Scroll;

TEST(RowStepsTest, ScrollCodesMoveWithinTheProgram) {
    // A page is five rows: 2 goes to 7, and 9 stops at 12 instead of 14. A thumb at 3 of 12 gives
    // row 12 + 1 - 3 = 10; at 40 the result is held at 1.
    const struct {
        Scroll code;
        int row, rowCount, thumb, to;
    } cases[] = {
        {Scroll::LineUp, 1, 12, 0, 2},      {Scroll::LineUp, 12, 12, 0, 12},
        {Scroll::LineDown, 1, 12, 0, 1},    {Scroll::PageUp, 2, 12, 0, 7},
        {Scroll::PageUp, 9, 12, 0, 12},     {Scroll::PageDown, 6, 12, 0, 1},
        {Scroll::ThumbTrack, 5, 12, 3, 10},  // the thumb counts from the top
        {Scroll::ThumbTrack, 5, 12, 12, 1}, {Scroll::ThumbTrack, 5, 12, 40, 1},
        {Scroll::Other, 7, 12, 3, 7},       {Scroll::LineUp, 1, 0, 0, 1},  // no rows
    };
    for (const auto& c : cases) {
        EXPECT_EQ(simpanel::ScrolledRow(c.code, c.row, c.rowCount, c.thumb), c.to)
            << static_cast<int>(c.code) << " from " << c.row << " of " << c.rowCount;
    }
    EXPECT_EQ(simpanel::ScrollPosition(1, 12), 12);
    EXPECT_EQ(simpanel::ScrollPosition(12, 12), 1);
}

TEST(RowStepsTest, ArrowsStopAtTheEnds) {
    EXPECT_EQ(simpanel::ArrowRow(true, 3, 8), 4);
    EXPECT_EQ(simpanel::ArrowRow(true, 8, 8), 8);
    EXPECT_EQ(simpanel::ArrowRow(false, 1, 8), 1);
    // Without rows the answer is still 1, never 0.
    EXPECT_EQ(simpanel::ArrowRow(false, 1, 0), 1);
}

}  // namespace row_steps_test
