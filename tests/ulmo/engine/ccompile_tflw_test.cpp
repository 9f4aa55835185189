/*
 * Runs CCompile's jacquard and carrier routines on small hand-made rows and compares bed codes,
 * back colours, carrier checks and status messages with expected values. Most tests work directly
 * on an engine: they set its width, system, direction or flags first, because the routines read
 * these fields, then pass in row buffers and inspect what was written. The colour pass tests run
 * twice, once per needle and once as a whole pass, against the same expectations, so both routes
 * must agree. Some tests also depend on state outside the engine, namely the action table and
 * CCPL::m_nNewTflwMode, which must be put back for later tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/engine/ccompile_action_table.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

using ulmo::SetOptSrcLine;

namespace ccompile_tflw_test {

// Carriers are numbered from 1 in list order whatever the keys are, so Yarns({3, 1, 3, 5}) gives
// key 3 to carriers 1 and 3. Duplicate and zero keys are kept, which the colour tests rely on.
std::vector<tagYARNINFO> Yarns(std::initializer_list<uint8_t> keys) {
    std::vector<tagYARNINFO> yarns;
    uint8_t carrier = 1;
    for (uint8_t k : keys) yarns.push_back({k, carrier++, 0});
    return yarns;
}

// A section spans start to start + 5, so Carrier(3, 10) covers 10 to 15. The casts are needed
// because braces reject narrowing an int to int16_t.
tagSUOGU Carrier(uint8_t carrier, int start) {
    return {carrier, static_cast<int16_t>(start), static_cast<int16_t>(start + 5), 0};
}

// The limits count needles from 1, while the row buffers count from 0: UpTo(7) covers indexes 0 to
// 6.
tagTRANSFER UpTo(int last) { return {1, static_cast<int16_t>(last), -1}; }

// A jacquard pass over a small bed with the action table (code c acts c at step 1),
// needle by needle (ProcessTFlwAct) and as one pass (ProcessTFlwPass) alike.
class CCompileTflwPass : public ::testing::TestWithParam<bool> {
protected:
    static constexpr int kWidth = 9;
    // A marker that no expected output uses, so a needle that was skipped can be told from one
    // that was written as 0.
    static constexpr uint8_t kUntouched = 0x99;
    static constexpr uint8_t kRockBack = 64;   // step 1: racking letter -b
    static constexpr uint8_t kNoAction = 65;   // step 1: -1

    CCompileTflwPass() : scope_(Table()) { engine.m_nWidth = kWidth; }

    // Both branches must leave the same rows and the same nextCam. The needle branch hands nextCam
    // from one needle to the next, so the needles have to run in ascending order for the cam
    // numbers to match those of the whole pass.
    void Compile(uint8_t colour, int counter = 0) {
        const uint8_t* rows[3] = {codes.data(), line.data(), nullptr};
        if (GetParam()) {
            engine.ProcessTFlwPass(rows, steps.data(), front.data(), back.data(), colour, nextCam,
                                   counter);
            return;
        }
        for (int n = 0; n < kWidth; ++n) {
            engine.ProcessTFlwAct(rows, steps.data(), front.data(), back.data(), n, colour,
                                  nextCam, counter);
        }
    }

    // Copies the shared action table once, on first use, and changes only step 1 of two codes. The
    // copy treats the table as one block of 256 rows of 5 bytes. Racking -b is stored as 256 - 98
    // = 158, the byte form of -98, and 255 is likewise the byte form of -1.
    static const zt_test::ActStepTable& Table() {
        struct Holder {
            zt_test::ActStepTable table{};
            Holder() {
                const auto& base = zt_test::ActionTable();
                std::copy(&base[0][0], &base[0][0] + 256 * 5, &table[0][0]);
                table[kRockBack][1] = static_cast<uint8_t>(256 - 'b');
                table[kNoAction][1] = 255;
            }
        };
        static const Holder holder;
        return holder.table;
    }

    // Declared before the engine, so it is constructed first and destroyed last: the table stays
    // in scope for the engine's whole life.
    zt_test::ScopedActStep scope_;
    CCompile engine;
    std::vector<uint8_t> codes = std::vector<uint8_t>(kWidth, 0);
    std::vector<uint8_t> line = std::vector<uint8_t>(kWidth, 0);
    std::vector<uint8_t> steps = std::vector<uint8_t>(kWidth, 1);
    std::vector<uint8_t> front = std::vector<uint8_t>(kWidth, kUntouched);
    std::vector<uint8_t> back = std::vector<uint8_t>(kWidth, kUntouched);
    // The engine advances this, and it is not reset between Compile calls in one test.
    uint8_t nextCam = 4;
};

TEST_P(CCompileTflwPass, ColourPassWritesFrontBackAndCams) {
    codes = {1, 2, 3, 4, 5, 4, 16, 6, 4};
    line = {1, 1, 1, 2, 1, 1, 0, 1, 1};
    Compile(1);
    constexpr uint8_t U = kUntouched;
    // 1 front; 2 back only; 3 both; another colour clears the front; tuck 4 and 5 take
    // cams 4 and 5 (5 on the back only); the empty needle 6 goes with the edge colour
    // (direction 0: the last coloured needle) and, being 16, gets 15 on the front;
    // 6 knits both beds; the second tuck 4 shares cam 5.
    EXPECT_EQ(front, (std::vector<uint8_t>{1, U, 3, 0, U, 5, 15, 7, 5}));
    EXPECT_EQ(back, (std::vector<uint8_t>{U, 2, 3, U, 4, U, U, 7, U}));
    // Cams are handed out from 4, and the four recorded entries bring the next free one to 8.
    EXPECT_EQ(nextCam, 8);
    EXPECT_EQ(engine.m_Cam.GetCodeInfoSize(), 4);
    tagCODEINFO info{};
    // Asserted rather than expected, since the fields below mean nothing if the lookup fails. The
    // first entry belongs to needle 4: the tuck at needle 3 has another colour and takes no cam.
    ASSERT_EQ(engine.m_Cam.GetCodeInfo(info, 0), 1);
    EXPECT_EQ(info.nNeedle, 4);
    EXPECT_EQ(info.bCode, 5);  // keyed by the action
    EXPECT_EQ(info.bCam, 4);
}

// Only the two edge needles carry a colour, 2 on the left and 1 on the right, while the knitting
// needles 3 and 5 have none. Direction 0 takes the right edge, so the pass of colour 1 knits them;
// direction 1 takes the left edge, so the pass of colour 2 does.
TEST_P(CCompileTflwPass, EmptyNeedleGoesWithTheColourOfTheStartingEdge) {
    codes = {0, 0, 0, 1, 0, 1, 0, 0, 0};
    line = {2, 0, 0, 0, 0, 0, 0, 0, 1};
    struct Case {
        uint8_t direction;
        uint8_t colour;
        uint8_t expected;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 1, kUntouched}, Case{1, 2, 1},
                          Case{0, 2, kUntouched}}) {
        SCOPED_TRACE(testing::Message() << int(c.direction) << "/" << int(c.colour));
        engine.m_bDirection = c.direction;
        // Without this reset, codes written by an earlier case would hide a pass that should write
        // nothing.
        front.assign(kWidth, kUntouched);
        Compile(c.colour);
        EXPECT_EQ(front[3], c.expected);
        EXPECT_EQ(front[5], c.expected);  // every empty needle of the pass alike
    }
}

// Each of the first five needles stays silent for its own reason: knitting cancelled by the row
// option, racking, no action, an empty code, and a needle whose steps are finished. No cam may be
// used up either, so nextCam stays at 4.
TEST_P(CCompileTflwPass, NeedlesThatWriteNothing) {
    codes = {zt_test::kKnitThenTran, kRockBack, kNoAction, 0, 1, 0, 0, 0, 0};
    line = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    steps[4] = 4;  // done
    engine.m_nRowKnitOpt = 1;
    Compile(1);
    EXPECT_EQ(front, std::vector<uint8_t>(kWidth, kUntouched));
    EXPECT_EQ(back, std::vector<uint8_t>(kWidth, kUntouched));
    EXPECT_EQ(nextCam, 4);

    // Without the cancel-knitting flag the knit step is compiled.
    engine.m_nRowKnitOpt = 0;
    Compile(1);
    EXPECT_EQ(front[0], 1);
}

// Colour 17 knits every needle although the colour line is all 0. The code depends on needle plus
// counter: an even sum gives 2 and an odd one 1, so needle 0 gets 2 with counter 0 and 1 with
// counter 1. The current system is also copied to m_nTflwSys.
TEST_P(CCompileTflwPass, ElasticColourAlternatesByCounterAndMarksTheSystem) {
    codes.assign(kWidth, 1);
    engine.m_nCurSys = 3;
    Compile(17, 0);
    EXPECT_EQ(front, (std::vector<uint8_t>{2, 1, 2, 1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(engine.m_nTflwSys, 3);
    Compile(17, 1);
    EXPECT_EQ(front, (std::vector<uint8_t>{1, 2, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(back, std::vector<uint8_t>(kWidth, kUntouched));
}

// Runs each TEST_P above with false and true; the names show which route failed.
INSTANTIATE_TEST_SUITE_P(NeedleOrPass, CCompileTflwPass, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WholePass") : std::string("ByNeedle");
                         });

// The expected index is one plus the number of distinct smaller keys, so the repeated 3 counts
// once and the absent key 4 still gets 3, behind 1 and 3. The third colour is the first key equal
// to neither argument, or 0 when the yarns offer none.
TEST(CCompileTflwColours, IndexAndThirdColour) {
    const auto yarns = Yarns({3, 1, 3, 5});
    EXPECT_EQ(CCompile::GetColorIndex(1, yarns), 1);
    EXPECT_EQ(CCompile::GetColorIndex(3, yarns), 2);
    EXPECT_EQ(CCompile::GetColorIndex(4, yarns), 3);
    EXPECT_EQ(CCompile::GetColorIndex(5, yarns), 3);
    EXPECT_EQ(CCompile::GetThirdColor(1, 2, Yarns({1, 2, 3})), 3);
    EXPECT_EQ(CCompile::GetThirdColor(2, 1, Yarns({1, 2})), 0);
    EXPECT_EQ(CCompile::GetThirdColor(0, 1, Yarns({1, 2, 3})), 2);
}

// The bytes are read as pairs. Those starting with 0 or 17 are dropped, and the remaining (1, 0),
// (9, 2) and (16, 8) are packed to the front in reverse order, with zeros behind them.
TEST(CCompileTflwCarriers, ReverseGauzePacksValidPairs) {
    uint8_t pairs[32] = {1, 0, 9, 2, 0, 0, 17, 3, 0, 5, 16, 8};
    CCompile::ReverseGauze(pairs);
    uint8_t expected[32] = {16, 8, 9, 2, 1, 0};
    EXPECT_TRUE(std::equal(std::begin(pairs), std::end(pairs), std::begin(expected)));
}

// The result is the start of the earlier section of the repeated pair plus 1, so 3 5 3 starting at
// 10 gives 11. The added 1 keeps a repeat that starts at needle 0 apart from 0, which means no
// repeat; an empty list gives -1.
TEST(CCompileTflwCarriers, CheckTFlwGauzeFindsTheFirstRepeat) {
    struct Case {
        const char* what;
        std::vector<tagSUOGU> sections;
        int expected;
    };
    const Case cases[] = {
        {"none", {}, -1},
        {"3 5 3", {Carrier(3, 10), Carrier(5, 20), Carrier(3, 30)}, 11},
        {"3 5 5", {Carrier(3, 10), Carrier(5, 20), Carrier(5, 30)}, 21},
        {"5 3 3 5: the first section's pair",
         {Carrier(5, 0), Carrier(3, 8), Carrier(3, 16), Carrier(5, 24)},
         1},
        {"all different", {Carrier(3, 10), Carrier(5, 20), Carrier(4, 30)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CCompile::CheckTFlwGauze(c.sections), c.expected);
    }
}

// Row argument 3 picks up the source line stored in OptRow(2). A return of 0 does not by itself
// mean that a message was sent, as the empty list also returns 0.
TEST(CCompileTflwCarriers, RepeatedCarrierReportsTheSourceRowAndNeedle) {
    zt_test::TestPattern pattern(8, 4);
    SetOptSrcLine(pattern.OptRow(2), 0x0123);
    CCompile engine;
    engine.m_pOptRows = pattern.Opt();
    engine.m_nOptLen = ZT_OPT::kSize;
    zt::MessageRecorder recorder;
    {
        CCompileSession session(&recorder);
        EXPECT_EQ(engine.ReportTFlwGauze({Carrier(3, 10), Carrier(5, 20), Carrier(3, 30)}, 3), 0);
        EXPECT_EQ(engine.ReportTFlwGauze({}, 3), 0);                                // no message
        EXPECT_EQ(engine.ReportTFlwGauze({Carrier(3, 10), Carrier(5, 20)}, 3), 1);  // no message
    }

    // Stops the test before sent[0] is read from an empty list.
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(recorder.sent[0].msg, ZT_MSG_STATUS);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].wParam), -146);
    // The low word holds the source line and the high word the needle counted from 1, here
    // 0x000B0123.
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].lParam), 0x0123 | (11 << 16));
}

// System 2 uses row 1 of m_bSysGauze, so systems count from 1 and table rows from 0. Take sets the
// first carrier of that row and marks knitting on the back bed alone; first greater than last
// leaves the bed empty.
class CCompileTflwTake : public ::testing::Test {
protected:
    static constexpr int kWidth = 120;

    CCompileTflwTake() {
        engine.m_nWidth = kWidth;
        engine.m_nCurSys = 2;
    }
    // Front row after TakeTFlwGauze with knitting on needles first..last.
    std::vector<uint8_t> Take(uint8_t tableCarrier, const std::vector<tagYARNINFO>& yarns,
                              int first, int last) {
        engine.m_bSysGauze[1][0] = tableCarrier;
        std::vector<uint8_t> front(kWidth, 0);
        std::vector<uint8_t> back(kWidth, 0);
        for (int i = first; i <= last; ++i) back[i] = 0x22;
        engine.TakeTFlwGauze(front.data(), back.data(), yarns);
        return front;
    }
    static std::vector<uint8_t> Cleared(int first, int last) {
        std::vector<uint8_t> row(kWidth, 0);
        for (int i = first; i <= last; ++i) row[i] = 255;
        return row;
    }

    CCompile engine;
    // Partner carriers lie 8 apart: 2 goes with 10. The second list holds its partner in the third
    // field, so both carrier fields of a yarn are covered.
    std::vector<tagYARNINFO> partnerOf2 = {{1, 10, 0}};
    std::vector<tagYARNINFO> partnerOf10 = {{1, 5, 2}};
};

// The cleared strip is 51 needles wide and clipped to the bed. Carrier 2 clears to the left of the
// knitting: from 80 that is 29 to 79, from 30 only 0 to 29. Carrier 10 clears to the right: after
// 60 that is 61 to 111, after 100 only 101 to 119. With no knitting the strip lies at the opposite
// end of the bed.
TEST_F(CCompileTflwTake, KeepsNeedlesBesideTheKnittingClear) {
    EXPECT_EQ(Take(2, partnerOf2, 30, 60), Cleared(0, 29));
    EXPECT_EQ(Take(2, partnerOf2, 80, 100), Cleared(29, 79));
    EXPECT_EQ(Take(10, partnerOf10, 30, 60), Cleared(61, 111));
    EXPECT_EQ(Take(10, partnerOf10, 30, 100), Cleared(101, 119));
    // An empty pass keeps the marks on the bed.
    EXPECT_EQ(Take(2, partnerOf2, 1, 0), Cleared(69, 119));
    EXPECT_EQ(Take(10, partnerOf10, 1, 0), Cleared(0, 50));
}

TEST_F(CCompileTflwTake, NothingWithoutAPartnerCarrier) {
    const std::vector<uint8_t> none(kWidth, 0);
    EXPECT_EQ(Take(2, {{1, 3, 0}}, 30, 60), none);
    EXPECT_EQ(Take(2, {}, 30, 60), none);
    engine.m_bSysGauze[1][2] = 2;  // partner noted, but the table starts with 0
    EXPECT_EQ(Take(0, partnerOf2, 30, 60), none);
}

// A yarn repeats when its partner, 8 away, is in the system's row: 4 meets 12 and 13 meets 5, in
// either carrier field. The listed carriers themselves do not count, and 20 is refused although it
// is 8 above 12.
TEST(CCompileTflwCarriers, HasRptGauzeLooksAtCarriersAndPartnersOfTheSystem) {
    CCompile engine;
    engine.m_nCurSys = 1;
    engine.m_bSysGauze[0][0] = 5;
    engine.m_bSysGauze[0][1] = 12;
    struct Case {
        tagYARNINFO yarn;
        int expected;
    };
    for (const Case& c : {Case{{1, 4, 0}, 1}, Case{{1, 13, 0}, 1}, Case{{1, 0, 13}, 1},
                          Case{{1, 5, 0}, 0}, Case{{1, 12, 0}, 0}, Case{{1, 20, 0}, 0}}) {
        SCOPED_TRACE(int(c.yarn.bGauze) * 100 + c.yarn.bGauze2);
        EXPECT_EQ(engine.HasRptGauze({c.yarn}), c.expected);
    }
    // The row of system 2 has no carriers set, so the yarn that matched before no longer does.
    engine.m_nCurSys = 2;
    EXPECT_EQ(engine.HasRptGauze({{1, 4, 0}}), 0);
}

class CCompileTflwThree : public ::testing::Test {
protected:
    explicit CCompileTflwThree(int width = 8) { engine.m_nWidth = static_cast<int16_t>(width); }
    std::vector<uint8_t> Work(int width) {
        return std::vector<uint8_t>(engine.TflwBackRow(), engine.TflwBackRow() + width);
    }
    CCompile engine;
    const std::vector<tagYARNINFO> yarns = Yarns({1, 2, 3});
};

// Needles 0, 2, 4 and 6 get a colour other than their front one, and 1, 3 and 5 stay empty. Needle
// 7 has no front colour but lies inside the section, and is filled as well.
TEST_F(CCompileTflwThree, TypeEightFillsEverySecondNeedleOfEachRun) {
    const std::vector<uint8_t> line = {1, 1, 2, 2, 2, 3, 3, 0};
    engine.GetBackData(line.data(), UpTo(8), 3, 8, yarns, 0);
    EXPECT_EQ(Work(8), (std::vector<uint8_t>{3, 0, 1, 0, 3, 0, 1, 1}));
}

TEST_F(CCompileTflwThree, TypeEightRunFromNeedleZeroReadsNothingLeftOfTheRow) {
    const std::vector<uint8_t> line = {2, 2, 2, 2, 0, 0, 0, 0};
    engine.GetBackData(line.data(), UpTo(4), 3, 8, yarns, 0);
    EXPECT_EQ(Work(8), (std::vector<uint8_t>{1, 1, 3, 3, 0, 0, 0, 0}));
}

// Two colours with type 8, then three colours with type 6: neither call may write to the back row.
TEST_F(CCompileTflwThree, OnlyThreeColoursOfTypesSevenAndEight) {
    const std::vector<uint8_t> line = {1, 2, 3, 1, 2, 3, 0, 0};
    engine.GetBackData(line.data(), UpTo(6), 2, 8, yarns, 0);
    engine.GetBackData(line.data(), UpTo(6), 3, 6, yarns, 0);
    EXPECT_EQ(Work(8), std::vector<uint8_t>(8, 0));
}

// Neighbouring back needles also differ from each other here. Needle 0 is inside the section but
// has no front colour, so it stays 0.
TEST_F(CCompileTflwThree, TypeSevenGivesEachNeedleAColourItsFrontLacks) {
    const std::vector<uint8_t> line = {0, 1, 2, 3, 1, 2, 3, 0};
    engine.GetBackData(line.data(), UpTo(7), 3, 7, yarns, 0);
    EXPECT_EQ(Work(8), (std::vector<uint8_t>{0, 2, 1, 2, 3, 1, 2, 0}));
}

// The back starts as 3 3 3 behind a front run of colour 1. The outer two needles end up as 2, the
// other colour missing from the front, and the middle one stays 3.
TEST_F(CCompileTflwThree, OldMethodSwapsTheMiddleOfThreeEqualNeighbours) {
    const std::vector<uint8_t> line = {1, 1, 1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) engine.TflwBackRow()[i] = 3;
    engine.GetTflwBagDeer4Old3Color(line.data(), 1, 3, 0b111);
    EXPECT_EQ(Work(8), (std::vector<uint8_t>{2, 3, 2, 0, 0, 0, 0, 0}));
}

TEST_F(CCompileTflwThree, NewMethodRunsBeforeTheOldOneWhenSwitchedOn) {
    const std::vector<uint8_t> line = {3, 3, 3, 3, 3, 3, 1, 0};
    // The mode is shared by all engines, so it is saved here and restored below; otherwise later
    // tests would run with the new method.
    const uint8_t saved = CCPL::m_nNewTflwMode;
    CCPL::m_nNewTflwMode = 0;
    engine.GetBackData(line.data(), UpTo(7), 3, 7, yarns, 0);
    EXPECT_EQ(Work(8), (std::vector<uint8_t>{1, 2, 1, 2, 1, 2, 3, 0}));

    // Clears the first result so that the second call starts from an empty back row, as the first
    // one did.
    std::fill(engine.m_pTflwBack.begin(), engine.m_pTflwBack.end(), uint8_t{0});
    CCPL::m_nNewTflwMode = 1;
    engine.GetBackData(line.data(), UpTo(7), 3, 7, yarns, 0);
    CCPL::m_nNewTflwMode = saved;
    EXPECT_EQ(Work(8), (std::vector<uint8_t>{2, 1, 2, 1, 2, 1, 2, 0}));
}

TEST_F(CCompileTflwThree, NewMethodFillsGapsOfFourOrMore) {
    const std::vector<uint8_t> line = {1, 1, 1, 1, 1, 1, 2, 0};
    engine.GetTflwBagDeer4New3Color(line.data(), 1, 7, 0b111, 0);
    EXPECT_EQ(Work(8), (std::vector<uint8_t>{0, 1, 0, 1, 0, 1, 0, 0}));
}

// The first two distinct non-zero keys alternate, with the second one on needle 0: keys 0 2 2 5 7
// give 5 2 5 2. Where that would repeat the front colour, the third is used, so needle 1 with
// front 1 gets 3.
TEST(CCompileTflwMesh, ThreeColourMesh) {
    struct Case {
        const char* what;
        std::vector<uint8_t> line;
        std::vector<tagYARNINFO> yarns;
        std::vector<uint8_t> out;
    };
    const Case cases[] = {
        {"empty line", {0, 0, 0, 0, 0, 0}, Yarns({1, 2, 3}), {2, 1, 2, 1, 2, 1}},
        {"own colours skipped", {0, 1, 0, 2, 0, 0}, Yarns({1, 2, 3}), {2, 3, 2, 1, 2, 1}},
        {"distinct non-zero keys", {0, 0, 0, 0, 0, 0}, Yarns({0, 2, 2, 5, 7}), {5, 2, 5, 2, 5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> out(6, 0);
        CCompile::GetBackMesh37Mode(out.data(), c.line.data(), 1, 6, c.yarns);
        EXPECT_EQ(out, c.out);
    }
}

TEST(CCompileTflwTColor, LookupCases) {
    CCompile engine;
    engine.m_nWidth = 6;
    const std::vector<uint8_t> line = {1, 2, 3, 1, 0, 3};
    const std::vector<int16_t> work = {0, 0, 1, 0, 0, 2};
    std::vector<int16_t> negative = work;
    negative[1] = -2;
    const auto yarns = Yarns({1, 2, 3});
    struct Case {
        const char* what;
        // Held by reference, so work and negative must outlive the case table.
        const std::vector<int16_t>& work;
        int needle;
        int step;
        uint8_t expected;
    };
    const Case cases[] = {
        {"negative work value: its low byte", negative, 0, 1, 0xFE},
        {"third of work and line", work, 1, 1, 2},
        {"free needle: third of line and the next lookup", work, 0, 1, 1},
        {"empty colour line", work, 3, 1, 0},
        {"beyond the width", work, 5, 1, 0},
        {"left of the row turns right by 2", work, 0, -1, 2},
        {"step 0", work, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine.GetTColor(c.needle, c.work.data(), line.data(), 6, c.step, yarns),
                  c.expected);
    }
}

// Codes 1 and 8 become 9 on even needles and 4 on odd ones, while 2 and 0 stay. A single back loop
// anywhere in the row, here at needle 5, makes the call return 0 and leave the row as it was.
TEST(CCompileTflwDig, DigLineOnlyWithoutBackLoops) {
    CCompile engine;
    engine.m_pLoopOrigin.assign(6, tagKNITINFO{});
    std::vector<uint8_t> row = {1, 8, 8, 2, 0, 1};
    EXPECT_EQ(engine.GetTflwDigLine(row.data(), 6), 1);
    EXPECT_EQ(row, (std::vector<uint8_t>{9, 4, 9, 2, 0, 4}));

    engine.m_pLoopOrigin[5].bBack = 1;
    row = {1, 8, 8, 2, 0, 1};
    EXPECT_EQ(engine.GetTflwDigLine(row.data(), 6), 0);
    EXPECT_EQ(row, (std::vector<uint8_t>{1, 8, 8, 2, 0, 1}));
}

}  // namespace ccompile_tflw_test
