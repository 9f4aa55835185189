#include <gtest/gtest.h>

#include <vector>

#include "ulmo/smart/smart_rows.h"

namespace smart_rows_gauze_test {

using Row = std::vector<uint8_t>;

TEST(SmartRowsGauze, SingleGauze) {
    struct Case {
        Row row;
        int from;
        int to;
        int expected;
        uint8_t carrier;  // what goes to out
    };
    const Case cases[] = {
        {{1, 163, 8, 143, 123, 2}, 1, 6, 1, 3},     // front, back, both-bed forms of one carrier
        {{163, 1, 165, 163}, 1, 4, 0, 3},           // a second carrier: the first one met
        {{1, 2, 3, 8, 9, 10}, 1, 6, 0, 0},          // no carrier colour at all
        {{165, 0, 163, 163}, 2, 4, 1, 3},           // needle 1 lies outside the range
        {{163, 0, 165, 0}, 1, 2, 1, 3},             // needle 3 too
        {{163, 243}, 1, 2, 1, 3},                   // air-layer colour of the same carrier
        {{176, 156, 136}, 1, 3, 1, 16},
        {{120, 137, 160, 177, 140, 157}, 1, 6, 0, 0},  // neighbours of the carrier ranges
    };
    for (const Case& c : cases) {
        uint8_t out = 99;
        EXPECT_EQ(GetSingleGauze(c.row.data(), c.from, c.to, &out), c.expected)
            << static_cast<int>(c.row[0]) << " " << c.from << ".." << c.to;
        EXPECT_EQ(out, c.carrier) << static_cast<int>(c.row[0]);
        EXPECT_EQ(GetSingleGauze(c.row.data(), c.from, c.to, nullptr), c.expected);
    }
}

TEST(SmartRowsGauze, MultiGauzeIgnoresBackColours) {
    struct Case {
        Row row;
        int expected;
    };
    const Case cases[] = {
        {{163, 165}, 1},
        {{163, 145}, 0},       // back colour of another carrier does not count
        {{143, 145, 146}, 0},
        {{123, 163, 243}, 0},  // one carrier on every bed
        {{125, 0, 163}, 1},
        {{163, 241}, 1},
        {{1, 2, 8}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasMultiGauze(c.row.data(), 1, static_cast<int>(c.row.size())), c.expected)
            << static_cast<int>(c.row[0]) << " " << static_cast<int>(c.row[1]);
    }
    const Row row = {165, 163, 163, 0};
    EXPECT_EQ(HasMultiGauze(row.data(), 2, 4), 0);
    EXPECT_EQ(HasMultiGauze(row.data(), 1, 2), 1);
}

}  // namespace smart_rows_gauze_test
