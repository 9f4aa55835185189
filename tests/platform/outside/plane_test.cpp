#include "platform/outside/plane.h"

#include <gtest/gtest.h>

#include <vector>

namespace plane_test {

struct RowCase {
    std::vector<uint8_t> row;
    int left;   // GetMostLeftPos over the whole row
    int right;  // GetMostRghtPos over the whole row
};

const RowCase kRows[] = {
    {{0, 0, 0, 0}, 5, 0},    {{7, 0, 0, 0}, 1, 1}, {{0, 0, 0, 0xFF}, 4, 4},
    {{0, 3, 0, 9, 0}, 2, 4}, {{1, 1, 1}, 1, 3},    {{0}, 2, 0},
};

TEST(Plane, LeftAndRightMostPositions) {
    for (const RowCase& test : kRows) {
        const int width = static_cast<int>(test.row.size());
        EXPECT_EQ(CPlane::GetMostLeftPos(test.row.data(), width), test.left) << "width " << width;
        EXPECT_EQ(CPlane::GetMostRghtPos(test.row.data(), width), test.right) << "width " << width;
    }
}

TEST(Plane, ReadsOnlyWidthBytes) {
    const uint8_t row[] = {0, 0, 0, 5, 6};
    EXPECT_EQ(CPlane::GetMostLeftPos(row, 3), 4);
    EXPECT_EQ(CPlane::GetMostRghtPos(row, 3), 0);
    EXPECT_EQ(CPlane::GetMostLeftPos(row + 1, 4), 3);
    EXPECT_EQ(CPlane::GetMostRghtPos(row + 1, 3), 3);
}

TEST(Plane, NoWidthIsAnEmptyRow) {
    for (int width : {0, -1, -100}) {
        EXPECT_EQ(CPlane::GetMostLeftPos(nullptr, width), 1) << width;
        EXPECT_EQ(CPlane::GetMostRghtPos(nullptr, width), 0) << width;
    }
}

TEST(Plane, IsNullOverInclusiveRange) {
    const uint8_t row[] = {0, 0, 4, 0, 0, 9};
    struct {
        int last, first, isNull;
    } cases[] = {
        {2, 1, 1},                                    // positions 1-2 empty
        {3, 1, 0},                                    // position 3 is the last one and counts
        {5, 3, 0},                                    // position 3 is the first one and counts
        {5, 4, 1},  {6, 6, 0}, {5, 5, 1}, {2, 4, 1},  // empty range
        {3, 4, 1},   // empty range right after an occupied position
        {2, -3, 1},  // positions below 1 are not read
        {3, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPlane::IsNull(row, c.last, c.first) != 0, c.isNull != 0)
            << c.first << ".." << c.last;
}

}  // namespace plane_test
