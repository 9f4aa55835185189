// The row, section and carrier routines the smart passes share.

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/expect_sections.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/sect_query.h"
#include "ulmo/smart/smart_gauze_table.h"
#include "ulmo/smart/smart_rows.h"

namespace zt_test {
namespace routines_test {

using Row = std::vector<uint8_t>;

// Carrier numbers start at 1 and mask bits at 0, so Bit(1) is 1 and Bit(3) is 4; a carrier of 0
// would make the shift count negative.
constexpr uint16_t Bit(int carrier) { return static_cast<uint16_t>(1u << (carrier - 1)); }

// Row scans take the needle count separately: with 4 the colour 61 at the last needle is seen,
// with 3 the scan ends before it.
TEST(SmartRowScans, CodesAndCarriers) {
    EXPECT_EQ(HasTranColor(Row({1, 8, 0, 61}).data(), 4), 1);
    EXPECT_EQ(HasTranColor(Row({1, 8, 0, 61}).data(), 3), 0);
    struct Free {
        uint8_t code;
        int free;
    };
    // The codes sit on both sides of the range borders: 140 is free and 141 not, 157 not and 158
    // free, 176 not and 177 free, 183 free and 184 not. 120 stands alone between 119 and 121.
    for (const Free f : {Free{120, 1}, {121, 0}, {137, 1}, {140, 1}, {141, 0}, {157, 0},
                         {158, 1}, {160, 1}, {176, 0}, {177, 1}, {183, 1}, {184, 0}, {119, 0}}) {
        EXPECT_EQ(IsFreeMacroColor(f.code), f.free) << int(f.code);
    }
    uint8_t sides[16] = {};
    sides[2] = 1;  // carrier 3 stands on the right
    // 163 and 143 both name carrier 3, so the first row has a single carrier, and it stands on the
    // right. The second row fails for its two carriers, the third because its one carrier, 4, has
    // side 0.
    EXPECT_EQ(IsOneLockedGauze(Row({163, 1, 143, 1}).data(), 1, 4, sides), 1);
    EXPECT_EQ(IsOneLockedGauze(Row({163, 1, 164, 1}).data(), 1, 4, sides), 0);
    EXPECT_EQ(IsOneLockedGauze(Row({164, 1, 1, 164}).data(), 1, 4, sides), 0);
    EXPECT_EQ(IsMaskAllSet(Bit(3), sides), 1);
    EXPECT_EQ(IsMaskAllSet(Bit(3) | Bit(4), sides), 0);
}

// Both ends of a section belong to it, so 1-10 and 11-20 only touch, while 1-10 and 10-20 share
// needle 10. That needle is also the only one that all three sections of sharing cover.
TEST(SectQueries, CoverageCounts) {
    const std::vector<tagSUOGU> touching = {{1, 1, 10, 0}, {2, 11, 20, 0}};
    const std::vector<tagSUOGU> sharing = {{1, 1, 10, 0}, {2, 10, 20, 0}, {3, 5, 12, 0}};
    EXPECT_EQ(HasOverlapSect(touching, 1, 20), 0);
    EXPECT_EQ(HasOverlapSect(sharing, 1, 20), 1);
    EXPECT_EQ(HasTripleSect(sharing, 1, 20), 1);
    EXPECT_EQ(HasTripleSect(sharing, 11, 20), 0);  // needle 10 is outside the range
    EXPECT_EQ(HasSectInRange(touching, 21, 30), 0);
    EXPECT_EQ(HasSectInRange(touching, 20, 30), 1);
}

// The section covers needles 5-8, ends included; outside it the result is 0 whatever the code, as
// for 9 at needle 9 and 70 at needle 4. Inside, 9 becomes 2 and 3 becomes 10, the front codes 1
// and 8 give 0, and the other listed codes come back unchanged.
TEST(SectQueries, BackCodeInsideTheSection) {
    const tagSUOGU s{1, 5, 8, 0};
    struct Case {
        uint8_t code;
        int needle;
        int back;
    };
    const Case cases[] = {{9, 6, 2},  {9, 9, 0},  {2, 5, 2},   {3, 8, 10}, {10, 6, 10},
                          {4, 6, 4},  {5, 6, 5},  {18, 6, 18}, {79, 6, 79}, {90, 6, 90},
                          {1, 6, 0},  {8, 6, 0},  {70, 4, 0},  {70, 7, 70}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetSectBackCode(s, c.code, c.needle), c.back) << int(c.code) << " at " << c.needle;
    }
}

TEST(SectQueries, ReachKind) {
    // A 1-10, B 5-20, C 8-15: past A's end B reaches farthest and C comes second.
    const std::vector<tagSUOGU> s = {{1, 1, 10, 0}, {2, 5, 20, 0}, {3, 8, 15, 0}};
    // k counts sections from 0; side 1 looks right past the section's end, side 0 left of its
    // start. For C on the right only B goes beyond 15, so C ranks second and gives 4; for A both B
    // and C go beyond 10, so A gives 5 unless the tuck mode is 1.
    struct Case {
        int k;
        int side;
        uint8_t tuckMode;
        int kind;
    };
    const Case cases[] = {
        {1, 1, 0, 0},  // B reaches farthest itself
        {2, 1, 0, 4},  // C is second past its end
        {0, 1, 0, 5},  // A is neither
        {0, 1, 1, 4},  // tuck mode 1
        {2, 0, 0, 5},  // left of C: A then B
        {1, 0, 0, 4},  // left of B: A then B
        {0, 0, 0, 0},  // nothing left of A: A itself
    };
    // The tuck mode is a global that later tests in the process would inherit. EXPECT_EQ does not
    // leave the function, so the restore after the loop runs even when a case fails.
    const uint8_t saved = ulmo::g_nTflwTuckMode;
    for (const Case& c : cases) {
        ulmo::g_nTflwTuckMode = c.tuckMode;
        EXPECT_EQ(GetSectReachKind(s, c.k, c.side, 30), c.kind) << c.k << " side " << c.side;
    }
    ulmo::g_nTflwTuckMode = saved;
}

TEST(SectQueries, ListsAndLimits) {
    // The leftover entry shows that the list is replaced, not extended. One section per mask bit
    // follows, in carrier order and with an empty span.
    std::vector<tagSUOGU> s = {{9, 9, 9, 9}};
    EXPECT_EQ(MakeGauzeSects(s, Bit(2) | Bit(5)), 2);
    ExpectSections(s, {{2, 0, 0, 0}, {5, 0, 0, 0}});

    // A section may name its carrier by number or by colour: 165 is found under Bit(5). Carrier 3
    // has two sections, so its mask start is 4 from the first and its mask end 22 from the last; a
    // carrier without sections gives 0.
    const std::vector<tagSUOGU> t = {{3, 4, 9, 0}, {165, 12, 18, 0}, {3, 20, 22, 0}};
    EXPECT_EQ(GetMaskSectStart(t, Bit(3)), 4);
    EXPECT_EQ(GetMaskSectEnd(t, Bit(3)), 22);
    EXPECT_EQ(GetMaskSectEnd(t, Bit(5)), 18);
    EXPECT_EQ(GetMaskSectStart(t, Bit(7)), 0);
    // The first section of carrier 3 (4-9).
    EXPECT_EQ(GetSectLeftLimit(1, 3, 5, 0, t), 4);
    // The comparison is strict: a start of 4 lies below 5 but not below 4, which gives 0.
    EXPECT_EQ(GetSectLeftLimit(1, 3, 4, 0, t), 0);
    EXPECT_EQ(GetSectLeftLimit(0, 3, 0, 8, t), 9);
    // The end 9 is not past 9, so the answer is 0, although carrier 3's later section ends at 22:
    // that one is not consulted.
    EXPECT_EQ(GetSectLeftLimit(0, 3, 0, 9, t), 0);
    // The flag works the other way round here: 0 gives the section's start and 1 its end.
    EXPECT_EQ(GetSectRightLimit(0, 3, 5, 0, t), 4);
    EXPECT_EQ(GetSectRightLimit(1, 3, 0, 8, t), 9);
    // A carrier without any section gives -1, which keeps it apart from the 0 of a limit that does
    // not apply.
    EXPECT_EQ(GetSectLeftLimit(1, 7, 5, 0, t), -1);

    const Row row = {163, 1, 165, 1, 166};
    // Only the carrier is compared, not the needle: 163 at needle 1 lies outside 4-9 and 20-22 and
    // still passes. Taking in needle 5 adds carrier 6, which has no section.
    EXPECT_EQ(AreGauzesInSects(row.data(), 1, 4, t), 1);
    EXPECT_EQ(AreGauzesInSects(row.data(), 1, 5, t), 0);

    const uint8_t done[] = {1, 0, 0};
    EXPECT_EQ(HasSectBreak(30, done, 3, t), 1);
    EXPECT_EQ(HasSectBreak(30, done, 1, t), 0);
}

TEST(SectQueries, PendingSectionsAndCarrierSpans) {
    tagINSROWS ctx;
    // Entries are indexed by carrier minus 1, so index 1 flushes as colour 162. Index 6 has
    // nothing pending: it adds no section and loses its old done mark.
    ctx.m_stPendSect[1] = {1, 4, 9, 0};
    ctx.m_stPendSect[6] = {0, 3, 3, 1};
    std::vector<tagSUOGU> s;
    FlushPendSects(ctx, s);
    ExpectSections(s, {{162, 4, 9, 0}});
    EXPECT_EQ(ctx.m_stPendSect[1].nPending, 0);
    EXPECT_EQ(ctx.m_stPendSect[1].nDone, 1);
    EXPECT_EQ(ctx.m_stPendSect[6].nDone, 0);

    ctx.m_nGauzePos[1] = 10;
    // The left bound is exclusive and the right one inclusive: position 10 counts in 9..10 but not
    // in 10..20.
    EXPECT_EQ(IsGauzeInSpan(ctx, s, 9, 10), 1);
    EXPECT_EQ(IsGauzeInSpan(ctx, s, 10, 20), 0);

    std::vector<tagGAUZEINFO> plans(3, tagGAUZEINFO{});
    plans[0].nLeftStart = 6;
    plans[0].nRghtEnd = 12;
    plans[1] = plans[0];
    plans[1].nLeftStart = 3;
    plans[1].nRghtEnd = 15;
    plans[1].wGauzeMask = Bit(4);
    plans[2].nLeftStart = 1;
    plans[2].nRghtEnd = 20;
    // The context holds a bare pointer into plans, so the vector must not be resized before the
    // last call that reads it.
    ctx.m_pGauzeInfo = plans.data();
    // The walk starts from edge 8 and widens it row by row: the left starts 6 and 3 bring it to 3.
    // Carrier 4 is in row 2's mask, which ends the walk there; carrier 5 is in no mask and goes on
    // to row 3's start, 1.
    EXPECT_EQ(GetGauzeRunEdge(ctx, 4, 1, 1, 3, 8), 3);  // stops after row 2
    EXPECT_EQ(GetGauzeRunEdge(ctx, 4, 0, 1, 3, 8), 15);
    EXPECT_EQ(GetGauzeRunEdge(ctx, 5, 1, 1, 3, 8), 1);
}

TEST(SectQueries, NextRowOfACarrier) {
    constexpr int kWidth = 8;
    TestPattern p(kWidth, 6);
    // This helper takes 1-based rows, as the search's results do, while SetRow below counts from
    // 0.
    const auto type = [&](int row, uint8_t t) { p.OptRow(row - 1)[ZT_OPT::kKnitType] = t; };
    type(1, 40);  // no carrier 3, stitches without colour in 5-6
    p.SetRow(0, 0, {161, 1, 0, 0, 1, 1, 0, 0});
    type(2, 1);
    p.SetRow(0, 1, {163, 1});
    type(3, 0);
    type(4, 70);
    p.SetRow(0, 3, {0, 0, 143});
    type(5, 40);
    p.SetRow(0, 4, {0, 163});
    const uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
    tagINSROWS ctx;
    ctx.m_nSmartSystem = 0;
    // In system 0 the search does not get past row 2, whose type is 1, and its 163 does not count
    // as a hit.
    EXPECT_EQ(FindGauzeNextRow(ctx, planes, kWidth, 5, p.Opt(), 132, 1, 3, nullptr), 0);
    const tagSUOGU own{3, 5, 6, 0};
    // With carrier 3's own section 5-6 given, the uncoloured stitches on those needles in row 1
    // count as that carrier's; a section of carrier 4 does not have this effect.
    EXPECT_EQ(FindGauzeNextRow(ctx, planes, kWidth, 5, p.Opt(), 132, 1, 3, &own), 1);
    const tagSUOGU other{4, 5, 6, 0};
    EXPECT_EQ(FindGauzeNextRow(ctx, planes, kWidth, 5, p.Opt(), 132, 1, 3, &other), 0);
    ctx.m_nSmartSystem = 1;  // inlay: rows of other kinds are passed over
    // Row 2 is skipped for its type despite its 163, and row 4 matches because 143 also names
    // carrier 3. A height of 3 hides that row, and once its type is 0 the search goes on to row 5.
    EXPECT_EQ(FindGauzeNextRow(ctx, planes, kWidth, 5, p.Opt(), 132, 1, 3, nullptr), 4);
    EXPECT_EQ(FindGauzeNextRow(ctx, planes, kWidth, 5, p.Opt(), 132, 1, 2, nullptr), 0);
    EXPECT_EQ(FindGauzeNextRow(ctx, planes, kWidth, 3, p.Opt(), 132, 1, 3, nullptr), 0);
    type(4, 0);
    EXPECT_EQ(FindGauzeNextRow(ctx, planes, kWidth, 5, p.Opt(), 132, 1, 3, nullptr), 5);
}

// Each test gets a fresh context; At turns a 1-based carrier into the tables' 0-based index, with
// side 0 for left and 1 for right.
class GauzeTable : public ::testing::Test {
protected:
    void At(int carrier, int pos, uint8_t side = 0) {
        ctx_.m_nGauzePos[carrier - 1] = static_cast<int16_t>(pos);
        ctx_.m_nGauzeDrt[carrier - 1] = side;
    }
    tagINSROWS ctx_;
};

TEST_F(GauzeTable, MaskEdge) {
    struct Case {
        int pos1, pos2, from, to, flag;
        int edge;
        uint16_t out;
    };
    // Flag 1 asks for the rightmost position and 0 for the leftmost, and carriers tied there are
    // all returned. With none inside, flag 1 gives the range's start and flag 0 its end.
    const Case cases[] = {
        {5, 10, 1, 20, 1, 10, Bit(2)},
        {10, 10, 1, 20, 1, 10, Bit(1) | Bit(2)},
        {5, 10, 1, 20, 0, 5, Bit(1)},
        {5, 10, 6, 20, 0, 10, Bit(2)},   // carrier 1 stands outside
        {5, 10, 11, 20, 1, 11, 0},       // none inside: the range's start
        {5, 10, 1, 4, 0, 4, 0},
    };
    for (const Case& c : cases) {
        At(1, c.pos1);
        At(2, c.pos2);
        At(3, 7);  // not in the mask
        // A value no case expects shows that the mask is written even when no carrier is inside.
        uint16_t out = 0xFFFF;
        EXPECT_EQ(GetMaskGauzeEdge(ctx_, Bit(1) | Bit(2), c.from, c.to, c.flag, &out), c.edge);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(GauzeTable, InsideAndEdges) {
    At(1, 5, 0);
    At(2, 13, 1);
    At(3, 17, 0);
    At(4, 5, 1);
    ctx_.m_nSrcGauzeDrt[1] = 1;
    ctx_.m_wInMask = Bit(1) | Bit(2) | Bit(3);
    // Inside 2..20 means 4 < position < 18.
    EXPECT_EQ(GetGauzesInside(ctx_, 2, 20, 0xFFFF), Bit(1) | Bit(2) | Bit(3) | Bit(4));
    EXPECT_EQ(GetGauzesInside(ctx_, 1, 19, 0xFFFF), Bit(1) | Bit(2) | Bit(4));  // 3 < p < 17
    EXPECT_EQ(GetGauzesInside(ctx_, 1, 19, Bit(2) | Bit(3)), Bit(2));
    // Carrier 4 stands inside too but is missing from m_wInMask, so the inner masks leave it out.
    EXPECT_EQ(GetInnerGauzeMask(ctx_, 2, 20, 0), Bit(1) | Bit(2) | Bit(3));
    EXPECT_EQ(GetInnerGauzeMask(ctx_, 2, 20, 2), Bit(2));
    EXPECT_EQ(GetInnerLeftGauzeMask(ctx_, 2, 20), Bit(1) | Bit(3));
    EXPECT_EQ(GetInnerRightGauzeMask(ctx_, 2, 20), Bit(2));
    // Flag 1 picks the leftmost carrier, flag 0 the rightmost, here carrier 2 at 13; an empty mask
    // gives 0.
    EXPECT_EQ(GetEdgeGauze(ctx_, Bit(1) | Bit(2) | Bit(4), 1), 1);  // tie at 5: the lower
    EXPECT_EQ(GetEdgeGauze(ctx_, Bit(1) | Bit(2) | Bit(4), 0), 2);
    EXPECT_EQ(GetEdgeGauze(ctx_, 0, 0), 0);
}

TEST_F(GauzeTable, MoveRows) {
    constexpr int kWidth = 12;
    At(2, 6, 0);
    At(3, 9, 1);
    At(5, 4, 0);
    // The marker 186 goes on the carrier's own needle, 6, and the call also flips the carrier's
    // side in the context. bSide records the side it left, plus 1, so later calls depend on the
    // flips made here.
    const tagINSROW move = NewGauzeMoveRow(ctx_, 2, kWidth, 7);
    Row expected(kWidth, 0);
    expected[5] = 186;
    EXPECT_EQ(move.row, expected);
    EXPECT_EQ(move.bGauze, 2);
    EXPECT_EQ(move.bPartner, 7);
    EXPECT_EQ(move.bSide, 1);
    EXPECT_EQ(ctx_.m_nGauzeDrt[1], 1);

    // The row lists must exist before the Add routines append to them by index.
    ctx_.m_pInsRows.assign(4, {});
    // Carriers are paired in ascending order, and the odd one out, 5, gets partner 0. All three
    // change sides, the partner included.
    AddGauzePairRows(ctx_, Bit(2) | Bit(3) | Bit(5), kWidth, 1);
    ASSERT_EQ(ctx_.m_pInsRows[1].size(), 2u);
    EXPECT_EQ(ctx_.m_pInsRows[1][0].bGauze, 2);
    EXPECT_EQ(ctx_.m_pInsRows[1][0].bPartner, 3);
    EXPECT_EQ(ctx_.m_pInsRows[1][0].bSide, 2);
    EXPECT_EQ(ctx_.m_pInsRows[1][1].bGauze, 5);
    EXPECT_EQ(ctx_.m_pInsRows[1][1].bPartner, 0);
    EXPECT_EQ(ctx_.m_nGauzeDrt[1], 0);
    EXPECT_EQ(ctx_.m_nGauzeDrt[2], 0);
    EXPECT_EQ(ctx_.m_nGauzeDrt[4], 1);

    // Unlike the pairs above, each carrier gets a row of its own, with its marker on the given
    // needle 11 instead of the carrier's position. Carrier 5 was left on the right by the pairing,
    // hence bSide 2.
    AddGauzeTurnRows(ctx_, Bit(3) | Bit(5), 11, kWidth, 4);  // the list of 1-based row 3
    ASSERT_EQ(ctx_.m_pInsRows[2].size(), 2u);
    EXPECT_EQ(ctx_.m_pInsRows[2][0].row[10], 186);
    EXPECT_EQ(ctx_.m_pInsRows[2][1].bGauze, 5);
    EXPECT_EQ(ctx_.m_pInsRows[2][1].bSide, 2);
    EXPECT_EQ(ctx_.m_nGauzeDrt[4], 0);

    const Row source = {1, 163, 1, 143, 1, 164, 0, 0, 0, 0, 0, 0};
    // Needles 2-5 are copied without their carrier: 163 becomes 8, 143 becomes 9 and plain 1
    // stays. The 1 and the 164 outside the range turn to 0, and the carrier goes into bGauze.
    AddPlainCopyRow(ctx_, source.data(), kWidth, 0, 2, 5);
    ASSERT_EQ(ctx_.m_pInsRows[0].size(), 1u);
    EXPECT_EQ(ctx_.m_pInsRows[0][0].row, Row({0, 8, 1, 9, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ctx_.m_pInsRows[0][0].bGauze, 3);
}

TEST_F(GauzeTable, MaskRow) {
    // Carrier 1 on needles 1-3, carrier 2 from needle 4; needles 2 and 5 hold carrier 1
    // in their carrier masks.
    const Row row = {1, 161, 1, 162, 1, 1};
    ctx_.m_pNeedleMask = {0, Bit(1), 0, 0, Bit(1), 0};
    // The filler 7 shows which needles are left alone.
    Row out(6, 7);
    FillMaskRow(ctx_, out.data(), row.data(), 1, 6, Bit(1));
    // 8 marks needles whose carrier in the row is 1, 9 those where only the needle mask names it
    // (needle 5), and 10 those with both (needle 2). Needles 4 and 6 have neither and keep their
    // 7.
    EXPECT_EQ(out, Row({8, 10, 8, 7, 9, 7}));
}

}  // namespace routines_test
}  // namespace zt_test
