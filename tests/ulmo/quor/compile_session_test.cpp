#include "ulmo/quor/compile_session.h"

#include <gtest/gtest.h>

#include "platform/win/messages.h"
#include "ulmo/model/ccam.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/quor.h"

namespace {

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
// stay.
TEST(CompileSession, StartsAndEndsWithACleanRunState) {
    const uint8_t savedNeckMode = CCPL::m_nNeckMode;
    CQUOR::m_stError = {0x0101, 57};
    CQUOR::m_nPendingStatus = ZT_ST_GAUZE_TOO_CLOSE;
    CQUOR::SetNeckMode(7);

    // Two carriers in the row: asking for the same row twice repeats the carrier.
    uint8_t opt[132] = {};
    opt[59] = 3;
    opt[60] = 4;
    CCam cam;
    uint8_t out[2];
    cam.GetGauze(opt, 132, 0, out, 2);
    ASSERT_EQ(out[0], 3);
    {
        CCompileSession session(nullptr);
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
    CQUOR::SetNeckMode(savedNeckMode);
}

}  // namespace
