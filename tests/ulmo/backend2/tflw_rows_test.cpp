// Back end 2's jacquard rows of the first method: one sweep of a cam system per colour,
// tucks in long gaps, the elastic line, and both walks agreeing over whole compiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace tflw_rows_test {

using Bytes = std::vector<uint8_t>;

constexpr int kJWidth = 40;
constexpr int kJRows = 4;
constexpr uint8_t kKnitFront = 1;

// Record `index` of yarn group 1: colour, carrier, partner.
void Yarn(CCompile2& e, int index, uint8_t colour, uint8_t carrier) {
    uint8_t* rec = e.m_YarnData + index * 3;
    rec[0] = colour;
    rec[1] = carrier;
    rec[2] = 0;
}

// Colour 1 on carrier 3, then colour 2 on carrier 4: the group lists record 1 first.
void JacquardYarns(CCompile2& e) {
    Yarn(e, 1, 1, 3);
    Yarn(e, 0, 2, 4);
}

void Jacquard(TestPattern& p, int row, uint8_t knitType, uint8_t backing, uint8_t face = 0) {
    uint8_t* opt = p.OptRow(row);
    opt[ZT_OPT::kKnitType] = knitType;
    opt[ZT_OPT::kStyle] = backing;
    opt[ZT_OPT::kYarnGroup] = 1;
    opt[ZT_OPT::kTflwFace] = face;
}

// Direct calls of the needle-data twin on an engine set up as a run sets it.
class Backend2Jacquard : public ::testing::Test {
protected:
    Backend2Jacquard() : scope_(StandardActStep()), pattern(kJWidth, kJRows) {
        laika_ = CCPL::m_nLaikaMode;
        tuckSafe_ = CCPL::m_nTflwTuckSafe;
        CCPL::m_nLaikaMode = 1;
        CCPL::m_nTflwTuckSafe = 0;
        e.m_nWidth = kJWidth;
        e.m_nHeight = kJRows;
        e.m_nRows = kJRows;
        e.m_nSysCams = 3;
        e.m_nMacType = 0;
        e.m_nTuckMode = 0;
        for (int p = 0; p < 3; ++p) e.m_pPlane[p] = pattern.Plane(p);
        e.m_pOptRows = pattern.Opt();
        e.m_nOptLen = ZT_OPT::kSize;
        e.m_pLoopCount.assign(kJWidth, tagKNITINFO{});
        e.m_pLoopOrigin.assign(kJWidth, tagKNITINFO{});
        e.m_pTranMask.assign(kJWidth, 0);
        e.PushLine();
        for (int r = 0; r < kJRows; ++r) Jacquard(pattern, r, 21, 2);
        JacquardYarns(e);
    }
    ~Backend2Jacquard() override {
        CCPL::m_nLaikaMode = laika_;
        CCPL::m_nTflwTuckSafe = tuckSafe_;
    }

    void Fill(int plane, int row, int from, int to, uint8_t value) {
        for (int n = from; n <= to; ++n) pattern.Row(plane, row)[n] = value;
    }

    // The walk state a run starts from, with the carriers' start sides.
    void Restart(std::array<uint8_t, 16> sides = {}) {
        e.m_Gauze.SetGauzeSrcDrt(sides.data());
        e.m_Gauze.InitGauzeDrt();
        e.m_Gauze.InitGauzePos();
        e.m_pLineList.clear();
        e.PushLine();
        e.ClearPassState();
        e.m_nCurSys = 1;
        e.m_bDirection = 0;
        e.m_nDatCount = 0;
        e.m_nConCount = 0;
        e.m_nRowMark1 = 0;
        e.m_nRowMark2 = 0;
        std::memset(e.m_nTflwPrev, 0, sizeof e.m_nTflwPrev);
    }

