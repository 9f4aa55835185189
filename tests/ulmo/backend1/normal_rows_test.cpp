// Plain rows of back end 1: the needle-row and control-record twins over small rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/ulmo/backend1/backend1_fixture.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "tests/ulmo/union_blocks.h"

namespace zt_test {
namespace backend1_normal_rows_test {

constexpr int kWidth = 20;

class PlainRowsTest : public Backend1Fixture {
protected:
    PlainRowsTest() : Backend1Fixture(kWidth, 4) {
        CCam::ResetState();
        engine.PushLine();
        for (int r = 0; r < 4; ++r) pattern.OptRow(r)[ZT_OPT::kSrcLine + 1] = 7;
    }

    // Front knitting (code 1) on needles 3-8 of row 0, carrier 1.
    void PlainFrontRow() {
        pattern.SetRow(0, 0, {0, 0, 1, 1, 1, 1, 1, 1});
        pattern.OptRow(0)[ZT_OPT::kGauze1] = 1;
    }

    // Sets up one row as the two walks do and calls the plain-row twin until the row
    // is done. The result of the last call, or -1 when the row never finishes.
    int CompileRow(bool dat, int row) {
        for (int p = 0; p < 3; ++p)
            cur_[p].assign(pattern.Row(p, row), pattern.Row(p, row) + kWidth);
        uint8_t* rows[3] = {cur_[0].data(), cur_[1].data(), cur_[2].data()};
        machine_.assign(kWidth, 0);
        step_.assign(kWidth, 1);
        std::vector<uint8_t> bed(kWidth, 0);
        const uint8_t* opt = pattern.OptRow(row);
        engine.m_nRowKnitOpt = opt[ZT_OPT::kCancelKnit];
        engine.m_nTranMode = opt[ZT_OPT::kSeparateTran] % 10;
        if (engine.m_nTranMode == 0)
            engine.ReadTransferSection(engine.m_vTransfer, rows[0], kWidth);
        engine.m_vSuoguPair.clear();
        engine.m_bNextTran = 0;
        engine.m_bRockPending = 0;
        engine.m_nCompileFlags &= ~((0xFFu << 5) | (1u << 13));
        const auto wd0 = static_cast<int16_t>(CCompile::GetWidth(rows[0], kWidth));
        int special = 0;
        calls = 0;
        while (!engine.IsFinished(rows[0], step_.data(), nullptr)) {
            if (++calls > 32) return -1;
            std::fill(machine_.begin(), machine_.end(), 0);
            engine.m_Cam.ClearCodeInfo();
            const int first = engine.GetFanzhenFirst(rows[0], step_.data());
            engine.m_bTranFirst = first >= 0 && first < kWidth ? 1 : 0;
            engine.m_bKnitPass = !engine.m_bTranFirst &&
                                 CCompile::HasKnit(rows[0], step_.data(), 1, kWidth,
                                                   CCPL::m_bActStep, engine.m_nRowKnitOpt, nullptr);
            const int r =
                dat ? engine.ProcessNormalFlwDat(pattern.Opt(), ZT_OPT::kSize, 4, rows,
                                                 machine_.data(), step_.data(), bed.data(),
                                                 static_cast<int16_t>(row), wd0, special)
                    : engine.ProcessNormalFlwCon(pattern.Opt(), ZT_OPT::kSize, 4, rows,
                                                 machine_.data(), step_.data(), bed.data(),
                                                 static_cast<int16_t>(row), wd0, special);
            if (r == 0) return 0;
        }
        return 1;
    }

    // The state the control-line walk starts from after the needle-row walk.
    void ResetForConWalk() {
        engine.m_Cam.ClearCodeInfo();
        engine.m_Cam.ClearJiaFZ();
        engine.m_Cam.Reset();
        CCam::ResetState();
        for (auto& acts : engine.m_vActInfo) acts.clear();
        engine.m_Gauze.InitGauzeDrt();
        engine.m_Gauze.InitGauzePos();
        Attach();
        engine.m_bDirection = 0;
        engine.m_nConCount = 0;
        engine.m_nDatCount = 0;
        engine.m_nCurSys = 1;
    }

