/*
 * Fixes the starting state of CCPL: its static settings, a new object's members, and a base
 * Execute that leaves the plane alone. The settings are shared by the whole process, so the first
 * test depends on other tests putting back what they change. The macro block test ties the buffer
 * sizes to the addressing functions, so that sizes and index arithmetic cannot drift apart
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/macro_block.h"

using ulmo::MacroColumn;
using ulmo::MacroField;
using ulmo::MacroIndex;

namespace ccpl_base_test {

// The library-wide settings before any setter runs. Tests that change them restore
// them, so these hold in any test order.
TEST(CcplStatics, InitialValues) {
    // Reading the structure as raw bytes checks the order of its leading members as well as their
    // values; reordering them would fail here.
    const uint8_t* dumu = reinterpret_cast<const uint8_t*>(&CCPL::m_stDumu);
    const uint8_t expected[10] = {21, 9, 25, 17, 0, 0, 0, 31, 18, 16};
    EXPECT_TRUE(std::equal(dumu, dumu + 10, expected));
    EXPECT_EQ(CCPL::m_stDumu.bBoardEnd, 17);
    EXPECT_EQ(CCPL::m_nYintaSafe, 10);
    EXPECT_EQ(CCPL::m_nTrocarMode, 1);
    EXPECT_EQ(CCPL::m_nIntasiaSafe, 3);
    EXPECT_EQ(CCPL::m_nNeckMode, 3);
    EXPECT_EQ(CCPL::m_nLaikaMode, 1);
    EXPECT_EQ(CCPL::m_nForbidIntasiaDotTuck, 1);
    EXPECT_EQ(CCPL::m_nEnableYarnDumu, 0);
    EXPECT_EQ(CCPL::m_nTflwTuckSafe, 0);
    EXPECT_EQ(CCPL::m_n1x1Tuck, 0);
    EXPECT_EQ(CCPL::m_nNewTflwMode, 0);
    EXPECT_EQ(CCPL::m_bShoe, 0);
    EXPECT_EQ(CCPL::m_bRDF, 0);
    EXPECT_EQ(CCPL::m_nLaikaTuckMode, 0);
    EXPECT_EQ(CCPL::m_bOptmise, 0);
    EXPECT_EQ(CCPL::m_hOutputWnd, nullptr);
    EXPECT_EQ(CCPL::m_pSrcData, nullptr);
    EXPECT_EQ(CCPL::m_pSrcOpt, nullptr);
    EXPECT_EQ(CCPL::m_pShoeModule, nullptr);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(CCPL::m_nYarnDumu[i], 0) << i;
        EXPECT_EQ(CCPL::m_nGauzeLock[i], 0) << i;
    }
}

TEST(CcplObject, StartsEmptyWithMacroBlocksTheMacroAddressingReaches) {
    const auto cpl = std::make_unique<CCPL>();
    EXPECT_EQ(CCPL::kUnionDataBytes, 262144);
    EXPECT_EQ(CCPL::kUnionOptBytes, 196608);
    // Blocks never set read as zeros, as far as the last step of the last macro colour
    // of macro 64 and the last step of its last option field.
    const uint8_t* data = cpl->UnionData();
    // Adding one run of steps to the last column must land exactly on the end of the block. A
    // smaller block would let macro 64 read past it, and a larger one would not match the layout.
    // The option block gets the same test below.
    const uint8_t* column = MacroColumn(data, MacroIndex(64), 183);
    EXPECT_EQ(column + CCPL::kMacroSteps, data + CCPL::kUnionDataBytes);
    const uint8_t* opt = cpl->UnionOpt();
    const uint8_t* field = MacroField(opt, MacroIndex(64), CCPL::kMacroFields - 1);
    EXPECT_EQ(field + CCPL::kMacroSteps, opt + CCPL::kUnionOptBytes);
    EXPECT_TRUE(std::all_of(data, data + CCPL::kUnionDataBytes, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(opt, opt + CCPL::kUnionOptBytes, [](uint8_t b) { return b == 0; }));
    // Blocks that were set are read where they were put.
    CCPL set;
    // Different fill values, 7 and 9, would reveal the two blocks being mixed up.
    set.m_UnionData.assign(CCPL::kUnionDataBytes, 7);
    set.m_UnionOpt.assign(CCPL::kUnionOptBytes, 9);
    EXPECT_EQ(set.UnionData(), set.m_UnionData.data());
    EXPECT_EQ(set.UnionOpt()[CCPL::kUnionOptBytes - 1], 9);
    EXPECT_EQ(sizeof(cpl->m_YarnData), 3072u);
    EXPECT_TRUE(std::all_of(std::begin(cpl->m_YarnData), std::end(cpl->m_YarnData),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(cpl->m_TflwUser.empty());
    EXPECT_EQ(cpl->m_pWarnVct, nullptr);
    EXPECT_EQ(cpl->m_pLinePair, nullptr);
    EXPECT_EQ(cpl->m_pMacroModule, nullptr);
}

TEST(CcplObject, BaseExecuteDoesNothing) {
    const auto cpl = std::make_unique<CCPL>();
    uint8_t plane[4] = {1, 2, 3, 4};
    // All three planes share one buffer, so a write to the first byte of any of them would show in
    // plane[0].
    uint8_t* planes[3] = {plane, plane, plane};
    uint8_t opt[132] = {};
    EXPECT_EQ(cpl->Execute(planes, opt, 4, 132, 1, "/nonexistent/base"), 0u);
    EXPECT_EQ(plane[0], 1);
}

}  // namespace ccpl_base_test
