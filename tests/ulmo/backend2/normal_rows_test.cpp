// Back end 2's plain rows: the hand-over of trailing transfers to the link, the carrier
// lock and the long-float warning of controller type 5.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/warn_info.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace backend2_normal_rows_test {

constexpr int kWidth = 30;
constexpr int kRows = 4;
constexpr uint8_t kFrontKnit = 1;
constexpr uint8_t kOwnCode = 60;  // a code whose record a test writes

class Backend2Plain : public ::testing::Test {
protected:
    Backend2Plain() : scope_(StandardActStep()), pattern(kWidth, kRows) {
        e.m_nWidth = kWidth;
        e.m_nHeight = kRows;
        e.m_nRows = kRows;
        e.m_nSysCams = 2;
        e.m_nMacType = 0;
        for (int p = 0; p < 3; ++p) e.m_pPlane[p] = pattern.Plane(p);
        e.m_pOptRows = pattern.Opt();
        e.m_nOptLen = ZT_OPT::kSize;
        e.m_pLoopCount.assign(kWidth, tagKNITINFO{});
        e.m_pLoopOrigin.assign(kWidth, tagKNITINFO{});
        e.m_pTranMask.assign(kWidth, 0);
        e.m_LinkTran.assign(kWidth, 0);
        e.m_pGauzeInfo.assign(kRows, tagGAUZEINFO{});
        e.PushLine();
        for (int r = 0; r < kRows; ++r) pattern.OptRow(r)[ZT_OPT::kGauze1] = 1;
    }

    static void Record(uint8_t code, std::array<uint8_t, 5> bytes) {
        std::memcpy(CCPL::m_bActStep[code], bytes.data(), 5);
    }

    // One call for the row, with the row's codes and steps.
    int Call(int row, std::vector<uint8_t> codes, std::vector<uint8_t> steps) {
        cur = std::move(codes);
        step = std::move(steps);
        plane1.assign(kWidth, 0);
        plane2.assign(kWidth, 0);
        machine.assign(kWidth, 0);
        uint8_t* rows[3] = {cur.data(), plane1.data(), plane2.data()};
        int done = 0;
        const int16_t wd0 = static_cast<int16_t>(CCompile::GetWidth(cur.data(), kWidth));
        return e.ProcessNormalFlwDat(pattern.Opt(), ZT_OPT::kSize, kRows, rows, machine.data(),
                                     step.data(), nullptr, static_cast<int16_t>(row), wd0, done,
                                     nullptr);
    }

    NoWarningPause noPause_;
    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 e;
    std::vector<uint8_t> cur, step, plane1, plane2, machine;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

struct HandOverCase {
    uint8_t before;     // action of step 1 (a racking letter or 0)
    uint8_t transfer;   // action of step 2
    bool fake;          // the code is a fake-transfer code
    int shift;          // needles the racking moves the target
    uint8_t kind;       // link transfer kind expected
};

TEST_F(Backend2Plain, TrailingTransfersGoToTheLinkAtTheRackedNeedles) {
    const HandOverCase cases[] = {
        {0, 16, false, 0, 4}, {0, 17, false, 0, 5}, {'b', 16, false, 2, 4},
        {static_cast<uint8_t>(-'b'), 19, false, -2, 5}, {0, 18, true, 0, 8}, {0, 19, true, 0, 9},
    };
    for (const HandOverCase& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.kind) * 100 + k.shift);
        const uint8_t code = k.fake ? 157 : kOwnCode;
        Record(code, {1, k.before == 0 ? k.transfer : k.before, static_cast<uint8_t>(k.before == 0 ? 0 : k.transfer), 0, 1});
        std::fill(e.m_LinkTran.begin(), e.m_LinkTran.end(), 0);
        e.m_nDatCount = 0;
        e.m_nCurSys = 1;
        std::vector<uint8_t> codes(kWidth, 0);
        codes[10] = code;
        std::vector<uint8_t> steps(kWidth, 1);
        steps[10] = k.before == 0 ? 1 : 2;
        ASSERT_EQ(Call(0, codes, steps), 1);
        EXPECT_EQ(e.m_LinkTran[10 + k.shift], k.kind);
        EXPECT_EQ(std::count(e.m_LinkTran.begin(), e.m_LinkTran.end(), 0), kWidth - 1);
        EXPECT_EQ(step[10], steps[10] + 1);
        EXPECT_EQ(e.m_bLinkHandOver, 1);
        EXPECT_EQ(e.m_nDatCount, 0);  // no machine row
        EXPECT_EQ(e.m_nCurSys, 1);    // and the system stays
    }
}

// Only a row that the walk links to the next hands its trailing transfers over; on any
// other row they would be lost, so the row makes them itself.
struct LinkCase {
    const char* name;
    int row;
    uint8_t type;
    uint8_t macro;  // m_nMacroNo: 64 outside a union row
    bool handed;
};

