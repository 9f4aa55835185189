#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/ins_row_codes.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/air_bulge.h"
#include "ulmo/smart/air_bulge_pass.h"
#include "ulmo/smart/air_bulge_sect.h"

namespace air_bulge_test {

using smart_test::Codes;
using smart_test::CodesOf;
using smart_test::Fill;

constexpr int kWidth = 24;
constexpr int kCanvas = 40;
constexpr uint8_t kPlain = 1;
constexpr uint8_t kBulge = 76;
constexpr uint8_t kTransit = 55;
constexpr uint8_t kTuckDumu = 77;
constexpr uint8_t kRowDumu = 33;

// The codes with `code` on needles from..to.
std::vector<uint8_t> Span(std::vector<uint8_t> codes, int from, int to, uint8_t code) {
    codes.resize(kWidth);
    std::fill(codes.begin() + (from - 1), codes.begin() + to, code);
    return codes;
}

const std::vector<uint8_t> kEmpty(kWidth, 0);

// A design of plain rows of carrier 1, the bulge settings fixed for the test and
// restored after it.
class AirBulge : public ::testing::Test {
protected:
    void SetUp() override {
        dumu_ = CCPL::m_stDumu;
        tuckSafe_ = CCPL::m_nTflwTuckSafe;
        yintaSafe_ = CCPL::m_nYintaSafe;
        enable_ = CCPL::m_nEnableYarnDumu;
        CCPL::m_stDumu.bTflwTransit = kTransit;
        CCPL::m_stDumu.bTflwTuck = kTuckDumu;
        CCPL::m_nTflwTuckSafe = 4;
        CCPL::m_nYintaSafe = 10;
        CCPL::m_nEnableYarnDumu = 0;
    }
    void TearDown() override {
        CCPL::m_stDumu = dumu_;
        CCPL::m_nTflwTuckSafe = tuckSafe_;
        CCPL::m_nYintaSafe = yintaSafe_;
        CCPL::m_nEnableYarnDumu = enable_;
    }

    void Design(int height) {
        rows_ = height;
        for (int r = 0; r < height; ++r) {
            for (int n = 0; n < kWidth; ++n) p_.Row(0, r)[n] = kPlain;
            p_.Row(1, r)[0] = static_cast<uint8_t>(r + 1);
            uint8_t* rec = p_.OptRow(r);
            rec[ZT_OPT::kGauze1] = 1;
            rec[ZT_OPT::kKnitDumu] = kRowDumu;
            ulmo::SetOptSrcLine(rec, static_cast<uint16_t>(r + 1));
        }
        p_.OptRow(height - 1)[ZT_OPT::kEndMark] = 1;
    }
    // Row r becomes a bulge row of the codes with byte 55 = total.
    void Bulge(int r, const std::vector<uint8_t>& codes, uint8_t total) {
        std::fill(p_.Row(0, r), p_.Row(0, r) + kWidth, 0);
        p_.SetRow(0, r, codes);
        p_.OptRow(r)[ZT_OPT::kKnitType] = kBulge;
        p_.OptRow(r)[ZT_OPT::kStyle] = total;
    }
    // Row 2 of `height` rows holds carrier 2's front colour on needles 5-12, knitted in
    // three passes by byte 55; the carrier stands at needle 12 on side 1.
    void SingleBulge(int height) {
        Design(height);
        Bulge(2, Span(kEmpty, 5, 12, 162), 3);
        Place(2, 12, 1);
    }
    // Carrier c stands at needle pos on the side, which is also its start side.
    void Place(int c, int16_t pos, uint8_t side) {
        sides_[c - 1] = side;
        positions_[c - 1] = pos;
    }
    int Expand(int firstRow) {
        SetSmartGauzeDrt(s_, sides_);
        SetSmartGauzePos(s_, positions_);
        return ExpandSmartAirBulge(s_, p_.Planes(), kWidth, kCanvas, p_.Opt(), firstRow, rows_);
    }
    int Height() { return CCPL::GetHeight(p_.Opt(), ZT_OPT::kSize, kCanvas); }
    Codes CodesAt(int r) {
        Codes out;
        for (int n = 1; n <= kWidth; ++n) {
            if (p_.Row(0, r)[n - 1] != 0) out[n] = p_.Row(0, r)[n - 1];
        }
        return out;
    }
    uint8_t Byte(int r, int b) { return p_.OptRow(r)[b]; }

