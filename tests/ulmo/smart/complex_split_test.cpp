// Complex rows: one pass per carrier, cut where other carriers stand, with the row's
// transfers in rows of their own; the rebuilt design and its records.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/ins_row_codes.h"
#include "tests/ulmo/smart/rebuild_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/complex_split.h"
#include "ulmo/smart/complex_split_pass.h"
#include "ulmo/smart/complex_split_rebuild.h"
#include "ulmo/smart/complex_split_row.h"

namespace zt_test {
namespace complex_split_test {

using smart_test::Codes;
using smart_test::CodesOf;
using smart_test::Fill;
using Row = std::vector<uint8_t>;

// Needles in this suite run from 1 to 24 and sections end at 22 at most, so a carrier can still
// stand to the right of a pass.
constexpr int kWidth = 24;
// Must exceed the height of a split design by at least one row, since the last canvas row has to
// stay free. The tallest result here is 6 rows, so only the test that passes its own canvas height
// reaches the limit.
constexpr int kCanvas = 12;
using ZtKnit::kComplex;
// Structure codes for plane 1. In a plain section each carrier found there knits all the stitches;
// in a jacquard section a carrier knits only its own needles on the front.
constexpr uint8_t kPlain = 1;
constexpr uint8_t kTflw = 59;

// Row of width codes: `code` on needles from..to (1-based) of the row given.
Row Put(Row row, int from, int to, uint8_t code) {
    // The row comes in by value, so calls can be nested and the outer one overwrites the inner:
    // Put(Put(kEmpty, 1, 20, 163), 5, 5, 40) leaves 163 on 1-4 and 6-20 and 40 on needle 5.
    // Nothing checks the range: from must be at least 1 and to at most the row's size.
    for (int n = from; n <= to; ++n) row[static_cast<size_t>(n - 1)] = code;
    return row;
}
const Row kEmpty(kWidth, 0);

// Keeps the settings a test changes; every carrier starts on the left at needle 1.
class ComplexSplit : public ::testing::Test {
protected:
    // The CCPL settings are static and shared by every test in the process, so they are copied
    // before being changed. Lock entries and the yarn density switch start at zero here; a test
    // that needs them sets them itself.
    void SetUp() override {
        safe_ = CCPL::m_nYintaSafe;
        std::memcpy(lock_, CCPL::m_nGauzeLock, sizeof lock_);
        std::memcpy(dumu_, CCPL::m_nYarnDumu, sizeof dumu_);
        enable_ = CCPL::m_nEnableYarnDumu;
        // The cut and move expectations rest on this safety length: with 3, a carrier at needle 22
        // is still too close to a pass that ends at needle 20.
        CCPL::m_nYintaSafe = 3;
        std::memset(CCPL::m_nGauzeLock, 0, sizeof lock_);
        CCPL::m_nEnableYarnDumu = 0;
        // Side 0 is left and 1 is right. Both arrays are indexed by carrier number minus one, so
        // entry 2 belongs to carrier 3.
        const uint8_t sides[16] = {};
        int16_t pos[16];
        std::fill_n(pos, 16, int16_t{1});
        SetSmartGauzeDrt(s, sides);
        SetSmartGauzePos(s, pos);
    }
    // GoogleTest also runs this after a failed ASSERT in the test body, so changed settings do not
    // leak into the next test.
    void TearDown() override {
        CCPL::m_nYintaSafe = safe_;
        std::memcpy(CCPL::m_nGauzeLock, lock_, sizeof lock_);
        std::memcpy(CCPL::m_nYarnDumu, dumu_, sizeof dumu_);
        CCPL::m_nEnableYarnDumu = enable_;
    }