    int CallDat(int row) { return Call(CCompile2::Side::Dat, row); }
    int Call(CCompile2::Side side, int row) {
        steps.assign(kJWidth, 1);
        uint8_t* rows[3] = {pattern.Row(0, row), pattern.Row(1, row), pattern.Row(2, row)};
        const auto width0 = static_cast<int16_t>(CCompile::GetWidth(rows[0], kJWidth));
        const auto width1 = static_cast<int16_t>(CCompile::GetWidth(rows[1], kJWidth));
        const auto r = static_cast<int16_t>(row);
        return side == CCompile2::Side::Dat
                   ? e.ProcessTFlwDat(pattern.Opt(), ZT_OPT::kSize, kJRows, rows, steps.data(), r, width0, width1)
                   : e.ProcessTFlwCon(pattern.Opt(), ZT_OPT::kSize, kJRows, rows, steps.data(), r, width0, width1);
    }

    NoWarningPause noPause_;
    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 e;
    std::vector<uint8_t> steps;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};

private:
    uint8_t laika_ = 0;
    uint8_t tuckSafe_ = 0;
};

// Colour 1 knits needles 8, 16 and 31-33 of a pattern that spans needles 8-33, leaving
// gaps of 7 (9-15) and 14 (17-30) needles; colour 2, which backing type 1 skips, is
// in no needle. Eight empty needles lie left of the pattern, six right of it.
void GappedRow(TestPattern& p) {
    Jacquard(p, 0, 21, 1, 0);
    for (int n : {8, 16, 31, 32, 33}) {
        p.Row(0, 0)[n] = kKnitFront;
        p.Row(1, 0)[n] = 1;
    }
}

struct TuckCase {
    uint8_t mode, face;
    uint8_t action;  // the tuck's action
    bool back;       // the tuck goes into the back row
    uint8_t extra;   // action of the extra sweep, 0 none
};

TEST_F(Backend2Jacquard, TheTuckTablePicksBedActionAndExtraSweep) {
    const TuckCase cases[] = {
        {1, 1, 5, true, 0},  {2, 1, 4, false, 11}, {3, 1, 9, true, 0},  {4, 1, 8, false, 11},
        {1, 0, 4, false, 0}, {2, 0, 5, true, 12},  {3, 0, 8, false, 0}, {4, 0, 9, true, 12},
        {0, 1, 4, false, 0}, {7, 0, 4, false, 0},
    };
    const Bytes tucks = [] {
        Bytes b(kJWidth, 0);
        for (int n : {15, 23, 30}) b[n] = 4;  // the 7th needle of the gap, the 7th and 14th
        return b;
    }();
    Bytes knits(kJWidth, 0);
    for (int n : {8, 16, 31, 32, 33}) knits[n] = 1;
    for (const TuckCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << int(c.mode) << ", face " << int(c.face));
        CCPL::m_nTflwTuckSafe = 6;
        e.m_nTuckMode = c.mode;
        Restart();
        GappedRow(pattern);
        pattern.OptRow(0)[ZT_OPT::kTflwFace] = c.face;
        ASSERT_EQ(CallDat(0), 1);

        const std::vector<tagLINEDATA> lines = StoredLines(e);
        ASSERT_EQ(lines.size(), c.extra ? 2u : 1u);
        Bytes front = knits, back(kJWidth, 0);
        for (int n = 0; n < kJWidth; ++n) (c.back ? back : front)[n] |= tucks[n];
        EXPECT_EQ(lines[0].pRow1, front);
        EXPECT_EQ(lines[0].pRow2, back);
        const std::vector<tagACTINFO>& acts = e.m_vActInfo[0];
        EXPECT_NE(std::find_if(acts.begin(), acts.end(),
                               [&](const tagACTINFO& a) { return a.bAct == c.action && a.bCam == 4; }),
                  acts.end());
        if (c.extra) {
            EXPECT_EQ(lines[1].pRow1, tucks);
            EXPECT_EQ(lines[1].bGauze, 0);
            ASSERT_EQ(e.m_vActInfo[1].size(), 1u);
            EXPECT_EQ(e.m_vActInfo[1][0].bAct, c.extra);
            EXPECT_EQ(e.m_vActInfo[1][0].bCam, 4);
        }
        EXPECT_EQ(e.m_nDatCount, c.extra ? 3 : 2);
        // Colour 2, absent from the row, took its turn of the group without a sweep.
        EXPECT_EQ(e.m_nTflwPrev[0], 0);
    }
}