    zt_test::TestPattern p_{kWidth, kCanvas};
    SmartContext s_;
    uint8_t sides_[16] = {};
    int16_t positions_[16] = {};
    int rows_ = 0;

private:
    ST_DUMU dumu_{};
    uint8_t tuckSafe_ = 0, yintaSafe_ = 0, enable_ = 0;
};


TEST(ReadBulgeSections, OneSectionPerCarrierInCarrierOrderSpanningTheRow) {
    // Carrier 5 front then back (back wins), carrier 2 air layer, carrier 3 front only.
    std::vector<uint8_t> row = Span(kEmpty, 3, 4, 165);
    row = Span(row, 5, 6, 145);
    row = Span(row, 8, 9, 242);
    row = Span(row, 10, 11, 165);
    row = Span(row, 12, 14, 163);
    row[14] = kPlain;  // a stitch without a colour after the last carrier colour
    const std::vector<tagSUOGU> s = ReadBulgeSections(row.data(), 2, 15);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].bValue, 162);
    EXPECT_EQ(s[0].nStart, 8);
    EXPECT_EQ(s[0].nEnd, 9);
    EXPECT_EQ(s[0].bValue2, kBulgeMixed);
    EXPECT_EQ(s[1].bValue, 163);
    EXPECT_EQ(s[1].nStart, 12);
    EXPECT_EQ(s[1].nEnd, 15);  // met last: ends at the row's last stitch
    EXPECT_EQ(s[1].bValue2, kBulgeFront);
    EXPECT_EQ(s[2].bValue, 165);
    EXPECT_EQ(s[2].nStart, 2);  // met first: starts at the row's first stitch
    EXPECT_EQ(s[2].nEnd, 11);
    EXPECT_EQ(s[2].bValue2, kBulgeBack);
}

TEST(SelectBulgeSection, FrontMixedBackTuckEachLatestFirstNeverBoth) {
    const std::vector<tagSUOGU> s = {{161, 1, 2, kBulgeTuck}, {162, 1, 2, kBulgeBack}, {163, 1, 2, kBulgeFront},
                                     {164, 1, 2, kBulgeMixed}, {165, 1, 2, kBulgeBoth}, {166, 1, 2, kBulgeFront}};
    std::vector<bool> done(s.size(), false);
    std::vector<int> order;
    for (int k; (k = SelectBulgeSection(s, done)) >= 0;) {
        order.push_back(k);
        done[static_cast<size_t>(k)] = true;
    }
    EXPECT_EQ(order, (std::vector<int>{5, 2, 3, 1, 0}));
}