    // A plain row of carrier 1 below and above the complex rows given as plane-0 and
    // plane-1 rows; the last row ends the design.
    void Design(const std::vector<std::pair<Row, Row>>& complex) {
        // Type 0 at both ends gives the plain rows, so complex[k] lands on design row k + 1. One
        // complex row makes a design of three rows.
        std::vector<uint8_t> types(complex.size() + 2, 0);
        for (size_t k = 0; k < complex.size(); ++k) types[k + 1] = kComplex;
        // The pattern is replaced whole, which lets a test call Design once per case. The context
        // s is left alone: carrier sides, positions and the stop status carry over from the case
        // before unless the test resets them.
        p = RebuildDesign(kWidth, types, kCanvas);
        for (size_t r = 0; r < types.size(); ++r) {
            const int row = static_cast<int>(r);
            p.SetRow(0, row, Put(kEmpty, 1, 20, 8));
            p.SetRow(1, row, kEmpty);
            p.SetRow(2, row, kEmpty);
            p.OptRow(row)[ZT_OPT::kGauze1] = 1;
        }
        // Has to follow the loop above, which gives every row the plain stitches and carrier 1.
        // The carrier byte is cleared because a complex row names its carriers by colour on plane
        // 0, 160 plus the number, so 163 is carrier 3.
        for (size_t k = 0; k < complex.size(); ++k) {
            p.SetRow(0, static_cast<int>(k + 1), complex[k].first);
            p.SetRow(1, static_cast<int>(k + 1), complex[k].second);
            p.OptRow(static_cast<int>(k + 1))[ZT_OPT::kGauze1] = 0;
        }
        count = static_cast<int>(types.size());
    }
    // The first row is passed 1-based: 2 means design row 1, the lowest complex row. The height is
    // the one Design left in count, so Design must run first.
    int Split() { return SplitComplexRows(s, p.Planes(), kWidth, kCanvas, p.Opt(), 2, count); }

    // Plane-0 codes of design row r as a needle -> code map.
    Codes At(int r) {
        // Wrapping the row in a tagINSROW lets the same helper read finished design rows and rows
        // still waiting in the insert lists. Needles in the map count from 1 and empty ones are
        // left out.
        tagINSROW row;
        row.row = p.GetRow(0, r);
        return CodesOf(row);
    }
    uint8_t Byte(int r, int b) { return p.OptRow(r)[b]; }

    // Row r of a complex row read for its passes.
    ComplexRow Read(int r) {
        // Tests that call the row functions directly bypass SplitComplexRows, so the per-run lists
        // are set up here, one entry per canvas row. Assigning them afresh also drops the rows an
        // earlier case had queued.
        s.m_pInsRows.assign(kCanvas, {});
        s.m_pMarkRows.assign(kCanvas, std::nullopt);
        s.m_pNeedleMask.assign(kWidth, 0);
        return ReadComplexRow(p.Row(0, r), p.Row(1, r), kWidth, r);
    }

    TestPattern p{kWidth, kCanvas};
    SmartContext s;
    int count = 0;

private:
    uint8_t safe_ = 0, enable_ = 0;
    uint8_t lock_[16] = {}, dumu_[16] = {};
};

// Built from kEmpty, which therefore has to stay defined above it: objects at namespace scope in
// one source file are initialised in order of definition.
const Row kSect20 = Put(kEmpty, 1, 20, kPlain);

TEST_F(ComplexSplit, APlainSectionOfOneCarrierIsOnePassOfPlainKnitCodes) {
    Design({{Put(kEmpty, 1, 20, 163), kSect20}});
    const Row below = p.GetRow(0, 0);
    ASSERT_EQ(Split(), 0);
    // One pass takes the place of one complex row, so the height stays at 3.
    ASSERT_EQ(Height(p), 3);
    EXPECT_EQ(p.GetRow(0, 0), below);
    EXPECT_EQ(At(1), Fill({}, 1, 20, 8));
    EXPECT_EQ(Byte(1, ZT_OPT::kGauze1), 3);
    EXPECT_EQ(Byte(1, ZT_OPT::kKnitType), 0);
    EXPECT_EQ(Byte(1, ZT_OPT::kCancelKnit), 0);
    EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(1)), 2);
    EXPECT_EQ(p.GetRow(1, 1), kEmpty);
    EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(2)), 3);
    EXPECT_EQ(Byte(2, ZT_OPT::kEndMark), 1);
    // Carrier 3 ends on the right of the section.
    EXPECT_EQ(s.m_nGauzeDrt[2], 1);
    EXPECT_EQ(s.m_nGauzePos[2], 20);
    EXPECT_TRUE(s.m_pInsRows.empty());
    EXPECT_TRUE(s.m_pMarkRows.empty());
}

