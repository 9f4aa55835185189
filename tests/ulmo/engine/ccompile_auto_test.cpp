#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/compile_session.h"

namespace ccompile_auto_test {

// Option rows whose compiled row r (1-based) comes from source row (r + 1) / 2: every
// source row was compiled into two rows.
std::vector<uint8_t> TwoRowsPerSource(int rows) {
    std::vector<uint8_t> opt(static_cast<size_t>(rows) * 132, 0);
    for (int r = 1; r <= rows; ++r) {
        const int src = (r + 1) / 2;
        opt[(r - 1) * 132 + 88] = static_cast<uint8_t>(src >> 8);
        opt[(r - 1) * 132 + 89] = static_cast<uint8_t>(src & 0xFF);
    }
    return opt;
}

class CCompileAutoHanged : public ::testing::Test {
protected:
    static constexpr int kRows = 30;

    CCompileAutoHanged() : opt(TwoRowsPerSource(kRows)) {
        engine.m_nRows = kRows;
        engine.m_pLoopOrigin.assign(8, tagKNITINFO{});
        engine.m_pWarnVct = &warnings;
    }

    CCompile engine;
    std::vector<uint8_t> opt;
    std::vector<tagWarnInfo> warnings;
};

// The loop was formed in compiled row 5 (source row 3). Rows are compared as source
// rows: compiled row 20 is source row 10, 7 rows on, although only 15 compiled rows
// minus 5 would give 5 in mixed units.
TEST_F(CCompileAutoHanged, WarnsOnceForALoopSevenSourceRowsOld) {
    tagKNITINFO& org = engine.m_pLoopOrigin[4];
    org.bBack = 1;
    org.wBackNeedle = 5;
    org.wBackRow = 5;

    engine.CheckNeedleHanged(1, 4, 17, opt.data(), 130);  // row 18: source 9, 6 rows
    EXPECT_TRUE(warnings.empty());
    engine.CheckNeedleHanged(1, 4, 19, opt.data(), 130);  // row 20: source 10
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].nNeedle, 5);
    EXPECT_EQ(warnings[0].nLine, 3);
    EXPECT_EQ(warnings[0].nKind, WARN_HANGING_STITCH);
    EXPECT_EQ(org.wRepBackNeedle, 5);
    EXPECT_EQ(org.wRepBackRow, 5);

    // The same loop is not reported again; a new loop on the bed is.
    engine.CheckNeedleHanged(1, 4, 25, opt.data(), 130);
    EXPECT_EQ(warnings.size(), 1u);
    org.wBackRow = 7;
    engine.CheckNeedleHanged(1, 4, 21, opt.data(), 130);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[1].nLine, 4);
}

TEST_F(CCompileAutoHanged, EachCodeChecksTheOtherBed) {
    tagKNITINFO& org = engine.m_pLoopOrigin[2];
    org.bFront = 1;
    org.wFrontNeedle = 3;
    org.wFrontRow = 1;
    // Code 1 knits the front: it leaves the back loop hanging, and there is none.
    engine.CheckNeedleHanged(1, 2, 20, opt.data(), 130);
    // Other codes are not checked.
    engine.CheckNeedleHanged(10, 2, 20, opt.data(), 130);
    EXPECT_TRUE(warnings.empty());
    engine.CheckNeedleHanged(2, 2, 20, opt.data(), 130);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].nNeedle, 3);
    EXPECT_EQ(warnings[0].nLine, 1);
    EXPECT_EQ(org.wRepFrontRow, 1);
}

TEST_F(CCompileAutoHanged, OutsideTheRecordsNothingHappens) {
    tagKNITINFO& org = engine.m_pLoopOrigin[0];
    org.bBack = 1;
    org.wBackNeedle = 1;
    org.wBackRow = 1;
    engine.CheckNeedleHanged(1, -1, 20, opt.data(), 130);
    engine.CheckNeedleHanged(1, 8, 20, opt.data(), 130);
    engine.CheckNeedleHanged(1, 0, kRows, opt.data(), 130);  // row kRows + 1
    engine.CheckNeedleHanged(1, 0, 20, nullptr, 130);
    org.wBackRow = kRows + 1;
    engine.CheckNeedleHanged(1, 0, 20, opt.data(), 130);
    EXPECT_TRUE(warnings.empty());
    // Without a warning vector the loop still counts as reported.
    org.wBackRow = 1;
    engine.m_pWarnVct = nullptr;
    engine.CheckNeedleHanged(1, 0, 20, opt.data(), 130);
    EXPECT_EQ(org.wRepBackRow, 1);
}

