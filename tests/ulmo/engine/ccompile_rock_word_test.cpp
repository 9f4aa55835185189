#include <gtest/gtest.h>

#include <cstdint>

#include "tests/ulmo/engine/ccompile_param_fixture.h"

namespace ccompile_rock_word_test {

using zt_test::Neg;

class CCompileRockWordTest : public zt_test::ParamFixture {
protected:
    uint16_t Word182() { return engine.GetRockInfo(opt.data(), ZT_OPT::kSize, 0); }
    uint16_t Word128() { return engine.GetCntRockInfo(opt.data(), ZT_OPT::kSize, 0); }
};

TEST(CCompileRockWordNum, LettersCountWithTheSignOfTheByte) {
    const struct {
        uint8_t letter;
        int16_t count;
    } cases[] = {
        {'a', 1},      {'g', 7},   {'i', 8},        {'q', 16},       {'A', 1},    {'G', 7},
        {'I', 8},      {'Q', 16},  {Neg('C'), -3},  {Neg('q'), -16}, {'H', 0},    {'h', 0},
        {Neg('H'), 0}, {'r', 0},   {16, 0},         {0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCompile::GetRockNum(c.letter), c.count) << "letter " << int(c.letter);
    }
}

// One cam system; its row is row 0.
TEST_F(CCompileRockWordTest, Word182OfOneSystem) {
    const struct {
        uint8_t act;
        uint8_t drt, num, pos, over, speed;  // option bytes 28-32
        uint8_t macType;
        uint16_t word;
    } cases[] = {
        {'A', 0, 0, 0, 0, 0, 0, 0x0180},
        {'A', 0, 9, 0, 0, 0, 2, 0x0740},   // -1 + 9 = 8, clamped to 7 off types 0 and 5
        {'A', 0, 9, 0, 0, 0, 0, 0x0840},
        {'A', 0, 9, 0, 0, 0, 5, 0x0840},
        {'A', 0, 0, 0, 0, 0, 1, 0x0180},
        {Neg('A'), 0, 0, 0, 0, 0, 0, 0x0140},
        {'a', 0, 0, 0, 0, 0, 0, 0x0140},
        {Neg('a'), 0, 0, 0, 0, 0, 0, 0x0180},
        {'a', 1, 2, 0, 0, 0, 0, 0x0180},    // 1 - 2
        {'c', 0, 0, 0, 0, 0, 0, 0x0340},
        {1, 0, 4, 0, 0, 0, 0, 0x0440},      // row racking without a letter
        {1, 0, 0, 1, 0, 0, 0, 0xF040},      // "*" with no racking and no transfer
        {16, 0, 0, 1, 0, 0, 0, 0x0040},     // "*" in a transfer pass
        {1, 0, 2, 1, 0, 0, 0, 0x0240},      // "*" with a racking
        {'a', 0, 0, 2, 1, 2, 0, 0xA140},    // position wins over over and speed
        {'a', 0, 0, 3, 1, 2, 0, 0x0140},
        {'a', 0, 0, 4, 1, 0, 0, 0x0140},
        {'a', 0, 0, 5, 0, 0, 0, 0xB140},
        {'a', 0, 0, 6, 1, 0, 0, 0xD140},    // position 6 sets no flags of its own
        {'a', 0, 0, 0, 1, 2, 0, 0xD140},
        {'a', 0, 0, 0, 2, 0, 0, 0xC140},
        {'a', 0, 0, 0, 0, 2, 0, 0xE140},
        {'a', 0, 0, 0, 0, 1, 0, 0x0140},
        // Counts above 15 are clamped and never reach the flag bits.
        {'q', 0, 0, 0, 0, 0, 0, 0x0F40},
        {'q', 0, 0, 0, 1, 0, 0, 0xDF40},
        {'q', 0, 200, 0, 0, 0, 5, 0x0F40},
        {Neg('q'), 0, 0, 0, 0, 0, 0, 0x0F80},
    };
    engine.m_nSysCams = 1;
    for (const auto& c : cases) {
        Acts(0, {c.act});
        At(0, 28) = c.drt;
        At(0, 29) = c.num;
        At(0, 30) = c.pos;
        At(0, 31) = c.over;
        At(0, 32) = c.speed;
        engine.m_nMacType = c.macType;
        EXPECT_EQ(Word182(), c.word) << "act " << int(c.act) << " num " << int(c.num) << " pos "
                                     << int(c.pos) << " type " << int(c.macType);
    }
}

TEST_F(CCompileRockWordTest, Word182CableNoRackingAndDoublePitch) {
    engine.m_nSysCams = 1;
    const struct {
        uint8_t act;
        int16_t passRock;
        uint8_t noRock;
        uint8_t num;
        uint8_t macType;
        bool doubled;
        uint16_t word;
    } cases[] = {
        {'H', 3, 0, 0, 0, false, 0x0380},      // minus the cable distance
        {Neg('H'), 3, 0, 0, 0, false, 0x0380},
        {'H', -2, 0, 0, 0, false, 0x0240},
        {'a', 0, 1, 5, 0, false, 0x0140},      // no-racking flag drops the row racking only
        {'c', 0, 0, 0, 0, true, 0x0640},
        {'g', 0, 0, 2, 2, true, 0x0E40},       // clamped to 7 before doubling
        {'i', 0, 0, 0, 0, true, 0x0F40},       // 16 clamped
    };
    for (const auto& c : cases) {
        Acts(0, {c.act});
        engine.m_nPassRock = c.passRock;
        engine.m_bSysRock[0] = c.noRock;
        At(0, 29) = c.num;
        engine.m_nMacType = c.macType;
        engine.m_nModeFlags = c.doubled ? 1u : 0u;
        EXPECT_EQ(Word182(), c.word) << "act " << int(c.act);
    }
}

TEST_F(CCompileRockWordTest, Word182TakesTheLetterOfTheFirstAndTheRowOfTheLastSystem) {
    engine.m_nSysCams = 3;
    Acts(0, {1});
    Acts(1, {'b', 1});
    At(0, 29) = 9;
    At(1, 29) = 1;
    At(2, 29) = 5;
    At(2, 30) = 2;
    EXPECT_EQ(Word182(), 0x0340);  // 2 + row 1's 1; system 3 is empty
    Acts(2, {'d'});
    EXPECT_EQ(Word182(), 0xA740);  // still 'b', now with row 2: 2 + 5, flags of row 2
    engine.m_nSysCams = 2;
    EXPECT_EQ(Word182(), 0x0340);  // system 3 lies beyond the cam systems
}

TEST_F(CCompileRockWordTest, MacroColumnsReplaceTheRowIn182FormOnly) {
    engine.m_nSysCams = 1;
    engine.m_nSysDatLine[0][0] = 1;
    Acts(0, {1});
    At(0, 29) = 1;
    MacroLine(5, 2, 7, 4);
    EXPECT_EQ(Word182(), 0x0440);
    EXPECT_EQ(Word128(), 0x0180);
    MacroLine(5, 2, 6, 1);  // to the left
    EXPECT_EQ(Word182(), 0x0480);
    // Outside a macro row the columns are not read.
    engine.m_nMacroLine = 64;
    EXPECT_EQ(Word182(), 0x0140);
}

TEST_F(CCompileRockWordTest, Word182MacroFlagColumns) {
    engine.m_nSysCams = 1;
    const struct {
        int column;
        uint8_t value;
        uint8_t pos;  // option byte 30
        uint16_t word;
    } cases[] = {
        {8, 1, 0, 0xF140},  // unlike byte 30 = 1, also with a racking and a transfer
        {8, 2, 0, 0xA140},
        {8, 3, 0, 0x0140},
        {8, 2, 5, 0xB140},  // the row's position comes first
        {9, 1, 0, 0xD140},
        {9, 2, 0, 0xC140},
        {10, 2, 0, 0xE140},
        {10, 1, 0, 0x0140},
    };
    Acts(0, {'a'});
    for (const auto& c : cases) {
        engine.m_UnionOpt.assign(engine.m_UnionOpt.size(), 0);
        MacroLine(0, 0, c.column, c.value);
        At(0, 30) = c.pos;
        EXPECT_EQ(Word182(), c.word) << "column " << c.column << " value " << int(c.value);
    }
}

// One system in system 1 with a .dat line.
TEST_F(CCompileRockWordTest, Word128OfOneSystem) {
    const struct {
        uint8_t act;
        uint8_t drt, num, pos, over, speed;
        uint8_t macType;
        uint16_t word;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, 0, 0x0080},
        {'a', 0, 0, 0, 0, 0, 0, 0x0180},
        {'A', 0, 0, 0, 0, 0, 0, 0x01C0},
        {'c', 0, 2, 0, 0, 0, 0, 0x0580},
        {'c', 1, 5, 0, 0, 0, 0, 0x02C0},
        {1, 0, 3, 0, 0, 0, 0, 0x0380},     // a knitting system still gives its row's racking
        {'q', 0, 0, 0, 0, 0, 0, 0x0F80},   // 16 clamped
        {'q', 0, 0, 0, 0, 1, 0, 0x8F80},
        // Position without a transfer.
        {1, 0, 0, 1, 0, 0, 0, 0x0081},
        {1, 0, 0, 2, 0, 0, 0, 0x0080},
        {1, 0, 0, 3, 0, 0, 0, 0x0082},
        {1, 0, 0, 4, 0, 0, 0, 0x0088},
        {1, 0, 0, 5, 0, 0, 0, 0x0080},     // 8 only with many loops
        {1, 0, 0, 6, 0, 0, 0, 0x0080},
        {1, 0, 0, 1, 0, 0, 1, 0x0081},
        {1, 0, 0, 3, 0, 0, 1, 0x0082},
        {1, 0, 0, 4, 0, 0, 1, 0x0080},
        // Position with a transfer: 1 and 4 set nothing.
        {16, 0, 0, 1, 0, 0, 0, 0x0080},
        {16, 0, 0, 4, 0, 0, 0, 0x0080},
        {16, 0, 0, 3, 0, 0, 0, 0x0082},
        // Over-racking by the sign of the racking.
        {'a', 0, 0, 0, 1, 0, 0, 0x01A0},
        {'A', 0, 0, 0, 1, 0, 0, 0x01E0},
        {'a', 0, 0, 0, 2, 0, 0, 0x0190},
        {'A', 0, 0, 0, 2, 0, 0, 0x01D0},
        {1, 0, 0, 0, 1, 0, 0, 0x0080},
        {'a', 0, 0, 0, 0, 2, 0, 0x4180},
        {'a', 0, 0, 0, 0, 1, 0, 0x8180},
    };
    for (const auto& c : cases) {
        Acts(0, {c.act});
        At(0, 28) = c.drt;
        At(0, 29) = c.num;
        At(0, 30) = c.pos;
        At(0, 31) = c.over;
        At(0, 32) = c.speed;
        engine.m_nMacType = c.macType;
        EXPECT_EQ(Word128(), c.word) << "act " << int(c.act) << " num " << int(c.num) << " pos "
                                     << int(c.pos) << " type " << int(c.macType);
        EXPECT_EQ(engine.m_nLastRock, c.word);
    }
}