    // Carrier 1 starts at the right: its first pass runs to the left.
    void CarrierOneAtRight() {
        uint8_t sides[16] = {1};
        engine.m_Gauze.SetGauzeSrcDrt(sides);
        engine.m_Gauze.InitGauzeDrt();
    }

    std::vector<const tagCNTLIST*> Records() const {
        std::vector<const tagCNTLIST*> out;
        for (const tagCNTLIST* n = engine.m_pConList.Head(); n != nullptr; n = n->pNext)
            out.push_back(n);
        std::reverse(out.begin(), out.end());
        return out;
    }

    static uint16_t Word(const uint8_t* b, int at) {
        return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
    }

    std::vector<uint8_t> cur_[3];
    std::vector<uint8_t> machine_;
    std::vector<uint8_t> step_;
    int calls = 0;
};

// The carrier's side decides whether an empty pass must first bring the carriage.
struct SideCase {
    bool carrierRight;
    int16_t conLines;
    uint8_t direction;  // carriage after the row
    int16_t carrierPos;
    uint8_t headDirection;
};

class PlainRowsSideTest : public PlainRowsTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(PlainRowsSideTest, OneMachineRowAndTheCarrierEndsAtTheFarStitch) {
    const SideCase c = GetParam();
    PlainFrontRow();
    if (c.carrierRight) CarrierOneAtRight();

    ASSERT_EQ(CompileRow(true, 0), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine.m_nDatCount, 1);
    EXPECT_EQ(engine.m_nConCount, c.conLines);
    EXPECT_EQ(engine.m_bDirection, c.direction);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(1), c.carrierPos);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(1), c.carrierRight ? 0 : 1);
    ASSERT_EQ(engine.m_pLineList.size(), 2u);
    const tagLINEDATA& line = engine.m_pLineList[0];
    const std::vector<uint8_t> knit = {0, 0, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0, 0,
                                       0, 0, 0,    0,    0,    0,    0,    0,    0, 0};
    EXPECT_EQ(line.pRow1, knit);
    EXPECT_EQ(line.bGauze, 1);
    EXPECT_EQ(line.bDirection, c.headDirection);
    for (int i = 0; i < kWidth; ++i) {
        EXPECT_EQ(line.pGauzeMask[i], knit[i] != 0 ? 0x0001 : 0) << "needle " << i;
    }
    EXPECT_TRUE(engine.m_pLineList[1].pRow1 == std::vector<uint8_t>(kWidth, 0));
    EXPECT_TRUE(Statuses().empty());

    // The control walk takes the same decisions: a record per counted pass, the
    // knitting one naming machine row 1, the empty one none.
    ResetForConWalk();
    ASSERT_EQ(CompileRow(false, 0), 1);
    EXPECT_EQ(engine.m_nDatCount, 1);
    EXPECT_EQ(engine.m_nConCount, c.conLines);
    EXPECT_EQ(engine.m_bDirection, c.direction);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(1), c.carrierPos);
    EXPECT_EQ(engine.m_nSysOptRow[0], 0);
    const auto records = Records();
    ASSERT_EQ(records.size(), static_cast<size_t>(c.conLines));
    const uint8_t* knitRecord = records.back()->bRecord;
    EXPECT_EQ(Word(knitRecord, 148), 1);  // front bed line
    EXPECT_EQ(Word(knitRecord, 0), 1);    // back bed line
    if (c.carrierRight) {
        EXPECT_EQ(Word(records[0]->bRecord, 148), 0);
        EXPECT_EQ(Word(records[0]->bRecord, 0), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, PlainRowsSideTest,
                         ::testing::Values(SideCase{false, 1, 1, 8, 0},
                                           SideCase{true, 2, 0, 3, 1}));

// A pass that ends in a drop is followed by an empty return pass when one cam system
// repeats its record; the needle-row walk counts and turns the carriage the same way.
struct DropCase {
    uint8_t code;
    uint8_t noSecondRec;
    uint8_t systems;
    int16_t conLines;
};

class PlainRowsDropTest : public PlainRowsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PlainRowsDropTest, BothWalksCountTheReturnPass) {
    const DropCase c = GetParam();
    Record(200, {0, 14, 0, 0, 0});  // drop on both beds
    pattern.SetRow(0, 0, {0, c.code, c.code, c.code});
    engine.m_nSysCams = c.systems;
    engine.m_bNoSecondRec = c.noSecondRec;
    const uint8_t direction = c.conLines % 2 == 0 ? 0 : 1;

