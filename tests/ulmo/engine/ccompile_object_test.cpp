/*
 * Pins the start state of a new CCompile and the check for an empty row. The copy checks run at
 * compile time, and each test builds its own engine, so no state passes between them. The first
 * test compares the fields with their start values; the second fills and empties action lists
 * while changing how many cam systems IsNullRow looks at.
 */
#include "ulmo/engine/ccompile.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace ccompile_object_test {

// A change that makes the class copyable stops the build here, before a test can run.
static_assert(!std::is_copy_constructible_v<CCompile>);
static_assert(!std::is_copy_assignable_v<CCompile>);

TEST(CCompileObject, FreshEngineDefaults) {
    CCompile c;
    EXPECT_EQ(c.m_nSysCams, 2);
    EXPECT_EQ(c.m_nStitchNum, 12);
    EXPECT_EQ(c.m_nRTModeNeedles, 10);
    EXPECT_EQ(c.m_nGauzeLength, 3);
    EXPECT_EQ(c.m_nVMode, 1);
    EXPECT_EQ(c.m_nVLen, 20);
    EXPECT_EQ(c.m_nSinkNum, 1);
    EXPECT_EQ(c.m_nEngineByte, 3);
    EXPECT_EQ(c.m_nWidth, 0);
    EXPECT_EQ(c.m_nHeight, 0);
    EXPECT_EQ(c.m_nCurSys, 1);
    EXPECT_EQ(c.m_bDirection, 0);
    EXPECT_EQ(c.m_nMacroNo, 64);
    EXPECT_EQ(c.m_nMacroLine, 64);
    EXPECT_EQ(c.m_nLastRock, 128);
    EXPECT_EQ(c.m_nCompileFlags, 0u);
    EXPECT_EQ(c.m_nConCount, 0);
    EXPECT_EQ(c.m_nDatCount, 0);
    EXPECT_EQ(c.m_nTflwUserW, 16);
    EXPECT_EQ(c.m_nTflwUserH, 16);
    // 16 times 16 gives the 256 bytes, so this size goes with the two fields above.
    EXPECT_EQ(c.m_TflwUser, std::vector<uint8_t>(256, 0));
    for (uint8_t p : c.m_bLastParam) EXPECT_EQ(p, 1);
    for (uint16_t n : c.m_nIdleCount) EXPECT_EQ(n, 6);
    for (uint8_t b : c.m_bPrm) ASSERT_EQ(b, 0);
    for (uint8_t b : c.m_bPrevCnt) ASSERT_EQ(b, 0);
    for (const auto& list : c.m_vActInfo) EXPECT_TRUE(list.empty());
    EXPECT_TRUE(c.m_vLoop[0].empty());
    EXPECT_TRUE(c.m_vLoop[1].empty());
    EXPECT_TRUE(c.m_vTransfer.empty());
    EXPECT_TRUE(c.m_vSuoguPair.empty());
    EXPECT_TRUE(c.m_pLoopCount.empty());
    EXPECT_TRUE(c.m_pLoopOrigin.empty());
    EXPECT_EQ(c.m_Cam.GetLastCamGauze(), 0);
    EXPECT_EQ(c.IsNullRow(), 1);

    const std::vector<SuoguCode> codes = {{18, 29}, {28, 29}, {28, 39}, {29, 38}, {38, 39},
                                          {19, 49}, {48, 49}, {48, 59}, {49, 58}, {58, 59}};
    EXPECT_EQ(c.m_vSuoguCode, codes);
}

TEST(CCompileObject, IsNullRowLooksAtTheSystemsInUse) {
    CCompile c;
    c.m_vActInfo[2].push_back({1, 1});  // system 3 is not in use with 2 systems
    EXPECT_EQ(c.IsNullRow(), 1);
    c.m_nSysCams = 3;
    EXPECT_EQ(c.IsNullRow(), 0);
    c.m_nSysCams = 200;  // a count beyond the four lists reads only those
    EXPECT_EQ(c.IsNullRow(), 0);
    // From here only system 1 holds an action, so the 0 below must come from the first list.
    c.m_vActInfo[2].clear();
    c.m_vActInfo[0].push_back({4, 2});
    c.m_nSysCams = 1;
    EXPECT_EQ(c.IsNullRow(), 0);
}

}  // namespace ccompile_object_test