TEST_F(AirBulge, PassCountsShareTheTotalOverTheColoursBlock) {
    struct Case {
        std::vector<int> rows;  // bulge rows holding colour 162 on needles 5-12
        uint8_t total;
        std::vector<int> counts;
    };
    const std::vector<Case> cases = {
        {{1}, 3, {4}}, {{1}, 1, {1}}, {{1}, 2, {3}}, {{1, 2}, 5, {3, 2}},
        {{1, 2}, 4, {3, 1}}, {{1, 2}, 1, {1, 1}}, {{1, 2, 3}, 7, {3, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows.size() << " rows, total " << int(c.total));
        zt_test::TestPattern p(kWidth, kCanvas);
        for (const int r : c.rows) {
            p.SetRow(0, r, Span(kEmpty, 5, 12, 162));
            p.OptRow(r)[ZT_OPT::kKnitType] = kBulge;
        }
        const SmartDesign d{p.Planes(), kWidth, kCanvas, p.Opt()};
        for (size_t k = 0; k < c.rows.size(); ++k) {
            EXPECT_EQ(GetBulgePassCount(d, 5, c.rows[k], c.total, {162, 5, 12, 0}), c.counts[k]) << k;
        }
    }
}

TEST_F(AirBulge, TheNextUseIsTheColoursFirstOrLastNeedleWithinTheRun) {
    Design(5);
    Bulge(1, kEmpty, 1);
    Bulge(2, Span(Span(kEmpty, 3, 6, 163), 15, 17, 163), 1);
    const SmartDesign d{p_.Planes(), kWidth, kCanvas, p_.Opt()};
    EXPECT_EQ(FindNextBulgeColor(d, rows_, 1, 3, 0), 3);
    EXPECT_EQ(FindNextBulgeColor(d, rows_, 1, 3, 1), 17);
    EXPECT_EQ(FindNextBulgeColor(d, rows_, 1, 4, 0), 0);
    // Row 3 holds the colour but the run has ended at it.
    p_.SetRow(0, 3, Span(kEmpty, 1, 2, 164));
    EXPECT_EQ(FindNextBulgeColor(d, rows_, 1, 4, 0), 0);
}

TEST_F(AirBulge, AFrontSectionsPassesJoinThenKnitTheFrontAndTurnOnParityTucks) {
    // Carrier 2 at the section's right end, side 1; row 3 (1-based), section 5-12.
    Design(5);
    Bulge(2, Span(kEmpty, 5, 12, 162), 3);
    const SmartDesign d{p_.Planes(), kWidth, kCanvas, p_.Opt()};
    s_.m_pInsRows.assign(kCanvas, {});
    s_.m_pNeedleMask.assign(kWidth, 0);
    Place(2, 12, 1);
    SetSmartGauzeDrt(s_, sides_);
    SetSmartGauzePos(s_, positions_);
    const BulgeRow b{&d, rows_, 2, p_.Row(0, 2), 5, 12};
    tagINSROW head = NewInsRow(kWidth);
    head.bGauze = 2;
    s_.m_pInsRows[2].push_back(head);
    MakeFrontSectPasses(s_, b, {162, 5, 12, 0}, 3);
    const InsRowList& passes = s_.m_pInsRows[2];
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(CodesOf(passes[0]), Fill({}, 5, 12, 10));
    EXPECT_EQ(CodesOf(passes[1]), Fill({{4, 5}}, 5, 12, 8));   // 4 + 3 odd: back tuck
    EXPECT_EQ(CodesOf(passes[2]), Fill({{13, 4}}, 5, 12, 8));  // 13 + 3 even: front tuck
    EXPECT_EQ(passes[0].bDumu, kTransit);
    EXPECT_EQ(passes[1].bDumu, 0);
    EXPECT_EQ(passes[2].bDumu, 0);
    for (const tagINSROW& r : passes) EXPECT_EQ(r.bGauze, 2);
    // Right to left, left to right, right to left: it ends on the left, side 0.
    EXPECT_EQ(s_.m_nGauzePos[1], 5);
    EXPECT_EQ(s_.m_nGauzeDrt[1], 0);
    for (int n = 5; n <= 12; ++n) EXPECT_EQ(s_.m_pNeedleMask[static_cast<size_t>(n - 1)], 1) << n;
}

TEST_F(AirBulge, ASingleBulgeRowBecomesItsPassesInPlaceOfTheRow) {
    SingleBulge(5);
    ASSERT_EQ(Expand(3), 0);
    // A colour of no other bulge row: byte 55 = 3 gives four passes.
    ASSERT_EQ(Height(), 8);
    EXPECT_EQ(CodesAt(2), Fill({}, 5, 12, 10));
    EXPECT_EQ(CodesAt(3), Fill({{4, 5}}, 5, 12, 8));
    EXPECT_EQ(CodesAt(4), Fill({{13, 4}}, 5, 12, 8));
    EXPECT_EQ(CodesAt(5), Fill({{3, 4}}, 5, 12, 8));
    EXPECT_EQ(Byte(2, ZT_OPT::kKnitDumu), kTransit);
    for (const int b : {35, 39, 43, 47}) EXPECT_EQ(Byte(2, b), kTransit) << b;
    EXPECT_EQ(Byte(3, ZT_OPT::kKnitDumu), kRowDumu);
    for (int r = 2; r <= 5; ++r) {
        EXPECT_EQ(Byte(r, ZT_OPT::kGauze1), 2) << r;
        EXPECT_EQ(Byte(r, ZT_OPT::kKnitType), 0) << r;
        EXPECT_EQ(Byte(r, ZT_OPT::kStyle), 0) << r;
        EXPECT_EQ(ulmo::GetOptSrcLine(p_.OptRow(r)), 3) << r;
        EXPECT_EQ(p_.Row(1, r)[0], 0) << r;
    }
    // Rows below the run never change; the rows after it move up as they were.
    for (int r = 0; r < 2; ++r) EXPECT_EQ(p_.Row(1, r)[0], r + 1) << r;
    for (int r = 6; r < 8; ++r) {
        EXPECT_EQ(p_.Row(1, r)[0], r - 2) << r;
        EXPECT_EQ(CodesAt(r), Fill({}, 1, kWidth, kPlain)) << r;
    }
    EXPECT_EQ(Byte(7, ZT_OPT::kEndMark), 1);
}

TEST_F(AirBulge, ACarrierOnTheFarSideTurnsAndTucksItsWayToTheSectionAndBack) {
    // Row 1 holds carrier 2's front colour on needles 10-16 only; the carrier stands
    // beyond the end its pass starts from, on the side it started on.
    struct Case {
        int16_t pos;
        uint8_t side;
        std::vector<Codes> rows;
    };
    const std::vector<Case> cases = {
        {2, 1, {{{2, 186}}, {{2, 186}, {11, 5}, {15, 5}}, Fill({}, 10, 16, 10), {{10, 186}, {11, 5}, {15, 5}}}},
        {22, 0, {{{22, 186}}, {{22, 186}, {11, 5}, {15, 5}}, Fill({}, 10, 16, 10), {{16, 186}, {11, 5}, {15, 5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        p_ = zt_test::TestPattern(kWidth, kCanvas);
        s_.Clear();
        Design(3);
        Bulge(1, Span(kEmpty, 10, 16, 162), 1);
        Place(2, c.pos, c.side);
        ASSERT_EQ(Expand(2), 0);
        ASSERT_EQ(Height(), 6);
        const std::vector<int> dumu = {kRowDumu, kTuckDumu, kTransit, kTuckDumu};
        for (size_t k = 0; k < c.rows.size(); ++k) {
            const int r = 1 + static_cast<int>(k);
            EXPECT_EQ(CodesAt(r), c.rows[k]) << r;
            EXPECT_EQ(Byte(r, ZT_OPT::kGauze1), 2) << r;
            EXPECT_EQ(Byte(r, ZT_OPT::kKnitDumu), dumu[k]) << r;
        }
        // Back at the row's edge on its start side.
        EXPECT_EQ(s_.m_nGauzePos[1], c.side == 1 ? 16 : 10);
        EXPECT_EQ(s_.m_nGauzeDrt[1], c.side);
    }
}

TEST_F(AirBulge, BackAndTuckPassesOverTheRowFollowTheFrontAndMixedSections) {
    Design(4);
    Bulge(1, Span(Span(kEmpty, 1, 6, 162), 7, 12, 245), 1);
    p_.OptRow(1)[ZT_OPT::kYarnGroup] = 3;
    p_.OptRow(1)[ZT_OPT::kWideGauze1] = 4;
    Place(2, 6, 1);
    Place(5, 24, 1);
    p_.OptRow(2)[ZT_OPT::kWideGauze1] = 6;
    ASSERT_EQ(Expand(2), 0);
    ASSERT_EQ(Height(), 8);
    const std::vector<int> carriers = {2, 2, 5, 3, 4};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Byte(1 + k, ZT_OPT::kGauze1), carriers[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(CodesAt(1), Fill({}, 1, 6, 10));
    // Carrier 2 goes back to the right, where it started, tucking every fourth needle.
    EXPECT_EQ(CodesAt(2), (Codes{{1, 186}, {3, 5}, {7, 5}, {11, 5}}));
    EXPECT_EQ(Byte(2, ZT_OPT::kKnitDumu), kTuckDumu);
    EXPECT_EQ(CodesAt(3), Fill({}, 7, 12, 8));
    EXPECT_EQ(CodesAt(4), Fill({}, 1, 12, 9));
    // Parity tucks of row 2; no front tuck on the front colours.
    EXPECT_EQ(CodesAt(5), (Codes{{1, 5}, {3, 5}, {5, 5}, {7, 5}, {8, 4}, {9, 5}, {10, 4}, {11, 5}, {12, 4}}));
    EXPECT_EQ(Byte(5, ZT_OPT::kKnitDumu), kTuckDumu);
    // The row after the run keeps its byte 67; the bulge row's is used up.
    EXPECT_EQ(Byte(6, ZT_OPT::kWideGauze1), 6);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(Byte(r, ZT_OPT::kWideGauze1), 0) << r;
}

// Row 1 of `height` rows: carrier 2's front colour over the whole row, coming from the
// right, and a back pass of carrier 3, which stands inside the row on the left side.
class AirBulgeSplit : public AirBulge {
protected:
    void Build(int height) {
        Design(height);
        Bulge(1, std::vector<uint8_t>(kWidth, 162), 1);
        p_.OptRow(1)[ZT_OPT::kYarnGroup] = 3;
        Place(2, 24, 1);
        Place(3, 12, 0);
    }
};

TEST_F(AirBulgeSplit, TheLastPassesSplitAroundACarrierInsideTheRowAndTheRunEndsWithItsReturn) {
    Build(3);
    ASSERT_EQ(Expand(2), 0);
    ASSERT_EQ(Height(), 13);
    const Codes walk = {{1, 186}, {3, 5}, {7, 5}, {11, 5}};
    const std::vector<Codes> codes = {
        Fill({}, 12, 24, 10), {{15, 5}, {19, 5}, {23, 5}}, Fill({}, 12, 24, 9),
        {{12, 186}}, {{12, 186}}, {{12, 186}}, {{12, 186}},
        Fill({}, 1, 11, 10), walk, Fill({}, 1, 11, 9),
        Fill({}, 1, 11, 9),  // carrier 3 back to the left, where it started
    };
    const std::vector<int> carriers = {2, 2, 3, 2, 2, 3, 3, 2, 2, 3, 3};
    const std::vector<int> dumu = {kTransit, kTuckDumu, kRowDumu, kRowDumu, kRowDumu, kRowDumu,
                                   kRowDumu, kRowDumu, kRowDumu, kTuckDumu, kRowDumu};
    for (size_t k = 0; k < codes.size(); ++k) {
        const int r = 1 + static_cast<int>(k);
        EXPECT_EQ(CodesAt(r), codes[k]) << r;
        EXPECT_EQ(Byte(r, ZT_OPT::kGauze1), carriers[k]) << r;
        EXPECT_EQ(Byte(r, ZT_OPT::kKnitDumu), dumu[k]) << r;
    }
    EXPECT_EQ(CodesAt(0), Fill({}, 1, kWidth, kPlain));
    EXPECT_EQ(p_.Row(1, 12)[0], 3);
    EXPECT_EQ(s_.m_nGauzePos[1], 24);
    EXPECT_EQ(s_.m_nGauzeDrt[2], 1);
}

TEST_F(AirBulgeSplit, ARunReachingTheLastRowGetsNoEndRows) {
    Build(2);
    ASSERT_EQ(Expand(2), 0);
    ASSERT_EQ(Height(), 11);
    EXPECT_EQ(CodesAt(10), Fill({}, 1, 11, 9));
    EXPECT_EQ(Byte(10, ZT_OPT::kGauze1), 3);  // the split's last pass, not a return
    EXPECT_EQ(Byte(10, ZT_OPT::kKnitDumu), kTuckDumu);
    EXPECT_EQ(Byte(10, ZT_OPT::kEndMark), 1);
}

TEST_F(AirBulgeSplit, BelowATuckIntervalOfTwoTheCarriersTravelWithoutTucks) {
    for (const uint8_t interval : {0, 1}) {
        SCOPED_TRACE(int(interval));
        p_ = zt_test::TestPattern(kWidth, kCanvas);
        s_.Clear();
        CCPL::m_nTflwTuckSafe = interval;
        Build(3);
        ASSERT_EQ(Expand(2), 0);
        ASSERT_EQ(Height(), 13);
        for (int r = 1; r <= 11; ++r) {
            for (int n = 0; n < kWidth; ++n) EXPECT_NE(p_.Row(0, r)[n], 5) << r << ", " << n + 1;
        }
        EXPECT_EQ(CodesAt(2), Codes{});
        EXPECT_EQ(CodesAt(9), (Codes{{1, 186}}));
        EXPECT_EQ(s_.m_nGauzePos[1], 24);
        EXPECT_EQ(s_.m_nGauzeDrt[1], 1);
    }
}

TEST_F(AirBulge, RowsThePassesCannotKnitWholeStopAtTheirRow) {
    struct Case {
        const char* name;
        std::vector<uint8_t> codes;
        int16_t pos3;
        uint8_t side3;
    };
    const std::vector<Case> cases = {
        {"both-bed colours", Span(Span(kEmpty, 1, 4, 162), 5, 8, 123), 0, 0},
        {"stitches without a carrier", Span(kEmpty, 1, 8, 8), 0, 0},
        {"a split with one pass", Span(kEmpty, 1, 24, 143), 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p_ = zt_test::TestPattern(kWidth, kCanvas);
        s_.Clear();
        Design(4);
        Bulge(1, kEmpty, 1);
        Bulge(2, c.codes, 1);
        Place(2, 1, 0);
        Place(3, c.pos3, c.side3);
        const std::vector<uint8_t> row2 = p_.GetRow(0, 2);
        EXPECT_EQ(Expand(2), ZT_ST_KNIT_TYPE_ERROR);
        EXPECT_EQ(s_.m_nStopStatus, ZT_ST_KNIT_TYPE_ERROR);
        EXPECT_EQ(s_.m_nStopRow, 2);
        EXPECT_EQ(Height(), 4);
        EXPECT_EQ(p_.GetRow(0, 2), row2);
        EXPECT_TRUE(s_.m_pInsRows.empty());
        EXPECT_TRUE(s_.m_pGauzeRows.empty());
    }
}

TEST_F(AirBulge, AnEmptyBulgeRowIsDropped) {
    Design(3);
    Bulge(1, kEmpty, 1);
    ASSERT_EQ(Expand(2), 0);
    EXPECT_EQ(Height(), 2);
    EXPECT_EQ(p_.Row(1, 1)[0], 3);
}

TEST_F(AirBulge, TheRunMustLeaveTheLastCanvasRowFree) {
    // One row becomes four: 36 rows grow to 39 of the 40.
    SingleBulge(36);
    ASSERT_EQ(Expand(3), 0);
    EXPECT_EQ(Height(), 39);

    p_ = zt_test::TestPattern(kWidth, kCanvas);
    s_.Clear();
    SingleBulge(37);
    zt_test::TestPattern before = p_;
    EXPECT_EQ(Expand(3), -110);
    EXPECT_EQ(Height(), 37);
    for (int r = 0; r < kCanvas; ++r) {
        for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(p_.GetRow(plane, r), before.GetRow(plane, r)) << r;
        EXPECT_TRUE(std::equal(p_.OptRow(r), p_.OptRow(r) + ZT_OPT::kSize, before.OptRow(r))) << r;
    }
    EXPECT_TRUE(s_.m_pInsRows.empty());
}

TEST_F(AirBulge, ARowThatIsNoBulgeRowChangesNothing) {
    Design(3);
    EXPECT_EQ(Expand(2), 0);
    EXPECT_EQ(Height(), 3);
    EXPECT_EQ(Expand(0), 0);
    EXPECT_EQ(Expand(4), 0);
}

}  // namespace air_bulge_test