TEST_F(ComplexSplit, EachCarrierOfAPlainSectionKnitsAllItsStitchesLowerCarrierFirst) {
    // Carrier 5 colours the left half and carrier 2 the right, yet both passes cover needles 1-20,
    // because a plain section ignores which needle has which colour. The height is 1 + 2 + 1 = 4.
    Design({{Put(Put(kEmpty, 1, 10, 165), 11, 20, 162), kSect20}});
    ASSERT_EQ(Split(), 0);
    ASSERT_EQ(Height(p), 4);
    EXPECT_EQ(Byte(1, ZT_OPT::kGauze1), 2);
    EXPECT_EQ(Byte(2, ZT_OPT::kGauze1), 5);
    EXPECT_EQ(At(1), Fill({}, 1, 20, 8));
    EXPECT_EQ(At(2), Fill({}, 1, 20, 8));
}

TEST_F(ComplexSplit, RowsOfARunAreCutRightwardThenLeftward) {
    // Two sections with a gap: rightward takes the right one first, leftward the left.
    const Row codes = Put(Put(kEmpty, 1, 10, 162), 12, 20, 163);
    const Row sects = Put(Put(kEmpty, 1, 10, kPlain), 12, 20, kPlain);
    Design({{codes, sects}, {codes, sects}});
    ASSERT_EQ(Split(), 0);
    ASSERT_EQ(Height(p), 6);
    const std::vector<std::pair<int, Codes>> passes = {
        {3, Fill({}, 12, 20, 8)}, {2, Fill({}, 1, 10, 8)}, {2, Fill({}, 1, 10, 8)}, {3, Fill({}, 12, 20, 8)}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Byte(k + 1, ZT_OPT::kGauze1), passes[static_cast<size_t>(k)].first) << k;
        EXPECT_EQ(At(k + 1), passes[static_cast<size_t>(k)].second) << k;
        EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(k + 1)), k < 2 ? 2 : 3) << k;
    }
    EXPECT_EQ(Byte(5, ZT_OPT::kEndMark), 1);
}

