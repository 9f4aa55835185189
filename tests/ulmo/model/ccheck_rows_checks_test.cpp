// Row checks that the compile does not call: plane widths, codes at a racking
// position, the minimum run length.

#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccheck.h"

namespace ccheck_rows_checks_test {

using zt_test::TestPattern;
using Row = std::vector<uint8_t>;

// Needles without a code in front of plane 1's single stitch don't count: row 0 passes with three
// codes against one because both planes end at needle 3, while row 1 fails because they end at
// needles 4 and 3.
TEST(CCheckRowChecks, WidthOfTwoPlanes) {
    TestPattern p(6, 3);
    p.SetRow(0, 0, {1, 1, 1});
    p.SetRow(1, 0, {0, 0, 4});
    p.SetRow(0, 1, {1, 1, 1, 1});
    p.SetRow(1, 1, {0, 0, 4});
    EXPECT_EQ(CCheck::CheckWidth(p.Planes(), 6, 0), 1);
    EXPECT_EQ(CCheck::CheckWidth(p.Planes(), 6, 1), 0);
    EXPECT_EQ(CCheck::CheckWidth(p.Planes(), 6, 2), 1);  // both empty
}

TEST(CCheckRowChecks, CodesAtARackingPosition) {
    TestPattern p(8, 3);
    p.SetRow(0, 0, {1, 3, 3});
    p.SetRow(0, 1, {1, 2, 8, 184, 6});
    p.SetRow(0, 2, {7});
    p.OptRow(1)[30] = 1;
    p.OptRow(2)[30] = 2;
    // The result packs the 1-based row times 65536 plus the 1-based needle. Row 1 holds 3s but its
    // byte 30 is 0, so the first hit is 184 at row 2, needle 4.
    EXPECT_EQ(CCheck::CheckRockSpecial(p.Plane(0), 8, 3, p.Opt(), 132), 2 * 65536 + 4);
    p.OptRow(0)[30] = 1;
    EXPECT_EQ(CCheck::CheckRockSpecial(p.Plane(0), 8, 3, p.Opt(), 132), 1 * 65536 + 2);
    p.OptRow(0)[30] = 0;
    p.OptRow(1)[30] = 0;
    // Row 3 still holds a 7, but its byte 30 is 2, which doesn't select it.
    EXPECT_EQ(CCheck::CheckRockSpecial(p.Plane(0), 8, 3, p.Opt(), 132), 0);

    const Row special = {3, 6, 7, 10, 13, 14, 68, 69, 78, 79, 111, 112, 116, 117, 118, 119, 184};
    TestPattern all(static_cast<int>(special.size()), 1);
    all.OptRow(0)[30] = 1;
    for (size_t i = 0; i < special.size(); ++i) {
        // Refilled with 1s on each pass, or the code of the previous pass would be found first.
        all.SetRow(0, 0, Row(special.size(), 1));
        all.Row(0, 0)[i] = special[i];
        EXPECT_EQ(CCheck::CheckRockSpecial(all.Plane(0), all.Width(), 1, all.Opt(), 132),
                  65536 + static_cast<int>(i) + 1)
            << static_cast<int>(special[i]);
    }
}

TEST(CCheckRowChecks, MinimumRunLength) {
    struct Case {
        Row row;
        int minimum;
        int result;
        int start;  // -1: not written
    };
    // Code 99 counts towards the run it follows: 5, 99, 99 reaches 3, so the short run reported is
    // 4, 4 at needle 4.
    const Case cases[] = {
        {{5, 5, 99, 5, 0, 7, 7}, 3, 0, 6},
        {{5, 5, 99, 5, 0, 7, 7, 7}, 3, 1, -1},
        {{5, 5, 6, 6, 6}, 3, 0, 1},       // ends at a different code
        {{5, 5, 5, 0, 0, 6, 6, 6}, 3, 1, -1},
        {{99, 6, 6, 6}, 3, 1, -1},        // a run starting with 99 is never too short
        {{5, 99, 99, 4, 4}, 3, 0, 4},
        {{0, 0, 0}, 3, 1, -1},
    };
    for (const Case& c : cases) {
        // Reset for each case so that -1 afterwards proves the output was left alone.
        int start = -1;
        EXPECT_EQ(CCheck::CheckMinInter(c.row.data(), 1, static_cast<int>(c.row.size()), c.minimum,
                                        start),
                  c.result);
        EXPECT_EQ(start, c.start);
    }
    // The range's end ends a run.
    const Row row = {5, 5, 5, 5, 6, 6, 6};
    int start = -1;
    // Needles 3 to 5 take in only two of the four 5s, so the run is too short and starts at needle
    // 3.
    EXPECT_EQ(CCheck::CheckMinInter(row.data(), 3, 5, 3, start), 0);
    EXPECT_EQ(start, 3);
}

}  // namespace ccheck_rows_checks_test
