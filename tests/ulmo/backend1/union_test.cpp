// Union rows: a row holding user-macro colours is compiled line by line of its macro.

#include <gtest/gtest.h>

#include "tests/ulmo/backend1/backend1_fixture.h"
#include "ulmo/model/status_codes.h"

namespace zt_test {
namespace union_test {

constexpr uint8_t kFrontKnit = 1;
constexpr uint8_t kMacroColour = 130;

class UnionRows : public Backend1Fixture {
protected:
    UnionRows() : Backend1Fixture(20, 2) {
        engine.m_UnionData.assign(CCPL::kUnionDataBytes, 0);
        engine.m_UnionOpt.assign(CCPL::kUnionOptBytes, 0);
        // Row 0: the macro colour on needles 0-9, plain front knitting on 10-19.
        std::vector<uint8_t> codes(20, kFrontKnit);
        std::fill(codes.begin(), codes.begin() + 10, kMacroColour);
        pattern.SetRow(0, 0, codes);
        pattern.SetRow(0, 1, std::vector<uint8_t>(20, kFrontKnit));
        for (int r = 0; r < 2; ++r) {
            pattern.OptRow(r)[ZT_OPT::kGauze1] = 1;
            pattern.OptRow(r)[ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r + 1);
        }
        pattern.OptRow(0)[ZT_OPT::kMacro] = 3;  // macro index 2
    }

    void Define(int macro, uint8_t colour, int line, uint8_t code) {
        engine.m_UnionData[(static_cast<size_t>(macro) * 64 + (colour - 120)) * 64 + line] = code;
    }
    void SetOpt(int macro, int column, int line, uint8_t value) {
        engine.m_UnionOpt[(static_cast<size_t>(macro) * 48 + column) * 64 + line] = value;
    }

    int Compile(bool con) {
        uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
        return con ? engine.MakeUnionConFile(planes, pattern.Opt(), 20, ZT_OPT::kSize, 2, 0)
                   : engine.MakeUnionDatFile(planes, pattern.Opt(), 20, ZT_OPT::kSize, 2, 0);
    }

    // Machine rows of the needle-row walk, oldest first, without the row being filled.
    std::vector<std::vector<uint8_t>> Rows() const {
        std::vector<std::vector<uint8_t>> rows;
        for (size_t i = 0; i + 1 < engine.m_pLineList.size(); ++i) {
            rows.push_back(engine.m_pLineList[i].pRow1);
        }
        return rows;
    }
};

TEST_F(UnionRows, EachDefinedLineIsARowOfItsOwn) {
    for (int line : {0, 1, 2}) Define(2, kMacroColour, line, kFrontKnit);
    engine.PushLine();
    ASSERT_EQ(Compile(false), 1);
    EXPECT_EQ(engine.m_nDatCount, 3);
    EXPECT_EQ(engine.m_nConCount, 3);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The first line knits the whole row, the next ones the macro needles only.
    EXPECT_EQ(rows[0], std::vector<uint8_t>(20, 0x11));
    for (int k : {1, 2}) {
        for (int n = 0; n < 20; ++n) EXPECT_EQ(rows[k][n], n < 10 ? 0x11 : 0) << k << " " << n;
    }
    // Three passes take the carrier right, left and right again.
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(1), 1);
    EXPECT_EQ(engine.m_bDirection, 1);

    // The control walk makes one record per line, each naming its machine row.
    const int16_t datLines = engine.m_nDatCount;
    engine.m_pLineList.clear();
    engine.m_nDatCount = 0;
    engine.m_nConCount = 0;
    engine.m_bDirection = 0;
    engine.m_Gauze.InitGauzeDrt();
    engine.m_Gauze.InitGauzePos();
    ASSERT_EQ(Compile(true), 1);
    EXPECT_EQ(engine.m_nConCount, 3);
    EXPECT_EQ(engine.m_nDatCount, datLines);
    int number = 3;
    for (tagCNTLIST* node = engine.m_pConList.Head(); node != nullptr; node = node->pNext) {
        EXPECT_EQ(node->nNumber, number);
        EXPECT_EQ(node->bRecord[148] | node->bRecord[149] << 8, number) << number;
        --number;
    }
}

TEST_F(UnionRows, TheEndMarkStopsTheMacro) {
    for (int line : {0, 1, 2}) Define(2, kMacroColour, line, kFrontKnit);
    SetOpt(2, 46, 1, 1);
    engine.PushLine();
    ASSERT_EQ(Compile(false), 1);
    EXPECT_EQ(engine.m_nDatCount, 2);
}

TEST_F(UnionRows, MacroZeroServesARowWithoutNumber) {
    pattern.OptRow(0)[ZT_OPT::kMacro] = 0;
    Define(0, kMacroColour, 0, kFrontKnit);
    engine.PushLine();
    ASSERT_EQ(Compile(false), 1);
    EXPECT_EQ(engine.m_nDatCount, 1);
    EXPECT_EQ(Rows().at(0), std::vector<uint8_t>(20, 0x11));
}

TEST_F(UnionRows, AMacroNumberAbove64IsRefused) {
    pattern.OptRow(0)[ZT_OPT::kMacro] = 65;
    engine.PushLine();
    EXPECT_EQ(Compile(false), 0);
    EXPECT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_MACRO_OUT_OF_RANGE});
    EXPECT_EQ(recorder.sent.back().lParam, 1);
    EXPECT_EQ(engine.m_nDatCount, 0);
}

// A macro that defines no line for the row's colours would compile no line, and the
// row with its plain stitches would vanish: both walks refuse it at its source row.
TEST_F(UnionRows, AColourTheMacroDoesNotDefineIsRefused) {
    Define(2, kMacroColour + 1, 0, kFrontKnit);  // another colour of the same macro
    pattern.OptRow(0)[ZT_OPT::kSrcLine + 1] = 7;
    for (const bool con : {false, true}) {
        recorder.sent.clear();
        engine.PushLine();
        EXPECT_EQ(Compile(con), 0) << con;
        EXPECT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_CODE_UNDEFINED}) << con;
        EXPECT_EQ(recorder.sent.back().lParam, 7) << con;
        EXPECT_EQ(engine.m_nDatCount, 0) << con;
        EXPECT_EQ(engine.m_nConCount, 0) << con;
    }
}

TEST_F(UnionRows, TheMacroCarrierColumnsReplaceTheRowsCarrier) {
    Define(2, kMacroColour, 0, kFrontKnit);
    SetOpt(2, 22, 0, 5);  // carrier 5 at line 0
    engine.PushLine();
    ASSERT_EQ(Compile(false), 1);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(5), 1);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(1), 0);
}

}  // namespace union_test
}  // namespace zt_test