TEST_F(ComplexSplit, ACarrierInsideThePassCutsItWithOneMoveRowForBoth) {
    // Carrier 4, used in the run, stands at needle 10 of the pass 1..20 on the side the
    // pass goes to: rightward pieces from the left, leftward from the right.
    struct Case {
        std::string name;
        bool leftward;
        Codes first, second;
        int16_t end;  // where carrier 3 stops
    };
    const std::vector<Case> cases = {
        {"rightward", false, Fill({}, 1, 10, 8), Fill({}, 11, 20, 8), 20},
        {"leftward", true, Fill({}, 10, 20, 8), Fill({}, 1, 9, 8), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design({{Put(kEmpty, 1, 20, 163), kSect20}});
        ComplexRow r = Read(1);
        // Normally a whole run supplies this mask; here it is set by hand so that carrier 4 counts
        // as used although no stitch of the row has its colour.
        s.m_wInMask = CCPL::GetMaskFromGauze(4);
        // This is the side the pass starts from. Carrier 3 is put there, so it needs no move of
        // its own first, and carrier 4 gets the opposite side. Rightward, carrier 3 starts on the
        // left at needle 1 and carrier 4 stands on the right at needle 10.
        const uint8_t side = c.leftward ? 1 : 0;
        s.m_nGauzeDrt[2] = side;
        s.m_nGauzePos[2] = c.leftward ? 20 : 1;
        s.m_nGauzeDrt[3] = static_cast<uint8_t>(1 - side);
        s.m_nGauzePos[3] = 10;
        if (c.leftward) {
            SplitComplexRowLeftward(s, r, p.Row(0, 0));
        } else {
            SplitComplexRowRightward(s, r, p.Row(0, 0));
        }
        const InsRowList& list = s.m_pInsRows[1];
        // An ASSERT, since the lines below index the list. The three entries are the first piece,
        // the move row and the second piece. Needle 10 falls in the first piece both ways: 1-10
        // rightward, 10-20 leftward.
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(CodesOf(list[0]), c.first);
        EXPECT_EQ(CodesOf(list[1]), (Codes{{10, 186}}));
        EXPECT_EQ(CodesOf(list[2]), c.second);
        for (const tagINSROW& row : list) EXPECT_EQ(row.bGauze, 3);
        // One row moves both carriers: the pass's own carrier is named first and the one in its
        // way as partner, so no second move row is needed.
        EXPECT_EQ(list[1].bPartner, 4);
        EXPECT_EQ(s.m_nGauzeDrt[3], side);  // the partner crossed
        EXPECT_EQ(s.m_nGauzePos[2], c.end);
        EXPECT_EQ(s.m_nGauzeDrt[2], 1 - side);
    }
}

TEST_F(ComplexSplit, CarriersInTheWayMoveOutAndTheCarrierComesToItsStartSide) {
    // Carrier 4 on the left at needle 22, within the safety length right of the pass;
    // carrier 3 stands on the right.
    Design({{Put(kEmpty, 1, 20, 163), kSect20}});
    ComplexRow r = Read(1);
    s.m_wInMask = CCPL::GetMaskFromGauze(4);
    // Needle 22 is two past the end of the pass, less than the safety length of 3. Carrier 4's
    // side is still the left one from SetUp.
    s.m_nGauzePos[3] = 22;
    s.m_nGauzeDrt[2] = 1;
    s.m_nGauzePos[2] = 5;
    SplitComplexRowRightward(s, r, p.Row(0, 0));
    const InsRowList& list = s.m_pInsRows[1];
    // The order matters: carrier 4 clears the way, carrier 3 returns from right to left (bSide 2),
    // and only then does the rightward pass (bSide 1) knit.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(CodesOf(list[0]), (Codes{{22, 186}}));
    EXPECT_EQ(list[0].bGauze, 4);
    EXPECT_EQ(CodesOf(list[1]), (Codes{{5, 186}}));
    EXPECT_EQ(list[1].bGauze, 3);
    EXPECT_EQ(list[1].bSide, 2);
    EXPECT_EQ(CodesOf(list[2]), Fill({}, 1, 20, 8));
    EXPECT_EQ(list[2].bSide, 1);
    EXPECT_EQ(s.m_nGauzeDrt[3], 1);
}

TEST_F(ComplexSplit, TransferCodesOfASectionFollowItsPassesInARowOfTheirOwn) {
    // Back transfer 40 on needle 5: the pass knits it as 2 on the back, then a row holds
    // the transfer alone, without a carrier, with byte 12 set.
    Design({{Put(Put(kEmpty, 1, 20, 163), 5, 5, 40), kSect20}});
    ASSERT_EQ(Split(), 0);
    ASSERT_EQ(Height(p), 4);
    EXPECT_EQ(At(1), Fill(Fill({}, 1, 20, 8), 5, 5, 2));
    EXPECT_EQ(Byte(1, ZT_OPT::kGauze1), 3);
    EXPECT_EQ(Byte(1, ZT_OPT::kCancelKnit), 0);
    EXPECT_EQ(At(2), (Codes{{5, 40}}));
    EXPECT_EQ(Byte(2, ZT_OPT::kGauze1), 0);
    EXPECT_EQ(Byte(2, ZT_OPT::kCancelKnit), 1);
    EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(2)), 2);
}

TEST_F(ComplexSplit, ARowWithoutPassesStaysAndOnlyItsTransferRowComesFirst) {
    // No structure sections: no pass; the transfer codes go into a row before it.
    Design({{Put(Put(kEmpty, 1, 20, 163), 5, 5, 40), kEmpty}});
    ASSERT_EQ(Split(), 0);
    // The complex row is kept and one transfer row is added below it, so 3 rows become 4. The kept
    // row still has its colours and type; only needle 5 changes, from 40 to 2, as its transfer has
    // moved out.
    ASSERT_EQ(Height(p), 4);
    EXPECT_EQ(At(1), (Codes{{5, 40}}));
    EXPECT_EQ(Byte(1, ZT_OPT::kCancelKnit), 1);
    EXPECT_EQ(Byte(2, ZT_OPT::kKnitType), kComplex);
    EXPECT_EQ(At(2), Fill(Fill({}, 1, 20, 163), 5, 5, 2));
}

