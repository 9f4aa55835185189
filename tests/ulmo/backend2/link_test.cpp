// Back end 2's link between two rows: transfers that put the loops on the beds the next
// row knits from, made alike by the needle and the control walk.

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace backend2_link_test {

// Checks the link step that moves loops between beds when the next row knits from the other one. A
// needle-walk engine and a control-walk engine share one pattern and start from equal settings;
// each test sends a uniform row pair through one or both and reads the engine fields afterwards.
// The needle walk is judged by its stored row and loop origins, the control walk by its system
// bookkeeping, and under a system rule the two must end in step.
constexpr int kWidth = 6;

class Backend2Link : public ::testing::Test {
protected:
    Backend2Link() : scope_(StandardActStep()), pattern(kWidth, 3) {
        for (CCompile2* e : {&dat, &con}) {
            e->m_nWidth = kWidth;
            e->m_nHeight = 3;
            e->m_nRows = 3;
            e->m_nSysCams = 2;
            e->m_nMacType = 0;
            for (int p = 0; p < 3; ++p) e->m_pPlane[p] = pattern.Plane(p);
            e->m_pOptRows = pattern.Opt();
            e->m_nOptLen = ZT_OPT::kSize;
            // The loop tables and the transfer mask hold one entry per needle, so their length
            // must equal m_nWidth.
            e->m_pLoopCount.assign(kWidth, tagKNITINFO{});
            e->m_pLoopOrigin.assign(kWidth, tagKNITINFO{});
            e->m_pTranMask.assign(kWidth, 0);
        }
    }

    // Links row 0 (all cur) to row 1 (all next) with every loop on `bedOfLoops`.
    int Link(CCompile2& e, CCompile2::Side side, uint8_t cur, uint8_t next, uint8_t bedOfLoops) {
        const std::vector<uint8_t> c(kWidth, cur), n(kWidth, next), bed(kWidth, bedOfLoops);
        // The machine row is zeroed for each call, so codes from an earlier link cannot leak into
        // the next one.
        machine.assign(kWidth, 0);
        return side == CCompile2::Side::Dat
                   ? e.ProcessLinkWithNxtLineDat(pattern.Opt(), ZT_OPT::kSize, 3, 0, c.data(),
                                                 n.data(), bed.data(), machine.data())
                   : e.ProcessLinkWithNxtLineCon(pattern.Opt(), ZT_OPT::kSize, 3, 0, c.data(),
                                                 n.data(), bed.data(), machine.data());
    }

    // Declaration order matters: the engines hold pointers into the pattern, so it is declared
    // before them and destroyed after them, and the session takes the recorder's address, so the
    // recorder comes first.
    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 dat, con;
    std::vector<uint8_t> machine;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

TEST_F(Backend2Link, FrontKnittingThenBackKnittingMakesOneRowOfFrontToBackTransfers) {
    EXPECT_EQ(Link(dat, CCompile2::Side::Dat, 1, 2, 1), 1);
    EXPECT_EQ(dat.m_nDatCount, 1);
    ASSERT_EQ(dat.m_pLineList.size(), 2u);
    EXPECT_EQ(dat.m_pLineList.front().pRow1, std::vector<uint8_t>(kWidth, 4));
    for (int j = 0; j < kWidth; ++j) {
        EXPECT_EQ(dat.m_pLoopOrigin[j].bBack, 1);
        EXPECT_EQ(dat.m_pLoopOrigin[j].bFront, 0);
        // Needles are stored 1-based here: index 0 gives 1 and index 5 gives 6.
        EXPECT_EQ(dat.m_pLoopOrigin[j].wBackNeedle, j + 1);
        EXPECT_EQ(dat.m_pLoopOrigin[j].wBackRow, 1);
    }
    // Six equal transfers share a single action entry of system 1, which is index 0.
    ASSERT_EQ(dat.m_vActInfo[0].size(), 1u);
    EXPECT_EQ(dat.m_nCurSys, 2);  // the transfers used system 1; two systems, rule 0: no turn
    EXPECT_EQ(dat.m_bDirection, 0);
}

TEST_F(Backend2Link, LoopsOnTheRightBedNeedNoLink) {
    EXPECT_EQ(Link(dat, CCompile2::Side::Dat, 1, 1, 1), 1);
    EXPECT_EQ(dat.m_nDatCount, 0);
    EXPECT_EQ(dat.m_nCurSys, 1);
    // The mirrored case runs on the other engine: loops on bed 2 before a row of code 2 also stay
    // put.
    EXPECT_EQ(Link(con, CCompile2::Side::Con, 2, 2, 2), 1);
    EXPECT_EQ(con.m_nDatCount, 0);
}

TEST_F(Backend2Link, TheControlTwinCountsTheSameRowAndMarksItsSystem) {
    EXPECT_EQ(Link(con, CCompile2::Side::Con, 1, 2, 1), 1);
    EXPECT_EQ(con.m_nDatCount, 1);
    // The row number is kept per system, with system 1 at index 0, although m_nCurSys counts from
    // 1.
    EXPECT_EQ(con.m_nSysDatLine[0][0], 1);
    EXPECT_EQ(con.m_nSysDatLine[0][1], 1);
    EXPECT_EQ(con.m_nSysOptRow[0], 0);
    EXPECT_EQ(con.m_nCurSys, 2);
    // The control walk counts the machine row but stores no needle data for it.
    EXPECT_TRUE(con.m_pLineList.empty());
}

TEST_F(Backend2Link, BothTwinsTurnTheSameWayUnderARuleThatNamesASystem) {
    for (uint8_t rule : {11, 12}) {
        pattern.OptRow(0)[ZT_OPT::kSystemSelect] = rule;
        CCompile2* twins[] = {&dat, &con};
        // Both engines serve both rules, so the start system, direction and counters go back
        // before each link.
        for (CCompile2* e : twins) {
            e->m_nCurSys = 1;
            e->m_bDirection = 0;
            e->m_nConCount = 0;
            e->m_nDatCount = 0;
        }
        ASSERT_EQ(Link(dat, CCompile2::Side::Dat, 1, 2, 1), 1);
        ASSERT_EQ(Link(con, CCompile2::Side::Con, 1, 2, 1), 1);
        // Rule 11 wants system 1 again: the pass turns after the transfers of system 1.
        EXPECT_EQ(dat.m_nConCount, rule == 11 ? 1 : 0) << int(rule);
        // Rule 12 names system 2, which already comes next after system 1, so that case adds no
        // pass.
        EXPECT_EQ(dat.m_nCurSys, con.m_nCurSys) << int(rule);
        EXPECT_EQ(dat.m_bDirection, con.m_bDirection) << int(rule);
        EXPECT_EQ(dat.m_nConCount, con.m_nConCount) << int(rule);
        EXPECT_EQ(dat.m_nDatCount, con.m_nDatCount) << int(rule);
    }
}

}  // namespace backend2_link_test
}  // namespace zt_test