TEST(CCompileAutoMacDrop, MissingMarkersByModeAndMark) {
    struct Case {
        uint32_t flags;
        int copy;
        std::vector<int32_t> sent;
    };
    const std::vector<Case> cases = {
        {0x20, 0, {ZT_ST_DROP_NO_SECOND_START}},  // mode 2, mark clear
        {0x28, 0, {}},                            // mode 2, mark set
        {0x10, 1, {ZT_ST_DROP_NO_BACK_WIDTH}},    // mode 1, copy kept
        {0x18, 0, {ZT_ST_DROP_NO_FRONT_WIDTH}},   // mode 1, mark set
        {0x10, 0, {}},                            // mode 1, nothing
        {0x00, 0, {ZT_ST_DROP_NO_FRONT_WIDTH}},   // mode 0, mark clear
        {0x08, 0, {ZT_ST_DROP_NO_FRONT_WIDTH, ZT_ST_DROP_NO_BACK_WIDTH}},
        {0x30, 0, {ZT_ST_DROP_NO_FRONT_WIDTH}},   // mode 3, mark clear
        {0x3B, 0, {ZT_ST_DROP_NO_FRONT_WIDTH, ZT_ST_DROP_NO_BACK_WIDTH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        zt::MessageRecorder recorder;
        CCompileSession session(&recorder);
        CCompile engine;
        engine.m_nModeFlags = c.flags;
        engine.m_nWidthMarkCopy = c.copy;
        engine.CheckAutoMacDrop();
        ASSERT_EQ(recorder.sent.size(), c.sent.size());
        for (size_t i = 0; i < c.sent.size(); ++i) {
            EXPECT_EQ(recorder.sent[i].msg, ZT_MSG_STATUS);
            EXPECT_EQ(static_cast<int32_t>(recorder.sent[i].wParam), c.sent[i]);
            EXPECT_EQ(recorder.sent[i].lParam, 0);
        }
        EXPECT_EQ(engine.m_bMacDropDone, c.sent.empty() ? 0 : 1);
    }
}

class CCompileAutoConflict : public ::testing::Test {
protected:
    CCompileAutoConflict() : opt(3 * 132, 0) {
        engine.m_nRows = 3;
        engine.m_nOptLen = 132;
        engine.m_pOptRows = opt.data();
        engine.m_nCurSys = 2;
        engine.m_nSysOptRow[0] = 1;
        engine.m_vActInfo[0] = {{16, 0x44}};  // system 1 transfers to the back
        opt[132 + 28] = 1;                    // racked 2 to the left
        opt[132 + 29] = 2;
    }
    CCompile engine;
    std::vector<uint8_t> opt;
};

// Two transfers on two systems of one pass must share the racking of their rows.
TEST_F(CCompileAutoConflict, TransferAgainstTheEarlierSystemsRacking) {
    EXPECT_EQ(engine.IsActConflictToPreCams(16, -2, 3), 0);
    EXPECT_EQ(engine.IsActConflictToPreCams(16, 0, 3), 1);
    EXPECT_EQ(engine.IsActConflictToPreCams(16, 2, 3), 1);
    // A system whose racking was already done counts as unracked.
    engine.m_bSysRock[0] = 1;
    EXPECT_EQ(engine.IsActConflictToPreCams(16, 0, 3), 0);
    // Only systems before the current one are compared.
    engine.m_bSysRock[0] = 0;
    engine.m_nCurSys = 1;
    EXPECT_EQ(engine.IsActConflictToPreCams(16, 0, 3), 0);
    // A system row outside the option rows reads as unracked.
    engine.m_nCurSys = 2;
    engine.m_nSysOptRow[0] = 7;
    EXPECT_EQ(engine.IsActConflictToPreCams(16, 0, 3), 0);
}

// Auxiliary programs: carrier c's bit is 0x80 >> ((c - 1) % 8) of byte 81 (1-8) or 80
// (9-16) for system 1, 84 or 83 for system 2.
class CCompileAutoAux : public ::testing::Test {
protected:
    using Record = CntLineBytes;

    static Record Rec(uint8_t b80, uint8_t b81, uint8_t b83, uint8_t b84) {
        Record r{};
        for (int i = 0; i < 40; ++i) r[i] = static_cast<uint8_t>(i + 1);
        r[80] = b80;
        r[81] = b81;
        r[83] = b83;
        r[84] = b84;
        return r;
    }
    tagAUXCON& Attach(uint8_t carrier, std::vector<Record> records) {
        engine.m_pAuxList.push_front(tagAUXCON{});
        tagAUXCON& pro = engine.m_pAuxList.front();
        pro.vRecords = std::move(records);
        engine.m_pGauzeAuxPro[carrier - 1] = &pro;
        return pro;
    }
    // Start side, current and saved position of a carrier.
    void Carrier(uint8_t c, uint8_t side, int16_t pos, int16_t saved) {
        drt_[c - 1] = side;
        engine.m_Gauze.SetGauzeSrcDrt(drt_);
        engine.m_Gauze.ChangeGauzePos(c, pos);
        engine.m_nGauzeSavedPos[c - 1] = saved;
    }

    CCompile engine;  // stitch number 12

private:
    uint8_t drt_[16] = {};
};

TEST_F(CCompileAutoAux, NearCarrierLeavesItsProgram) {
    // Carrier 1 (start side 0) at 10 with 15 saved: 10 + 12 >= 15, near.
    Carrier(1, 0, 10, 15);
    tagAUXCON& pro = Attach(1, {Rec(0x80, 0x80, 0, 0), Rec(0, 0x40, 0, 0x80)});
    engine.DeleteExtraAuxPro();
    ASSERT_EQ(engine.m_pAuxList.size(), 1u);
    EXPECT_EQ(engine.m_pGauzeAuxPro[0], &pro);

    // Record 1 keeps carrier 9 on system 1; system 2 had nothing: its blocks cleared.
    Record first = Rec(0x80, 0, 0, 0);
    std::fill(first.begin() + 20, first.begin() + 40, uint8_t{0});
    EXPECT_EQ(pro.vRecords[0], first);
    // Record 2: system 1's byte had no bit for carrier 1, system 2's lost it.
    Record second = Rec(0, 0x40, 0, 0);
    std::fill(second.begin() + 20, second.begin() + 40, uint8_t{0});
    EXPECT_EQ(pro.vRecords[1], second);
}

TEST_F(CCompileAutoAux, ProgramLeftWithoutCarriersIsRemoved) {
    // Carrier 11 (start side 1) at 50, saved 40: 40 >= 50 - 12, near. Its bit is 0x20
    // of byte 80, the record's only carrier.
    Carrier(11, 1, 50, 40);
    Attach(11, {Rec(0x20, 0, 0, 0)});
    // Carrier 2 (side 0) at 10, saved 40: 22 < 40, far; its program stays whole.
    Carrier(2, 0, 10, 40);
    const tagAUXCON& kept = Attach(2, {Rec(0, 0x40, 0, 0)});
    engine.DeleteExtraAuxPro();
    ASSERT_EQ(engine.m_pAuxList.size(), 1u);
    EXPECT_EQ(&engine.m_pAuxList.front(), &kept);
    EXPECT_EQ(engine.m_pGauzeAuxPro[10], nullptr);
    EXPECT_EQ(engine.m_pGauzeAuxPro[1], &kept);
    EXPECT_EQ(kept.vRecords[0], Rec(0, 0x40, 0, 0));
}

TEST_F(CCompileAutoAux, FarCarrierOnTheRightSideStays) {
    // Start side 1: near only when saved >= pos - s; 30 < 50 - 12.
    Carrier(3, 1, 50, 30);
    Attach(3, {Rec(0, 0x20, 0, 0)});
    engine.DeleteExtraAuxPro();
    ASSERT_EQ(engine.m_pAuxList.size(), 1u);
    EXPECT_EQ(engine.m_pAuxList.front().vRecords[0][81], 0x20);
}

}  // namespace ccompile_auto_test