    ASSERT_EQ(CompileRow(true, 0), 1);
    EXPECT_EQ(engine.m_nConCount, c.conLines);
    EXPECT_EQ(engine.m_bDirection, direction);
    EXPECT_EQ(engine.m_nDatCount, 1);
    EXPECT_EQ(engine.m_pLineList[0].pRow1[1], 0x44);
    EXPECT_EQ(engine.m_pLineList[0].bGauze, 0);  // no knitting, no carrier

    ResetForConWalk();
    ASSERT_EQ(CompileRow(false, 0), 1);
    EXPECT_EQ(engine.m_nConCount, c.conLines);
    EXPECT_EQ(engine.m_bDirection, direction);
    EXPECT_EQ(engine.m_nDatCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Drops, PlainRowsDropTest,
                         ::testing::Values(DropCase{15, 0, 1, 2},    // 11 front drop
                                           DropCase{17, 0, 1, 2},    // 12 back drop
                                           DropCase{200, 0, 1, 2},   // 14 both beds
                                           DropCase{15, 1, 1, 1},    // no second record
                                           DropCase{15, 0, 2, 1}));  // two cam systems

// Controller type 5 parks the carriers after a knitting pass where the next rows
// leave them room, and marks a free park needle with code 15.
struct ParkCase {
    bool toLeft;
    int16_t planEdge;  // row's planned right end (or left start to the left)
    int16_t laterEnd;  // span end of the carrier in the next row, 0 none
    int16_t target;
    bool marked;
};

class PlainRowsParkTest : public PlainRowsTest, public ::testing::WithParamInterface<ParkCase> {};

TEST_P(PlainRowsParkTest, CarrierMovesToTheParkNeedle) {
    const ParkCase c = GetParam();
    PlainFrontRow();
    if (c.toLeft) CarrierOneAtRight();
    engine.m_nMacType = 5;
    engine.m_bDirection = c.toLeft ? 1 : 0;
    engine.m_pGauzeInfo.assign(4, tagGAUZEINFO{});
    tagGAUZEINFO& plan = engine.m_pGauzeInfo[0];
    plan.wGauzeMask = 1;
    plan.nLeftStart = c.toLeft ? c.planEdge : 3;
    plan.nRghtEnd = c.toLeft ? 8 : c.planEdge;
    plan.stSpan[0] = {plan.nLeftStart, plan.nRghtEnd};
    if (c.laterEnd != 0) {
        tagGAUZEINFO& next = engine.m_pGauzeInfo[1];
        next.wGauzeMask = 1;
        next.nLeftStart = 3;
        next.nRghtEnd = c.laterEnd;
        next.stSpan[0] = {3, c.laterEnd};
    }

    ASSERT_EQ(CompileRow(true, 0), 1);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(1), c.target);
    const tagLINEDATA& line = engine.m_pLineList[0];
    std::vector<uint8_t> expected(kWidth, 0);
    std::fill(expected.begin() + 2, expected.begin() + 8, 0x11);
    if (c.marked) expected[c.target - 1] = 15;
    EXPECT_EQ(line.pRow1, expected);
    EXPECT_EQ(line.pGauzeMask[c.target - 1], 0x0001);
}

