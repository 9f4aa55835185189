// The split rows of two carriers a strip holds, inside a tail (from its start mark up to
// the next other mark) or outside every tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "korvane/document/split_tail_rows.h"
#include "ulmo/model/zt_opt.h"

namespace split_tail_rows_test {

constexpr int kRows = 12;

struct Row {
    int row;
    uint8_t mark;   // column 95
    uint8_t style;  // column 55 of a knit-type-91 row; 0 for a plain row
};

std::vector<uint8_t> Strip(const std::vector<Row>& rows) {
    std::vector<uint8_t> strip(static_cast<size_t>(kRows) * ZT_OPT::kSize, 0);
    for (const Row& r : rows) {
        uint8_t* bytes = strip.data() + static_cast<size_t>(r.row) * ZT_OPT::kSize;
        bytes[ZT_OPT::kEndMark] = r.mark;
        if (r.style != 0) {
            bytes[ZT_OPT::kKnitType] = ZtKnit::kVNeck;
            bytes[ZT_OPT::kStyle] = r.style;
        }
    }
    return strip;
}

TEST(SplitTailRows, TwoCarrierRowsAreFoundInsideOrOutsideTails) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        bool inTail, outside;
    };
    const Case cases[] = {
        {"a tail's split row", {{4, 3, 0}, {7, 0, 2}, {11, 16, 0}}, true, false},
        {"split on the tail's first row", {{4, 3, 2}}, true, false},
        {"one carrier a side", {{4, 3, 0}, {7, 0, 1}}, false, false},
        {"a neck's split row below the tail", {{2, 0, 2}, {4, 3, 0}, {11, 16, 0}}, false, true},
        {"no tail at all", {{7, 0, 2}}, false, true},
        {"above the tail's end", {{4, 3, 0}, {6, 6, 0}, {8, 0, 2}}, false, true},
        {"in a second tail", {{1, 3, 0}, {3, 16, 0}, {6, 3, 0}, {9, 0, 2}}, true, false},
        {"a neck's and a tail's", {{2, 0, 2}, {4, 3, 0}, {5, 0, 2}}, true, true},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> strip = Strip(c.rows);
        const korvane::SplitRowPlaces found = korvane::FindSplitRows(strip, kRows);
        EXPECT_EQ(found.inTail, c.inTail) << c.what;
        EXPECT_EQ(found.outsideTails, c.outside) << c.what;
    }
}

// A row count beyond the bytes given reads only the rows the bytes hold.
TEST(SplitTailRows, ReadsNoRowBeyondTheStrip) {
    const std::vector<uint8_t> strip = Strip({{4, 3, 0}, {9, 0, 2}});
    EXPECT_FALSE(korvane::FindSplitRows(std::span(strip).first(9 * ZT_OPT::kSize), kRows).inTail);
    EXPECT_FALSE(korvane::FindSplitRows(strip, -1).inTail);
    EXPECT_TRUE(korvane::FindSplitRows(strip, kRows + 5).inTail);
    EXPECT_FALSE(korvane::FindSplitRows(Strip({{9, 0, 2}}), 9).outsideTails);
}

}  // namespace split_tail_rows_test
