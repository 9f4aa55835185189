// Section steps of the strip view and its cell queries.

#include "korvane/view/core/strip_queries.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace korvane {
namespace strip_queries_test {

constexpr int kStride = 132;

// Strip rows of the given height, all 0, with setters by 1-based column and row.
struct Strip {
    explicit Strip(int h) : height(h), bytes(static_cast<size_t>(h) * kStride, 0) {}
    void Set(int column, int row, uint8_t value) { bytes[(row - 1) * kStride + column - 1] = value; }
    int height;
    std::vector<uint8_t> bytes;
};

TEST(StripQueriesTest, SectionScrollIsTheCellSizeTimesItsStart) {
    struct Case {
        int section;
        int cellSize;
        std::optional<int> scrollX;
    };
    const Case cases[] = {
        {14, 20, 1160},         {0, 20, 0},   {19, 1, 94}, {29, 5, 635},
        {256 + 14, 20, 1160},   // only the low byte counts
        {30, 20, std::nullopt}, {255, 20, std::nullopt},   {-1, 20, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SectScrollX(c.section, c.cellSize), c.scrollX) << c.section;
}

TEST(StripQueriesTest, PageKeysStepBySection) {
    struct Case {
        bool pageUp;
        int cellSize;
        int scrollX;
        int result;
    };
    const Case cases[] = {
        {false, 20, 114 * 20, 118 * 20},  // 226 to 227
        {false, 20, 118 * 20, 118 * 20},  // 227 stays
        {true, 20, 29 * 20, 23 * 20},     // column 30 inside 208: to 207
        {true, 20, 27 * 20, 23 * 20},     // the start of 208: to 207
        {true, 10, 0, 0},                 // 201 stays
        {false, 10, 0, 80},
        {false, 20, 27 * 20 - 5, 27 * 20},  // column 27 is first in view: 207 to 208
        {false, 1, 125, 118},               // in a trailing group: back to 227
        {true, 0, 77, 77},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageSectScrollX(c.pageUp, c.cellSize, c.scrollX), c.result)
            << (c.pageUp ? "up" : "down") << " from " << c.scrollX << " at " << c.cellSize;
    }
}

TEST(StripQueriesTest, CellValuesOutsideTheStripAreZero) {
    Strip strip(2);
    strip.Set(130, 2, 7);
    strip.Set(1, 1, 9);
    EXPECT_EQ(GetOptCellValue(strip.bytes.data(), 2, 130, 2), 7);
    EXPECT_EQ(GetOptCellValue(strip.bytes.data(), 2, 1, 1), 9);
    EXPECT_EQ(GetOptCellValue(strip.bytes.data(), 2, 131, 2), 0);  // the padding
    EXPECT_EQ(GetOptCellValue(strip.bytes.data(), 2, 0, 2), 0);
    EXPECT_EQ(GetOptCellValue(strip.bytes.data(), 2, 1, 0), 0);
    EXPECT_EQ(GetOptCellValue(strip.bytes.data(), 2, 1, 3), 0);
    EXPECT_EQ(GetOptCellValue(nullptr, 2, 1, 1), 0);
}

TEST(StripQueriesTest, CellTextNamesKnitTypesAndStyles) {
    Strip strip(5);
    strip.Set(55, 1, 91);
    strip.Set(55, 2, 21);
    strip.Set(56, 2, 8);
    strip.Set(55, 3, 59);
    strip.Set(56, 3, 8);
    strip.Set(55, 4, 2);
    strip.Set(56, 4, 3);
    strip.Set(25, 5, 12);
    struct Case {
        int column;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {55, 1, "开领"},     {56, 2, "1X1 天竺"}, {55, 2, "2色提花"}, {56, 3, "式样"},
        {55, 4, "编织形式"}, {56, 4, "式样"},     {55, 5, "编织形式"}, {25, 5, "编织时度目"},
        {11, 5, ""},         {55, 6, "编织形式"}, {56, 1, "式样"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetOptCellText(strip.bytes.data(), strip.height, c.column, c.row), c.text)
            << "column " << c.column << " row " << c.row;
    }
}

TEST(StripQueriesTest, VNeckRunCountsAroundTheRow) {
    struct Case {
        std::vector<uint8_t> types;  // column 55 of rows 1, 2, ...
        uint16_t row;
        uint16_t count;
        uint16_t start;  // 999: left as it was
    };
    const Case cases[] = {
        {{0, 0, 91, 91, 0}, 2, 2, 2},      // the row itself is no V-neck
        {{91, 91, 91, 0}, 2, 3, 999},      // the run reaches row 1
        {{0, 91, 91, 91, 0}, 4, 3, 1},
        {{0, 91, 91, 91}, 2, 3, 1},        // up to the top
        {{0, 0, 0}, 2, 0, 2},
        {{91, 91}, 3, 0, 999},             // no such row
        {{91, 91}, 0, 0, 999},
    };
    for (const Case& c : cases) {
        Strip strip(static_cast<int>(c.types.size()));
        for (size_t r = 0; r < c.types.size(); ++r) strip.Set(55, static_cast<int>(r) + 1, c.types[r]);
        uint16_t start = 999;
        EXPECT_EQ(GetVNeckRun(strip.bytes.data(), strip.height, start, c.row), c.count) << "row " << c.row;
        EXPECT_EQ(start, c.start) << "row " << c.row;
    }
}

}  // namespace strip_queries_test
}  // namespace korvane