TEST_F(Backend2Jacquard, TucksNeedBackingOneAndAnInterval) {
    struct Case {
        uint8_t backing, interval;
    };
    for (const Case c : {Case{1, 0}, Case{2, 6}}) {
        SCOPED_TRACE(::testing::Message() << "backing " << int(c.backing) << ", interval " << int(c.interval));
        CCPL::m_nTflwTuckSafe = c.interval;
        e.m_nTuckMode = 2;  // tucks with an extra sweep
        Restart();
        GappedRow(pattern);
        pattern.OptRow(0)[ZT_OPT::kStyle] = c.backing;
        ASSERT_EQ(CallDat(0), 1);
        for (const tagLINEDATA& line : StoredLines(e)) {
            for (int n : {15, 23, 30}) EXPECT_EQ(line.pRow1[n], 0) << n;
            EXPECT_EQ(line.bGauze, 1);  // no extra sweep
        }
    }
}

TEST_F(Backend2Jacquard, ACarrierOnTheWrongSideOpensANewPass) {
    // Colour 1 on the left half, colour 2 on the right; carrier 4 starts on the right.
    Fill(0, 0, 0, kJWidth - 1, kKnitFront);
    Fill(1, 0, 0, 19, 1);
    Fill(1, 0, 20, kJWidth - 1, 2);
    Restart({0, 0, 0, 1});
    ASSERT_EQ(CallDat(0), 1);

    const std::vector<tagLINEDATA> lines = StoredLines(e);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].bDirection, 0);
    EXPECT_EQ(lines[0].pGauzeMask[0], 0x0004);  // carrier 3
    EXPECT_EQ(lines[1].bDirection, 1);          // after the turn
    EXPECT_EQ(lines[1].pGauzeMask[kJWidth - 1], 0x0008);
    EXPECT_EQ(e.m_nDatCount, 4);
    // One turn; the next row is jacquard, so the pass stays open on system 2.
    EXPECT_EQ(e.m_nConCount, 1);
    EXPECT_EQ(e.m_bDirection, 1);
    EXPECT_EQ(e.m_nCurSys, 2);
    // Carrier 4 ended at the colour row's left end, facing right again.
    int16_t pos[16];
    e.m_Gauze.GetGauzePos(pos);
    EXPECT_EQ(pos[3], 1);

    // The control twin closes the same pass into one record and counts the same rows.
    Restart({0, 0, 0, 1});
    ASSERT_EQ(Call(CCompile2::Side::Con, 0), 1);
    EXPECT_EQ(e.m_nConCount, 1);
    ASSERT_NE(e.m_pConList.Head(), nullptr);
    EXPECT_EQ(e.m_pConList.Head()->pNext, nullptr);
    EXPECT_EQ(e.m_nDatCount, 4);
    EXPECT_EQ(e.m_bDirection, 1);
    EXPECT_EQ(e.m_nSysDatLine[0][0], 3);  // colour 2's sweep, still open
    EXPECT_EQ(e.m_nSysDatLine[0][1], 4);
}

struct OpenPassCase {
    const char* name;
    uint8_t previousType;            // knit type of the row before
    std::vector<uint8_t> previous;   // actions of the pass's system before
    uint8_t backing;
    bool turns;
};

TEST_F(Backend2Jacquard, APassInProgressEndsBeforeTheRowWhenItsBedsDoNotFit) {
    const OpenPassCase cases[] = {
        {"after a plain row", 0, {1}, 2, true},
        {"after jacquard", 21, {1}, 2, false},
        {"after racking", 21, {1, 'a'}, 2, true},
        {"after a transfer, backing 2", 21, {1, 16}, 2, true},
        {"after a transfer, backing 6", 21, {1, 16}, 6, false},
        {"the first racking or transfer decides", 21, {16, 'a'}, 6, false},
    };
    for (const OpenPassCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Jacquard(pattern, 1, 21, c.backing);
        pattern.OptRow(0)[ZT_OPT::kKnitType] = c.previousType;
        Fill(0, 1, 0, kJWidth - 1, kKnitFront);
        Fill(1, 1, 0, kJWidth - 1, 1);
        e.m_nCurSys = 2;
        for (uint8_t a : c.previous) e.m_vActInfo[0].push_back(tagACTINFO{a, 1});
        ASSERT_EQ(CallDat(1), 1);
        // Ended, the pass turns the carriage away from the carriers, which need one more
        // turn; the colours then fill systems 1 and 2. Kept, the colours take systems 2
        // and 3, and the pass turns after them.
        EXPECT_EQ(e.m_nConCount, c.turns ? 2 : 1);
        EXPECT_EQ(e.m_nCurSys, c.turns ? 3 : 1);
    }
}

