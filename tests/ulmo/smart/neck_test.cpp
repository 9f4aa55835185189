/*
 * Checks how a row marked with the neck code over a span of needles is expanded into a block of
 * extra rows. Most tests build a two-row design, run the expansion over it, then read the canvas
 * back needle by needle and record by record. The block sits directly after row 0 and pushes the
 * second row, with its end mark, further up. The last test skips the canvas: it finds the marker
 * in a bare row and inspects the rows queued in the context. Needles are 1-based in the
 * expectations, while row buffers are 0-based, hence the n - 1 indexing throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/engine/engine_records.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/auto_neck.h"
#include "ulmo/smart/neck_marker.h"

namespace neck_test {

using zt_test::TestPattern;

constexpr int kWidth = 80;
constexpr uint8_t kNeck = 159;
// Rows inserted for knit type 0: 16 that carry yarn, the last of them holding the moved part, then
// 8 rows of code 15.
constexpr int kPlainBlock = 24;
// Rows inserted for knit type 5, and by AddNeckRows: no moved part here, and the 8 rows of code 15
// are followed by one more knitted pair, so 13 + 8 + 1 = 22.
constexpr int kOtherBlock = 22;

// A neck row b = 0 over needles first..last of a row knitted with 8 (and 9 on the
// needles after the span, so a moved part shows where it came from), carrier 1,
// followed by one ordinary row that ends the design.
struct NeckDesign {
    TestPattern p;
    int height = 2;
    // Indexed by carrier - 1; 0 puts the carrier on the left, 1 on the right. Zero-filled, so a
    // test that sets nothing works from the left.
    uint8_t sides[16] = {};

    NeckDesign(int canvas, int first, int last, uint8_t type) : p(kWidth, canvas) {
        for (int r = 0; r < height; ++r) {
            // Written for both rows, so with last = 60 the second row also holds 8 on 1..60 and 9
            // on 61..80 and can be recognised after it has been pushed up.
            for (int n = 1; n <= kWidth; ++n) p.Row(0, r)[n - 1] = n > last ? 9 : 8;
            p.OptRow(r)[ZT_OPT::kGauze1] = 1;
            p.OptRow(r)[ZT_OPT::kKnitType] = type;
            p.OptRow(r)[ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r + 1);
        }
        // Must come after the fill above, which would otherwise overwrite the markers.
        for (int n = first; n <= last; ++n) p.Row(0, 0)[n - 1] = kNeck;
        p.OptRow(height - 1)[ZT_OPT::kEndMark] = 1;
    }

    int Expand(SmartContext& s, const tagKNITINFO* loops = nullptr) {
        return ExpandSmartNeck(s, p.Planes(), kWidth, p.Rows(), p.Opt(), height, 0, sides, loops);
    }
    // The needles (1-based) of row r that hold code.
    std::vector<int> Needles(int r, uint8_t code) {
        // Collected in ascending order, so expected lists must be ascending too, as vector
        // equality depends on order.
        std::vector<int> out;
        for (int n = 1; n <= kWidth; ++n) {
            if (p.Row(0, r)[n - 1] == code) out.push_back(n);
        }
        return out;
    }
};

// Both ends are included; from greater than to gives an empty list.
std::vector<int> Span(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) out.push_back(n);
    return out;
}

// The sort puts a needle from the left of a span in its place: 40..60 joined with 39 must start
// with 39 to equal what Needles returns.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

TEST(SmartNeck, PlainRowWithItsCarrierOnTheLeft) {
    SmartContext s;
    NeckDesign d(40, 40, 60, 0);
    ASSERT_EQ(d.Expand(s), 0);
    // Row 0 kept 1..39 and lost the span and the part beyond it.
    EXPECT_EQ(d.Needles(0, 8), Span(1, 39));
    EXPECT_TRUE(d.Needles(0, 9).empty());
    EXPECT_EQ(d.Needles(1, 8), (std::vector<int>{38, 39}));
    EXPECT_EQ(d.Needles(2, 8), Span(39, 60));
    EXPECT_EQ(d.Needles(3, 8), Span(40, 60));
    // The single 61 stands on the middle needle, (40 + 60) / 2 = 50, and replaces an 8 there,
    // which leaves 20 of the span's 21 needles.
    EXPECT_EQ(d.Needles(4, 61), std::vector<int>{50});
    EXPECT_EQ(d.Needles(4, 8).size(), 20u);
    EXPECT_EQ(d.Needles(13, 8), Span(40, 60));
    // From here the yarn passes to the far side of the span: one needle beyond it in this row,
    // then the pair 61 and 62, then the moved part in row 16.
    EXPECT_EQ(d.Needles(14, 8), Span(40, 61));
    EXPECT_EQ(d.Needles(15, 8), (std::vector<int>{61, 62}));
    EXPECT_EQ(d.Needles(16, 9), Span(61, 80));
    EXPECT_EQ(d.Needles(16, 0), Span(1, 60));
    for (int r = 17; r <= kPlainBlock; ++r) EXPECT_EQ(d.Needles(r, 15), Span(40, 60)) << r;
    // The next source row follows the block with its end mark.
    EXPECT_EQ(d.Needles(kPlainBlock + 1, 8), Span(1, 60));
    EXPECT_EQ(d.p.OptRow(kPlainBlock + 1)[ZT_OPT::kEndMark], 1);
    EXPECT_EQ(CCPL::GetHeight(d.p.Opt(), ZT_OPT::kSize, d.p.Rows()), d.height + kPlainBlock);
}

TEST(SmartNeck, PlainRowWithItsCarrierOnTheRight) {
    SmartContext s;
    NeckDesign d(40, 40, 60, 0);
    d.sides[0] = 1;
    ASSERT_EQ(d.Expand(s), 0);
    // Mirror image of the left case: the part on the right stays in row 0, and needles 1..39 move
    // to row 16 with their code 8.
    EXPECT_EQ(d.Needles(0, 9), Span(61, 80));
    EXPECT_TRUE(d.Needles(0, 8).empty());
    EXPECT_EQ(d.Needles(1, 8), (std::vector<int>{61, 62}));
    EXPECT_EQ(d.Needles(2, 8), Span(40, 61));
    EXPECT_EQ(d.Needles(14, 8), Span(39, 60));
    EXPECT_EQ(d.Needles(15, 8), (std::vector<int>{38, 39}));
    EXPECT_EQ(d.Needles(16, 8), Span(1, 39));
    EXPECT_EQ(d.Needles(16, 9), std::vector<int>{});
}

TEST(SmartNeck, RecordsOfTheBlock) {
    SmartContext s;
    NeckDesign d(40, 40, 60, 0);
    // Set on the source row so that the block can be seen to clear the second carrier byte instead
    // of copying it.
    d.p.OptRow(0)[ZT_OPT::kGauze2] = 3;
    d.p.OptRow(0)[ZT_OPT::kKnitDumu] = 5;
    ASSERT_EQ(d.Expand(s), 0);
    const uint8_t neck = CCPL::m_stDumu.bNeck;
    for (int r = 1; r <= kPlainBlock; ++r) {
        SCOPED_TRACE(r);
        const uint8_t* rec = d.p.OptRow(r);
        // Rows 17..24 hold code 15 and carry no yarn, so their carrier byte is 0, yet they still
        // take the neck density.
        const bool drop = r > 16;
        EXPECT_EQ(rec[ZT_OPT::kGauze1], drop ? 0 : 1);
        EXPECT_EQ(rec[ZT_OPT::kGauze2], 0);
        // The moved part keeps the row's own density bytes.
        for (const int b : {ZT_OPT::kKnitDumu, ZT_OPT::kKnitSpeed, ZT_OPT::kKnitLabu,
                            ZT_OPT::kKnitHighRoll, ZT_OPT::kKnitKaihe}) {
            const uint8_t anchor = b == ZT_OPT::kKnitDumu ? 5 : 0;
            EXPECT_EQ(rec[b], r == 16 ? anchor : neck) << b;
        }
        EXPECT_EQ(ulmo::GetOptSrcLine(rec), 1);
        EXPECT_EQ(rec[ZT_OPT::kEndMark], 0);
        for (int p = 1; p < 3; ++p) EXPECT_EQ(d.p.GetRow(p, r), std::vector<uint8_t>(kWidth, 0));
    }
}

TEST(SmartNeck, CarrierLockPicksTheByteOrTheRule) {
    struct Case {
        uint8_t yarnLock, gauzeLock;
        int byte;
        uint8_t rule;
    };
    // With the yarn lock on, a gauze lock of 2 moves the carrier to the second byte and no rule is
    // set. With it off, the carrier stays in the first byte and a nonzero gauze lock gives rule 10
    // + lock, so 2 gives 12.
    const Case cases[] = {{1, 2, ZT_OPT::kGauze2, 0}, {1, 1, ZT_OPT::kGauze1, 0},
                          {0, 2, ZT_OPT::kGauze1, 12}, {0, 1, ZT_OPT::kGauze1, 11},
                          {0, 0, ZT_OPT::kGauze1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.yarnLock) << "/" << int(c.gauzeLock));
        SmartContext s;
        s.m_bYarnLock = c.yarnLock;
        const uint8_t saved = CCPL::m_nGauzeLock[0];
        CCPL::m_nGauzeLock[0] = c.gauzeLock;
        NeckDesign d(40, 40, 60, 0);
        ASSERT_EQ(d.Expand(s), 0);
        CCPL::m_nGauzeLock[0] = saved;
        EXPECT_EQ(d.p.OptRow(1)[c.byte], 1);
        EXPECT_EQ(d.p.OptRow(1)[ZT_OPT::kSystemSelect], c.rule);
    }
}

TEST(SmartNeck, OtherKnitTypeTakesTheCarriersBesideTheSpan) {
    struct Case {
        uint8_t leftSide, rightSide;
        uint8_t carrier;   // of the rows that knit
        bool right;        // work side
    };
    // The left carrier's side alone decides; on the right the right carrier works.
    const Case cases[] = {{0, 1, 2, false}, {1, 0, 3, true}};
    for (const Case& c : cases) {
        SmartContext s;
        NeckDesign d(40, 40, 60, 5);
        d.p.Row(1, 0)[38] = 2;  // needle 39
        d.p.Row(1, 0)[60] = 3;  // needle 61
        // The two sides are opposite in both cases, so a choice made from the right carrier's side
        // would fail each of them.
        d.sides[1] = c.leftSide;
        d.sides[2] = c.rightSide;
        ASSERT_EQ(d.Expand(s), 0);
        EXPECT_EQ(CCPL::GetHeight(d.p.Opt(), ZT_OPT::kSize, d.p.Rows()), d.height + kOtherBlock);
        const std::vector<int> pair = c.right ? std::vector<int>{61, 62} : std::vector<int>{38, 39};
        const std::vector<int> needle = c.right ? std::vector<int>{61} : std::vector<int>{39};
        EXPECT_EQ(d.Needles(1, 8), pair);
        // Row 13 reaches one needle past the span on the working side: 39..60 from the left,
        // 40..61 from the right.
        EXPECT_EQ(d.Needles(13, 8), Join(Span(40, 60), needle));
        EXPECT_EQ(d.Needles(kOtherBlock, 8), pair);
        for (int r = 14; r <= 21; ++r) EXPECT_EQ(d.Needles(r, 15), Span(40, 60));
        for (const int r : {1, 2, 13, kOtherBlock}) EXPECT_EQ(d.p.OptRow(r)[ZT_OPT::kGauze1], c.carrier);
        // Nothing is moved out of the row.
        EXPECT_EQ(d.Needles(0, 9), Span(61, 80));
    }
}

TEST(SmartNeck, SpanFromNeedleOneWritesNoLeftPair) {
    SmartContext s;
    NeckDesign d(40, 1, 10, 0);
    ASSERT_EQ(d.Expand(s), 0);
    // The pair would lie on needles below 1, so the row is still inserted but holds no 8; row 2
    // likewise loses its extra needle and starts at 1.
    EXPECT_TRUE(d.Needles(1, 8).empty());
    EXPECT_EQ(d.Needles(2, 8), Span(1, 10));
    EXPECT_EQ(d.Needles(16, 9), Span(11, kWidth));
}

TEST(SmartNeck, BackBedLoopsShowInTheSecondRowOnly) {
    SmartContext s;
    NeckDesign d(40, 40, 60, 0);
    // One entry per needle, indexed from 0.
    std::vector<tagKNITINFO> loops(kWidth, tagKNITINFO{});
    loops[44].bBack = 1;  // needle 45
    loops[45].bBack = 1;
    ASSERT_EQ(d.Expand(s, loops.data()), 0);
    EXPECT_EQ(d.Needles(2, 70), (std::vector<int>{45, 46}));
    for (int r = 1; r <= kPlainBlock; ++r) {
        EXPECT_EQ(d.Needles(r, 70).empty(), r != 2) << r;
    }
}

TEST(SmartNeck, TheBlockMayFillTheCanvasExactly) {
    for (const int spare : {0, -1}) {
        SCOPED_TRACE(spare);
        SmartContext s;
        // Two design rows plus 24 inserted need 26 canvas rows; a spare of -1 gives 25, one too
        // few.
        NeckDesign d(2 + kPlainBlock + spare, 40, 60, 0);
        const std::vector<uint8_t> next = d.p.GetRow(0, 1);
        const int result = d.Expand(s);
        if (spare == 0) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(d.p.GetRow(0, kPlainBlock + 1), next);
        } else {
            // Nothing inserted; the row has lost its span and moved part all the same.
            EXPECT_EQ(result, -110);
            EXPECT_EQ(d.p.GetRow(0, 1), next);
            EXPECT_EQ(d.Needles(0, 8), Span(1, 39));
            EXPECT_TRUE(d.Needles(0, 9).empty());
        }
        // The queued rows are gone from the context after success and failure alike.
        EXPECT_TRUE(s.m_pInsRows.empty());
    }
}

TEST(SmartNeck, NoMarkerChangesNothing) {
    SmartContext s;
    NeckDesign d(40, 40, 60, 0);
    for (int n = 40; n <= 60; ++n) d.p.Row(0, 0)[n - 1] = 8;
    const std::vector<uint8_t> before = d.p.GetRow(0, 0);
    EXPECT_EQ(d.Expand(s), 0);
    EXPECT_EQ(d.p.GetRow(0, 0), before);
    EXPECT_EQ(CCPL::GetHeight(d.p.Opt(), ZT_OPT::kSize, d.p.Rows()), d.height);
}

TEST(SmartNeck, AddNeckRowsPushesTheBlockWithoutThePlainPart) {
    SmartContext s;
    s.m_pInsRows.assign(4, {});
    std::vector<uint8_t> row(kWidth, 8);
    for (int n = 40; n <= 60; ++n) row[n - 1] = kNeck;
    // The span reaches AddNeckRows through the context, not as an argument, so the marker has to
    // be found first; both ends read -1 once the block is queued.
    ASSERT_EQ(FindNeckMarker(s, row.data(), kWidth), 1);
    AddNeckRows(s, kWidth, 2, 1, 4);
    EXPECT_EQ(s.m_nNeckStart, -1);
    EXPECT_EQ(s.m_nNeckEnd, -1);
    const InsRowList& list = s.m_pInsRows[2];
    ASSERT_EQ(list.size(), static_cast<size_t>(kOtherBlock));
    // Entry k corresponds to block row k + 1 of the canvas tests, so entries 13 and 21 match rows
    // 14 and 22 there.
    const auto needles = [&](size_t k, uint8_t code) {
        std::vector<int> out;
        for (int n = 1; n <= kWidth; ++n) {
            if (list[k].row[n - 1] == code) out.push_back(n);
        }
        return out;
    };
    EXPECT_EQ(needles(0, 8), (std::vector<int>{61, 62}));
    EXPECT_EQ(needles(1, 70), Span(40, 60));
    EXPECT_EQ(needles(1, 8), std::vector<int>{61});
    // The entry with the back stitches has density 0, unlike the closing pair, which takes the
    // neck density.
    EXPECT_EQ(list[1].bDumu, 0);
    EXPECT_EQ(needles(3, 61), std::vector<int>{50});
    EXPECT_EQ(needles(12, 8), Span(40, 61));
    EXPECT_EQ(needles(13, 15), Span(40, 60));
    EXPECT_EQ(list[13].bGauze, 0);
    EXPECT_EQ(needles(21, 8), (std::vector<int>{61, 62}));
    EXPECT_EQ(list[21].bGauze, 4);
    EXPECT_EQ(list[21].bDumu, CCPL::m_stDumu.bNeck);
}

}  // namespace neck_test
