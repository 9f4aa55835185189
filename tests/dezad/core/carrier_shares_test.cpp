/*
 * Checks how knitted loops are counted per carrier and turned into percentages. SharesOf builds a
 * picture from rows and passes and runs ComputeCarrierShares, whose 17 integers are compared with
 * those from Expect; two tests call CountPassStitches directly to see the raw counts of one pass.
 * Between them the cases cover plain passes, the per-system form and colour areas, as well as
 * passes that must add nothing. Carrier c is stored at index c - 1 throughout, and index 16 of the
 * shares holds the total.
 */
#include "dezad/core/carrier_shares.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "buildup_fixtures.h"

namespace carrier_shares_test {

using dezad::tagPASSDATA;
using dezad_test::Grid;
using dezad_test::MakePass;
using dezad_test::PassFields;

// Needs at least one row, because the first one gives the grid its width.
dezad::CarrierShares SharesOf(const std::vector<std::vector<uint8_t>>& rows,
                              const std::vector<tagPASSDATA>& passes) {
    dezad::BuildupPicture picture;
    picture.grid = Grid(static_cast<int>(rows.at(0).size()), rows);
    picture.passes = passes;
    dezad::CarrierShares shares;
    // -1 is no valid share, so an entry that the computation fails to write shows up in the
    // comparison.
    shares.values.fill(-1);
    dezad::ComputeCarrierShares(picture, shares);
    return shares;
}

// The expected 17 integers: shares by carrier, then the total.
std::array<int32_t, 17> Expect(std::map<int, int> shares, int total) {
    // Carriers not named in the map are expected to be 0. Keys must lie in 1 to 16, since key 17
    // would land on the total.
    std::array<int32_t, 17> out{};
    for (auto [carrier, share] : shares) out[static_cast<size_t>(carrier - 1)] = share;
    out[16] = total;
    return out;
}

TEST(BuildupCarrierShares, Panels) {
    // With both rows in use, value 1 stands on three needles of row 1 and two of row 2, and value
    // 2 on one needle of row 1. The first case thus counts 2 back loops and 3 + 1 front loops,
    // giving 6.
    const std::vector<std::vector<uint8_t>> rows = {{1, 1, 2, 0, 1}, {0, 1, 0, 0, 1}};
    tagPASSDATA twoCarriers = MakePass({.backRow = 2, .frontRow = 1, .frontAct = 1,
                                        .frontMain = {1}, .carrier = 3});
    // The three loops of value 1 count once for carrier 3 and once for carrier 9, so the total is
    // 6 and not 3.
    twoCarriers.bGauze[1] = 9;
    // The high half of the action byte is the secondary action, here 6 with no main action. Its
    // value comes from bBackSecond and meets two needles of row 2.
    tagPASSDATA thick = MakePass({.backRow = 2, .backAct = 0x60, .frontRow = 1, .carrier = 2});
    thick.bBackSecond[0] = 1;
    tagPASSDATA tucks = MakePass({.backRow = 2, .backAct = 0x32, .backMain = {1}, .frontRow = 1,
                                  .frontAct = 0x72, .frontMain = {1}, .carrier = 4});
    tucks.bBackSecond[0] = 1;
    tucks.bFrontSecond[0] = 1;

    struct Case {
        const char* name;
        std::vector<tagPASSDATA> passes;
        std::array<int32_t, 17> want;
    };
    const Case cases[] = {
        {"one carrier, both beds",
         {MakePass({.backRow = 2, .backAct = 1, .backMain = {1}, .frontRow = 1, .frontAct = 1,
                    .frontMain = {1, 2}, .carrier = 2})},
         Expect({{2, 100}}, 6)},
        {"one loop and two loops give 33 and 67",
         {MakePass({.backRow = 2, .frontRow = 1, .frontAct = 1, .frontMain = {2}, .carrier = 5}),
          MakePass({.backRow = 2, .frontRow = 2, .frontAct = 4, .frontMain = {1}, .carrier = 16}),
          MakePass({.backRow = 2, .frontRow = 1, .frontAct = 1, .frontMain = {5}, .carrier = 7})},
         Expect({{5, 33}, {16, 67}}, 3)},
        {"a plain pass of two carriers counts each loop for both", {twoCarriers},
         Expect({{3, 50}, {9, 50}}, 6)},
        {"secondary action 6 counts with its own table", {thick}, Expect({{2, 100}}, 2)},
        {"tucks and transfers count nothing", {tucks}, Expect({}, 0)},
        {"knitting without carrier drops, counts nothing",
         {MakePass({.backRow = 2, .backAct = 1, .backMain = {1}, .frontRow = 1, .frontAct = 4,
                    .frontMain = {1}})},
         Expect({}, 0)},
        {"passes the view does not draw count nothing",
         {MakePass({.backRow = 0, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 2}),
          MakePass({.backRow = 2, .backAct = 1, .backMain = {1}, .frontRow = 0, .carrier = 2})},
         Expect({}, 0)},
        {"a pass naming a row beyond the grid counts nothing",
         {MakePass({.backRow = 3, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 2})},
         Expect({}, 0)},
        {"carriers above 16 count nothing",
         {MakePass({.backRow = 2, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 17}),
          MakePass({.backRow = 2, .frontRow = 1, .frontAct = 1, .frontMain = {2}, .carrier = 1})},
         Expect({{1, 100}}, 1)},
    };
    // Comparing whole arrays also proves that carriers outside the expectation stay at 0. The
    // carrier 17 case shows that its three loops are missing from the total too, which is 1.
    for (const Case& c : cases) EXPECT_EQ(SharesOf(rows, c.passes).values, c.want) << c.name;
}

TEST(BuildupCarrierShares, NothingLoadedGivesZeros) {
    dezad::CarrierShares shares;
    // Starts from non-zero values, so the test passes only if the zeros are really written.
    shares.values.fill(9);
    dezad::ComputeCarrierShares(dezad::BuildupPicture{}, shares);
    EXPECT_EQ(shares.values, Expect({}, 0));
}

TEST(BuildupCarrierShares, PerSystemFormTakesOneCarrierPerRun) {
    // Runs [0, 1], [3], [5, 6] of the front row; the third run finds no carrier byte
    // set and counts nothing.
    const std::vector<uint8_t> front = {1, 1, 0, 1, 0, 1, 1, 0, 1};
    // The fields are set by hand because slot n serves the n-th run. Slot 3 stays 0, yet its run
    // still uses up a place: the fourth run takes slot 4, carrier 6, and not the next one free.
    tagPASSDATA p = MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}});
    p.bGauze[0] = 4;
    p.bGauze[1] = 12;
    p.bGauze[3] = 6;
    p.bYintaHigh = 2;
    p.bYintaLow = dezad::kPerSystemForm;
    dezad::CarrierCounts counts{};
    dezad::CountPassStitches(p, std::vector<uint8_t>(9, 0), front, false, counts);
    dezad::CarrierCounts want{};
    want[3] = 2;
    want[11] = 1;
    want[5] = 1;  // the fourth run, needle 8
    EXPECT_EQ(counts, want);
}