TEST_F(Backend2Jacquard, OnBothBedsBackKnittingMovesToTheFront) {
    // Byte 57 = 2; pattern code 2 (back knitting) on needles 0-4 of colour 1, front
    // knitting elsewhere; colours alternate every five needles.
    Restart();
    Jacquard(pattern, 0, 21, 2, 2);
    Fill(0, 0, 0, 4, 2);
    Fill(0, 0, 5, kJWidth - 1, kKnitFront);
    for (int n = 0; n < kJWidth; ++n) pattern.Row(1, 0)[n] = n % 10 < 5 ? 1 : 2;
    ASSERT_EQ(CallDat(0), 1);

    Bytes front1(kJWidth), back1(kJWidth, 0x22), front2(kJWidth), back2(kJWidth, 0x22);
    for (int n = 0; n < kJWidth; ++n) {
        const bool own = n % 10 < 5;
        front1[n] = n < 5 ? 17 : own ? 1 : 0;
        front2[n] = n < 5 ? 17 : own ? 0 : 1;
    }
    // The prepared needles knit on the front in both sweeps; only their own colour's
    // sweep keeps the back stitch.
    std::fill_n(back1.begin(), 5, 2);
    std::fill_n(back2.begin(), 5, 0);
    const std::vector<tagLINEDATA> lines = StoredLines(e);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pRow1, front1);
    EXPECT_EQ(lines[0].pRow2, back1);
    EXPECT_EQ(lines[1].pRow1, front2);
    EXPECT_EQ(lines[1].pRow2, back2);
}

