#include "ulmo/engine/ccompile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/engine/ccompile_action_table.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

using ulmo::SetOptSrcLine;

namespace ccompile_cable_test {

tagSUOGU Section(uint8_t code, int start, int end) {
    return {code, static_cast<int16_t>(start), static_cast<int16_t>(end), 0};
}

void ExpectPair(const SuoguPair& got, const SuoguPair& want) {
    EXPECT_EQ(got.first.bValue, want.first.bValue);
    EXPECT_EQ(got.first.nStart, want.first.nStart);
    EXPECT_EQ(got.first.nEnd, want.first.nEnd);
    EXPECT_EQ(got.second.bValue, want.second.bValue);
    EXPECT_EQ(got.second.nStart, want.second.nStart);
    EXPECT_EQ(got.second.nEnd, want.second.nEnd);
}

TEST(CCompileCableIsSuogu, TheTenCableCodes) {
    const std::vector<int> cable = {18, 19, 28, 29, 38, 39, 48, 49, 58, 59};
    for (int code = 0; code < 256; ++code) {
        const bool expected = std::find(cable.begin(), cable.end(), code) != cable.end();
        EXPECT_EQ(CCompile::IsSuogu(static_cast<uint8_t>(code)), expected ? 1 : 0) << code;
    }
}

TEST(CCompileCableCheckSuogu, PairsAndRefusals) {
    struct Case {
        const char* what;
        std::vector<uint8_t> row;
        int needle;
        int expected;
        SuoguPair pair;  // recorded when expected is 1
    };
    const Case cases[] = {
        {"28|39 three wide", {28, 28, 28, 39, 39, 39}, 0, 1,
         {Section(28, 0, 2), Section(39, 3, 5)}},
        {"18|39 not allowed", {18, 18, 39, 39}, 0, 0, {}},
        {"starts 8 apart", {28, 28, 28, 28, 28, 28, 28, 28, 29}, 0, 0, {}},
        {"starts 7 apart", {28, 28, 28, 28, 28, 28, 28, 29}, 0, 1,
         {Section(28, 0, 6), Section(29, 7, 7)}},
        {"ends 8 apart", {28, 29, 29, 29, 29, 29, 29, 29, 29}, 0, 0, {}},
        {"gap between sections", {28, 28, 0, 29, 29}, 0, 1,
         {Section(28, 0, 1), Section(29, 3, 4)}},
        {"own code again after the gap", {28, 1, 28, 29, 0}, 0, 1,
         {Section(28, 0, 0), Section(29, 3, 3)}},
        {"second section to the end of the bed", {0, 58, 59, 59}, 1, 1,
         {Section(58, 1, 1), Section(59, 2, 3)}},
        {"no partner before the end of the bed", {28, 28, 1, 28}, 0, 0, {}},
        {"right section has no partner on its right", {28, 28, 39, 39}, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCompile engine;
        engine.m_nWidth = static_cast<int16_t>(c.row.size());
        EXPECT_EQ(engine.CheckSuogu(c.row.data(), c.needle), c.expected);
        ASSERT_EQ(engine.m_vSuoguPair.size(), c.expected ? 1u : 0u);
        if (c.expected) ExpectPair(engine.m_vSuoguPair[0], c.pair);
    }
}

TEST(CCompileCableCheckSuogu, RecordedPairAnswersForBothSections) {
    const uint8_t row[] = {28, 28, 28, 39, 39, 39, 0, 0};
    CCompile engine;
    engine.m_nWidth = 8;
    ASSERT_EQ(engine.CheckSuogu(row, 0), 1);
    // Needle 4 alone would find no partner; as part of the recorded pair it is valid.
    EXPECT_EQ(engine.CheckSuogu(row, 4), 1);
    EXPECT_EQ(engine.CheckSuogu(row, 2), 1);
    EXPECT_EQ(engine.m_vSuoguPair.size(), 1u);
    EXPECT_EQ(CCompile::GetSuoguRockNum(engine.m_vSuoguPair, 1), 3);
    EXPECT_EQ(CCompile::GetSuoguRockNum(engine.m_vSuoguPair, 4), -3);
    EXPECT_EQ(CCompile::GetSuoguRockNum(engine.m_vSuoguPair, 6), 0);
    EXPECT_EQ(CCompile::GetSuoguRockNum({}, 1), 0);
    // Needles outside the bed.
    EXPECT_EQ(engine.CheckSuogu(row, -1), 0);
    EXPECT_EQ(engine.CheckSuogu(row, 8), 0);
}

TEST(CCompileCableIsUpSuoguExecuted, PendingUpperRacking) {
    // Standard table: 28 and 29 cross with H at step 3; 39 racks with H at step 3.
    const auto& table = zt_test::StandardActStep();
    const std::vector<SuoguPair> pairs = {{Section(28, 0, 2), Section(39, 3, 5)}};
    struct Case {
        uint8_t step;  // of every needle
        int needle;
        int expected;
    };
    const Case cases[] = {
        {3, 0, 0},  // the upper section (39) still racks, by -3, not the needle's 3
        {3, 4, 1},  // a needle of the upper section itself
        {2, 0, 1},  // step 2 of 39 is a plain transfer: nothing to compare
        {0, 0, 1},  // no current step
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> steps(6, c.step);
        EXPECT_EQ(CCompile::IsUpSuoguExecuted(pairs, steps.data(), c.needle, table), c.expected)
            << "step " << int(c.step) << " needle " << c.needle;
    }
    // The upper code on the left: 29 over 38.
    const std::vector<SuoguPair> left = {{Section(29, 0, 1), Section(38, 2, 3)}};
    const std::vector<uint8_t> steps(4, 3);
    EXPECT_EQ(CCompile::IsUpSuoguExecuted(left, steps.data(), 2, table), 0);
    EXPECT_EQ(CCompile::IsUpSuoguExecuted(left, steps.data(), 1, table), 1);
    // A pair without an upper code is passed over.
    const std::vector<SuoguPair> lower = {{Section(28, 0, 1), Section(38, 2, 3)}};
    EXPECT_EQ(CCompile::IsUpSuoguExecuted(lower, steps.data(), 2, table), 1);
}

class CCompileCableCams : public ::testing::Test {
protected:
    void SetUp() override {
        savedRdf_ = CCPL::m_bRDF;
        CCPL::m_bRDF = 0;
    }
    void TearDown() override {
        CCPL::m_bRDF = savedRdf_;
    }

    void SetRow(const std::vector<uint8_t>& row) {
        row_ = row;
        engine_.m_nWidth = static_cast<int16_t>(row.size());
    }

    zt_test::ScopedActStep table_{zt_test::ActionTable()};
    CCompile engine_;
    std::vector<uint8_t> row_;

private:
    uint8_t savedRdf_ = 0;
};

TEST_F(CCompileCableCams, IronClassesOfTwoActions) {
    struct Case {
        uint8_t first;
        uint8_t second;
        int expected;  // 0 or the failing 1-based needle
    };
    const Case cases[] = {
        {1, 4, 0},    // knit and tuck on the front
        {4, 21, 2},   // tuck and thick stitch on the front
        {4, 5, 0},    // one class on each bed
        {54, 21, 2},  // second-density tuck and thick stitch
        {1, 11, 2},   // knit and drop on the front
        {1, 12, 2},   // front knit, back drop
        {11, 2, 2},   // front drop, back knit
        {2, 12, 2},   // knit and drop on the back
        {11, 12, 0},  // drops on both beds
        {14, 3, 2},   // drop both, then knit both
        {30, 1, 2},   // front press with a front knit
        {30, 2, 2},   // front press with a back knit
        {31, 1, 2},   // back press with a front knit
        {30, 31, 0},  // presses on both beds
        {29, 1, 2},   // drop back and press front, then a knit
        {15, 26, 0},  // no selection on both beds
        {42, 5, 2},   // density increase (back 0x40) with a back tuck
        {27, 44, 0},  // 0x40 on both beds, knits on both
        {4, 16, 0},   // a transfer needs no triangle here
    };
    for (const Case& c : cases) {
        SetRow({c.first, 0, c.second});
        const int expected = c.expected ? 3 : 0;
        EXPECT_EQ(engine_.CheckIron(row_.data(), 0), expected)
            << int(c.first) << " then " << int(c.second);
    }
    SetRow({1, 0, 4, 0, 0, 21, 0});
    EXPECT_EQ(engine_.CheckIron(row_.data(), 0), 6);  // the later needle of 4 and 21
}

TEST_F(CCompileCableCams, CancelKnittingLeavesKnitWithTransferOut) {
    SetRow({zt_test::kKnitThenTran, 11});
    EXPECT_EQ(engine_.CheckIron(row_.data(), 0), 2);
    EXPECT_EQ(engine_.CheckTriangle(row_.data(), 0), 2);
    engine_.m_nRowKnitOpt = 1;
    EXPECT_EQ(engine_.CheckIron(row_.data(), 0), 0);
    EXPECT_EQ(engine_.CheckTriangle(row_.data(), 0), 0);
}

TEST_F(CCompileCableCams, TriangleFlags) {
    struct Case {
        const char* what;
        std::vector<uint8_t> row;
        uint8_t knitType;
        uint8_t rdf;
        int expected;
    };
    const Case cases[] = {
        {"drop after a knit", {1, 0, 0, 11}, 0, 0, 4},
        {"knit after a drop", {11, 1}, 0, 0, 2},
        {"back drop after a knit", {2, 25}, 0, 0, 2},
        {"drop beside a non-knitting code", {11, 0, 17, 100, 130}, 0, 0, 0},
        {"drop beside a transfer code", {11, 16}, 0, 0, 2},
        {"tuck and density increase", {4, 42}, 0, 0, 2},
        {"intarsia row with density increase", {0, 42}, 81, 0, 2},
        {"intarsia row without", {1, 2}, 81, 0, 0},
        {"gathered knit after a back knit", {2, 27}, 0, 0, 2},
        {"gathered knit and a back drop", {27, 12}, 0, 0, 2},
        {"gathered knit with front knits", {27, 1}, 0, 0, 0},
        {"front knit and tuck, no RDF", {1, 4}, 0, 0, 0},
        {"front knit and tuck, RDF", {1, 4}, 0, 1, 2},
        {"back knit and tuck, RDF", {2, 5}, 0, 1, 2},
        {"tuck both alone, RDF", {13}, 0, 1, 0},
        {"knit both and tuck both, RDF", {10, 13}, 0, 1, 2},
        {"front knit and back tuck, RDF", {1, 5}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCPL::m_bRDF = c.rdf;
        SetRow(c.row);
        EXPECT_EQ(engine_.CheckTriangle(row_.data(), c.knitType), c.expected);
    }
}

TEST_F(CCompileCableCams, FailureSendsCamErrorWithSourceRowAndNeedle) {
    zt_test::TestPattern pattern(8, 4);
    SetOptSrcLine(pattern.OptRow(2), 0x0107);
    engine_.m_pOptRows = pattern.Opt();
    engine_.m_nOptLen = ZT_OPT::kSize;
    zt::MessageRecorder recorder;
    CCompileSession session(&recorder);

    SetRow({1, 0, 4, 0, 21});
    EXPECT_EQ(engine_.CheckRowCams(row_.data(), 0, 3, 1), 0);  // iron fails at needle 5
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(recorder.sent[0].msg, ZT_MSG_STATUS);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].wParam), -142);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].lParam), 0x0107 | (5 << 16));

    // Without the iron check (back end 1) the same row passes.
    EXPECT_EQ(engine_.CheckRowCams(row_.data(), 0, 3, 0), 1);
    EXPECT_EQ(recorder.sent.size(), 1u);

    // A triangle failure is reported the same way.
    SetRow({1, 11});
    EXPECT_EQ(engine_.CheckRowCams(row_.data(), 0, 3, 0), 0);
    ASSERT_EQ(recorder.sent.size(), 2u);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[1].lParam), 0x0107 | (2 << 16));
}

}  // namespace ccompile_cable_test