TEST_F(Backend2Plain, TrailingTransfersStayInTheRowWhenNoLinkFollows) {
    const LinkCase cases[] = {
        {"middle row", 1, 0, 64, true},     {"last row", kRows - 1, 0, 64, false},
        {"jacquard row", 1, 21, 64, false}, {"mode-3 intarsia row", 1, 71, 64, false},
        {"last line of a union row", kRows - 1, 0, 0, true},
    };
    Record(kOwnCode, {1, 16, 0, 0, 1});
    for (const LinkCase& k : cases) {
        SCOPED_TRACE(k.name);
        pattern.OptRow(k.row)[ZT_OPT::kKnitType] = k.type;
        std::fill(e.m_LinkTran.begin(), e.m_LinkTran.end(), 0);
        e.ClearPassState();
        e.m_nDatCount = 0;
        e.m_nCurSys = 1;
        e.m_nMacroNo = k.macro;
        std::vector<uint8_t> codes(kWidth, 0);
        codes[10] = kOwnCode;
        ASSERT_EQ(Call(k.row, codes, std::vector<uint8_t>(kWidth, 1)), 1);
        EXPECT_EQ(e.m_bLinkHandOver, k.handed ? 1 : 0);
        EXPECT_EQ(e.m_LinkTran[10], k.handed ? 4 : 0);
        EXPECT_EQ(step[10], 2);  // the transfer is done either way
        EXPECT_EQ(e.m_nDatCount, k.handed ? 0 : 1);
        EXPECT_EQ(machine[10] != 0, !k.handed);
        pattern.OptRow(k.row)[ZT_OPT::kKnitType] = 0;
    }
}

TEST_F(Backend2Plain, ATransferWhoseTargetIsOffTheBedIsNotHandedOver) {
    Record(kOwnCode, {1, 'b', 16, 0, 1});
    std::vector<uint8_t> codes(kWidth, 0);
    codes[kWidth - 1] = kOwnCode;
    std::vector<uint8_t> steps(kWidth, 1);
    steps[kWidth - 1] = 2;
    Call(0, codes, steps);
    EXPECT_EQ(std::count(e.m_LinkTran.begin(), e.m_LinkTran.end(), 0), kWidth);
    EXPECT_EQ(step[kWidth - 1], 2);
}

// System 2 asks for the carrier of slot 1: with the lock on, only a knitting span of
// more than eight needles makes the system wait.
TEST_F(Backend2Plain, TheCarrierLockSkipsASystemOnlyBeyondASpanOfEight) {
    e.m_nYarnLock = 1;
    for (const int span : {8, 9}) {
        SCOPED_TRACE(span);
        e.ResetWalkState(pattern.Opt(), ZT_OPT::kSize, 0);
        e.m_nCurSys = 2;
        std::vector<uint8_t> codes(kWidth, 0);
        std::fill_n(codes.begin(), span + 1, kFrontKnit);
        ASSERT_EQ(Call(0, codes, std::vector<uint8_t>(kWidth, 1)), 1);
        // Knitting in system 2 ends its pass; a skipped system 2 first costs two passes
        // (the carrier waits on the left while the carriage comes back).
        EXPECT_EQ(e.m_nConCount, span == 9 ? 2 : 1);
        EXPECT_EQ(e.m_nDatCount, 1);
    }
}

// Outnum1 10 and stitch number 12: a float of 22 needles warns, 21 do not.
TEST_F(Backend2Plain, OnType5ALongFloatWarnsFromTheThirdRow) {
    e.m_nMacType = 5;
    e.m_nAutoGauze[2] = 10;
    e.m_nStitchNum = 12;
    std::vector<tagWarnInfo> warnings;
    e.m_pWarnVct = &warnings;
    for (const int row : {1, 2}) {
        for (const int gap : {21, 22}) {
            SCOPED_TRACE(row * 100 + gap);
            warnings.clear();
            e.ResetWalkState(pattern.Opt(), ZT_OPT::kSize, 0);
            e.m_Gauze.ChangeGauzePos(1, 1);
            std::vector<uint8_t> codes(kWidth, 0);
            codes[0] = kFrontKnit;
            codes[gap] = kFrontKnit;
            ASSERT_EQ(Call(row, codes, std::vector<uint8_t>(kWidth, 1)), 1);
            const bool warned = std::any_of(warnings.begin(), warnings.end(),
                                            [](const tagWarnInfo& w) { return w.nKind == WARN_LONG_FLOAT; });
            EXPECT_EQ(warned, row == 2 && gap == 22);
        }
    }
}

}  // namespace backend2_normal_rows_test
}  // namespace zt_test
