#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win/messages.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/compile_session.h"

namespace ccompile_loop_info_test {

// A control list of `count` zero records numbered 1..count, loops set per test.
class M2LoopInfo : public ::testing::Test {
protected:
    void Records(int count) {
        for (int i = 1; i <= count; ++i) {
            auto node = std::make_unique<tagCNTLIST>();
            node->nNumber = static_cast<uint16_t>(i);
            engine.m_pConList.Push(std::move(node));
        }
    }
    static tagLOOPINFO Loop(uint16_t first, uint16_t last, uint16_t count) {
        return tagLOOPINFO{1, 0, 1, first, last, count};
    }
    const uint8_t* Rec(int number) const { return engine.GetConData(number)->bRecord; }
    // Six bytes of the record from `at`.
    std::array<uint8_t, 6> Triple(int number, int at) const {
        std::array<uint8_t, 6> out{};
        std::copy(Rec(number) + at, Rec(number) + at + 6, out.begin());
        return out;
    }

    CCompile engine;
    zt::MessageRecorder recorder;
    CCompileSession session{&recorder};
};

using Bytes6 = std::array<uint8_t, 6>;
constexpr Bytes6 kZero{};

TEST_F(M2LoopInfo, GetConDataFindsByNumber) {
    Records(3);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_NE(engine.GetConData(n), nullptr);
        EXPECT_EQ(engine.GetConData(n)->nNumber, n);
    }
    EXPECT_EQ(engine.GetConData(0), nullptr);
    EXPECT_EQ(engine.GetConData(4), nullptr);
}

// Two-system type 5: 128-byte records take level 1 only, at 122-127.
TEST_F(M2LoopInfo, RecordsCarryLevelOneOnly) {
    engine.m_nMacType = 5;
    engine.m_nSysCams = 2;
    Records(6);
    engine.m_vLoop[0] = {Loop(2, 3, 300)};
    engine.m_vLoop[1] = {Loop(1, 5, 4)};
    engine.GetLoopInfo();
    EXPECT_EQ(Triple(3, 122), (Bytes6{2, 0, 3, 0, 0x2C, 0x01}));
    EXPECT_EQ(Triple(5, 122), kZero);
}

TEST_F(M2LoopInfo, LevelTwoStandsInWhenLevelOneIsEmpty) {
    engine.m_nMacType = 0;
    engine.m_nSysCams = 2;
    Records(6);
    engine.m_vLoop[1] = {Loop(1, 5, 4)};
    engine.GetLoopInfo();
    EXPECT_EQ(Triple(5, 122), (Bytes6{1, 0, 5, 0, 4, 0}));
}

// Type 0 with one system and no cam lock: the 182-byte form's triple at 176-181.
TEST_F(M2LoopInfo, ConLineTripleAtTheEnd) {
    engine.m_nMacType = 0;
    engine.m_nSysCams = 1;
    engine.m_nCamLock = 0;
    Records(4);
    engine.m_vLoop[0] = {Loop(2, 4, 258)};
    engine.GetLoopInfo();
    EXPECT_EQ(Triple(4, 176), (Bytes6{2, 0, 4, 0, 2, 1}));
    EXPECT_EQ(Triple(4, 122), kZero);

    // With the cam lock the same machine takes 128-byte records.
    engine.m_nCamLock = 1;
    engine.m_vLoop[0] = {Loop(1, 3, 7)};
    engine.GetLoopInfo();
    EXPECT_EQ(Triple(3, 122), (Bytes6{1, 0, 3, 0, 7, 0}));
    EXPECT_EQ(Triple(3, 176), kZero);
}

TEST_F(M2LoopInfo, MissingRecordSkippedAndLaterLoopWins) {
    engine.m_nMacType = 5;
    engine.m_nSysCams = 2;
    Records(3);
    engine.m_vLoop[0] = {Loop(1, 9, 2), Loop(1, 3, 5), Loop(2, 3, 6)};
    engine.GetLoopInfo();
    EXPECT_EQ(Triple(3, 122), (Bytes6{2, 0, 3, 0, 6, 0}));
}

// Types 1 and 4: first line - 1 at 117-118 and only the low byte of the count.
TEST_F(M2LoopInfo, PellFormsStoreFirstLineLessOne) {
    for (const int type : {1, 4}) {
        engine.m_pConList.Clear();
        engine.m_nMacType = static_cast<uint8_t>(type);
        Records(5);
        engine.m_vLoop[0] = {Loop(1, 2, 300), Loop(4, 5, 3)};
        engine.m_vLoop[1] = {Loop(1, 3, 9)};
        if (type == 1) {
            engine.GetCntLoopInfo();
        } else {
            engine.GetLuskLoopInfo();
        }
        const uint8_t* r2 = Rec(2);
        EXPECT_EQ(r2[117], 0) << type;
        EXPECT_EQ(r2[118], 0) << type;
        EXPECT_EQ(r2[119], 0x2C) << type;
        const uint8_t* r5 = Rec(5);
        EXPECT_EQ(r5[117], 3) << type;
        EXPECT_EQ(r5[119], 3) << type;
        EXPECT_EQ(Rec(3)[119], 0) << type;  // level 2 left out
        EXPECT_EQ(Triple(2, 122), kZero);
    }
}

// The .PRM table takes level 1 then level 2, counts whole.
TEST_F(M2LoopInfo, PrmTableLevelOneThenTwo) {
    engine.m_vLoop[0] = {Loop(2, 3, 300)};
    engine.m_vLoop[1] = {Loop(1, 5, 4)};
    EXPECT_EQ(engine.GetPrmLoopInfo(), 1);
    EXPECT_EQ(engine.m_nPrmCount, 2);
    const std::vector<uint8_t> head(engine.m_bPrm, engine.m_bPrm + 24);
    EXPECT_EQ(head, (std::vector<uint8_t>{2, 0, 3, 0, 0x2C, 1, 0, 0,  //
                                          1, 0, 5, 0, 4, 0, 0, 0,     //
                                          0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(recorder.sent.empty());
}

// 64 entries fit; the 65th is refused with a status instead of being dropped silently.
TEST_F(M2LoopInfo, PrmTableStopsAtSixtyFourEntries) {
    for (int i = 1; i <= 64; ++i) {
        engine.m_vLoop[0].push_back(Loop(static_cast<uint16_t>(i), static_cast<uint16_t>(i), 2));
    }
    EXPECT_EQ(engine.GetPrmLoopInfo(), 1);
    EXPECT_EQ(engine.m_nPrmCount, 64);
    EXPECT_EQ(engine.m_bPrm[63 * 8], 64);

    engine.m_nPrmCount = 0;
    engine.m_vLoop[1] = {Loop(70, 71, 3)};
    EXPECT_EQ(engine.GetPrmLoopInfo(), 0);
    EXPECT_EQ(engine.m_nPrmCount, 64);
    EXPECT_EQ(engine.m_bPrm[63 * 8], 64);  // the last entry is not overwritten
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(recorder.sent[0].msg, ZT_MSG_STATUS);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].wParam), ZT_ST_WRITE_PRM_FAILED);
}

}  // namespace ccompile_loop_info_test
