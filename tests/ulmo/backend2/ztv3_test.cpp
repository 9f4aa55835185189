// Back end 2's V-neck rows with jacquard sides: one colour of both sides per cam system
// in a node of a front and a back row, the float tucks and their extra row, the turns
// before a colour, the backing counters, and the rows it stops at.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "tests/ulmo/backend2/vneck_fixture.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

namespace zt_test {
namespace ztv3_test {

constexpr int kSide = 10;  // the sides: needles 1-10 and 31-40, the opening 11-30
constexpr uint8_t kGroup = 1;
constexpr uint8_t kLeft2 = 5;   // the left side's second colour
constexpr uint8_t kRight2 = 6;  // the right side's second colour
constexpr uint8_t kTwoColours = 21;

using Codes = std::vector<uint8_t>;
using Message = std::pair<int32_t, int32_t>;

class Backend2ZTV3 : public VNeckRowTest {
protected:
    Backend2ZTV3() {
        Sides(kSide, 30 - kSide);
        Opt(ZT_OPT::kKnitType) = kTwoColours;
        Opt(ZT_OPT::kStyle) = 0;  // no backing
        Opt(ZT_OPT::kYarnGroup) = kGroup;
        Opt(ZT_OPT::kTflwFace) = 10;
        Opt(ZT_OPT::kGauze1) = 0;
        Opt(ZT_OPT::kWideGauze1) = 0;
        // Left records 0 and 1, right records 16 and 17: colours 1 and 2 on each side.
        Yarn(0, {1, kLeft, 0});
        Yarn(1, {2, kLeft2, 0});
        Yarn(16, {1, kRight, 0});
        Yarn(17, {2, kRight2, 0});
        Systems(3);
        for (const uint8_t c : {kLeft2, kRight2}) Place(c, 1, 0);
    }
    ~Backend2ZTV3() override { CCPL::m_nTflwTuckSafe = tuckSafe_; }

    // Record `index` of the yarn group in both engines.
    void Yarn(int index, tagYARNINFO record) {
        for (CCompile2* e : {&dat, &con}) {
            std::memcpy(e->m_YarnData + ((kGroup - 1) * 32 + index) * 3, &record, 3);
        }
    }
    void Both(const std::function<void(CCompile2&)>& set) {
        for (CCompile2* e : {&dat, &con}) set(*e);
    }

    int Call3(CCompile2& e, Codes& steps) {
        steps.assign(kBed, 1);
        uint8_t* rows[3] = {pattern.Row(0, kRow), pattern.Row(1, kRow), pattern.Row(2, kRow)};
        const auto wd0 = static_cast<int16_t>(CCompile::GetWidth(rows[0], kBed));
        return &e == &dat ? e.ProcessZTVCllrDat3(pattern.Opt(), ZT_OPT::kSize, kRows, rows,
                                                 steps.data(), kRow, wd0)
                          : e.ProcessZTVCllrCon3(pattern.Opt(), ZT_OPT::kSize, kRows, rows,
                                                 steps.data(), kRow, wd0);
    }
    int Dat() { return Call3(dat, datSteps); }
    int Con() { return Call3(con, conSteps); }
    // Both walks pass the row.
    void Compile() {
        ASSERT_EQ(Dat(), 0);
        ASSERT_EQ(Con(), 0);
    }

    // Besides what ExpectTwinsAgree checks: the same steps, action lists, backing
    // counters and jacquard state.
    void ExpectWalksAgree() const {
        ExpectTwinsAgree();
        EXPECT_EQ(datSteps, conSteps);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(dat.m_vActInfo[s], con.m_vActInfo[s]) << s;
        EXPECT_EQ(dat.m_nRowMark1, con.m_nRowMark1);
        EXPECT_EQ(dat.m_nRowMark2, con.m_nRowMark2);
        EXPECT_EQ(0, std::memcmp(dat.m_nTflwPrev, con.m_nTflwPrev, sizeof dat.m_nTflwPrev));
    }

