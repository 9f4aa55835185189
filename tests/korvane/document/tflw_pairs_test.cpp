// The jacquard carrier dialog's pair choices: opening on a pair table and the rule
// applied when one choice changes.

#include "korvane/document/tflw_pairs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvane {
namespace tflw_pairs_test {

using Table = std::array<uint8_t, kTflwCarriers>;

// The carriers whose choice is closed.
std::vector<int> Closed(const TflwPairChoices& choices) {
    std::vector<int> closed;
    // Carriers are numbered from 1 and listed in rising order, so the expected lists below must be
    // sorted.
    for (int carrier = 1; carrier <= kTflwCarriers; ++carrier)
        if (!choices.IsOpen(carrier)) closed.push_back(carrier);
    return closed;
}

// Carrier c (1-based) with partner p, both ways.
Table Pairs(std::initializer_list<std::pair<int, int>> pairs) {
    // Carrier c sits at index c - 1 and 0 means no partner: the pair 2, 7 stores 7 at index 1 and
    // 2 at index 6.
    Table table{};
    for (const auto& [c, p] : pairs) {
        table[c - 1] = static_cast<uint8_t>(p);
        table[p - 1] = static_cast<uint8_t>(c);
    }
    return table;
}

TEST(TflwLockShown, OnlyTheThreeChoices) {
    // Values other than 0, 1 and 2 are shown as 0.
    const std::pair<uint8_t, uint8_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {255, 0}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(TflwLockShown(stored), shown) << int(stored);
}

TEST(TflwPairChoices, OpeningClosesTheSecondOfEachPair) {
    Table table = Pairs({{2, 7}, {12, 4}});
    table[9] = 10;   // carrier 10 with itself keeps its choice
    table[15] = 17;  // outside 0-16: shown as 0
    const TflwPairChoices choices(table);
    // The lower carrier of a pair keeps its choice whichever way the pair was written: 12 with 4
    // closes 12. A closed choice still holds its partner, as the next check shows.
    EXPECT_EQ(Closed(choices), (std::vector<int>{7, 12}));
    EXPECT_EQ(choices.Partner(12), 4);
    EXPECT_EQ(choices.Partner(10), 10);
    EXPECT_EQ(choices.Partner(16), 0);
}

TEST(TflwPairChoices, OneSidedPartnerIsClosedOnlyByAnOpenChoice) {
    Table table{};
    table[0] = 2;  // 1 -> 2, 2 -> 3, 3 -> 1: 1 closes 2, which then cannot close 3
    table[1] = 3;
    table[2] = 1;
    // Carriers are taken from 1 upwards. 2 is closed by then and passes nothing on, but 3 is still
    // open and closes its partner 1, even though 1 has already had its turn.
    EXPECT_EQ(Closed(TflwPairChoices(table)), (std::vector<int>{1, 2}));
}

TEST(TflwPairChoices, PairingAgainFreesTheOldPartner) {
    TflwPairChoices choices(Table{});
    choices.Choose(3, 10);  // "12" in the list
    EXPECT_EQ(choices.Partner(10), 3);
    EXPECT_EQ(Closed(choices), std::vector<int>{10});

    // Carrier 10 must go back to 0 and open again; otherwise it would still name 3 while 3 names
    // 5.
    choices.Choose(3, 5);
    EXPECT_EQ(choices.Partner(10), 0);
    EXPECT_EQ(choices.Partner(5), 3);
    EXPECT_EQ(Closed(choices), std::vector<int>{5});
    EXPECT_EQ(choices.Table(), Pairs({{3, 5}}));
}

TEST(TflwPairChoices, TakingAPairedCarrierFreesItsPartner) {
    TflwPairChoices choices(Pairs({{1, 2}}));
    // Carrier 2 belongs to 1. When 4 takes it, 1 falls back to no partner and opens, so that no
    // carrier is in two pairs.
    choices.Choose(4, 2);
    EXPECT_EQ(choices.Table(), Pairs({{4, 2}}));
    EXPECT_EQ(Closed(choices), std::vector<int>{2});
}

TEST(TflwPairChoices, NoneOrItselfOnlyFreesWhatShowedTheCarrier) {
    for (const uint8_t partner : {uint8_t{0}, uint8_t{3}}) {
        TflwPairChoices choices(Pairs({{3, 9}, {5, 6}}));
        choices.Choose(3, partner);
        // Carrier 9 loses its partner and opens, and the unrelated pair 5, 6 is untouched. Carrier
        // 3, at index 2, holds the chosen value and stays open, even when it names itself.
        Table want = Pairs({{5, 6}});
        want[2] = partner;
        EXPECT_EQ(choices.Table(), want) << int(partner);
        EXPECT_EQ(Closed(choices), std::vector<int>{6}) << int(partner);
    }
}

TEST(TflwPairChoices, OutOfRangeChoicesChangeNothing) {
    TflwPairChoices choices(Pairs({{1, 2}}));
    // Carriers run from 1 to 16 and a partner from 0 to 16, so the first two calls fail on the
    // carrier and the third on the partner. The pair 1, 2 must survive.
    choices.Choose(0, 1);
    choices.Choose(17, 1);
    choices.Choose(1, 17);
    EXPECT_EQ(choices.Table(), Pairs({{1, 2}}));
    EXPECT_EQ(Closed(choices), std::vector<int>{2});
}

}  // namespace tflw_pairs_test
}  // namespace korvane
