/*
 * Checks how the engine picks a pass's parameters, such as density, speed and sinker, from the
 * option rows. Tests write option bytes with At, set the actions with Pass or Acts, then call the
 * getters. A getter chooses a system by its actions and reads the knit or transfer byte of its
 * row; a 0 there usually stands for the previous value, kept in m_bLastParam. That memory outlives
 * a call, so the order of cases within a test can matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/ulmo/engine/ccompile_param_fixture.h"

namespace ccompile_param_test {

using zt_test::Neg;

class CCompileParamTest : public zt_test::ParamFixture {
protected:
    // Systems 1 and 2 with a first action each (0 = empty list).
    void Pass(uint8_t a1, uint8_t a2) {
        engine.m_vActInfo[0].clear();
        engine.m_vActInfo[1].clear();
        if (a1 != 0) Acts(0, {a1});
        if (a2 != 0) Acts(1, {a2});
    }
};

TEST_F(CCompileParamTest, TwoDensityCodesAlternateWithTheDirection) {
    const struct {
        uint8_t code;
        uint8_t direction;
        int sys;
        uint8_t density;
    } cases[] = {
        {135, 0, 0, 5}, {135, 0, 1, 3}, {135, 1, 0, 3}, {135, 1, 1, 5},
        {135, 0, 2, 5}, {135, 1, 3, 3},  // systems other than index 1 go with index 0
        {129, 0, 1, 25}, {129, 0, 0, 26}, {130, 0, 1, 27}, {130, 1, 1, 28},
        {199, 0, 1, 27}, {255, 0, 0, 28}, {131, 0, 1, 3}, {198, 0, 1, 9},
        {198, 0, 0, 8},  {128, 0, 0, 128},
    };
    // Code 135 holds 3 and 5. With direction 0, system index 0 takes the second, 5, and index 1
    // the first, 3; direction 1 swaps them. Code 128 is no pair and comes back unchanged.
    for (const auto& c : cases) {
        Acts(c.sys, {1});
        At(c.sys, 24) = c.code;
        engine.m_bDirection = c.direction;
        EXPECT_EQ(engine.GetZTDumu(c.sys), c.density)
            << "code " << int(c.code) << " direction " << int(c.direction) << " sys " << c.sys;
        EXPECT_EQ(engine.m_bLastParam[CCompile::kLastDumu], c.density);
    }
}

// A system knitting one side of a V-neck takes the left side's density (the first)
// or the right side's (the second) in either direction.
TEST_F(CCompileParamTest, AVNeckSideTakesItsOwnOfTwoDensities) {
    const struct {
        uint8_t code;
        uint8_t side;
        uint8_t direction;
        int sys;
        uint8_t density;
    } cases[] = {
        {135, 1, 0, 0, 3}, {135, 2, 0, 1, 5}, {135, 1, 1, 1, 3}, {135, 2, 1, 0, 5},
        {129, 1, 0, 0, 25}, {129, 2, 0, 1, 26}, {130, 2, 0, 1, 28}, {120, 2, 0, 0, 120},
    };
    // With direction 0, code 135 would give index 0 the 5, but side 1 gives it 3. The single
    // density 120 does not depend on the side.
    for (const auto& c : cases) {
        Acts(c.sys, {1});
        At(c.sys, 24) = c.code;
        engine.m_bDirection = c.direction;
        engine.m_bSysVSide[c.sys] = c.side;
        EXPECT_EQ(engine.GetZTDumu(c.sys), c.density)
            << "code " << int(c.code) << " side " << int(c.side) << " sys " << c.sys;
        engine.m_bSysVSide[c.sys] = 0;
    }
}

TEST_F(CCompileParamTest, DensityOfZeroIsTheLastDensity) {
    Acts(0, {1});
    At(0, 24) = 140;  // 4 and 0
    engine.m_bDirection = 1;
    EXPECT_EQ(engine.GetZTDumu(0), 4);
    engine.m_bDirection = 0;
    EXPECT_EQ(engine.GetZTDumu(0), 4);  // the 0 repeats the 4
    // A transfer takes byte 25 as it is, also 0.
    Acts(0, {16});
    At(0, 25) = 9;
    EXPECT_EQ(engine.GetZTDumu(0), 9);
    Acts(0, {'b'});
    At(0, 25) = 0;
    EXPECT_EQ(engine.GetZTDumu(0), 9);
}

TEST_F(CCompileParamTest, DensitySpecialPasses) {
    At(0, 24) = 11;
    At(1, 24) = 12;
    At(0, 25) = 13;
    Acts(0, {1});
    Acts(1, {1});
    // Yarn-knot system in bits 0-2 of the compile flags.
    engine.m_nCompileFlags = 2;
    // The flag value counts systems from 1 while GetZTDumu takes an index from 0, so 2 means index
    // 1.
    EXPECT_EQ(engine.GetZTDumu(0), 11);
    EXPECT_EQ(engine.GetZTDumu(1), CCPL::m_stDumu.bYarnKnot);
    engine.m_nCompileFlags = 0;
    // Jacquard tuck only for the colour-17 system itself.
    engine.m_nTflwSys = 1;
    EXPECT_EQ(engine.GetZTDumu(0), CCPL::m_stDumu.bTflwTuck);
    EXPECT_EQ(engine.GetZTDumu(1), 12);
    engine.m_nTflwSys = 0;
    // Controller type 5 gives 0 to an idle system, the last density untouched.
    engine.m_nMacType = 5;
    // The 12 remembered from the last call must survive this 0, since the end of the test gets it
    // back from the memory.
    EXPECT_EQ(engine.GetZTDumu(2), 0);
    EXPECT_EQ(engine.m_bLastParam[CCompile::kLastDumu], 12);
    EXPECT_EQ(engine.GetZTDumu(-1), 0);
    engine.m_nMacType = 0;
    EXPECT_EQ(engine.GetZTDumu(2), 12);  // an idle system reads its knit value 0
}

TEST_F(CCompileParamTest, RdfTransferDensityOnOneSystem) {
    At(0, 25) = 13;
    engine.m_nTranDumu = 40;
    const struct {
        uint8_t act;
        uint8_t sysCams, rdf, tranDumu;
        uint8_t density;
    } cases[] = {
        {17, 1, 1, 40, 40},       {19, 1, 1, 40, 40},   {'A', 1, 1, 40, 40},
        {Neg('Q'), 1, 1, 40, 40}, {'H', 1, 1, 40, 40},  {16, 1, 1, 40, 13},
        {'a', 1, 1, 40, 13},      {17, 2, 1, 40, 13},   {17, 1, 0, 40, 13},
        {17, 1, 1, 0, 13},
    };
    // The value 40 needs all four conditions: a suitable action, a single cam system, RDF on and a
    // transfer density other than 0. If one fails, byte 25 counts, which is 13; actions 16 and 'a'
    // are not suitable.
    for (const auto& c : cases) {
        Acts(0, {c.act});
        engine.m_nSysCams = c.sysCams;
        CCPL::m_bRDF = c.rdf;
        engine.m_nTranDumu = c.tranDumu;
        EXPECT_EQ(engine.GetZTDumu(0), c.density) << "act " << int(c.act);
    }
}

TEST_F(CCompileParamTest, EmptyPassValue) {
    engine.m_nNullSpeed = 7;
    for (int r = 0; r < 2; ++r) {
        for (const int byte : {24, 35, 39, 43, 47, 115, 104, 51, 108, 91}) At(r, byte) = 3;
    }
    Pass(1, 0);
    engine.m_nSysDatLine[0][0] = 0;

    using Getter = std::function<uint8_t()>;
    const struct {
        const char* name;
        Getter get;
        int last;
        uint8_t value;
    } cases[] = {
        {"speed", [&] { return engine.GetZTSpeed(); }, CCompile::kLastSpeed, 7},
        {"labu", [&] { return engine.GetZTLabu(); }, CCompile::kLastLabu, 7},
        {"fulabu", [&] { return engine.GetZTFulabu(); }, CCompile::kLastFulabu, 7},
        {"kaihe", [&] { return engine.GetZTKaihe(); }, CCompile::kLastKaihe, 7},
        {"pull", [&] { return engine.GetZTQdLali(); }, CCompile::kLastQdLali, 7},
        {"density", [&] { return engine.GetZTDumu(0); }, CCompile::kLastDumu, 7},
        // These have no empty-pass value.
        {"sink", [&] { return engine.GetZTSink(); }, CCompile::kLastSink, 3},
        {"retlen", [&] { return engine.GetZTRetLen(); }, CCompile::kLastRetLen, 3},
        {"spread", [&] { return engine.GetZTSpread(); }, CCompile::kLastSpread, 3},
        {"stop", [&] { return engine.GetZTStopPos(); }, CCompile::kLastStopPos, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.get(), c.value) << c.name;
        // An empty-pass value is returned but not remembered, so those entries stay at their start
        // value 1; the 3 read from a row is stored.
        EXPECT_EQ(engine.m_bLastParam[c.last], c.value == 7 ? 1 : 3) << c.name;
    }

    // A .dat line in system 3 ends the empty pass for the density only.
    engine.m_nSysDatLine[2][1] = 4;
    EXPECT_EQ(engine.GetZTSpeed(), 7);
    EXPECT_EQ(engine.GetZTDumu(0), 3);
    // With no empty-pass value the rows count.
    engine.m_nSysDatLine[2][1] = 0;
    engine.m_nNullSpeed = 0;
    EXPECT_EQ(engine.GetZTSpeed(), 3);
}

TEST_F(CCompileParamTest, SpeedTakesTheKnitValueWhenTheTransferValueIsZero) {
    Pass(16, 0);
    At(0, 35) = 6;
    EXPECT_EQ(engine.GetZTSpeed(), 6);
    At(0, 36) = 8;
    EXPECT_EQ(engine.GetZTSpeed(), 8);
    Pass(1, 0);
    EXPECT_EQ(engine.GetZTSpeed(), 6);
    // Both 0: the previous pass's speed.
    At(0, 35) = 0;
    At(0, 36) = 0;
    EXPECT_EQ(engine.GetZTSpeed(), 6);

    // The fixture's engine already remembers 6, so seeing the start value takes a new one. Bytes
    // 35 and 36 are 0 in each row by now, which leaves only the memory to answer.
    CCompile fresh;
    fresh.m_nRows = kRows;
    fresh.m_nOptLen = ZT_OPT::kSize;
    fresh.m_pOptRows = opt.data();
    fresh.m_nSysDatLine[0][0] = 1;
    fresh.m_vActInfo[0].push_back(tagACTINFO{1, 1});
    EXPECT_EQ(fresh.GetZTSpeed(), 1);  // 1 at the start
}

// Rule A (speed) and rule B (low roller, open and close, comb pull, sinker) with
// system 1's row giving 1 and system 2's row giving 2 for every value.
TEST_F(CCompileParamTest, ChoiceOfTheSystem) {
    for (const int byte : {35, 36, 39, 40, 47, 48, 115, 116, 104, 105}) {
        At(0, byte) = 1;
        At(1, byte) = 2;
    }
    const struct {
        uint8_t a1, a2;
        uint8_t ruleA, ruleB;
    } cases[] = {
        {16, 1, 2, 2},   {1, 2, 1, 2},    {16, 17, 1, 1},  {1, 16, 1, 1},
        {0, 16, 2, 2},   {16, 0, 1, 1},   {11, 4, 2, 2},   {'a', 0, 1, 1},
    };
    // Knitting wins over a transfer, and between two transfers system 1 wins. The rules part when
    // both systems knit: 1 beside 2 gives system 1 under rule A and system 2 under rule B.
    for (const auto& c : cases) {
        Pass(c.a1, c.a2);
        EXPECT_EQ(engine.GetZTSpeed(), c.ruleA) << int(c.a1) << "/" << int(c.a2);
        EXPECT_EQ(engine.GetZTLabu(), c.ruleB) << int(c.a1) << "/" << int(c.a2);
        EXPECT_EQ(engine.GetZTKaihe(), c.ruleB) << int(c.a1) << "/" << int(c.a2);
        EXPECT_EQ(engine.GetZTQdLali(), c.ruleB) << int(c.a1) << "/" << int(c.a2);
    }
}

TEST_F(CCompileParamTest, SinkerIsFourBesideATransfer) {
    At(0, 104) = 1;
    At(0, 105) = 5;
    At(1, 104) = 2;
    At(1, 105) = 6;
    const struct {
        uint8_t a1, a2;
        uint8_t sink;
    } cases[] = {
        {16, 1, 4}, {1, 'c', 4}, {1, 2, 2}, {16, 17, 5}, {0, 17, 6}, {16, 0, 5}, {11, 16, 1},
    };
    // A transfer beside knitting gives a fixed 4 that is in neither row. Two transfers read byte
    // 105 of system 1, which is 5; 1 beside 2 reads byte 104 of system 2, which is 2. Action 11
    // beside a transfer is not such a mix and gives byte 104 of system 1.
    for (const auto& c : cases) {
        Pass(c.a1, c.a2);
        EXPECT_EQ(engine.GetZTSink(), c.sink) << int(c.a1) << "/" << int(c.a2);
        EXPECT_EQ(engine.m_bLastParam[CCompile::kLastSink], c.sink);
    }
}

TEST_F(CCompileParamTest, SinkerOfOneSystem) {
    At(0, 104) = 1;
    At(0, 105) = 5;
    At(1, 104) = 2;
    At(1, 105) = 6;
    Pass(16, 1);
    const struct {
        int sys;
        uint8_t sink;
    } cases[] = {{1, 5}, {2, 2}, {3, 5}, {0, 5}, {-4, 5}};
    // Systems are numbered from 1 here. Numbers 3, 0 and -4 go by system 1: the call just before 3
    // leaves 2 in the memory, yet 5 comes back.
    for (const auto& c : cases) EXPECT_EQ(engine.GetZT2Sink(c.sys), c.sink) << c.sys;
    // A transfer takes byte 105 even when it is 0: the last sinker value.
    At(0, 105) = 0;
    EXPECT_EQ(engine.GetZT2Sink(1), 5);
}

TEST_F(CCompileParamTest, HighRollerByMode) {
    // The tens digit names the system and the units digit the column, 1 for knitting and 2 for a
    // transfer, so 22 is system 2's transfer byte.
    At(0, 43) = 11;
    At(0, 44) = 12;
    At(1, 43) = 21;
    At(1, 44) = 22;
    const struct {
        uint8_t mode;
        uint8_t a1, a2;
        uint8_t value;
    } cases[] = {
        // Transfer first.
        {0, 16, 1, 12},  {0, 1, 16, 22},  {0, 1, 2, 21},   {0, 1, 0, 11},
        {0, 11, 0, 11},  {0, 0, 11, 21},  {0, 11, 12, 21},
        // Knitting first.
        {1, 16, 1, 21},  {1, 1, 16, 11},  {1, 16, 17, 22}, {1, 16, 0, 12},
        {1, 12, 0, 11},
        // A mode of 2 or more where a transfer meets knitting or a drop.
        {5, 16, 1, 5},   {5, 1, 16, 5},   {5, 11, 17, 5},  {5, 'a', 29, 5},
        {2, 25, 'B', 2}, {5, 16, 0, 12},  {5, 16, 17, 22}, {5, 1, 2, 21},
        {5, 1, 0, 11},   {5, 16, 24, 12},
    };
    // Mode 0 prefers the transferring system and mode 1 the knitting one. Two knitting systems
    // under mode 0, or two transfers under mode 1, read system 2. From 2 up, the mode itself is
    // the result for a mix: mode 5 with 16 beside 1 gives 5.
    for (const auto& c : cases) {
        engine.m_nKTFuLabu = c.mode;
        Pass(c.a1, c.a2);
        EXPECT_EQ(engine.GetZTFulabu(), c.value)
            << "mode " << int(c.mode) << " " << int(c.a1) << "/" << int(c.a2);
    }
    // A transfer value of 0 is the last value (12 above), not the knit value.
    engine.m_nKTFuLabu = 0;
    Pass(16, 0);
    At(0, 44) = 0;
    // This holds because the table's last case ended with 12; a case added after it with another
    // result would change the expectation.
    EXPECT_EQ(engine.GetZTFulabu(), 12);
}

TEST_F(CCompileParamTest, JacquardTuckPass) {
    engine.m_nTflwSys = 2;
    Pass(1, 1);
    At(0, 115) = 8;
    At(1, 115) = 8;
    const uint8_t tuck = CCPL::m_stDumu.bTflwTuck;
    EXPECT_EQ(engine.GetZTSpeed(), tuck);
    EXPECT_EQ(engine.GetZTLabu(), tuck);
    EXPECT_EQ(engine.GetZTFulabu(), tuck);
    EXPECT_EQ(engine.GetZTKaihe(), tuck);
    EXPECT_EQ(engine.GetZTQdLali(), 8);  // the comb pull has no tuck value
    EXPECT_EQ(engine.m_bLastParam[CCompile::kLastSpeed], 1);
    // The empty pass comes first.
    engine.m_nNullSpeed = 7;
    engine.m_nSysDatLine[0][0] = 0;
    EXPECT_EQ(engine.GetZTSpeed(), 7);
}

TEST_F(CCompileParamTest, MacroColumnsReplaceSystemOnesRowOnly) {
    At(0, 35) = 3;
    At(1, 35) = 4;
    At(0, 51) = 5;
    MacroLine(2, 9, 11, 9);   // knit speed
    MacroLine(2, 9, 19, 6);   // return distance
    Pass(1, 0);
    EXPECT_EQ(engine.GetZTSpeed(), 9);
    EXPECT_EQ(engine.GetZTRetLen(), 6);
    Pass(0, 1);
    EXPECT_EQ(engine.GetZTSpeed(), 4);
    // Outside a macro row the row counts.
    engine.m_nMacroNo = 64;
    Pass(1, 0);
    EXPECT_EQ(engine.GetZTSpeed(), 3);
    EXPECT_EQ(engine.GetZTRetLen(), 5);
}

TEST_F(CCompileParamTest, ReturnDistanceSpreadAndParking) {
    const struct {
        uint8_t a2;
        uint8_t row1, row2;
        uint8_t value;
    } cases[] = {{0, 5, 8, 5}, {1, 5, 8, 8}, {16, 5, 8, 8}, {1, 5, 0, 5}, {1, 0, 0, 5}};
    // With an action in system 2 its row is asked first. A 0 there goes to system 1's row, not to
    // the memory: the case before left 8, yet 5 comes back. Only when both rows hold 0 is the
    // remembered 5 used, so these cases depend on their order.
    for (const auto& c : cases) {
        Pass(1, c.a2);
        At(0, 51) = At(0, 108) = c.row1;
        At(1, 51) = At(1, 108) = c.row2;
        EXPECT_EQ(engine.GetZTRetLen(), c.value) << int(c.a2) << " " << int(c.row2);
        EXPECT_EQ(engine.GetZTSpread(), c.value) << int(c.a2) << " " << int(c.row2);
    }
    At(0, 91) = 2;
    At(1, 91) = 7;
    const struct {
        uint8_t a1, a2;
        uint8_t stop;
    } stops[] = {{16, 1, 7}, {1, 16, 2}, {1, 0, 2}, {0, 3, 7}};
    for (const auto& c : stops) {
        Pass(c.a1, c.a2);
        EXPECT_EQ(engine.GetZTStopPos(), c.stop) << int(c.a1) << "/" << int(c.a2);
    }
    At(1, 91) = 0;
    Pass(1, 2);
    // System 2 is chosen, and its 0 gives the 7 remembered from the last case. The 2 in system 1's
    // row is not tried, unlike for the return distance.
    EXPECT_EQ(engine.GetZTStopPos(), 7);
}

TEST_F(CCompileParamTest, DensityAdjustment) {
    const struct {
        uint8_t byte26;
        std::vector<uint8_t> acts1, acts2;
        uint8_t sysCams;
        uint8_t adjust;
    } cases[] = {
        {3, {1}, {}, 2, 3},
        {5, {}, {}, 2, 5},
        {6, {3}, {3}, 2, 4},       // outside 1-5 the actions decide
        {0, {3}, {}, 2, 3},
        {0, {1}, {2}, 2, 2},
        {0, {3}, {13}, 2, 4},
        {0, {7}, {5}, 2, 3},
        {0, {1}, {}, 2, 1},
        {0, {16}, {16}, 2, 1},
        {0, {16, 10}, {4}, 2, 3},  // any action of the list counts
        {0, {1}, {2}, 1, 1},       // system 2 only with two cam systems
        {0, {}, {6}, 2, 3},
    };
    // A byte 26 from 1 to 5 is returned as it stands, while 6 and 0 leave the choice to the
    // actions: 3 in one system gives 3, 3 in both gives 4, and 1 beside 2 gives 2.
    for (const auto& c : cases) {
        At(0, 26) = c.byte26;
        Acts(0, c.acts1);
        Acts(1, c.acts2);
        engine.m_nSysCams = c.sysCams;
        EXPECT_EQ(engine.GetDumuAdjust(), c.adjust) << "byte 26 = " << int(c.byte26);
    }
}

TEST_F(CCompileParamTest, RowsOutsideTheOptionRowsReadAsZero) {
    At(0, 35) = 6;
    Pass(1, 0);
    EXPECT_EQ(engine.GetZTSpeed(), 6);
    engine.m_nSysOptRow[0] = -3;
    EXPECT_EQ(engine.GetZTSpeed(), 6);  // the last speed
    engine.m_nSysOptRow[0] = kRows;
    At(0, 24) = 9;
    // kRows is one past the last row, so byte 24 reads as 0 and the density's start value 1 comes
    // back, not the 9 of row 0.
    EXPECT_EQ(engine.GetZTDumu(0), 1);
    engine.m_pOptRows = nullptr;
    engine.m_nSysOptRow[0] = 0;
    EXPECT_EQ(engine.GetZTSpeed(), 6);
    EXPECT_EQ(engine.GetDumuAdjust(), 1);
}

}  // namespace ccompile_param_test