    // A machine row: the left side's bytes from needle 1, the right side's from 31.
    static Codes Row(const Codes& left, const Codes& right) {
        Codes row(kBed, 0);
        std::copy(left.begin(), left.end(), row.begin());
        std::copy(right.begin(), right.end(), row.begin() + 30);
        return row;
    }

    const uint8_t tuckSafe_ = CCPL::m_nTflwTuckSafe;
    Codes datSteps, conSteps;
};

// Two colours without extra carriers: colour 1 on carriers 3 and 4 (system 1), colour 2
// on carriers 5 and 6 (system 2), each a node of a front and a back row; the carriers
// end at their side's far end and turn; every step moves on once.
TEST_F(Backend2ZTV3, TwoColoursKnitTwoNodesOfFourMachineRows) {
    Both([](CCompile2& e) { e.m_nTflwPrev[0] = 1, e.m_nTflwPrev[1] = 3, e.m_nTflwPrev[2] = 9; });
    Compile();

    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pRow1, Row(Codes(kSide, 1), Codes(kSide, 1)));
    EXPECT_EQ(rows[0].pRow2, Codes(kBed, 0));
    EXPECT_EQ(rows[1].pRow1, Codes(kBed, 0));  // plane 1 names no needle of colour 2
    EXPECT_EQ(rows[1].pRow2, Codes(kBed, 0));
    for (const tagLINEDATA& line : rows) {
        EXPECT_EQ(line.bGauze, 1);
        EXPECT_EQ(line.bDirection, 0);
    }
    for (int n = 0; n < kBed; ++n) {
        const uint16_t mask = n < kSide           ? 1u << (kLeft - 1)
                              : n >= 30 && n < 40 ? 1u << (kRight - 1)
                                                  : 0;
        EXPECT_EQ(rows[0].pGauzeMask[n], mask) << n;
        EXPECT_EQ(rows[1].pGauzeMask[n], 0) << n;
    }

