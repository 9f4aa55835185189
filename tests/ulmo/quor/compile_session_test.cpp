#include "ulmo/quor/compile_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "platform/win/messages.h"
#include "ulmo/model/ccam.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/quor.h"

namespace compile_session_test {

// Each byte setting, the library value it sets and the value the library starts with.
struct ByteSetting {
    uint8_t LibrarySettings::*field;
    uint8_t* library;
    uint8_t start;
};
const ByteSetting kByteSettings[] = {
    {&LibrarySettings::yarnKnotDumu, &CCPL::m_stDumu.bYarnKnot, 21},
    {&LibrarySettings::pingShouDumu, &CCPL::m_stDumu.bPingShou, 9},
    {&LibrarySettings::trocarTranDumu, &CCPL::m_stDumu.bTrocarTran, 25},
    {&LibrarySettings::digDumu, &CCPL::m_stDumu.bDig, 0},
    {&LibrarySettings::tflwTransitDumu, &CCPL::m_stDumu.bTflwTransit, 0},
    {&LibrarySettings::fullDumu, &CCPL::m_stDumu.bFull, 0},
    {&LibrarySettings::tflwTuckDumu, &CCPL::m_stDumu.bTflwTuck, 31},
    {&LibrarySettings::dropDumu, &CCPL::m_stDumu.bDrop, 18},
    {&LibrarySettings::neckDumu, &CCPL::m_stDumu.bNeck, 16},
    {&LibrarySettings::trocarMode, &CCPL::m_nTrocarMode, 1},
    {&LibrarySettings::neckMode, &CCPL::m_nNeckMode, 3},
    {&LibrarySettings::laikaLine, &CCPL::m_nLaikaMode, 1},
    {&LibrarySettings::newTflwMode, &CCPL::m_nNewTflwMode, 0},
    {&LibrarySettings::tuckLength, &CCPL::m_nTflwTuckSafe, 0},
    {&LibrarySettings::tuck1x1, &CCPL::m_n1x1Tuck, 0},
    {&LibrarySettings::intasiaSafe, &CCPL::m_nIntasiaSafe, 3},
    {&LibrarySettings::intasiaDotTuck, &CCPL::m_nForbidIntasiaDotTuck, 1},
    {&LibrarySettings::tflwOptimise, &CCPL::m_bOptmise, 0},
    {&LibrarySettings::tflwYarnDelay, &ulmo::g_nTflwYarnDelay, 0},
    {&LibrarySettings::tflwTuckMode, &ulmo::g_nTflwTuckMode, 0},
    {&LibrarySettings::enableYarnDumu, &CCPL::m_nEnableYarnDumu, 0},
    {&LibrarySettings::shoeKnit, &CCPL::m_bShoe, 0},
};

// Each table setting and the library table it fills.
struct TableSetting {
    const uint8_t* LibrarySettings::*field;
    uint8_t* library;
};
const TableSetting kTableSettings[] = {
    {&LibrarySettings::yarnDumu, CCPL::m_nYarnDumu},
    {&LibrarySettings::gauzePair, CCPL::m_nGauzePair},
    {&LibrarySettings::gauzeLock, CCPL::m_nGauzeLock},
};

// The library holds `s`: a null table as all zeros.
void ExpectLibraryHolds(const LibrarySettings& s) {
    for (const ByteSetting& b : kByteSettings) {
        EXPECT_EQ(*b.library, s.*b.field) << &b - kByteSettings;
    }
    for (const TableSetting& t : kTableSettings) {
        const uint8_t zeros[16] = {};
        const uint8_t* expected = s.*t.field != nullptr ? s.*t.field : zeros;
        EXPECT_EQ(std::memcmp(t.library, expected, 16), 0) << &t - kTableSettings;
    }
    EXPECT_EQ(CCPL::m_pShoeModule, s.shoeModules);
}

// A session sets every library setting from its struct, a nested one too, and each
// puts back what it found; a default struct is what the library starts with.
TEST(CompileSession, HoldsItsLibrarySettingsForItsLifetime) {
    uint8_t before[3][16];
    for (int t = 0; t < 3; ++t) std::memcpy(before[t], kTableSettings[t].library, 16);
    uint8_t beforeBytes[std::size(kByteSettings)];
    for (size_t i = 0; i < std::size(kByteSettings); ++i)
        beforeBytes[i] = *kByteSettings[i].library;
    const ShoeModuleTable* beforeModules = CCPL::m_pShoeModule;

    LibrarySettings mine;
    for (size_t i = 0; i < std::size(kByteSettings); ++i) {
        mine.*kByteSettings[i].field = static_cast<uint8_t>(100 + i);
    }
    uint8_t tables[3][16];
    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < 16; ++k) tables[t][k] = static_cast<uint8_t>(16 * t + k + 1);
        mine.*kTableSettings[t].field = tables[t];
    }
    const ShoeModuleTable modules;
    mine.shoeModules = &modules;
    {
        CCompileSession outer(nullptr, mine);
        ExpectLibraryHolds(mine);
        // The tables are copies: the caller's may change or go.
        tables[0][0] = 0xEE;
        EXPECT_EQ(CCPL::m_nYarnDumu[0], 1);
        tables[0][0] = 1;
        {
            CCompileSession inner(nullptr);
            ExpectLibraryHolds(LibrarySettings{});
            for (const ByteSetting& b : kByteSettings) {
                EXPECT_EQ(*b.library, b.start) << &b - kByteSettings;
            }
        }
        ExpectLibraryHolds(mine);
    }
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(std::memcmp(kTableSettings[t].library, before[t], 16), 0) << t;
    for (size_t i = 0; i < std::size(kByteSettings); ++i)
        EXPECT_EQ(*kByteSettings[i].library, beforeBytes[i]) << i;
    EXPECT_EQ(CCPL::m_pShoeModule, beforeModules);
}