INSTANTIATE_TEST_SUITE_P(Targets, PlainRowsParkTest,
                         ::testing::Values(ParkCase{false, 8, 0, 8, false},   // on a stitch
                                           ParkCase{false, 10, 0, 10, true},  // planned end
                                           ParkCase{false, 8, 14, 14, true},  // next row's need
                                           ParkCase{true, 1, 0, 1, true}));   // to the left

TEST_F(PlainRowsTest, ControllerTypeZeroDoesNotPark) {
    PlainFrontRow();
    engine.m_pGauzeInfo.assign(4, tagGAUZEINFO{});
    engine.m_pGauzeInfo[0].nRghtEnd = 12;
    ASSERT_EQ(CompileRow(true, 0), 1);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(1), 8);
    EXPECT_EQ(engine.m_pLineList[0].pRow1[11], 0);
}

// A user-macro line that names a carrier knits with it whatever the row says.
TEST_F(PlainRowsTest, MacroLineCarrierReplacesTheRowsCarrier) {
    PlainFrontRow();
    zt_test::UnionOptByte(engine, 2, 22, 5) = 5;
    engine.m_nMacroNo = 2;
    engine.m_nMacroLine = 5;

    ASSERT_EQ(CompileRow(true, 0), 1);
    EXPECT_EQ(engine.m_pLineList[0].pGauzeMask[2], 1u << 4);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(5), 8);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(5), 1);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(1), 0);

    // Outside a macro line the row's own carrier knits.
    ResetForConWalk();
    engine.m_nMacroLine = 64;
    ASSERT_EQ(CompileRow(false, 0), 1);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(1), 8);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(5), 0);
}

// A change of transfer-section kind ends the call: the machine row so far is kept
// and the next call starts a new pass.
TEST_F(PlainRowsTest, TransferSectionKindChangeStoresTheRowAndAsksForANewPass) {
    pattern.SetRow(0, 0, {0, 20, 20, 20, 20});  // knit, then transfer to the back
    pattern.OptRow(0)[ZT_OPT::kGauze1] = 1;
    pattern.OptRow(0)[ZT_OPT::kSeparateTran] = 2;
    for (int p = 0; p < 3; ++p) cur_[p].assign(pattern.Row(p, 0), pattern.Row(p, 0) + kWidth);
    uint8_t* rows[3] = {cur_[0].data(), cur_[1].data(), cur_[2].data()};
    std::vector<uint8_t> machine(kWidth, 0);
    std::vector<uint8_t> step(kWidth, 1);
    engine.m_nTranMode = 2;
    engine.m_bKnitPass = 1;
    int special = 0;

    ASSERT_EQ(engine.ProcessNormalFlwDat(pattern.Opt(), ZT_OPT::kSize, 4, rows, machine.data(),
                                         step.data(), nullptr, 0, 5, special),
              1);
    EXPECT_EQ(special, 1);
    EXPECT_EQ(engine.m_nConCount, 1);  // the knitting pass
    EXPECT_EQ(engine.m_nDatCount, 1);
    ASSERT_EQ(engine.m_pLineList.size(), 2u);
    EXPECT_EQ(engine.m_pLineList[0].pRow1[1], 0x44);
    EXPECT_EQ(std::vector<uint8_t>(step.begin() + 1, step.begin() + 5), std::vector<uint8_t>(4, 2));
    EXPECT_NE(engine.m_nCompileFlags & (1u << 13), 0u);

    // Both walks finish the row with the same passes.
    ResetForConWalk();
    engine.m_pLineList.clear();
    engine.PushLine();
    ASSERT_EQ(CompileRow(true, 0), 1);
    const int16_t conLines = engine.m_nConCount;
    const int16_t datLines = engine.m_nDatCount;
    const uint8_t direction = engine.m_bDirection;
    EXPECT_GE(conLines, 2);
    ResetForConWalk();
    ASSERT_EQ(CompileRow(false, 0), 1);
    EXPECT_EQ(engine.m_nConCount, conLines);
    EXPECT_EQ(engine.m_nDatCount, datLines);
    EXPECT_EQ(engine.m_bDirection, direction);
}