TEST_F(CCompileRockWordTest, Word128ConflictAndManyLoops) {
    const struct {
        uint8_t act;
        uint8_t pos;
        bool conflict, manyLoop;
        uint16_t word;
    } cases[] = {
        {16, 0, true, false, 0x0088},   // a conflict in a transfer pass is position 4
        {16, 1, true, false, 0x0088},
        {1, 0, true, false, 0x0080},    // no transfer: the conflict is not read
        {1, 5, false, true, 0x0088},
        {16, 5, false, true, 0x0088},
        {16, 5, true, true, 0x0088},
    };
    for (const auto& c : cases) {
        Acts(0, {c.act});
        At(0, 30) = c.pos;
        engine.m_nDrop4Tran = c.conflict ? CCompile::kDropRockConflict : 0;
        engine.m_nCompileFlags = c.manyLoop ? 1u << 3 : 0;
        EXPECT_EQ(Word128(), c.word) << "act " << int(c.act) << " pos " << int(c.pos);
    }
    // Controller type 1 has no position 5 bit.
    engine.m_nMacType = 1;
    Acts(0, {1});
    At(0, 30) = 5;
    EXPECT_EQ(Word128(), 0x0080);
}

TEST_F(CCompileRockWordTest, Word128DoublePitchDoublesWithinFourBits) {
    engine.m_nModeFlags = 1;
    const struct {
        uint8_t act;
        uint8_t num, speed;
        uint16_t word;
    } cases[] = {
        {'c', 0, 0, 0x0680},
        {'i', 1, 0, 0x0280},  // 9 doubles to 18, kept as 2
        {'i', 1, 2, 0x4280},  // the speed bits stay
        {'A', 3, 0, 0x0480},  // -1 + 3 = 2
        {'q', 0, 0, 0x0E80},  // 16 clamped to 15, then 30 kept as 14
        {'g', 0, 0, 0x0E80},
    };
    for (const auto& c : cases) {
        Acts(0, {c.act});
        At(0, 29) = c.num;
        At(0, 32) = c.speed;
        EXPECT_EQ(Word128(), c.word) << "act " << int(c.act);
    }
}

