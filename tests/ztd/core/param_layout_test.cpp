/*
 * Pins the byte layout of the parameter files by encoding tables, checking bytes at fixed offsets
 * and decoding them again. EncodePrm and DecodePrm carry all the tables but the expansion rows,
 * which EncodeSet and DecodeSet put in a file of their own. Hand-filled tables show where a value
 * lands; seeded random ones show that decoding undoes encoding. Short inputs show which tables
 * DecodePrm replaces at a given size. The last two tests cover page stepping and the command codes
 * of the expansion rows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "ztd/core/param_tables.h"
#include "ztd/core/prm_layout.h"
#include "ztd/core/set_layout.h"

namespace ztd {
namespace param_layout_test {

// Words are stored low byte first, so bytes 0x02 0x01 read as 0x0102. Both at and at + 1 must lie
// inside b, since operator[] does not check.
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Tables in the file's canonical form: every value the file keeps, chosen at random.
ParamTables RandomTables(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> word(0, 0xFFFF);
    // Drawn as int and cast afterwards, because the standard does not allow uint8_t as the result
    // type of uniform_int_distribution.
    std::uniform_int_distribution<int> byte(0, 0xFF);
    ParamTables t;
    for (auto& page : t.expand)
        for (ExpandRow& r : page)
            r = {static_cast<uint8_t>(byte(rng)), static_cast<uint16_t>(word(rng)),
                 static_cast<uint16_t>(word(rng)), static_cast<uint16_t>(word(rng)),
                 static_cast<uint16_t>(word(rng))};
    for (auto& page : t.dumu)
        for (uint8_t& v : page) v = static_cast<uint8_t>(byte(rng));
    for (auto& page : t.speed)
        for (uint16_t& v : page) v = static_cast<uint16_t>(word(rng));
    for (uint16_t& v : t.economy) v = static_cast<uint16_t>(word(rng));
    for (uint16_t& v : t.turn) v = static_cast<uint16_t>(word(rng));
    for (auto& page : t.gauzeStop)
        for (uint16_t& v : page) v = static_cast<uint16_t>(word(rng));
    return t;
}

TEST(ZtdPrmLayout, ValuesLandAtTheirBytes) {
    ParamTables t;
    t.economy[0] = 0x0102;             // loop 1 start
    t.economy[2] = 0x0304;             // loop 1 repeat
    t.economy[3 * 63 + 1] = 0x0506;    // loop 64 end
    t.speed[0] = {0x0A0B, 0x0C0D, 0x0E0F, 0x1011};
    t.speed[23][3] = 0x2021;
    t.turn[0] = 0x3132;                // turning distance of system 1
    t.turn[3] = 0x3334;                // of system 4
    for (int c = 0; c < kLeadColumns; ++c) t.turn[LeadIndex(0, c)] = static_cast<uint16_t>(0x100 + c);
    t.turn[LeadIndex(7, 8)] = 0x4142;  // row 8, rightward system 1
    t.dumu[0] = {90, 1, 2, 3, 4, 5, 6, 7, 8};
    t.dumu[23][8] = 77;
    t.gauzeStop[0][0] = 0x5152;
    t.gauzeStop[7][255] = 0x5354;

    const std::vector<uint8_t> b = EncodePrm(t);
    ASSERT_EQ(b.size(), 7296u);
    struct Field {
        size_t at;
        uint16_t value;
    };
    // Counted from 0, speed page p starts at 512 + 16 * p with its values at 2, 8, 10 and 12, and
    // carrier-lead row r starts at 898 + 20 * r. The rightward words run backwards through the
    // table: column 8 comes first, at 11, and column 5 last, at 17.
    const Field words[] = {
        {0, 0x0102}, {4, 0x0304}, {63 * 8 + 2, 0x0506},
        {514, 0x0A0B}, {520, 0x0C0D}, {522, 0x0E0F}, {524, 0x1011}, {512 + 23 * 16 + 12, 0x2021},
        {1538, 0x3132}, {1544, 0x3334},
        // carrier-lead row 1: all at 1, leftward 1-4 at 3-9, rightward 1-4 at 11-17
        {899, 0x104}, {901, 0x100}, {903, 0x101}, {905, 0x102}, {907, 0x103},
        {909, 0x108}, {911, 0x107}, {913, 0x106}, {915, 0x105},
        {898 + 7 * 20 + 11, 0x4142},
        {3200, 0x5152}, {7294, 0x5354},
    };
    for (const Field& f : words) EXPECT_EQ(U16(b, f.at), f.value) << "byte " << f.at;

    const uint8_t dumuPage1[14] = {0xFF, 90, 1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8};
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 1664, b.begin() + 1678),
              std::vector<uint8_t>(std::begin(dumuPage1), std::end(dumuPage1)));
    EXPECT_EQ(b[1664 + 23 * 32 + 13], 77);
    EXPECT_EQ(b[898], 0xFF);

    // Every byte not named by a field above is zero, but for the speed records' mark.
    std::vector<uint8_t> rest = b;
    for (const Field& f : words) rest[f.at] = rest[f.at + 1] = 0;
    for (size_t i = 1664; i < 1678; ++i) rest[i] = 0;
    rest[1664 + 23 * 32 + 13] = 0;
    rest[898] = 0;
    for (int page = 0; page < kSpeedPages; ++page) {
        EXPECT_EQ(rest[512 + 16 * page], 1) << "speed page " << page + 1;
        rest[512 + 16 * page] = 0;
    }
    EXPECT_EQ(rest, std::vector<uint8_t>(7296, 0));
}

TEST(ZtdPrmLayout, AllValueOfZeroClearsItsFlag) {
    ParamTables t;
    // The nines show that the flag follows the value for all alone and not the other values of the
    // page.
    t.dumu[4] = {0, 9, 9, 9, 9, 9, 9, 9, 9};
    t.turn[LeadIndex(2, 0)] = 5;
    const std::vector<uint8_t> b = EncodePrm(t);
    EXPECT_EQ(b[1664 + 4 * 32], 0);
    EXPECT_EQ(b[1664 + 4 * 32 + 1], 0);
    const size_t lead = 898 + 2 * 20;
    EXPECT_EQ(b[lead], 0);
    EXPECT_EQ(U16(b, lead + 1), 0);
    EXPECT_EQ(U16(b, lead + 3), 5);
}

TEST(ZtdPrmLayout, AllValueIsReadWhateverItsFlagSays) {
    std::vector<uint8_t> b(7296, 0);
    b[1664] = 0x00;  // no flag, value 12
    b[1665] = 12;
    b[1664 + 32] = 0xFF;  // flag, value 0
    b[898] = 0x00;
    b[899] = 0x2C;
    b[900] = 0x01;  // 300
    ParamTables t;
    // Starts at 50 so that the 0 expected below can only come from the file.
    t.dumu[1][0] = 50;
    DecodePrm(b, t);
    EXPECT_EQ(t.dumu[0][0], 12);
    EXPECT_EQ(t.dumu[1][0], 0);
    EXPECT_EQ(t.turn[LeadIndex(0, kLeadAllColumn)], 300);
}

// Values start at 256, so a lead cut to one byte would not come back equal, and steps of 100 keep
// the rows apart: row index 2, column 4 holds 460.
TEST(ZtdPrmLayout, CarrierLeadAbove255SurvivesEveryRowAndColumn) {
    ParamTables t;
    for (int r = 0; r < kLeadRows; ++r)
        for (int c = 0; c < kLeadColumns; ++c)
            t.turn[LeadIndex(r, c)] = static_cast<uint16_t>(256 + 100 * r + c);
    ParamTables back;
    DecodePrm(EncodePrm(t), back);
    EXPECT_EQ(back.turn, t.turn);
}

TEST(ZtdPrmLayout, RoundTripsByteForByte) {
    for (unsigned seed : {1u, 2u, 3u}) {
        ParamTables t = RandomTables(seed);
        t.expand = {};  // not part of this file
        const std::vector<uint8_t> first = EncodePrm(t);
        ParamTables back;
        DecodePrm(first, back);
        EXPECT_EQ(back, t) << "seed " << seed;
        EXPECT_EQ(EncodePrm(back), first) << "seed " << seed;
    }
}

TEST(ZtdPrmLayout, CompilerSizedFileFillsOnlyTheLoops) {
    const ParamTables before = RandomTables(7);
    std::vector<uint8_t> loops(512, 0);
    loops[8] = 0x34;   // loop 2 start
    loops[9] = 0x12;
    loops[12] = 3;     // loop 2 repeat
    // At both sizes the loops are replaced, with zeros where the file has nothing, while the other
    // tables keep what they held.
    for (const size_t size : {size_t{512}, size_t{0}}) {
        ParamTables t = before;
        DecodePrm(std::vector<uint8_t>(loops.begin(), loops.begin() + size), t);
        EconomyTable expected{};
        // Loop 2 starts at byte 8 and at table index 3, so its repeat, at byte 12, is index 5.
        if (size == 512) {
            expected[3] = 0x1234;
            expected[5] = 3;
        }
        EXPECT_EQ(t.economy, expected) << size;
        EXPECT_EQ(t.dumu, before.dumu);
        EXPECT_EQ(t.speed, before.speed);
        EXPECT_EQ(t.turn, before.turn);
        EXPECT_EQ(t.gauzeStop, before.gauzeStop);
        EXPECT_EQ(t.expand, before.expand);
    }
}

TEST(ZtdPrmLayout, ShortFileCountsTheRestAsZero) {
    const ParamTables full = RandomTables(9);
    std::vector<uint8_t> b = EncodePrm(full);
    // Carrier-lead row 6 starts at byte 998, so row 1 is complete and row 8 is absent.
    b.resize(1000);  // ends inside the carrier-lead rows
    // Filled from another seed, so a table that DecodePrm left alone would show its old values.
    // Unlike a file of 512 bytes, this one zeroes the tables it does not reach.
    ParamTables t = RandomTables(10);
    DecodePrm(b, t);
    EXPECT_EQ(t.speed, full.speed);
    EXPECT_EQ(t.turn[LeadIndex(0, 0)], full.turn[LeadIndex(0, 0)]);
    EXPECT_EQ(t.turn[LeadIndex(7, 8)], 0);
    EXPECT_EQ(t.dumu, DumuTable{});
    EXPECT_EQ(t.gauzeStop, GauzeStopTable{});
}

TEST(ZtdSetLayout, RowsLandAtTheirBytesAndRoundTrip) {
    ExpandTable t{};
    // A record is 16 bytes: the command, four words low byte first, and seven zero bytes. Row r of
    // page p, both counted from 0, is record 16 * p + r, so t[1][2] is record 18 at byte 288 and
    // t[31][15] is record 511 at byte 8176.
    t[0][0] = {19, 0x0102, 0x0304, 0x0506, 0x0708};
    t[1][2] = {22, 1, 2, 3, 0xFFFF};  // page 2, row 3: record 18
    t[31][15] = {20, 9, 0, 0, 9};
    const std::vector<uint8_t> b = EncodeSet(t);
    ASSERT_EQ(b.size(), 8192u);
    const std::vector<uint8_t> row0 = {19, 2, 1, 4, 3, 6, 5, 8, 7, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 16), row0);
    const std::vector<uint8_t> row18 = {22, 1, 0, 2, 0, 3, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 288, b.begin() + 304), row18);
    EXPECT_EQ(b[8176], 20);
    EXPECT_EQ(b[8177], 9);
    EXPECT_EQ(b[8183], 9);

    ExpandTable back{};
    DecodeSet(b, back);
    EXPECT_EQ(back, t);
    EXPECT_EQ(EncodeSet(back), b);

    const ExpandTable random = RandomTables(4).expand;
    // The table still holds the earlier rows, so this also needs DecodeSet to overwrite them.
    DecodeSet(EncodeSet(random), back);
    EXPECT_EQ(back, random);
}

TEST(ZtdParamTables, PageSteppingStopsAtBothEnds) {
    struct Case {
        int page, delta, pages, expected;
    };
    const Case cases[] = {
        {1, -1, 32, 1}, {1, 1, 32, 2}, {32, 1, 32, 32}, {24, 1, 24, 24},
        {8, 1, 8, 8},   {8, -1, 8, 7}, {2, -1, 24, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepPageNumber(static_cast<uint8_t>(c.page), c.delta, c.pages), c.expected)
            << c.page << " " << c.delta << " of " << c.pages;
}

TEST(ZtdParamTables, ExpandCommandsMapBothWays) {
    const uint8_t codes[] = {0, 19, 20, 21, 22};
    for (int index = 0; index <= 4; ++index) {
        EXPECT_EQ(ExpandCodeFromIndex(index), codes[index]);
        EXPECT_EQ(ExpandIndexFromCode(codes[index]), index);
    }
    // An unknown code maps to the blank index 0, so mapping it back gives code 0 and not the code
    // that was read.
    for (const uint8_t other : {1, 18, 23, 255}) EXPECT_EQ(ExpandIndexFromCode(other), 0);
}

}  // namespace param_layout_test
}  // namespace ztd