    for (CCompile2* e : {&dat, &con}) {
        EXPECT_EQ(e->m_nDatCount, 4);
        EXPECT_EQ(e->m_nCurSys, 3);
        EXPECT_EQ(e->m_nConCount, 0);
        EXPECT_EQ((std::array<uint8_t, 4>{e->m_bSysGauze[0][0], e->m_bSysGauze[0][1],
                                          e->m_bSysGauze[0][2], e->m_bSysGauze[0][3]}),
                  (std::array<uint8_t, 4>{kLeft, 0, kRight, 0}));
        EXPECT_EQ(e->m_bSysGauze[1][0], kLeft2);
        EXPECT_EQ(e->m_bSysGauze[1][2], kRight2);
        EXPECT_EQ((std::array<uint16_t, 4>{e->m_nSysDatLine[0][0], e->m_nSysDatLine[0][1],
                                           e->m_nSysDatLine[1][0], e->m_nSysDatLine[1][1]}),
                  (std::array<uint16_t, 4>{1, 2, 3, 4}));
        EXPECT_EQ(e->m_vActInfo[0], (std::vector<tagACTINFO>{{1, 1}}));
        EXPECT_TRUE(e->m_vActInfo[1].empty());
        for (const auto& [c, at] :
             {std::pair{kLeft, 10}, {kRight, 40}, {kLeft2, 10}, {kRight2, 40}}) {
            EXPECT_EQ(e->m_Gauze.GetGauzePos(c), at) << int(c);
            EXPECT_EQ(e->m_Gauze.GetYarnDrt(c), 1) << int(c);
        }
        // Two colours of the group's four records passed; the carry-over bytes are cleared.
        EXPECT_EQ((std::array<uint8_t, 3>{e->m_nTflwPrev[0], e->m_nTflwPrev[1], e->m_nTflwPrev[2]}),
                  (std::array<uint8_t, 3>{3, 0, 0}));
        EXPECT_EQ(e->m_nRowMark2, 2);  // one backing pass per colour
    }
    Codes stepped(kBed, 1);
    std::fill_n(stepped.begin(), kSide, uint8_t{2});
    std::fill_n(stepped.begin() + 30, kSide, uint8_t{2});
    EXPECT_EQ(datSteps, stepped);
    ExpectWalksAgree();
}

// An extra carrier that the group holds adds no colour; one it does not hold knits a
// third colour on its side alone, without the other side.
TEST_F(Backend2ZTV3, AnExtraCarrierOutsideTheGroupAddsAColourToItsSide) {
    struct Case {
        const char* name;
        int byte;
        uint8_t carrier;
        int rows;
        int16_t stop;  // where the extra carrier ends, 0 untouched
    };
    const Case cases[] = {
        {"byte 67 held", ZT_OPT::kWideGauze1, kLeft2, 4, 0},
        {"byte 67 apart", ZT_OPT::kWideGauze1, 7, 6, 10},
        {"byte 68 apart", ZT_OPT::kWideGauze2, 8, 6, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(1, 0);
        for (const uint8_t k : {kLeft2, kRight2, uint8_t{7}, uint8_t{8}}) Place(k, 1, 0);
        Opt(ZT_OPT::kWideGauze1) = Opt(ZT_OPT::kWideGauze2) = 0;
        Opt(c.byte) = c.carrier;
        Compile();
        EXPECT_EQ(dat.m_nDatCount, c.rows);
        EXPECT_EQ(static_cast<int>(Stored().size()), c.rows / 2);
        if (c.stop != 0) {
            EXPECT_EQ(dat.m_Gauze.GetGauzePos(c.carrier), c.stop);
            EXPECT_EQ(dat.m_Gauze.GetYarnDrt(c.carrier), 1);
        }
        ExpectWalksAgree();
    }
}

// Backing type 1 with the tuck interval 3: the fourth needle of a float gets a tuck;
// tuck-mode byte 2 tucks on the back (action 5) and knits 4 in an extra row of its own
// after the colour's node, on the next system; the plain tuck mode tucks on the front
// (action 4) without one. The interval 0 switches the tucks off.
TEST_F(Backend2ZTV3, FloatsOfBackingTypeOneGetTucks) {
    struct Case {
        const char* name;
        uint8_t interval, mode;
        Codes front, back, extraRow;  // the left side's bytes, empty for no extra row
        std::vector<tagACTINFO> acts1, acts2;
    };
    const Codes knit = {1, 1, 0, 0, 0, 0, 1, 1, 1, 1};
    const Case cases[] = {
        {"tuck mode 8",
         3,
         2,
         knit,
         {0, 0, 0, 0, 0, 4, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 4, 0, 0, 0, 0},
         {{1, 1}, {5, 4}},
         {{12, 4}}},
        {"tuck mode 5",
         3,
         0,
         {1, 1, 0, 0, 0, 4, 1, 1, 1, 1},
         Codes(kSide, 0),
         {},
         {{1, 1}, {4, 4}},
         {}},
        {"interval 0", 0, 2, knit, Codes(kSide, 0), {}, {{1, 1}}, {}},
    };
    Opt(ZT_OPT::kKnitType) = 11;  // one colour
    Opt(ZT_OPT::kStyle) = 1;
    for (int n = 2; n <= 5; ++n) pattern.Row(0, kRow)[n] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(1, 0);
        CCPL::m_nTflwTuckSafe = c.interval;
        Both([&](CCompile2& e) { e.m_nTuckMode = c.mode; });
        Compile();
        const auto rows = Stored();
        ASSERT_EQ(rows.size(), c.extraRow.empty() ? 1u : 2u);
        EXPECT_EQ(rows[0].pRow1, Row(c.front, Codes(kSide, 1)));
        EXPECT_EQ(rows[0].pRow2, Row(c.back, Codes(kSide, 0)));
        EXPECT_EQ(dat.m_vActInfo[0], c.acts1);
        EXPECT_EQ(dat.m_vActInfo[1], c.acts2);
        if (!c.extraRow.empty()) {
            EXPECT_EQ(rows[1].pRow1, Row(c.extraRow, Codes(kSide, 0)));
            EXPECT_EQ(rows[1].bGauze, 0);
            EXPECT_EQ(rows[1].pGauzeMask, std::vector<uint16_t>(kBed, 0));
            EXPECT_EQ(con.m_nSysDatLine[1][0], 3);
            EXPECT_EQ(con.m_nSysDatLine[1][1], 3);
        }
        EXPECT_EQ(dat.m_nDatCount, c.extraRow.empty() ? 2 : 3);
        ExpectWalksAgree();
    }
}

// The colour's carriers stand on the side the carriage goes to: it turns (an empty
// pass, in the control walk a record without actions) and the colour knits in the new
// pass.
TEST_F(Backend2ZTV3, CarriersOnTheWrongSideTurnTheCarriageFirst) {
    Restart(1, 1);
    for (const uint8_t c : {kLeft2, kRight2}) Place(c, 1, 0);
    Compile();
    EXPECT_EQ(dat.m_nConCount, 1);
    ASSERT_EQ(Records().size(), 1u);
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(Named(Records()[0], s).empty()) << s;
    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].bDirection, 0);
    EXPECT_EQ(rows[0].pRow1, Row(Codes(kSide, 1), Codes(kSide, 1)));
    ExpectWalksAgree();
}