TEST_F(CCompileRockWordTest, Word128SelectsTheLastMovingSystem) {
    const struct {
        uint8_t a1, a2;
        uint8_t num1, num2;
        uint8_t noRock2;
        uint16_t word;
    } cases[] = {
        {'a', 1, 0, 3, 0, 0x0180},    // only system 1 moves
        {1, 'b', 5, 0, 0, 0x0280},    // only system 2 moves
        {'a', 'b', 0, 0, 0, 0x0280},  // the last moving system wins
        {1, 1, 0, 3, 0, 0x0380},      // nothing moves: system 1's 0 gives way to system 2
        {1, 1, 4, 3, 0, 0x0480},
        {'a', 'b', 0, 0, 1, 0x0080},  // system 2's no-racking flag
        {0, 1, 4, 3, 0, 0x0380},      // an empty system 1 has no racking
    };
    for (const auto& c : cases) {
        engine.m_vActInfo[0].clear();
        if (c.a1 != 0) Acts(0, {c.a1});
        Acts(1, {c.a2});
        At(0, 29) = c.num1;
        At(1, 29) = c.num2;
        engine.m_bSysRock[1] = c.noRock2;
        EXPECT_EQ(Word128(), c.word) << "a1 " << int(c.a1) << " a2 " << int(c.a2);
    }
}