// A session names the window and the source rows for its lifetime and puts back what
// was there before, also when sessions nest.
TEST(CompileSession, HandsItsTargetsOverForItsLifetimeOnly) {
    zt::MessageRecorder outerWindow, innerWindow;
    const uint8_t outerPlane[4] = {}, outerOpt[4] = {}, innerPlane[4] = {};
    {
        CCompileSession outer(&outerWindow);
        EXPECT_EQ(CCPL::m_hOutputWnd, &outerWindow);
        EXPECT_EQ(CCPL::m_pSrcData, nullptr);
        outer.SetSourceData(outerPlane, outerOpt);
        {
            CCompileSession inner(&innerWindow);
            EXPECT_EQ(CCPL::m_pSrcData, nullptr);
            inner.SetSourceData(innerPlane, nullptr);
            CCPL::SendStatus(ZT_ST_STOPPED, 0);
        }
        EXPECT_EQ(CCPL::m_hOutputWnd, &outerWindow);
        EXPECT_EQ(CCPL::m_pSrcData, outerPlane);
        EXPECT_EQ(CCPL::m_pSrcOpt, outerOpt);
        CCPL::SendStatus(ZT_ST_PASSED, 0);
    }
    EXPECT_EQ(CCPL::m_hOutputWnd, nullptr);
    EXPECT_EQ(CCPL::m_pSrcData, nullptr);
    EXPECT_EQ(CCPL::m_pSrcOpt, nullptr);
    ASSERT_EQ(innerWindow.sent.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(innerWindow.sent[0].wParam), ZT_ST_STOPPED);
    ASSERT_EQ(outerWindow.sent.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(outerWindow.sent[0].wParam), ZT_ST_PASSED);
}

// A run inherits nothing from the one before and leaves nothing behind; the settings
// are the session's.
TEST(CompileSession, StartsAndEndsWithACleanRunState) {
    const uint8_t savedNeckMode = CCPL::m_nNeckMode;
    CQUOR::m_stError = {0x0101, 57};
    CQUOR::m_nPendingStatus = ZT_ST_GAUZE_TOO_CLOSE;
    LibrarySettings settings;
    settings.neckMode = 7;

    // Two carriers in the row: asking for the same row twice repeats the carrier.
    uint8_t opt[132] = {};
    opt[59] = 3;
    opt[60] = 4;
    CCam cam;
    uint8_t out[2];
    cam.GetGauze(opt, 132, 0, out, 2);
    ASSERT_EQ(out[0], 3);
    {
        CCompileSession session(nullptr, settings);
        EXPECT_EQ(CQUOR::m_stError.nCode, 0);
        EXPECT_EQ(CQUOR::m_stError.nRow, 0);
        EXPECT_EQ(CQUOR::m_nPendingStatus, 0);
        EXPECT_EQ(CCPL::m_nNeckMode, 7);
        // After the reset the same row is a new request: the rotation goes on.
        cam.GetGauze(opt, 132, 0, out, 2);
        EXPECT_EQ(out[0], 4);
        CQUOR::m_stError = {3, 4};
        CQUOR::m_nPendingStatus = ZT_ST_GAUZE_TOO_CLOSE;
    }
    EXPECT_EQ(CQUOR::m_stError.nCode, 0);
    EXPECT_EQ(CQUOR::m_stError.nRow, 0);
    EXPECT_EQ(CQUOR::m_nPendingStatus, 0);
    EXPECT_EQ(CCPL::m_nNeckMode, savedNeckMode);
}

}  // namespace compile_session_test