// The pass's last system transferred or racked: the sides start a pass of their own,
// leftwards on systems 1 and 2. After knitting they join the pass on systems 2 and 3.
TEST_F(Backend2ZTV3, ATransferOnTheLastSystemEndsThePass) {
    struct Case {
        uint8_t action;
        uint8_t direction, system;  // of the first colour
    };
    for (const Case& c : {Case{16, 1, 1}, Case{'b', 1, 1}, Case{1, 0, 2}}) {
        SCOPED_TRACE(int{c.action});
        Restart(2, 0);
        for (const uint8_t k : {kLeft, kRight, kLeft2, kRight2}) Place(k, 1, c.direction);
        Both([&](CCompile2& e) { e.m_vActInfo[0] = {{c.action, 1}}; });
        Compile();
        ASSERT_FALSE(Stored().empty());
        EXPECT_EQ(Stored()[0].bDirection, c.direction);
        EXPECT_EQ(dat.m_nCurSys, c.system == 1 ? 3 : 1);  // after system 3 the pass turns
        EXPECT_EQ(dat.m_nConCount, 1);
        ExpectWalksAgree();
    }
}

// The backing row counter goes on after a V-neck row of both sides in one pass with a
// yarn group and restarts after any other row; the backing pass counter restarts with
// it and counts the colours.
TEST_F(Backend2ZTV3, TheBackingCountersGoOnAfterAVNeckRowOfOnePass) {
    struct Case {
        const char* name;
        uint8_t type, style, group;
        int16_t rowMark1, rowMark2;
    };
    const Case cases[] = {
        {"after a one-pass V-neck row", 91, 2, 3, 6, 9},
        {"after a V-neck row of two passes", 91, 1, 3, 0, 2},
        {"after a one-pass V-neck row without a group", 91, 2, 0, 0, 2},
        {"after a jacquard row", 21, 2, 3, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(1, 0);
        for (const uint8_t k : {kLeft2, kRight2}) Place(k, 1, 0);
        uint8_t* prev = pattern.OptRow(kRow - 1);
        prev[ZT_OPT::kKnitType] = c.type;
        prev[ZT_OPT::kStyle] = c.style;
        prev[ZT_OPT::kYarnGroup] = c.group;
        Both([](CCompile2& e) {
            e.m_nRowMark1 = 5;
            e.m_nRowMark2 = 7;
        });
        Compile();
        EXPECT_EQ(dat.m_nRowMark1, c.rowMark1);
        EXPECT_EQ(dat.m_nRowMark2, c.rowMark2);
        ExpectWalksAgree();
    }
}

// Carrier 17 in the yarn group: -102 with row + 1 in the error record; a colour's two
// carriers on different sides: -103 with the source row. Neither sends a status, and
// nothing of the row is compiled.
TEST_F(Backend2ZTV3, Carrier17AndCarriersApartStopWithTheirRow) {
    struct Case {
        const char* name;
        std::function<void()> make;
        int result, errorRow;
    };
    const Case cases[] = {
        {"carrier 17",
         [&] {
             Yarn(2, {3, 17, 0});
         },
         -102, kRow + 1},
        {"carriers apart", [&] { Place(kRight, 31, 1); }, -103, kSrcRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Yarn(2, {0, 0, 0});
        Restart(1, 0);
        c.make();
        recorder.sent.clear();
        for (CCompile2* e : {&dat, &con}) {
            CQUOR::m_stError = ZT_ERROR{};
            EXPECT_EQ(Call3(*e, e == &dat ? datSteps : conSteps), c.result);
            EXPECT_EQ(CQUOR::m_stError.nRow, c.errorRow);
            EXPECT_EQ(e->m_nDatCount, 0);
        }
        EXPECT_TRUE(Stored().empty());
        EXPECT_EQ(datSteps, Codes(kBed, 1));
        EXPECT_TRUE(Messages().empty());
        // The dispatcher stops the compile on it, without a status of its own.
        EXPECT_EQ(Call(dat, true), 0);
        EXPECT_TRUE(Messages().empty());
    }
}

// Rows this mode cannot knit stop with -121 and the row, before reading past a list:
// the plane-1 sections, the yarn group, the side lists, the colour count.
TEST_F(Backend2ZTV3, RowsWithoutTwoSidesGroupOrEnoughRecordsAreRefused) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"four sections", [&] { pattern.Row(1, kRow)[5] = kLeft2; }},
        {"one section", [&] { std::fill_n(pattern.Row(1, kRow) + 30, kSide, uint8_t{0}); }},
        {"group 0", [&] { Opt(ZT_OPT::kYarnGroup) = 0; }},
        {"group 33", [&] { Opt(ZT_OPT::kYarnGroup) = 33; }},
        {"three colours, two left records",
         [&] {
             Opt(ZT_OPT::kKnitType) = 31;
             Yarn(18, {3, 7, 0});
         }},
        {"three colours, two right records",
         [&] {
             Opt(ZT_OPT::kKnitType) = 31;
             Yarn(2, {3, 7, 0});
         }},
        {"no colour", [&] { Opt(ZT_OPT::kKnitType) = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sides(kSide, 30 - kSide);
        Opt(ZT_OPT::kKnitType) = kTwoColours;
        Opt(ZT_OPT::kYarnGroup) = kGroup;
        Yarn(2, {0, 0, 0});
        Yarn(18, {0, 0, 0});
        Restart(1, 0);
        c.make();
        recorder.sent.clear();
        EXPECT_EQ(Dat(), ZT_ST_KNIT_TYPE_ERROR);
        EXPECT_EQ(Con(), ZT_ST_KNIT_TYPE_ERROR);
        EXPECT_TRUE(Stored().empty());
        EXPECT_EQ(datSteps, Codes(kBed, 1));
        EXPECT_EQ(Messages(), (std::vector<Message>{{ZT_ST_KNIT_TYPE_ERROR, kSrcRow},
                                                    {ZT_ST_KNIT_TYPE_ERROR, kSrcRow}}));
    }
}

// The dispatcher sends a wide opening with jacquard sides to this mode: 1 on success.
TEST_F(Backend2ZTV3, TheDispatcherKnitsAWideOpeningWithJacquardSides) {
    EXPECT_EQ(Call(dat, true), 1);
    EXPECT_EQ(Call(con, true), 1);
    EXPECT_EQ(dat.m_nDatCount, 4);
    EXPECT_TRUE(Messages().empty());
    ExpectTwinsAgree();
}

// Both walks start from the same jacquard state: the reset before a walk clears the
// colour index and the two carry-over bytes.
TEST_F(Backend2ZTV3, TheWalkResetClearsTheJacquardState) {
    dat.m_nTflwPrev[0] = 2;
    dat.m_nTflwPrev[1] = 1;
    dat.m_nTflwPrev[2] = 4;
    dat.ResetWalkState(pattern.Opt(), ZT_OPT::kSize, kRows);
    EXPECT_EQ((std::array<uint8_t, 3>{dat.m_nTflwPrev[0], dat.m_nTflwPrev[1], dat.m_nTflwPrev[2]}),
              (std::array<uint8_t, 3>{0, 0, 0}));
}

}  // namespace ztv3_test
}  // namespace zt_test