TEST_F(Backend2Jacquard, TheElasticLineKnitsTwiceUnlessItsModeIsOne) {
    Fill(0, 0, 0, kJWidth - 1, kKnitFront);
    for (int n = 0; n < kJWidth; ++n) pattern.Row(1, 0)[n] = n % 4 < 2 ? 1 : 2;
    Yarn(e, 2, 17, 5);
    Bytes parity0(kJWidth), parity1(kJWidth);
    for (int n = 0; n < kJWidth; ++n) {
        parity0[n] = n % 2 == 0 ? 2 : 1;
        parity1[n] = n % 2 == 0 ? 1 : 2;
    }
    struct Case {
        uint8_t mode;
        std::vector<Bytes> elastic;  // front rows of the elastic sweeps, in order
    };
    const Case cases[] = {{0, {parity0, parity1}}, {1, {parity0}}, {2, {parity0, parity1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        CCPL::m_nLaikaMode = c.mode;
        Restart({0, 0, 0, 0, 1});
        ASSERT_EQ(CallDat(0), 1);
        std::vector<Bytes> elastic;
        for (const tagLINEDATA& line : StoredLines(e)) {
            if (!line.pRow2.empty()) continue;
            elastic.push_back(line.pRow1);
            EXPECT_EQ(line.pGauzeMask[0], 0x0010);
        }
        EXPECT_EQ(elastic, c.elastic);
    }
}

struct CarrierErrorCase {
    const char* name;
    std::function<void(CCompile2&)> spoil;
};

TEST_F(Backend2Jacquard, CarriersThatCannotKnitStopWithTheCarrierError) {
    const CarrierErrorCase cases[] = {
        {"empty yarn group", [](CCompile2& e) { std::memset(e.m_YarnData, 0, sizeof e.m_YarnData); }},
        {"partner on the other side",
         [](CCompile2& e) {
             e.m_YarnData[5] = 5;  // colour 1's partner
             e.m_Gauze.ShiftGauzeDrt(5);
         }},
    };
    for (const CarrierErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        JacquardYarns(e);
        Restart();
        c.spoil(e);
        Fill(0, 0, 0, kJWidth - 1, kKnitFront);
        Fill(1, 0, 0, kJWidth - 1, 1);
        ulmo::SetOptSrcLine(pattern.OptRow(0), 7);
        recorder.sent.clear();
        EXPECT_EQ(CallDat(0), 0);
        ASSERT_FALSE(recorder.sent.empty());
        EXPECT_EQ(static_cast<int32_t>(recorder.sent.back().wParam), ZT_ST_GAUZE_POS_ERROR);
        EXPECT_EQ(static_cast<int32_t>(recorder.sent.back().lParam), 7);
    }
}

void Colours(TestPattern& p, int row, int block) {
    for (int n = 0; n < kWidth; ++n) p.Row(1, row)[n] = (n / block) % 2 == 0 ? 1 : 2;
}

void AllJacquard(TestPattern& p, int rows, uint8_t backing, uint8_t face = 0) {
    for (int r = 0; r < rows; ++r) {
        Jacquard(p, r, 21, backing, face);
        Colours(p, r, 5);
    }
}

const Design kJacquardDesigns[] = {
    {"two colours", [](TestPattern& p, int rows) { AllJacquard(p, rows, 2); }},
    {"after a plain row",
     [](TestPattern& p, int rows) {
         AllJacquard(p, rows, 3);
         p.OptRow(0)[ZT_OPT::kKnitType] = 0;
     }},
    {"before plain rows",
     [](TestPattern& p, int) {
         AllJacquard(p, 1, 4);
     }},
    {"backing on the front", [](TestPattern& p, int rows) { AllJacquard(p, rows, 2, 1); }},
    {"both beds",
     [](TestPattern& p, int rows) {
         AllJacquard(p, rows, 2, 2);
         for (int r = 0; r < rows; ++r) Fill(p, r, 0, 4, kBack);
     }},
    {"tucks",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; ++r) {
             Jacquard(p, r, 21, 1);
             Colours(p, r, 9);
         }
     }},
    {"backing changes", [](TestPattern& p, int rows) {
         AllJacquard(p, rows, 2);
         p.OptRow(1)[ZT_OPT::kStyle] = 5;
     }},
};

// Twice over the designs: with the elastic line knitted twice a row and tucks that
// take a sweep of their own, then with one elastic sweep a row and plain tucks.
TEST_F(Backend2Walks, JacquardDesignsAgree) {
    const uint8_t laika = CCPL::m_nLaikaMode, tuckSafe = CCPL::m_nTflwTuckSafe;
    CCPL::m_nTflwTuckSafe = 3;
    for (const uint8_t mode : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "elastic mode " << int(mode));
        CCPL::m_nLaikaMode = mode;
        prepare_ = [mode](CCompile2& e) {
            JacquardYarns(e);
            Yarn(e, 2, 17, 5);
            e.m_nTuckMode = mode == 0 ? 2 : 1;
        };
        ExpectWalksAgree(kJacquardDesigns);
    }
    CCPL::m_nLaikaMode = laika;
    CCPL::m_nTflwTuckSafe = tuckSafe;
}

TEST_F(Backend2Walks, SevenColoursStopOnControllerTypesOneToFour) {
    for (const uint8_t type : {1, 4}) {
        SCOPED_TRACE(int(type));
        macType_ = type;
        prepare_ = JacquardYarns;
        TestPattern p(kWidth, kCanvas);
        Plain(p, 3, 0);
        AllJacquard(p, 3, 2);
        p.OptRow(1)[ZT_OPT::kKnitType] = 72;
        const Compiled c = Compile(p, 3, 2);
        EXPECT_EQ(c.result, 0u);
        ASSERT_GE(c.messages.size(), 2u);
        EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(ZT_ST_KNIT_TYPE_ERROR, 2));
        EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
        EXPECT_FALSE(c.filesLeft);
    }
}

}  // namespace tflw_rows_test
}  // namespace zt_test
