/*
 * Exercises CGauze with small hand-made tables: carrier state held in an object, then static
 * readers that turn pixel rows, yarn records and sections into carrier lists. Carriers are
 * numbered 1 to 16 at the interface, while arrays and bit masks use n - 1, so carrier 16 is bit
 * 0x8000. An object keeps start values beside current ones; the start values go in first, the Init
 * calls copy them to the current ones, and later moves change the current ones alone. The static
 * readers hand their results back through an out list or buffer, and the yarn group readers also
 * return 1 for success or 0 for refused input.
 */
#include "ulmo/model/cgauze.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/expect_sections.h"

namespace cgauze_test {

using zt_test::ExpectSections;

// A gauze whose start and current sides are 1 and positions 100 + n for every carrier.
CGauze SetUpGauze() {
    CGauze g;
    uint8_t sides[16];
    int16_t pos[16];
    for (int i = 0; i < 16; ++i) {
        sides[i] = 1;
        // Index i belongs to carrier i + 1, so adding 101 here gives carrier n the position 100 +
        // n.
        pos[i] = static_cast<int16_t>(101 + i);
    }
    g.SetGauzeSrcDrt(sides);
    g.SetGauzeSrcPos(pos);
    // The Init calls copy the start values into the current ones, so they have to follow both
    // setters.
    g.InitGauzeDrt();
    g.InitGauzePos();
    return g;
}

TEST(CGauzeCarriers, OutOfRangeCarrierIsNone) {
    // These are the values just below and just above the range 1 to 16, and the largest a uint8_t
    // can hold.
    for (int n : {0, 17, 255}) {
        CGauze g = SetUpGauze();
        const uint8_t c = static_cast<uint8_t>(n);
        // Three writes with a number that names no carrier; the checks below show that none of
        // them reaches a neighbouring carrier's side, in-work state or position.
        g.SetGauzeIO(c, 1);
        g.ShiftGauzeDrt(c);
        g.ChangeGauzePos(c, 7);
        EXPECT_EQ(g.GetYarnDrt(c), 0) << n;
        EXPECT_EQ(g.GetGauzeSrcDrt(c), 0) << n;
        EXPECT_EQ(g.IsGauzeOut(c), 0) << n;
        EXPECT_EQ(g.GetGauzePos(c), -1) << n;
        EXPECT_EQ(g.GetGauzeSrcPos(c), -1) << n;
        // Every real carrier stands at side 1 here, yet the answer for side 0 is 1: a missing
        // carrier counts as being in place and does not block a pass.
        EXPECT_EQ(g.CheckGauzePos(c, 0), 1) << n;
        EXPECT_EQ(g.IsSameDrt(), 0) << n;   // no carrier moved
        EXPECT_EQ(g.IsAllOut(), 0) << n;
        int16_t pos[16];
        g.GetGauzePos(pos);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(pos[i], 101 + i) << n;
    }
}

TEST(CGauzeCarriers, PerCarrierStateUsesIndexNMinusOne) {
    CGauze g = SetUpGauze();
    // Changes the current position alone. The start position stays 116, which is what InitGauzePos
    // brings back at the end of the test.
    g.ChangeGauzePos(16, 42);
    g.SetGauzeIO(1, 2);
    g.ShiftGauzeDrt(16);
    EXPECT_EQ(g.GetGauzePos(16), 42);
    EXPECT_EQ(g.GetGauzeSrcPos(16), 116);
    EXPECT_EQ(g.GetGauzePos(15), 115);
    EXPECT_EQ(g.IsGauzeOut(1), 2);
    EXPECT_EQ(g.GetYarnDrt(16), 0);
    EXPECT_EQ(g.GetGauzeSrcDrt(16), 1);
    // IsSameDrt returns a mask of the carriers whose current side differs from their start side,
    // so 0 means that none differs. Carrier 16 was shifted once, which sets bit 15.
    EXPECT_EQ(g.IsSameDrt(), 0x8000);
    g.InitGauzePos();
    EXPECT_EQ(g.GetGauzePos(16), 116);
}

// Start and current sides are 0 (left) or 1 (right): a byte that is neither is taken
// as the left, so the carrier stands where a carriage moving right finds it, and a pass
// takes it to the right.
TEST(CGauzeCarriers, SideBytesOtherThanZeroOrOneAreTheLeft) {
    const uint8_t bytes[16] = {0, 1, 2, 7, 255};
    const uint8_t want[5] = {0, 1, 0, 0, 0};
    CGauze start;
    start.SetGauzeSrcDrt(bytes);
    start.InitGauzeDrt();
    CGauze current;
    current.SetGauzeDrt(bytes);
    // The same bytes go in by two routes, as start sides copied by InitGauzeDrt and directly as
    // current sides, and both have to read back alike.
    for (CGauze* g : {&start, &current}) {
        for (uint8_t n = 1; n <= 5; ++n) {
            EXPECT_EQ(g->GetYarnDrt(n), want[n - 1]) << int(n);
            EXPECT_EQ(g->CheckGauzePos(n, 0), want[n - 1] == 0 ? 1 : 2) << int(n);
            g->ShiftGauzeDrt(n);
            // A shift works on the side as read, not on the raw byte: 7 reads as 0 and becomes 1,
            // while 1 becomes 0.
            EXPECT_EQ(g->GetYarnDrt(n), 1 - want[n - 1]) << int(n);
        }
    }
    // The shifts above left the start sides alone, and these too read back as 0 or 1 whatever byte
    // was stored.
    for (uint8_t n = 1; n <= 5; ++n) EXPECT_EQ(start.GetGauzeSrcDrt(n), want[n - 1]) << int(n);
}

TEST(CGauzeCarriers, SameSideAndCarriersInWork) {
    CGauze g;
    EXPECT_EQ(g.IsSameDrt(), 0);
    g.InitGauzeDrt();
    EXPECT_EQ(g.IsSameDrt(), 0);
    g.ShiftGauzeDrt(5);
    EXPECT_EQ(g.IsSameDrt(), 0x0010);
    // A second shift brings carrier 5 back to its start side, so its bit clears: the mask compares
    // sides and does not count moves.
    g.ShiftGauzeDrt(5);
    EXPECT_EQ(g.IsSameDrt(), 0);

    g.SetGauzeIO(3, 1);
    g.SetGauzeIO(9, 1);
    g.SetGauzeIO(4, 2);
    // Carriers in state 1 make up the mask: 3 gives 0x0004 and 9 gives 0x0100. Carrier 4 is in
    // state 2 and is left out, as carrier 9 is once it changes to 2.
    EXPECT_EQ(g.IsAllOut(), 0x0104);
    g.SetGauzeIO(9, 2);
    EXPECT_EQ(g.IsAllOut(), 0x0004);
}

TEST(CGauzeCarriers, CheckGauzePos) {
    CGauze g;
    uint8_t sides[16] = {0, 1, 0, 1};  // carriers 1 and 3 left, 2 and 4 right
    g.SetGauzeDrt(sides);
    // For a single carrier the result is 1 when it stands at the side asked for and 2 when it
    // stands at the other.
    EXPECT_EQ(g.CheckGauzePos(uint8_t{1}, 0), 1);
    EXPECT_EQ(g.CheckGauzePos(uint8_t{1}, 1), 2);
    EXPECT_EQ(g.CheckGauzePos(uint8_t{2}, 1), 1);

    struct Case {
        uint8_t pair[2];
        uint8_t side;
        int expected;
    };
    // The first carrier decides for the pair, and 0 is returned when a valid partner stands on the
    // other side. Without a valid first carrier the result is 1 whatever the partner does: in {17,
    // 2} with side 0, carrier 2 stands at the right and the answer is still 1.
    const Case cases[] = {
        {{1, 2}, 0, 0},   // partners on different sides
        {{1, 3}, 0, 1},
        {{1, 3}, 1, 2},
        {{1, 0}, 1, 2},   // no partner
        {{1, 17}, 1, 2},
        {{0, 2}, 1, 1},   // no first carrier
        {{17, 2}, 0, 1},
        {{2, 4}, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.CheckGauzePos(c.pair, c.side), c.expected)
            << int(c.pair[0]) << "/" << int(c.pair[1]) << " side " << int(c.side);
    }
}

TEST(CGauzeCarriers, BackupPositionsAndCopies) {
    CGauze g = SetUpGauze();
    g.SetGauzeBackupPos(12, -3);
    EXPECT_EQ(g.GetGauzeBackupPos(0), 12);
    EXPECT_EQ(g.GetGauzeBackupPos(1), -3);
    // There are two backup values, and an index past 1 answers with the second.
    EXPECT_EQ(g.GetGauzeBackupPos(5), -3);
    // Makes carrier 2's current side differ from its start side, so that the copy is seen to carry
    // both: 0 now, 1 at the start.
    g.ShiftGauzeDrt(2);
    g.SetGauzeIO(7, 1);
    CGauze copy(g);
    EXPECT_EQ(copy.GetYarnDrt(2), 0);
    EXPECT_EQ(copy.IsAllOut(), 0x0040);
    EXPECT_EQ(copy.GetGauzeBackupPos(1), -3);
    EXPECT_EQ(copy.GetGauzeSrcPos(3), 103);
    uint8_t start[16];
    copy.GetYarnSrcDrt(start);
    EXPECT_EQ(start[1], 1);
}

TEST(CGauzeSections, SidesOfSectionCarriers) {
    CGauze g;
    uint8_t sides[16] = {0, 1, 0};  // carrier 2 at the right
    g.SetGauzeDrt(sides);
    // A section reads {carrier, first position, last position, second carrier}. Carrier 2 stands
    // at the right but is named here as a second carrier, so the result stays 1.
    EXPECT_EQ(g.IsAllGauzeLeft({{1, 0, 3, 0}, {3, 4, 6, 2}}), 1);  // second carrier not read
    EXPECT_EQ(g.IsAllGauzeLeft({{1, 0, 3, 0}, {2, 4, 6, 0}}), 0);
    // Numbers 0 and 17 name no carrier and are passed over, so they cannot make the result 0; an
    // empty list gives 1 as well.
    EXPECT_EQ(g.IsAllGauzeLeft({{0, 0, 3, 0}, {17, 4, 6, 0}}), 1);
    EXPECT_EQ(g.IsAllGauzeLeft({}), 1);

    EXPECT_EQ(g.IsGauzeSameDrt({}), 1);
    EXPECT_EQ(g.IsGauzeSameDrt({{1, 0, 3, 3}}), 1);
    EXPECT_EQ(g.IsGauzeSameDrt({{1, 0, 3, 2}}), 0);   // its second carrier is at the right
    // Unlike IsAllGauzeLeft, this reads second carriers too. The sides only have to agree, and
    // right is as good as left: carrier 0 is skipped and carrier 2 is compared with itself.
    EXPECT_EQ(g.IsGauzeSameDrt({{2, 0, 3, 0}, {0, 5, 6, 2}}), 1);
    EXPECT_EQ(g.IsGauzeSameDrt({{2, 0, 3, 0}, {3, 5, 6, 0}}), 0);
    EXPECT_EQ(g.IsGauzeSameDrt({{1, 0, 3, 17}, {0, 5, 6, 0}}), 1);
}

TEST(CGauzeRuns, ReadYintaGauze) {
    struct Case {
        std::vector<uint8_t> row;
        int from;
        int to;
        std::vector<tagSUOGU> expected;
    };
    // A run lasts until another nonzero carrier appears and ends at its own last pixel, so
    // trailing zeros are dropped: {3, 0, 3, 4} gives carrier 3 from 0 to 2. Positions count from
    // the start of the row, not from `from`, runs are clipped to the range, and a range with `to`
    // below `from` gives no section.
    const Case cases[] = {
        {{0, 5, 5, 0, 7, 7, 0, 0}, 0, 7, {{5, 1, 2, 0}, {7, 4, 5, 0}}},
        {{3, 0, 3, 4}, 0, 3, {{3, 0, 2, 0}, {4, 3, 3, 0}}},
        {{0, 0, 0}, 0, 2, {}},
        {{2, 0, 0, 2, 0}, 0, 4, {{2, 0, 3, 0}}},          // empties inside the run
        {{9, 9, 0, 4, 4, 4, 9}, 1, 4, {{9, 1, 1, 0}, {4, 3, 4, 0}}},
        {{1, 2, 1}, 0, 2, {{1, 0, 0, 0}, {2, 1, 1, 0}, {1, 2, 2, 0}}},
        {{1, 2}, 1, 0, {}},
    };
    for (const Case& c : cases) {
        // Starts with a stale section, since the call has to replace the list and not append to
        // it.
        std::vector<tagSUOGU> out = {{9, 9, 9, 9}};
        CGauze::ReadYintaGauze(c.row.data(), out, c.from, c.to);
        ExpectSections(out, c.expected);
    }
}

// A yarn table whose group `group` holds the given records at their indexes.
std::vector<uint8_t> YarnTable(int group, const std::vector<std::pair<int, tagYARNINFO>>& recs) {
    // 32 groups of 32 records of 3 bytes make 3072. Groups count from 1 and records from 0, so
    // group 7 starts at byte 6 * 32 * 3 = 576. A record whose colour is 0 counts as unused.
    std::vector<uint8_t> table(3072, 0);
    for (const auto& [index, rec] : recs) {
        uint8_t* p = table.data() + ((group - 1) * 32 + index) * 3;
        p[0] = rec.bColor;
        p[1] = rec.bGauze;
        p[2] = rec.bGauze2;
    }
    return table;
}

// Keeps the first carriers in list order; a record with just a second carrier therefore shows as
// 0.
std::vector<int> Carriers(const std::vector<tagYARNINFO>& yarns) {
    std::vector<int> out;
    for (const tagYARNINFO& y : yarns) out.push_back(y.bGauze);
    return out;
}

TEST(CGauzeYarnGroup, PairOrderOfTheFirst24Records) {
    // Record i carries carrier i % 16 + 1; records 24-31 are used but invalid.
    std::vector<std::pair<int, tagYARNINFO>> recs;
    for (int i = 0; i < 24; ++i) {
        // Carrier numbers repeat after 16 records, so the colour i + 1 is what tells record 0 from
        // record 16.
        recs.push_back({i, {static_cast<uint8_t>(i + 1), static_cast<uint8_t>(i % 16 + 1), 0}});
    }
    // Carrier 17 would make the call fail if these records were read, so a result of 1 shows that
    // reading stops after record 23.
    for (int i = 24; i < 32; ++i) recs.push_back({i, {1, 17, 0}});
    const std::vector<uint8_t> table = YarnTable(7, recs);
    std::vector<tagYARNINFO> out;
    ASSERT_EQ(CGauze::GetYarnGroup(out, table.data(), 7), 1);
    // Within every four records the first two change places, so 0, 1, 2, 3 is read as 1, 0, 2, 3.
    const std::vector<int> order = {1,  0,  2,  3,  5,  4,  6,  7,  9,  8,  10, 11,
                                    13, 12, 14, 15, 17, 16, 18, 19, 21, 20, 22, 23};
    std::vector<int> expected;
    for (int i : order) expected.push_back(i % 16 + 1);
    EXPECT_EQ(Carriers(out), expected);
    EXPECT_EQ(out[0].bColor, 2);  // record 1 first
    // An empty group is a success, and the list left by the call before is cleared.
    EXPECT_EQ(CGauze::GetYarnGroup(out, table.data(), 6), 1);
    EXPECT_TRUE(out.empty());
}

TEST(CGauzeYarnGroup, EmptyAndInvalidRecords) {
    struct Case {
        std::vector<std::pair<int, tagYARNINFO>> recs;
        int result;
        std::vector<int> carriers;
    };
    const Case cases[] = {
        // Record 1 empty: record 0 comes first.
        {{{0, {5, 3, 0}}, {2, {6, 4, 0}}}, 1, {3, 4}},
        // Record 0 has both carriers 0: the call stops after record 1.
        {{{0, {5, 0, 0}}, {1, {6, 4, 0}}, {2, {7, 9, 0}}}, 0, {4}},
        {{{1, {6, 4, 0}}, {3, {7, 17, 0}}, {4, {7, 2, 0}}}, 0, {4}},
        {{{0, {6, 4, 17}}}, 0, {}},
        {{{0, {6, 0, 5}}}, 1, {0}},              // a second carrier alone is valid
        {{{0, {0, 17, 17}}, {2, {6, 16, 16}}}, 1, {16}},  // unused records are not checked
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> table = YarnTable(32, c.recs);
        std::vector<tagYARNINFO> out;
        EXPECT_EQ(CGauze::GetYarnGroup(out, table.data(), 32), c.result);
        // After a refused record the list keeps what was accepted before it, so a caller has to
        // look at the result before using the list.
        EXPECT_EQ(Carriers(out), c.carriers);
    }
    const std::vector<uint8_t> table = YarnTable(1, {{0, {5, 3, 0}}});
    std::vector<tagYARNINFO> out;
    EXPECT_EQ(CGauze::GetYarnGroup(out, table.data(), 0), 0);
    EXPECT_EQ(CGauze::GetYarnGroup(out, table.data(), 33), 0);
}

TEST(CGauzeYarnGroup, LeftAndRightHalves) {
    const std::vector<uint8_t> table = YarnTable(
        2, {{1, {1, 5, 0}}, {0, {1, 4, 6}}, {15, {1, 7, 0}}, {16, {1, 8, 0}}, {31, {1, 9, 16}}});
    std::vector<tagYARNINFO> out;
    // The halves are records 0 to 15 and 16 to 31, read in index order without the swap
    // GetYarnGroup makes: record 0 with carrier 4 comes before record 1 with carrier 5.
    EXPECT_EQ(CGauze::GetLeftYarnGroup(out, table.data(), 2), 1);
    EXPECT_EQ(Carriers(out), (std::vector<int>{4, 5, 7}));
    EXPECT_EQ(CGauze::GetRightYarnGroup(out, table.data(), 2), 1);
    EXPECT_EQ(Carriers(out), (std::vector<int>{8, 9}));

    // A used record without a carrier is refused here, though GetYarnGroup takes it.
    const std::vector<uint8_t> bad = YarnTable(2, {{0, {1, 3, 0}}, {1, {1, 0, 5}}, {2, {1, 6, 0}}});
    EXPECT_EQ(CGauze::GetLeftYarnGroup(out, bad.data(), 2), 0);
    EXPECT_EQ(Carriers(out), (std::vector<int>{3}));
    EXPECT_EQ(CGauze::GetYarnGroup(out, bad.data(), 2), 1);
    const std::vector<uint8_t> bad2 = YarnTable(2, {{20, {1, 6, 17}}});
    // Record 20 has an invalid second carrier and belongs to the right half, so the left half
    // still succeeds.
    EXPECT_EQ(CGauze::GetRightYarnGroup(out, bad2.data(), 2), 0);
    EXPECT_EQ(CGauze::GetLeftYarnGroup(out, bad2.data(), 2), 1);
    EXPECT_EQ(CGauze::GetRightYarnGroup(out, bad2.data(), 0), 0);
}

TEST(CGauzeJacquard, ReadTGauze) {
    // A section without runs gives its whole span to every yarn carrier not yet in the list. The
    // carrier line may be null as long as no section has the value 1.
    const std::vector<tagYARNINFO> yarns = {{1, 3, 0}, {2, 5, 0}};
    std::vector<tagSUOGU> out;
    // Two sections without runs: the second adds nothing, both carriers are present.
    CGauze::ReadTGauze(out, {{2, 0, 4, 0}, {3, 6, 9, 0}}, yarns, nullptr);
    ExpectSections(out, {{3, 0, 4, 0}, {5, 0, 4, 0}});

    // A value-1 section reads the carrier runs of the carrier line; a carrier may
    // recur there, and a later section adds only the carriers not yet present.
    const uint8_t line[] = {0, 5, 5, 0, 2, 5, 0, 0, 0, 0};
    CGauze::ReadTGauze(out, {{1, 0, 5, 0}, {2, 6, 9, 0}}, yarns, line);
    ExpectSections(out, {{5, 1, 2, 0}, {2, 4, 4, 0}, {5, 5, 5, 0}, {3, 6, 9, 0}});
}

TEST(CGauzeJacquard, ReadGauzeWritesValidCarriersInTurn) {
    struct Case {
        tagSUOGU section;
        uint8_t expected[3];
    };
    const Case cases[] = {
        {{3, 0, 0, 5}, {3, 5, 0xEE}},
        {{3, 0, 0, 0}, {3, 0xEE, 0xEE}},
        {{0, 0, 0, 5}, {5, 0xEE, 0xEE}},
        {{17, 0, 0, 16}, {16, 0xEE, 0xEE}},
        {{17, 0, 0, 0}, {0xEE, 0xEE, 0xEE}},
    };
    for (const Case& c : cases) {
        // The filler 0xEE shows which bytes were written. Valid carriers are packed from the front
        // and nothing is written for the others, so a lone second carrier lands in byte 0 and a
        // caller has to clear the buffer itself.
        uint8_t buffer[3] = {0xEE, 0xEE, 0xEE};
        CGauze::ReadGauze(buffer, c.section);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(buffer[i], c.expected[i]) << i;
    }
}

TEST(CGauzeJacquard, GetGauzeUsed) {
    // The first n masks are joined with OR: two give 0x0001 | 0x0100 = 0x0101, and the third adds
    // 0x8000. A count of zero or less gives 0.
    const uint16_t masks[] = {0x0001, 0x0100, 0x8000};
    EXPECT_EQ(CGauze::GetGauzeUsed(masks, 2), 0x0101);
    EXPECT_EQ(CGauze::GetGauzeUsed(masks, 3), 0x8101);
    EXPECT_EQ(CGauze::GetGauzeUsed(masks, 0), 0);
    EXPECT_EQ(CGauze::GetGauzeUsed(masks, -1), 0);
}

}  // namespace cgauze_test