// Failures are reported with the source row and end the call with 0.
TEST_F(PlainRowsTest, KnittingWithoutACarrierFails) {
    pattern.SetRow(0, 0, {0, 0, 1, 1});
    for (const bool dat : {true, false}) {
        recorder.sent.clear();
        EXPECT_EQ(CompileRow(dat, 0), 0);
        ASSERT_EQ(recorder.sent.size(), 1u);
        EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].wParam), ZT_ST_GAUZE_POS_ERROR);
        EXPECT_EQ(recorder.sent[0].lParam, 7);
    }
}

TEST_F(PlainRowsTest, CarrierAndPartnerOnDifferentSidesFail) {
    PlainFrontRow();
    pattern.OptRow(0)[ZT_OPT::kWideGauze1] = 2;
    uint8_t sides[16] = {0, 1};
    engine.m_Gauze.SetGauzeSrcDrt(sides);
    engine.m_Gauze.InitGauzeDrt();
    EXPECT_EQ(CompileRow(true, 0), 0);
    EXPECT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_GAUZE_POS_ERROR});
    EXPECT_EQ(engine.m_nDatCount, 0);
}

TEST_F(PlainRowsTest, BrokenCableReportsRowAndNeedle) {
    std::vector<uint8_t> codes(11, 0);
    codes[10] = 18;  // a cable code with no partner, needle 11
    pattern.SetRow(0, 0, codes);
    EXPECT_EQ(CompileRow(true, 0), 0);
    ASSERT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_CABLE_ERROR});
    EXPECT_EQ(recorder.sent[0].lParam, 7 | 11 << 16);
    EXPECT_EQ(engine.m_nDatCount, 0);
}

// The two walks must agree pass for pass, or control records would name the wrong
// machine rows: over rows of knitting, transfers and racking, both count the same
// lines and leave carriage and carrier in the same place.
struct TwinCase {
    uint8_t code;
    uint8_t tranMode;
    int16_t datLines;
    int16_t conLines;
};

class PlainRowsTwinTest : public PlainRowsTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(PlainRowsTwinTest, BothWalksTakeTheSamePasses) {
    const TwinCase c = GetParam();
    pattern.SetRow(0, 0, {0, 1, c.code, c.code, c.code, c.code, 1});
    pattern.OptRow(0)[ZT_OPT::kGauze1] = 3;
    pattern.OptRow(0)[ZT_OPT::kSeparateTran] = c.tranMode;

    ASSERT_EQ(CompileRow(true, 0), 1);
    EXPECT_EQ(engine.m_nDatCount, c.datLines);
    EXPECT_EQ(engine.m_nConCount, c.conLines);
    const uint8_t direction = engine.m_bDirection;
    const int16_t carrier = engine.m_Gauze.GetGauzePos(3);
    const std::vector<uint8_t> steps = step_;

    ResetForConWalk();
    ASSERT_EQ(CompileRow(false, 0), 1);
    EXPECT_EQ(engine.m_nDatCount, c.datLines);
    EXPECT_EQ(engine.m_nConCount, c.conLines);
    EXPECT_EQ(engine.m_bDirection, direction);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(3), carrier);
    EXPECT_EQ(step_, steps);
    EXPECT_EQ(Records().size(), static_cast<size_t>(c.conLines));
}

INSTANTIATE_TEST_SUITE_P(Rows, PlainRowsTwinTest,
                         ::testing::Values(TwinCase{2, 0, 1, 1},     // back knit
                                           TwinCase{20, 0, 1, 2},    // knit, transfer back
                                           TwinCase{60, 0, 1, 3},    // knit, there and back
                                           TwinCase{88, 0, 2, 3},    // knit, rack, transfer
                                           TwinCase{100, 0, 2, 3},   // transfer, empty, knit
                                           TwinCase{20, 2, 2, 3}));  // grouped transfers

}  // namespace backend1_normal_rows_test
}  // namespace zt_test
