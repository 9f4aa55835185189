/*
 * Checks how CCompile turns the codes of a row into output bytes, cams and loop records for
 * intarsia and V-neck needles, and checks the small lookups around them. The fixture installs an
 * action table and then calls the engine needle by needle from left to right. The output row, the
 * next free cam and the cam assignments persist between those calls, so a needle's byte can depend
 * on the needles before it. The tests after the fixture set up an engine of their own or call
 * static functions directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "tests/ulmo/engine/ccompile_action_table.h"
#include "ulmo/engine/ccompile.h"

namespace ccompile_yinta_test {

// Intarsia and V-neck needles over a small bed with the action table (code c acts c
// at step 1), loop records for every needle.
class CCompileYintaPass : public ::testing::Test {
protected:
    static constexpr int kWidth = 8;
    // The table holds 255 for this code at step 1, which is read as a signed -1. That is a
    // different case from action 0, which is a real table entry.
    static constexpr uint8_t kNoAction = 65;  // step 1: -1

    CCompileYintaPass() : scope_(Table()) {
        engine.m_nWidth = kWidth;
        engine.m_pLoopCount.assign(kWidth, tagKNITINFO{});
        engine.m_pLoopOrigin.assign(kWidth, tagKNITINFO{});
    }

    // Passes srcRow counted from 0, while the loop records store it plus one: the default 4 is
    // expected back as row 5.
    void Yinta(int srcRow = 4) {
        const uint8_t* rows[3] = {codes.data(), line.data(), nullptr};
        for (int n = 0; n < kWidth; ++n) {
            engine.ProcessYintaAct(rows, out.data(), steps.data(), n, nextCam, srcRow);
        }
    }
    void ZTV() {
        const uint8_t* rows[3] = {codes.data(), line.data(), nullptr};
        for (int n = 0; n < kWidth; ++n) {
            engine.ProcessZTVAct(acts, rows, out.data(), steps.data(), n, nextCam);
        }
    }
    const tagKNITINFO& Cnt(int n) const { return engine.m_pLoopCount[n]; }
    const tagKNITINFO& Org(int n) const { return engine.m_pLoopOrigin[n]; }

    // Changes a copy, so the shared table stays as other tests expect it. The static holder is
    // built once and lives on, which keeps the returned reference valid.
    static const zt_test::ActStepTable& Table() {
        struct Holder {
            zt_test::ActStepTable table{};
            Holder() {
                const auto& base = zt_test::ActionTable();
                std::copy(&base[0][0], &base[0][0] + 256 * 5, &table[0][0]);
                table[kNoAction][1] = 255;
            }
        };
        static const Holder holder;
        return holder.table;
    }

    // Declared before the engine, so the table is in place when the engine is constructed and
    // outlives it.
    zt_test::ScopedActStep scope_;
    CCompile engine;
    std::vector<uint8_t> codes = std::vector<uint8_t>(kWidth, 0);
    std::vector<uint8_t> line = std::vector<uint8_t>(kWidth, 0);
    std::vector<uint8_t> steps = std::vector<uint8_t>(kWidth, 1);
    std::vector<uint8_t> out = std::vector<uint8_t>(kWidth, 0);
    std::vector<tagZTVACT> acts;
    uint8_t nextCam = 4;
};

TEST_F(CCompileYintaPass, IntarsiaNeedleBytesAndCams) {
    // Codes 1 to 3 give their own number in both halves of the byte. Code 4 takes cam 4 and code 6
    // takes cam 5; the second 4 finds its cam again, so two cams are used and nextCam goes from 4
    // to 6.
    codes = {1, 2, 3, 4, 16, 6, 4, 0};
    out[7] = 0x07;  // action 0 keeps the byte, doubled
    Yinta();
    EXPECT_EQ(out, (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0xFF, 0x55, 0x44, 0x77}));
    EXPECT_EQ(nextCam, 6);
    EXPECT_EQ(engine.m_Cam.GetCodeInfoSize(), 2);
}

TEST_F(CCompileYintaPass, IntarsiaLoopRecordsByAction) {
    codes = {1, 2, 3, 4, 8, 9, 10, 0};
    // Loops are placed beforehand on a needle with code 4 and one with code 0, to show that the
    // first loses them and the second keeps them.
    engine.m_pLoopCount[3] = {1, 1};
    engine.m_pLoopCount[7] = {1, 1};
    Yinta(4);
    struct Expect {
        uint8_t cntFront, cntBack, orgFront, orgBack;
        uint16_t frontNeedle, backNeedle;
    };
    // Needle numbers count from 1. Codes 8 to 10 leave no loop count but do record an origin:
    // needle index 4 with code 8 gets front origin 5 and count 0.
    const Expect expected[kWidth] = {
        {1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 2}, {1, 1, 1, 1, 3, 3}, {0, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 5, 0}, {0, 0, 0, 1, 0, 6}, {0, 0, 1, 1, 7, 7}, {1, 1, 0, 0, 0, 0},
    };
    for (int n = 0; n < kWidth; ++n) {
        SCOPED_TRACE(n);
        const Expect& e = expected[n];
        EXPECT_EQ(Cnt(n).bFront, e.cntFront);
        EXPECT_EQ(Cnt(n).bBack, e.cntBack);
        EXPECT_EQ(Org(n).bFront, e.orgFront);
        EXPECT_EQ(Org(n).bBack, e.orgBack);
        EXPECT_EQ(Org(n).wFrontNeedle, e.frontNeedle);
        EXPECT_EQ(Org(n).wBackNeedle, e.backNeedle);
        EXPECT_EQ(Org(n).wFrontRow, e.frontNeedle != 0 ? 5 : 0);
        EXPECT_EQ(Org(n).wBackRow, e.backNeedle != 0 ? 5 : 0);
    }
}

TEST_F(CCompileYintaPass, CancelledKnitKeepsTheByteButUpdatesLoops) {
    codes = {zt_test::kKnitThenTran, kNoAction, 0, 0, 0, 0, 0, 0};
    out = {0x05, 0x07, 0, 0, 0, 0, 0, 0};
    engine.m_pLoopCount[1] = {1, 1};
    // With this set to 1 the knit byte is held back, yet the loop records are updated as if the
    // needle had knitted.
    engine.m_nRowKnitOpt = 1;
    Yinta(9);
    EXPECT_EQ(out[0], 0x05);
    EXPECT_EQ(Cnt(0).bFront, 1);
    EXPECT_EQ(Org(0).bFront, 1);
    EXPECT_EQ(Org(0).wFrontRow, 10);
    // No action at this step: the byte stays as it is and the loops are cleared.
    EXPECT_EQ(out[1], 0x07);
    EXPECT_EQ(Cnt(1).bFront, 0);
    EXPECT_EQ(Cnt(1).bBack, 0);

    // The same needle again with the option off: now the byte is written, 0x11 in place of 0x05.
    engine.m_nRowKnitOpt = 0;
    Yinta(9);
    EXPECT_EQ(out[0], 0x11);
}

TEST_F(CCompileYintaPass, VNeckCamPerActionAndColourLine) {
    codes = {9, 2, 2, 1, 8, 15, 26, 3};
    line = {5, 5, 6, 5, 5, 5, 5, 5};
    // Starts at 1 because in this pass codes 1 to 3 draw on the same cam numbers as the rest,
    // instead of standing for themselves.
    nextCam = 1;
    ZTV();
    // 9 is looked up as 2 and shares the cam of 2 on colour line 5; line 6 gets its
    // own; 8 shares with 1; 15 and 26 are a plain 15; 1-3 take cams too.
    EXPECT_EQ(out, (std::vector<uint8_t>{0x11, 0x11, 0x22, 0x33, 0x33, 0x0F, 0x0F, 0x44}));
    EXPECT_EQ(nextCam, 5);
    // One entry per cam handed out, in order of first use: cams 1 to 4, which leaves nextCam at 5.
    // The first entry holds action 2 although the first needle's code is 9.
    ASSERT_EQ(acts.size(), 4u);
    EXPECT_EQ(acts[0].bAct, 2);
    EXPECT_EQ(acts[0].bLine, 5);
    EXPECT_EQ(acts[0].bCam, 1);
    EXPECT_EQ(acts[1].bLine, 6);
    EXPECT_EQ(acts[2].bAct, 1);
}

TEST_F(CCompileYintaPass, VNeckLoopFlagsWithoutOrigins) {
    codes = {1, 2, 3, 8, 9, 10, 4, 0};
    engine.m_pLoopCount[7] = {1, 1};
    ZTV();
    // Columns are front and back count, then front and back origin flag. Code 4 clears its flags,
    // while code 0 keeps the counts set beforehand.
    const uint8_t flags[kWidth][4] = {
        {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 1, 0},
        {0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}, {1, 1, 0, 0},
    };
    for (int n = 0; n < kWidth; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Cnt(n).bFront, flags[n][0]);
        EXPECT_EQ(Cnt(n).bBack, flags[n][1]);
        EXPECT_EQ(Org(n).bFront, flags[n][2]);
        EXPECT_EQ(Org(n).bBack, flags[n][3]);
        // Unlike the intarsia pass, this one sets the origin flags without storing a needle
        // number.
        EXPECT_EQ(Org(n).wFrontNeedle, 0);
        EXPECT_EQ(Org(n).wBackNeedle, 0);
    }
}

TEST(CCompileYintaRows, HollowLength) {
    struct Case {
        std::vector<uint8_t> row;
        int16_t expected;
    };
    // Zeros count only between two non-zero codes. In the first row the inner gaps are 2 and 3
    // long and give 3; the two zeros at the end are ignored, and a row without an enclosed gap
    // gives 0.
    const Case cases[] = {
        {{1, 0, 0, 1, 0, 0, 0, 1, 0, 0}, 3},
        {{0, 0, 1, 1, 0, 0}, 0},
        {{0, 0, 0, 0}, 0},
        {{0, 5, 0, 0, 0, 0, 2}, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCompile::GetHllwLen(c.row.data(), static_cast<int16_t>(c.row.size())),
                  c.expected);
    }
}

TEST(CCompileYintaWord, CarriersInCarrierOrder) {
    CCompile engine;
    // Carrier c sets bit 16 - c, so 3 sets bit 13, 5 sets bit 11 and 16 sets bit 0. The bits add
    // up over the calls.
    engine.GetYintaValue(3);
    engine.GetYintaValue(5);
    EXPECT_EQ(engine.m_nYintaWord, (1 << 13) | (1 << 11));
    engine.GetYintaValue(16);
    EXPECT_EQ(engine.m_nYintaWord, 0x2801);
    engine.GetYintaValue(0);  // no carrier: unchanged
    EXPECT_EQ(engine.m_nYintaWord, 0x2801);
    engine.GetYintaValue(1);  // restarts the word
    EXPECT_EQ(engine.m_nYintaWord, 0x8000);
    // Out of range at the top clears the word, whereas 0 leaves it alone.
    engine.GetYintaValue(17);
    EXPECT_EQ(engine.m_nYintaWord, 0);
}

TEST(CCompileYintaWord, GroupByteHandsOutBitsDownwards) {
    struct Step {
        uint8_t before;
        uint8_t pair[2];
        uint8_t after;
    };
    // The byte records positions, not carrier numbers. After 0x80 a pair skips bit 6 and sets bit
    // 5, giving 0xA0; after 0x02 only bit 0 is left, so the pair sets that one.
    const Step steps[] = {
        {0x00, {2, 0}, 0x80},  // one carrier: bit 7
        {0x80, {3, 4}, 0xA0},  // with a partner: one further down
        {0x01, {0, 0}, 0x81},  // two invalid bytes: bit 7
        {0x00, {0, 9}, 0x40},  // only the partner valid
        {0x02, {5, 6}, 0x03},  // full: the second carrier does not fit
        {0x04, {17, 0}, 0x84},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(int(s.before));
        // A new engine per step, so the byte starts from the listed value alone.
        CCompile engine;
        engine.m_nGauzeGroup = s.before;
        engine.GetGauzeGroupValue(s.pair);
        EXPECT_EQ(engine.m_nGauzeGroup, s.after);
    }
}

TEST(CCompileYintaLookups, GauzePosOfTheFirstSection) {
    CCompile engine;
    engine.m_nWidth = 100;
    // Carrier 5 has two sections and the first one decides, so the answers are 30 and 40, not 50
    // and 60. A carrier without a section gets the bed edges, 0 and 100 - 1 = 99.
    const std::vector<tagSUOGU> sections = {{3, 10, 20, 0}, {5, 30, 40, 0}, {5, 50, 60, 0}};
    EXPECT_EQ(engine.GetYintaGauzePos(sections, 5, 0), 30);
    EXPECT_EQ(engine.GetYintaGauzePos(sections, 5, 1), 40);
    EXPECT_EQ(engine.GetYintaGauzePos(sections, 7, 0), 0);
    EXPECT_EQ(engine.GetYintaGauzePos(sections, 7, 1), 99);
}

TEST(CCompileYintaLookups, HangsTypeFromTheCurrentActions) {
    zt_test::ScopedActStep scope(zt_test::ActionTable());
    CCompile engine;
    engine.m_nWidth = 4;
    std::vector<uint8_t> steps = {1, 1, 1, 1};
    // Codes 2, 4 and 5 alone give type 5; adding one of the codes in the loop below turns the
    // whole row into type 4.
    std::vector<uint8_t> row = {2, 4, 5, 0};
    EXPECT_EQ(engine.GetHangsType(row.data(), steps.data()), 5);
    for (uint8_t knit : {1, 3, 6, 7, 8, 10, 13, 15}) {
        row[3] = knit;
        EXPECT_EQ(engine.GetHangsType(row.data(), steps.data()), 4) << int(knit);
    }
    // The row still holds 15 from the loop, so the result changes back to 5 through the step
    // alone.
    steps[3] = 4;  // done: no current action
    EXPECT_EQ(engine.GetHangsType(row.data(), steps.data()), 5);
}

TEST(CCompileYintaLookups, NextGauzeSlots) {
    struct Case {
        std::vector<uint8_t> before;
        uint8_t a, b;
        int result;
        std::vector<uint8_t> after;
    };
    // Filling starts behind the last used slot and does not go back to earlier gaps: with 7 in
    // slot index 6, the 5 lands in index 7. If a non-zero second value no longer fits, the result
    // is 0 but the first value stays written. A second value of 0 needs no room.
    const Case cases[] = {
        {{1, 2, 0, 0, 0, 0, 0, 0}, 3, 4, 1, {1, 2, 3, 4, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 9, 1, {0, 9, 0, 0, 0, 0, 0, 0}},
        {{1, 0, 0, 0, 0, 0, 7, 0}, 5, 0, 1, {1, 0, 0, 0, 0, 0, 7, 5}},
        {{1, 0, 0, 0, 0, 0, 7, 0}, 5, 6, 0, {1, 0, 0, 0, 0, 0, 7, 5}},
        {{0, 0, 0, 0, 0, 0, 0, 8}, 5, 6, 0, {0, 0, 0, 0, 0, 0, 0, 8}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> slots = c.before;
        EXPECT_EQ(CCompile::GetNxtGauze(slots.data(), c.a, c.b), c.result);
        EXPECT_EQ(slots, c.after);
    }
}

}  // namespace ccompile_yinta_test