TEST_F(CCompileRockWordTest, Word128OptionsComeFromTheFirstSystemThatSetsThem) {
    Acts(0, {'a'});
    Acts(1, {1});
    Acts(3, {1});
    At(1, 30) = 3;
    At(3, 30) = 1;
    At(1, 32) = 1;
    At(3, 31) = 2;
    At(2, 31) = 1;  // system 3 is empty: its row is not read
    EXPECT_EQ(Word128(), 0x8192);
}

TEST_F(CCompileRockWordTest, Word128MacroColumns) {
    const struct {
        uint8_t act;
        int column;
        uint8_t value;
        uint16_t word;
    } cases[] = {
        {1, 8, 1, 0x0081},
        {16, 8, 1, 0x0080},  // not with a transfer
        {16, 8, 3, 0x0082},
        {1, 8, 2, 0x0080},
        {'a', 9, 1, 0x01A0},
        {'A', 9, 2, 0x01D0},
        {1, 10, 2, 0x4080},
        {1, 7, 5, 0x0080},   // the racking count column is not read here
    };
    for (const auto& c : cases) {
        engine.m_UnionOpt.assign(engine.m_UnionOpt.size(), 0);
        MacroLine(63, 63, c.column, c.value);
        Acts(0, {c.act});
        EXPECT_EQ(Word128(), c.word) << "column " << c.column << " value " << int(c.value);
    }
    // The row's own values come first.
    engine.m_UnionOpt.assign(engine.m_UnionOpt.size(), 0);
    MacroLine(63, 63, 8, 1);
    At(0, 30) = 3;
    Acts(0, {1});
    EXPECT_EQ(Word128(), 0x0082);
}

TEST_F(CCompileRockWordTest, Word128WithoutDatLineRepeatsTheLastWord) {
    EXPECT_EQ(engine.m_nLastRock, 128);
    engine.m_nSysDatLine[0][0] = 0;
    engine.m_nSysDatLine[2][0] = 7;  // systems 3 and 4 do not count
    Acts(0, {'c'});
    EXPECT_EQ(Word128(), 128);

    engine.m_nSysDatLine[1][1] = 3;
    EXPECT_EQ(Word128(), 0x0380);
    engine.m_nSysDatLine[1][1] = 0;
    At(0, 29) = 4;
    Acts(0, {'a'});
    EXPECT_EQ(Word128(), 0x0380);
    EXPECT_EQ(engine.m_nLastRock, 0x0380);
}

TEST_F(CCompileRockWordTest, RowsOutsideTheOptionRowsReadAsZero) {
    engine.m_nSysCams = 1;
    At(0, 29) = 5;
    Acts(0, {'a'});
    for (const int16_t index : {int16_t{-1}, int16_t{kRows}, int16_t{30000}}) {
        engine.m_nSysOptRow[0] = index;
        EXPECT_EQ(Word182(), 0x0140);
        EXPECT_EQ(Word128(), 0x0180);
    }
    engine.m_nSysOptRow[0] = 0;
    EXPECT_EQ(engine.GetRockInfo(nullptr, ZT_OPT::kSize, 0), 0x0140);
    EXPECT_EQ(engine.GetRockInfo(opt.data(), 40, 0), 0x0140);  // rows too narrow to read
    EXPECT_EQ(Word182(), 0x0640);
}

}  // namespace ccompile_rock_word_test