TEST(BuildupCarrierShares, IntarsiaAreasFollowTheColourRanks) {
    // Colours 1, 2, 3 left to right; mask bits 14 and 12 close areas at rank limits 1
    // and 3; slots 1 and 3 give carriers 5 and 7, slot 3 with slot 2 unused also 6.
    const std::vector<uint8_t> front = {1, 1, 2, 2, 0, 3};
    tagPASSDATA p = MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1, 2, 3}});
    p.bGauze[0] = 5;
    p.bGauze[1] = 6;
    p.bGauze[2] = 7;
    // 0xA0 has bits 7 and 5 set, which select slots 1 and 3.
    p.bSlotMask = 0xA0;
    // As the high byte of a 16-bit mask, 0x50 sets bits 14 and 12. The rank limit is 15 minus the
    // bit, hence 1 and 3.
    p.bYintaHigh = 0x50;
    struct Case {
        const char* name;
        bool odd;
        std::map<int, int> counts;
    };
    const Case cases[] = {
        // From the left: areas {1} at 0-1 and {2, 3} at 2-5.
        {"odd pass", true, {{5, 2}, {7, 3}, {6, 3}}},
        // From the right, colour 3 ranks first: areas {3} at 5 and {2, 1} at 0-3.
        {"even pass", false, {{5, 1}, {7, 4}, {6, 4}}},
    };
    for (const Case& c : cases) {
        dezad::CarrierCounts counts{};
        dezad::CountPassStitches(p, std::vector<uint8_t>(6, 0), front, c.odd, counts);
        dezad::CarrierCounts want{};
        for (auto [carrier, n] : c.counts) want[static_cast<size_t>(carrier - 1)] = n;
        EXPECT_EQ(counts, want) << c.name;
    }

    // Pass parity is the pass's index in the list.
    tagPASSDATA hidden = MakePass({.frontRow = 1});
    // Counts 2, 3 and 3 of 8 give 25, 37.5 and 37.5 percent. Each share is rounded by itself, so
    // the three add up to 101.
    EXPECT_EQ(SharesOf({front}, {hidden, p}).values, Expect({{5, 25}, {6, 38}, {7, 38}}, 8));
    // Alone, p has index 0 and is even: counts 1, 4 and 4 of 9 round to 11, 44 and 44, which add
    // up to 99.
    EXPECT_EQ(SharesOf({front}, {p}).values, Expect({{5, 11}, {6, 44}, {7, 44}}, 9));
}

}  // namespace carrier_shares_test
