// Tuck points of the partial jacquard: floats split until no part is longer than the
// limit, the rows that take the tucks, and the walk that follows each carrier.

#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/smart/ins_row_codes.h"
#include "ulmo/smart/tuck_points.h"

namespace tuck_points_test {

using smart_test::Codes;
using smart_test::CodesOf;
using smart_test::Fill;

constexpr int kWidth = 20;
constexpr int kOld = 100;  // the value of a tuck long ago

tagINSROW Row(const Codes& codes, uint8_t carrier, uint8_t side = 0) {
    tagINSROW row = NewInsRow(kWidth);
    for (const auto& [n, code] : codes) row.row[static_cast<size_t>(n - 1)] = static_cast<uint8_t>(code);
    row.bGauze = carrier;
    row.bSide = side;
    return row;
}

TEST(SetHalfTucks, SplitsAFloatUntilNoPartIsLongerThanTheLimit) {
    struct Case {
        int lo, hi, limit, flag;
        int recent;  // needle tucked by this list already, 0 none
        Codes tucks;
    };
    const Case cases[] = {
        {1, 17, 4, 0, 0, {{5, 9}, {9, 9}, {13, 9}}},   // odd middles knit the back
        {2, 18, 4, 0, 0, {{6, 4}, {10, 4}, {14, 4}}},  // even ones tuck the front
        {2, 18, 4, 0, 10, {{6, 4}, {11, 9}, {14, 4}}}, // needle 10 was just tucked
        {2, 10, 8, 0, 0, {}},                          // 7 needles float
        {2, 10, 8, 1, 0, {{6, 4}}},                    // counted twice in the 1x1 variant
        {3, 5, 0, 0, 0, {{4, 4}}},
        // The split would fall on the span's end: nothing, and no endless recursion.
        {3, 5, 0, 0, 4, {}},
    };
    for (const Case& c : cases) {
        InsRowList list = {Row(Fill({}, 1, kWidth, 186), 1)};
        std::vector<int> last(kWidth, kOld);
        if (c.recent != 0) last[c.recent - 1] = 7;
        SetHalfTucks(list, 0, 1, c.lo, c.hi, TuckRule{c.limit, c.flag, 7, &last});
        Codes expected = Fill({}, 1, kWidth, 186);
        for (const auto& [n, code] : c.tucks) expected[n] = code;
        EXPECT_EQ(CodesOf(list[0]), expected) << c.lo << ".." << c.hi << " limit " << c.limit;
        for (const auto& [n, code] : c.tucks) EXPECT_EQ(last[n - 1], 7) << n;
    }
}

// A row that selects the needle takes no tuck: the nearest later row of the carrier
// that selects none there does; other carriers' rows never do.
TEST(SetHalfTucks, TheTuckGoesToTheNearestFreeRowOfTheCarrier) {
    InsRowList list = {Row({{10, 8}}, 1), Row({{10, 186}}, 2), Row({{10, 16}}, 1), Row({{10, 186}}, 1)};
    std::vector<int> last(kWidth, kOld);
    SetHalfTucks(list, 0, 1, 8, 12, TuckRule{2, 0, 5, &last});
    EXPECT_EQ(CodesOf(list[0]), (Codes{{10, 8}}));
    EXPECT_EQ(CodesOf(list[1]), (Codes{{10, 186}}));
    EXPECT_EQ(CodesOf(list[2]), (Codes{{10, 4}}));
    EXPECT_EQ(CodesOf(list[3]), (Codes{{10, 186}}));

    InsRowList none = {Row({{10, 8}}, 1), Row({{10, 186}}, 2)};
    last.assign(kWidth, kOld);
    SetHalfTucks(none, 0, 1, 8, 12, TuckRule{2, 0, 6, &last});
    EXPECT_EQ(CodesOf(none[0]), (Codes{{10, 8}}));
    EXPECT_EQ(CodesOf(none[1]), (Codes{{10, 186}}));
    EXPECT_EQ(last[9], 6);
}

// Walked from the last row: carrier 2 knits needle 20 and moves on over 5-19; when
// carrier 1 takes over, that float gets its tucks in carrier 2's row. Carrier 1 comes
// in over needles 1-15 to its stitch at 16; needles 8 and 12 were tucked by this
// list already, so its float takes 9 one needle on.
TEST(AddTuckPoints, FollowsEachCarrierFromStitchToStitch) {
    InsRowList list = {Row(Fill({{16, 8}}, 1, 15, 16), 1, 2), Row(Fill({{20, 8}}, 5, 19, 16), 2, 1)};
    std::vector<int> last(kWidth, kOld);
    AddTuckPoints(list, kWidth, TuckRule{4, 0, 3, &last});
    Codes second = Fill({{20, 8}}, 5, 19, 16);
    for (int n : {8, 12, 16}) second[n] = 4;
    EXPECT_EQ(CodesOf(list[1]), second);
    Codes first = Fill({{16, 8}}, 1, 15, 16);
    for (int n : {5, 9, 13}) first[n] = 9;
    EXPECT_EQ(CodesOf(list[0]), first);
}

// A carrier-move row of another carrier does not end the float.
TEST(AddTuckPoints, AMoveRowKeepsTheCarrier) {
    tagINSROW move = Row({{4, 186}}, 2, 1);
    move.nMoveRow = 1;
    InsRowList list = {Row(Fill({{1, 8}}, 2, 12, 16), 1, 1), move, Row({{16, 8}}, 1, 1)};
    std::vector<int> last(kWidth, kOld);
    AddTuckPoints(list, kWidth, TuckRule{4, 0, 3, &last});
    // Carrier 1's float runs from its stitch at 16 to its stitch at 1 (a new carrier
    // would have come in at 13 instead and been tucked at 4, 7 and 10).
    Codes first = Fill({{1, 8}}, 2, 12, 16);
    for (int n : {4, 8, 12}) first[n] = 4;
    EXPECT_EQ(CodesOf(list[0]), first);
    EXPECT_EQ(CodesOf(list[1]), (Codes{{4, 186}}));
}

}  // namespace tuck_points_test