TEST_F(ComplexSplit, PassesTakeTheLockedSlotTheirPartnerAndTheCarrierDensity) {
    struct Case {
        std::string name;
        uint8_t lock;
        uint8_t yarnLock;
        int carrierByte, partnerByte;
        uint8_t rule;  // byte 73
    };
    // With the yarn lock on, the carrier's lock entry picks the slot and byte 73 stays 0. With it
    // off, the first slot is used and a non-zero entry goes into byte 73 as 10 plus the entry: 2
    // gives 12, 1 gives 11.
    const std::vector<Case> cases = {
        {"lock on, entry 2", 2, 1, ZT_OPT::kGauze2, ZT_OPT::kWideGauze2, 0},
        {"lock on, entry 1", 1, 1, ZT_OPT::kGauze1, ZT_OPT::kWideGauze1, 0},
        {"lock off, entry 2", 2, 0, ZT_OPT::kGauze1, ZT_OPT::kWideGauze1, 12},
        {"lock off, entry 1", 1, 0, ZT_OPT::kGauze1, ZT_OPT::kWideGauze1, 11},
        {"lock off, no entry", 0, 0, ZT_OPT::kGauze1, ZT_OPT::kWideGauze1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design({{Put(kEmpty, 1, 20, 167), kSect20}});
        // The nines are leftovers to be overwritten: a rebuild that merely copied the complex
        // row's record would leave 9 in the unused carrier slot or the style byte and fail below.
        p.OptRow(1)[ZT_OPT::kGauze1] = 9;
        p.OptRow(1)[ZT_OPT::kGauze2] = 9;
        p.OptRow(1)[ZT_OPT::kWideGauze1] = 9;
        p.OptRow(1)[ZT_OPT::kWideGauze2] = 9;
        p.OptRow(1)[ZT_OPT::kStyle] = 9;
        CCPL::m_nGauzeLock[6] = c.lock;
        CCPL::m_nEnableYarnDumu = 1;
        CCPL::m_nYarnDumu[6] = 44;
        s.m_bYarnLock = c.yarnLock;
        s.m_pInsRows.assign(kCanvas, {});
        s.m_pMarkRows.assign(kCanvas, std::nullopt);
        // A hand-made move row stands in the list for design row 1, so the rebuild is tested
        // without the code that makes passes. Entry 6 of the lock and density tables belongs to
        // its carrier 7.
        tagINSROW move = NewInsRow(kWidth);
        move.row[9] = 186;
        move.bGauze = 7;
        move.bPartner = 8;
        s.m_pInsRows[1].push_back(move);
        ASSERT_EQ(RebuildSplitRows(s, DesignOf(p), count), 0);
        ASSERT_EQ(Height(p), 3);
        const int other = c.carrierByte == ZT_OPT::kGauze1 ? ZT_OPT::kGauze2 : ZT_OPT::kGauze1;
        EXPECT_EQ(Byte(1, c.carrierByte), 7);
        EXPECT_EQ(Byte(1, other), 0);
        EXPECT_EQ(Byte(1, c.partnerByte), 8);
        EXPECT_EQ(Byte(1, ZT_OPT::kSystemSelect), c.rule);
        EXPECT_EQ(Byte(1, ZT_OPT::kStyle), 0);
        EXPECT_EQ(Byte(1, ZT_OPT::kKnitType), 0);
        for (const int b : {24, 35, 39, 43, 47}) EXPECT_EQ(Byte(1, b), 44) << b;
        EXPECT_EQ(At(1), (Codes{{10, 186}}));
    }
}

TEST_F(ComplexSplit, LockedCarrierSevenKnitsInTheSecondSlot) {
    CCPL::m_nGauzeLock[6] = 2;
    s.m_bYarnLock = 1;
    Design({{Put(kEmpty, 1, 20, 167), kSect20}});
    ASSERT_EQ(Split(), 0);
    EXPECT_EQ(Byte(1, ZT_OPT::kGauze2), 7);
    EXPECT_EQ(Byte(1, ZT_OPT::kGauze1), 0);
}

// The canvas height goes in directly while the pattern itself keeps 12 rows. The result needs 4
// rows, so a canvas of 5 just fits and one of 4 is refused.
TEST_F(ComplexSplit, ARunThatDoesNotLeaveTheLastCanvasRowFreeIsRefused) {
    // 1 + 2 passes + 1 rows need 4 rows and a free one.
    for (const auto& [canvas, result] : {std::pair{5, 0}, std::pair{4, -110}}) {
        SCOPED_TRACE(canvas);
        Design({{Put(Put(kEmpty, 1, 10, 165), 11, 20, 162), kSect20}});
        const std::vector<uint8_t> before = p.GetRow(0, 1);
        EXPECT_EQ(SplitComplexRows(s, p.Planes(), kWidth, canvas, p.Opt(), 2, count), result);
        // A refusal must leave the complex row as it was, and it is reported by the return value
        // alone: the stop status stays 0.
        if (result != 0) {
            EXPECT_EQ(p.GetRow(0, 1), before);
        }
        EXPECT_EQ(s.m_nStopStatus, 0);
    }
}

TEST_F(ComplexSplit, StitchesNoPassKnitsStopTheRow) {
    struct Case {
        std::string name;
        Row codes, sects;
        int stop;  // 0-based row stopped, -1 none
    };
    const Row twenty = Put(kEmpty, 1, 20, 163);
    // A stitch that no pass knits stops the row only when the row makes some pass. Code 8 on
    // needles 11-20 therefore stops it beside carrier 3's section, but not where the whole row is
    // 8 and there is no pass.
    const std::vector<Case> cases = {
        {"structure code 5", Put(twenty, 1, 20, 163), Put(kSect20, 11, 20, 5), 1},
        {"no carrier colour", Put(Put(kEmpty, 1, 10, 163), 11, 20, 8), Put(kSect20, 11, 20, kTflw), 1},
        {"outside every section", twenty, Put(kSect20, 15, 16, 0), 1},
        // Carrier 2 knits the right section first and cannot reach the left one.
        {"carrier used twice apart", Put(Put(Put(kEmpty, 1, 5, 162), 6, 10, 163), 11, 20, 162),
         Put(kSect20, 6, 10, kTflw), 1},
        {"a section of code 5 without stitches", Put(Put(Put(kEmpty, 1, 10, 162), 11, 20, 16), 21, 22, 163),
         Put(Put(kSect20, 11, 20, 5), 21, 22, kPlain), -1},
        // Without a carrier colour the row makes no pass and stays as it is.
        {"no pass at all", Put(kEmpty, 1, 20, 8), kSect20, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design({{c.codes, c.sects}});
        // Design does not reset the context, so without these two lines a stop from one case would
        // still show in the next.
        s.m_nStopStatus = 0;
        s.m_nStopRow = -1;
        const int result = Split();
        EXPECT_EQ(s.m_nStopRow, c.stop);
        EXPECT_EQ(result, c.stop < 0 ? 0 : ZT_ST_KNIT_TYPE_ERROR);
        EXPECT_EQ(s.m_nStopStatus, c.stop < 0 ? 0 : ZT_ST_KNIT_TYPE_ERROR);
    }
}

TEST_F(ComplexSplit, JacquardSectionsKnitEachNeedleOnTheFrontInItsCarriersPass) {
    // Carriers 2 and 3 alternate in fours; with the air-layer backing each pass knits
    // its own needles on the front (8 or 10) and at most backs the others (9).
    Row codes = kEmpty;
    // Integer division groups the needles in fours: 1-4 and 9-12 get 162, 5-8 and 13-16 get 163.
    for (int n = 1; n <= 16; ++n) codes[static_cast<size_t>(n - 1)] = ((n - 1) / 4) % 2 == 0 ? 162 : 163;
    Design({{codes, Put(kEmpty, 1, 16, kTflw)}});
    ASSERT_EQ(Split(), 0);
    ASSERT_EQ(Height(p), 4);
    for (int k = 0; k < 2; ++k) {
        const uint8_t carrier = static_cast<uint8_t>(2 + k);
        EXPECT_EQ(Byte(1 + k, ZT_OPT::kGauze1), carrier);
        for (int n = 1; n <= 16; ++n) {
            const uint8_t code = p.Row(0, 1 + k)[n - 1];
            const bool own = codes[static_cast<size_t>(n - 1)] == 160 + carrier;
            // For carrier 2, needle 3 is its own and must be 8 or 10, while needle 5 has colour
            // 163 and may only be empty or 9.
            EXPECT_TRUE(own ? code == 8 || code == 10 : code == 0 || code == 9) << int(carrier) << " " << n;
        }
    }
}

TEST(ComplexChooser, JacquardSectionsHandThePassToTheirLowestRemainingCarrier) {
    struct Case {
        std::string name;
        uint8_t second;  // code of the right section
        uint16_t remaining;
        int d;
        uint8_t c;
        bool forward;
        uint8_t n;
        int f;
    };
    // Sections: 1..5 carriers 2 and 5, 7..11 carriers 5 and 6.
    const auto bits = [](std::initializer_list<int> cs) {
        uint16_t m = 0;
        for (int c : cs) m |= CCPL::GetMaskFromGauze(c);
        return m;
    };
    // Walking back from section 1, carrier 2 is the lowest left, so the pass goes to section 0.
    // Once 2 is done, 5 is the lowest and already stands in section 1. A plain start section hands
    // nothing over and keeps carrier 6.
    const std::vector<Case> cases = {
        {"back over two jacquard sections", kTflw, bits({2, 5, 6}), 1, 6, false, 2, 0},
        {"carrier 2 done", kTflw, bits({5, 6}), 1, 6, false, 5, 1},
        {"plain start section", kPlain, bits({2, 5, 6}), 1, 6, false, 6, 1},
        {"forward from the left", kTflw, bits({2, 5, 6}), 0, 2, true, 2, 0},
        {"forward, carrier 5 leads", kTflw, bits({5, 6}), 0, 5, true, 5, 0},
    };
    // The innermost calls are applied first: 162 on 1-3, 165 on 4-8, then needle 6 is cleared as
    // the gap between the sections, and 166 goes on 9-11.
    Row codes = Put(Put(Put(Put(kEmpty, 1, 3, 162), 4, 8, 165), 6, 6, 0), 9, 11, 166);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row sects = Put(Put(kEmpty, 1, 5, kTflw), 7, 11, c.second);
        ComplexRow r = ReadComplexRow(codes.data(), sects.data(), kWidth, 1);
        ASSERT_EQ(r.sects.size(), 2u);
        int f = c.d;
        const uint8_t n = c.forward ? ChooseGauzeForward(r, c.d, c.c, c.remaining, f)
                                    : ChooseGauzeBackward(r, c.d, c.c, c.remaining, f);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(f, c.f);
    }
}

TEST(ComplexChooser, APassWidensOverNeighboursOfItsCarrier) {
    // Plain sections 1..4 (carrier 3), 6..9 (3), 11..14 (4), 16..19 (3).
    Row codes = Put(Put(Put(kEmpty, 1, 9, 163), 11, 14, 164), 16, 19, 163);
    Row sects = Put(Put(Put(Put(kEmpty, 1, 4, kPlain), 6, 9, kPlain), 11, 14, kPlain), 16, 19, kPlain);
    tagINSROWS s;
    ComplexRow r = ReadComplexRow(codes.data(), sects.data(), kWidth, 1);
    ASSERT_EQ(r.sects.size(), 4u);
    Row buf(kWidth, 0);
    // The result is the outermost needle reached, or 0 when the neighbour belongs to another
    // carrier; needles count from 1, so 0 is unambiguous. From section 1, carrier 3 reaches needle
    // 1; from section 3 it is blocked by carrier 4's section.
    EXPECT_EQ(ExtendPassLeft(s, r, buf.data(), 1, 3), 1);
    EXPECT_EQ(ExtendPassLeft(s, r, buf.data(), 3, 3), 0);
    EXPECT_EQ(ExtendPassRight(s, r, buf.data(), 0, 3), 9);
    EXPECT_EQ(ExtendPassRight(s, r, buf.data(), 2, 4), 0);
    tagINSROW row;
    row.row = buf;
    EXPECT_EQ(CodesOf(row), Fill(Fill({}, 1, 4, 8), 6, 9, 8));
    // Counts of knitted stitches per section: the two calls that widen add four each to sections 0
    // and 1, and the two blocked calls leave sections 2 and 3 at zero.
    EXPECT_EQ(r.knitted, (std::vector<uint16_t>{4, 4, 0, 0}));
}

}  // namespace complex_split_test
}  // namespace zt_test
