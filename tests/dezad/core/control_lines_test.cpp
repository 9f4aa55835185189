/*
 * Checks the two converters that turn machine control lines into pass records. ConvertConLine
 * fills one tagPASSDATA from one tagCONLINE, while ConvertCntLines turns a list of tagCNTLINE into
 * passes plus a map from each line to the passes of its four systems. The tests set named fields
 * or raw offsets in a prepared line, convert it and compare the pass by field or by byte. In the
 * second converter a system yields a pass only if one of its row fields is non-zero, so those
 * tests set rows before converting. The controller type passed in decides the command tables, the
 * carrier bit order and where parameters come from.
 */
#include "dezad/core/control_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "buildup_fixtures.h"

namespace control_lines_test {

using dezad::tagLINEPASS;
using dezad::tagPASSDATA;
using dezad_test::Bytes;
using dezad_test::ZeroCntLine;

// A 182-byte line whose every byte differs from its neighbours, so that a field read
// from the wrong offset shows.
tagCONLINE PatternedConLine() {
    tagCONLINE line;
    auto* raw = reinterpret_cast<uint8_t*>(&line);
    // 7 is odd, so k * 7 + 3 modulo 256 repeats only after 256 steps and all 182 bytes start out
    // different. The four bytes set below get fixed values because they are translated and not
    // copied.
    for (int k = 0; k < kConLineSize; ++k) raw[k] = static_cast<uint8_t>(k * 7 + 3);
    raw[8] = 13;     // back command: knit with tuck
    raw[86] = 16;    // front command: knit with arrow
    raw[162] = 0x80;
    raw[163] = 0xE2;
    return line;
}

TEST(BuildupConLine, EveryPassByteComesFromItsLineByte) {
    const tagCONLINE line = PatternedConLine();
    const auto* raw = reinterpret_cast<const uint8_t*>(&line);
    // One even and one odd line index, since the direction byte depends on parity.
    for (int index : {4, 7}) {
        std::array<int, 101> expected{};
        const auto copy = [&](int to, int from, int n) {
            for (int k = 0; k < n; ++k) expected[static_cast<size_t>(to + k)] = raw[from + k];
        };
        copy(0, 0, 2);
        // Command 13 becomes 0x31: main action 1 in the low half, secondary action 3 in the high
        // half.
        expected[2] = 0x31;
        copy(3, 9, 15);
        copy(18, 40, 15);
        copy(33, 70, 8);
        expected[41] = 0x04;
        copy(42, 87, 15);
        copy(57, 118, 15);
        copy(72, 156, 6);
        expected[78] = 0xE0;
        expected[79] = 0x42;
        // The source skips byte 165 here and byte 167 before the next run, so these cannot be one
        // block copy.
        expected[80] = raw[164];
        expected[81] = raw[166];
        copy(82, 168, 14);
        // Even indexes run in direction 1, odd ones in direction 2. The two bytes that follow are
        // the 1-based line number, low byte first: index 4 is stored as 5, 0.
        expected[96] = index % 2 == 0 ? 1 : 2;
        expected[97] = static_cast<uint8_t>(index + 1);
        expected[98] = 0;
        copy(99, 148, 2);

        tagPASSDATA pass;
        // 0xEE does not occur in the patterned line or among the expected bytes, so a pass byte
        // that is never written fails the comparison.
        std::memset(&pass, 0xEE, sizeof pass);
        dezad::ConvertConLine(pass, line, index);
        for (size_t k = 0; k < 101; ++k)
            EXPECT_EQ(Bytes(pass)[k], expected[k]) << "pass byte " << k << ", line " << index;
    }
}

// Each parameter of the 182-byte line lands in the pass field of the same meaning,
// whatever bytes lie between the fields: a copy of a run of bytes across several
// fields would put a value into its neighbour once either layout changes.
TEST(BuildupConLine, ParametersLandInTheirNamedFields) {
    // The field name doubles as data: its first letter decides below whether a one-byte or a
    // two-byte value is tried.
    struct Case {
        const char* field;
        void (*set)(tagCONLINE&, uint16_t);
        uint16_t (*get)(const tagPASSDATA&);
    };
// Makes a case from a source and a target field: the name for messages, a setter and a getter. The
// setter casts to the field's own type, so one uint16_t signature serves both widths.
#define ZT_CASE(from, to) \
    {#from " -> " #to, [](tagCONLINE& l, uint16_t v) { l.from = static_cast<decltype(l.from)>(v); }, \
     [](const tagPASSDATA& p) { return static_cast<uint16_t>(p.to); }}
    const Case cases[] = {
        ZT_CASE(bDumu, bParam[0]),        ZT_CASE(bSpeed, bParam[1]),
        ZT_CASE(bLabu, bParam[2]),        ZT_CASE(bFulabu, bParam[3]),
        ZT_CASE(bKaihe, bParam[4]),       ZT_CASE(bRetLen, bParam77),
        ZT_CASE(bGauzeIO, bParam80[0]),   ZT_CASE(bConFlag, bParam80[1]),
        ZT_CASE(bSpread, bParam80[2]),    ZT_CASE(bSink, bParam80[3]),
        ZT_CASE(bGauzeGroup, bSlotMask),  ZT_CASE(bStopPos, bParam85),
        ZT_CASE(bYintaHigh, bYintaHigh),  ZT_CASE(bYintaLow, bYintaLow),
        ZT_CASE(bDumuAdjust, bParam88),   ZT_CASE(bEnd, bParam89),
        ZT_CASE(wLoopFirst, wEconomiser[0]), ZT_CASE(wLoopLast, wEconomiser[1]),
        ZT_CASE(wLoopCount, wEconomiser[2]),
    };
#undef ZT_CASE
    for (const Case& c : cases) {
        tagCONLINE line = dezad_test::ZeroConLine();
        // A word field gets two different bytes, so a copy of just one half or with the halves
        // swapped is noticed.
        const uint16_t value = c.field[0] == 'w' ? 0x1234 : 0x5A;
        c.set(line, value);
        tagPASSDATA pass;
        std::memset(&pass, 0xEE, sizeof pass);
        dezad::ConvertConLine(pass, line, 0);
        EXPECT_EQ(c.get(pass), value) << c.field;
        // Nothing else of the pass's parameter area took the value.
        int hits = 0;
        // Bytes 72 to 95 are the parameter area. Just the low byte is counted, so a word field
        // also gives one hit; a second hit means that the value spilled into a neighbour.
        for (size_t k = 72; k < 96; ++k) hits += Bytes(pass)[k] == (value & 0xFF) ? 1 : 0;
        EXPECT_EQ(hits, 1) << c.field;
    }
}

TEST(BuildupConLine, CommandTable) {
    const std::array<uint8_t, 17> actions = {0, 0x02, 0, 0, 0x50, 0, 0x52, 0x51, 0x01,
                                             0, 0x30, 0, 0x61, 0x31, 0, 0, 0x04};
    // Runs through all byte values, so commands from 17 up, which lie past the end of the table,
    // are proved to give action 0.
    for (int command = 0; command < 256; ++command) {
        tagCONLINE line = dezad_test::ZeroConLine();
        line.bBackCmd = static_cast<uint8_t>(command);
        line.bFrontCmd = static_cast<uint8_t>(command);
        tagPASSDATA pass{};
        dezad::ConvertConLine(pass, line, 0);
        const uint8_t want = command < 17 ? actions[static_cast<size_t>(command)] : 0;
        EXPECT_EQ(pass.bBackAct, want) << command;
        EXPECT_EQ(pass.bFrontAct, want) << command;
    }
}

TEST(BuildupConLine, Racking) {
    struct Case {
        uint8_t side, rock, group, amount;
    };
    // Side 0x80 starts from group 0xC0 and side 0x40 from 0x80; 0x41 gives neither, so the byte is
    // not just tested for a bit. The low half of the rock byte is the amount: 0x13 gives 3, and
    // 0xE2 gives 2 with 0x40 added. Rock 0xB0 yields 0xE8 with side 0x80, but 0xB4 yields only
    // 0x08 with side 0.
    const Case cases[] = {
        {0x80, 0x03, 0xC0, 0x03}, {0x80, 0x13, 0xE0, 0x03}, {0x80, 0xE2, 0xE0, 0x42},
        {0x40, 0x20, 0x80, 0x00}, {0x40, 0x45, 0xA0, 0x05}, {0x40, 0xF1, 0xA1, 0x01},
        {0x00, 0xB4, 0x08, 0x04}, {0x41, 0x90, 0x00, 0x00}, {0x80, 0xB0, 0xE8, 0x00},
    };
    for (const Case& c : cases) {
        tagCONLINE line = dezad_test::ZeroConLine();
        reinterpret_cast<uint8_t*>(&line)[162] = c.side;
        reinterpret_cast<uint8_t*>(&line)[163] = c.rock;
        tagPASSDATA pass{};
        dezad::ConvertConLine(pass, line, 0);
        EXPECT_EQ(pass.bRock, c.group) << int(c.side) << " " << int(c.rock);
        EXPECT_EQ(pass.bRockNum, c.amount) << int(c.side) << " " << int(c.rock);
    }
}

// Sets the row fields of system s: front row f, back row b.
void SetRows(tagCNTLINE& line, int s, uint16_t front, uint16_t back) {
    // Systems count from 1 and own two neighbouring bed entries, front first: system 3 uses bed[4]
    // and bed[5].
    line.bed[2 * (s - 1)].wLine = front;
    line.bed[2 * (s - 1) + 1].wLine = back;
}

TEST(BuildupCntLines, PassesAndLineMapFollowTheTakingPartSystems) {
    std::vector<tagCNTLINE> lines(4, ZeroCntLine());
    SetRows(lines[0], 1, 1, 0);
    SetRows(lines[0], 3, 0, 2);
    // line 1: no system
    for (int s = 1; s <= 4; ++s) SetRows(lines[2], s, static_cast<uint16_t>(10 + s), static_cast<uint16_t>(20 + s));
    // Byte 1 is the high half of the first row field, so the front row reads as 256. A test of the
    // low byte alone would miss this system.
    Bytes(lines[3])[1] = 1;  // a row field's high byte alone makes system 1 take part

    std::vector<tagPASSDATA> passes;
    std::vector<tagLINEPASS> map;
    ASSERT_TRUE(dezad::ConvertCntLines(lines, 0, passes, map));

    const std::vector<std::array<int, 5>> wantMap = {
        {0, 1, 0, 2, 0}, {1, 0, 0, 0, 0}, {2, 3, 4, 5, 6}, {3, 7, 0, 0, 0}};
    ASSERT_EQ(map.size(), wantMap.size());
    for (size_t i = 0; i < map.size(); ++i) {
        EXPECT_EQ(map[i].nLine, wantMap[i][0]);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(map[i].nPass[s], wantMap[i][static_cast<size_t>(s + 1)]) << i;
    }

    struct Want {
        uint16_t front, back, line;
        uint8_t direction;
    };
    const Want want[] = {{1, 0, 1, 1},   {0, 2, 1, 1},   {11, 21, 3, 1}, {12, 22, 3, 1},
                         {13, 23, 3, 1}, {14, 24, 3, 1}, {256, 0, 4, 2}};
    ASSERT_EQ(passes.size(), std::size(want));
    for (size_t k = 0; k < passes.size(); ++k) {
        // The unary plus hands EXPECT_EQ a copy. The macro takes references, and in this record a
        // two-byte field can start at an odd offset, as wLine does at byte 97.
        EXPECT_EQ(+passes[k].wFrontRow, want[k].front) << k;
        EXPECT_EQ(+passes[k].wBackRow, want[k].back) << k;
        EXPECT_EQ(+passes[k].wLine, want[k].line) << k;
        EXPECT_EQ(passes[k].bDirection, want[k].direction) << k;
    }
}

TEST(BuildupCntLines, NoPassFailsAndLeavesTheOutputs) {
    const std::vector<tagCNTLINE> lines(3, ZeroCntLine());
    // The outputs start with recognisable content, so the test can tell that a failed conversion
    // neither clears nor extends them.
    std::vector<tagPASSDATA> passes(2, tagPASSDATA{});
    std::vector<tagLINEPASS> map(1, tagLINEPASS{9, {9, 9, 9, 9}});
    EXPECT_FALSE(dezad::ConvertCntLines(lines, 0, passes, map));
    EXPECT_EQ(passes.size(), 2u);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].nLine, 9);
}

// The pass of system 2 of a line whose blocks carry the given commands.
tagPASSDATA ActionPass(int type, uint8_t front, uint8_t frontSecond, uint8_t back,
                       uint8_t backSecond) {
    tagCNTLINE line = ZeroCntLine();
    // System 2 owns bed[2] and bed[3]. Its rows must be non-zero, or there would be no pass to
    // return.
    SetRows(line, 2, 1, 1);
    line.bed[2].bCmd = front;
    line.bed[2].bCmd2 = frontSecond;
    line.bed[3].bCmd = back;
    line.bed[3].bCmd2 = backSecond;
    std::vector<tagPASSDATA> passes;
    std::vector<tagLINEPASS> map;
    EXPECT_TRUE(dezad::ConvertCntLines(std::vector<tagCNTLINE>{line}, type, passes, map));
    return passes.at(0);
}

TEST(BuildupCntLines, CommandTablesByControllerType) {
    struct Case {
        int type;
        uint8_t command;
        int main;
        int second;
    };
    // Columns are type, command, the main action and the secondary action. One command can differ
    // by type: 12 gives nothing for type 1 but actions 1 and 6 for type 2.
    const Case cases[] = {
        {1, 8, 1, 0},  {1, 13, 1, 3}, {1, 14, 1, 6}, {1, 24, 1, 7}, {1, 7, 0, 0},
        {1, 12, 0, 0}, {1, 1, 2, 0},  {1, 6, 0, 0},  {1, 16, 0, 0}, {1, 10, 0, 3},
        {1, 11, 0, 6}, {1, 22, 0, 7}, {1, 4, 0, 0},
        {2, 7, 1, 5},  {2, 8, 1, 0},  {2, 12, 1, 6}, {2, 13, 1, 3}, {2, 14, 0, 0},
        {2, 1, 2, 0},  {2, 6, 0, 0},  {2, 16, 0, 0}, {2, 4, 0, 0},  {2, 11, 0, 0},
        {0, 7, 1, 5},  {0, 6, 2, 5},  {0, 16, 4, 0}, {0, 4, 0, 5},  {0, 12, 1, 6},
        {5, 24, 1, 7}, {5, 1, 2, 0},  {3, 16, 4, 0}, {4, 14, 0, 0}, {0, 0, 0, 0},
        {0, 255, 0, 0},
    };
    for (const Case& c : cases) {
        // The main command and the secondary command sit in different bytes of the
        // block: feed each alone.
        const tagPASSDATA main = ActionPass(c.type, c.command, 0, c.command, 0);
        const tagPASSDATA second = ActionPass(c.type, 0, c.command, 0, c.command);
        const uint8_t mainByte = static_cast<uint8_t>(c.main);
        // Secondary actions sit in the high half of the byte, so 5 is expected as 0x50. The main
        // byte of the same pass must stay 0 there, because only bCmd2 was set.
        const uint8_t secondByte = static_cast<uint8_t>(c.second << 4);
        EXPECT_EQ(main.bFrontAct, mainByte) << c.type << " " << int(c.command);
        EXPECT_EQ(main.bBackAct, mainByte) << c.type << " " << int(c.command);
        EXPECT_EQ(second.bFrontAct, secondByte) << c.type << " " << int(c.command);
        EXPECT_EQ(second.bBackAct, secondByte) << c.type << " " << int(c.command);
    }
}

TEST(BuildupCntLines, SelectorsBecomeValueListsOfTheirBed) {
    tagCNTLINE line = ZeroCntLine();
    SetRows(line, 1, 3, 4);
    // Bit n selects value n: 0x8003 has bits 0, 1 and 15 set, and as value 0 cannot be selected, 1
    // and 15 remain.
    line.bed[0].wColor1 = 0x8003;  // front main: bit 0 ignored, 1, 15
    line.bed[0].wColor2 = 0x0010;  // front secondary: 4
    line.bed[1].wColor1 = 0x0104;  // back main: 2, 8
    line.bed[1].wColor2 = 0x7FFE;  // back secondary: 1-14
    std::vector<tagPASSDATA> passes;
    std::vector<tagLINEPASS> map;
    ASSERT_TRUE(dezad::ConvertCntLines(std::vector<tagCNTLINE>{line}, 0, passes, map));
    const tagPASSDATA& p = passes[0];
    const auto expectList = [](const uint8_t (&got)[15], std::vector<int> values, const char* name) {
        std::array<int, 15> want{};
        // Value v goes to slot v - 1 and the slots between stay 0, so the list is not packed: {1,
        // 15} fills slots 0 and 14.
        for (int v : values) want[static_cast<size_t>(v - 1)] = v;
        for (size_t k = 0; k < 15; ++k) EXPECT_EQ(got[k], want[k]) << name << " slot " << k;
    };
    expectList(p.bFrontMain, {1, 15}, "front main");
    expectList(p.bFrontSecond, {4}, "front secondary");
    expectList(p.bBackMain, {2, 8}, "back main");
    expectList(p.bBackSecond, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "back secondary");
}

std::array<uint8_t, 8> CarriersOf(const tagCNTLINE& line, int type, int system = 1) {
    std::vector<tagPASSDATA> passes;
    std::vector<tagLINEPASS> map;
    EXPECT_TRUE(dezad::ConvertCntLines(std::vector<tagCNTLINE>{line}, type, passes, map));
    std::array<uint8_t, 8> out{};
    for (const tagPASSDATA& p : passes) {
        // Finds the pass by its front row, so a caller must give system s the front row s. If none
        // matches, the zeros remain.
        if (p.wFrontRow == system) std::memcpy(out.data(), p.bGauze, 8);
    }
    return out;
}

TEST(BuildupCntLines, CarriersOfThePass) {
    struct Case {
        const char* name;
        int type;
        uint8_t ext, main, mark98;
        std::array<uint8_t, 8> want;
    };
    // Worked bits: for type 0, 0x81 has bits 7 and 0 set, giving carriers 1 and 8; for type 1,
    // 0x85 has bits 0, 2 and 7 set, giving 1, 3 and 8. The extension byte 0x81 gives 9 and 16 in
    // the same order as the type 0 main byte.
    const Case cases[] = {
        {"types 0 and 5: bit 7 of the main byte is carrier 1", 0, 0x00, 0x81, 0, {1, 8}},
        {"the extension byte only with 0xAA", 5, 0xFF, 0x40, 0x00, {2}},
        {"extension carriers 9-16 after 1-8", 5, 0x81, 0x40, 0xAA, {2, 9, 16}},
        {"at most eight", 0, 0xFF, 0xFF, 0xAA, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"types 1-4: bit 0 is carrier 1, lowest first", 1, 0xFF, 0x85, 0xAA, {1, 3, 8}},
        {"types 1-4 never read the extension", 3, 0xFF, 0x00, 0xAA, {}},
    };
    for (const Case& c : cases) {
        tagCNTLINE line = ZeroCntLine();
        SetRows(line, 1, 1, 0);
        SetRows(line, 2, 2, 0);
        // Entry 1 belongs to system 2. The second check below makes sure that system 1 of the same
        // line does not pick up these carriers.
        line.gauze[1].bHigh = c.ext;
        line.gauze[1].bLow = c.main;
        Bytes(line)[98] = c.mark98;
        EXPECT_EQ(CarriersOf(line, c.type, 2), c.want) << c.name;
        EXPECT_EQ(CarriersOf(line, c.type, 1), (std::array<uint8_t, 8>{})) << c.name;
    }
}

TEST(BuildupCntLines, PerSystemCarrierForm) {
    // System 1 reads the first carrier byte of each half-block (5, 15, ... 75),
    // system 2 the second (9, 19, ... 79); slot numbers 1-8 and 9-16.
    struct Case {
        const char* name;
        int system;
        int lineIndex;
        uint8_t mark98, slot121;
        std::array<uint8_t, 8> bytes;
        std::array<uint8_t, 8> want;
    };
    // The right-to-left case starts from slot 8: code 9 is carrier 10, the zero in named slot 3 is
    // carrier 1, and code 4 in slot 1 is carrier 5. In the last case 0x30 has bit 5 as its
    // highest, which is carrier 3 when bit 7 is 1. Slot byte 0x23 names slot 3 just as 3 does.
    const Case cases[] = {
        {"a zero byte in the named slot is carrier 1, elsewhere nothing; 255 nothing", 1, 0,
         0xAA, 3, {0, 255, 0, 0, 0, 0, 0, 0}, {1}},
        {"codes 1-15 are carriers 2-16", 1, 0, 0xAA, 0x23, {255, 1, 0, 15, 16, 0, 0, 7},
         {2, 1, 16, 8}},
        {"odd lines read the slots right to left", 1, 1, 0xAA, 3, {4, 0, 0, 0, 0, 0, 0, 9},
         {10, 1, 5}},
        {"system 2 slots count from 9", 2, 0, 0xAA, 10, {0, 0, 0, 0, 0, 0, 0, 0}, {1}},
        {"without 0xAA each byte's highest bit is a carrier", 1, 0, 0x00, 5,
         {0x80, 0x01, 0x00, 0x30, 0, 0, 0, 0x7F}, {1, 8, 3, 2}},
    };
    for (const Case& c : cases) {
        std::vector<tagCNTLINE> lines(2, ZeroCntLine());
        tagCNTLINE& line = lines[static_cast<size_t>(c.lineIndex)];
        SetRows(line, c.system, 1, 0);
        Bytes(line)[98] = c.mark98;
        Bytes(line)[121] = c.slot121;
        line.gauze[c.system - 1].bLow = 0xFF;  // the plain carriers give way
        for (int k = 0; k < 8; ++k)
            Bytes(line)[10 * k + (c.system == 1 ? 5 : 9)] = c.bytes[static_cast<size_t>(k)];
        // Gives the line before a pass of its own. Passes are appended in line order, so the
        // tested one is still the last.
        if (c.lineIndex == 1) SetRows(lines[0], 4, 0, 1);

        std::vector<tagPASSDATA> passes;
        std::vector<tagLINEPASS> map;
        ASSERT_TRUE(dezad::ConvertCntLines(lines, 0, passes, map)) << c.name;
        const tagPASSDATA& p = passes.back();
        std::array<uint8_t, 8> got{};
        std::memcpy(got.data(), p.bGauze, 8);
        EXPECT_EQ(got, c.want) << c.name;
        EXPECT_EQ(p.bYintaHigh, c.slot121) << c.name;
        // The pass is marked with 0xAA even where byte 98 is 0: a non-zero byte 121 chooses the
        // form, and byte 98 just decides how the slot bytes are read.
        EXPECT_EQ(p.bYintaLow, 0xAA) << c.name;
    }
}

TEST(BuildupCntLines, SystemsThreeAndFourKeepThePlainCarriers) {
    tagCNTLINE line = ZeroCntLine();
    SetRows(line, 3, 1, 0);
    line.gauze[2].bLow = 0x40;
    // Names a slot, which would switch systems 1 and 2 to the per-system form. For system 3 the
    // plain byte 0x40 must still give carrier 2, and the form mark stays 0.
    Bytes(line)[121] = 3;
    Bytes(line)[98] = 0xAA;
    std::vector<tagPASSDATA> passes;
    std::vector<tagLINEPASS> map;
    ASSERT_TRUE(dezad::ConvertCntLines(std::vector<tagCNTLINE>{line}, 5, passes, map));
    EXPECT_EQ(passes[0].bGauze[0], 2);
    EXPECT_EQ(passes[0].bYintaLow, 0);
}

TEST(BuildupCntLines, ParametersByControllerType) {
    tagCNTLINE line = ZeroCntLine();
    SetRows(line, 1, 1, 0);
    uint8_t* L = Bytes(line);
    // Each byte tells its own offset: byte 92 holds 0xDC and byte 127 holds 0xFF, after which the
    // values wrap to 0. A value found in the pass thus points back to its source.
    for (int k = 92; k < kCntLineSize; ++k) L[k] = static_cast<uint8_t>(0x80 + k);
    L[98] = 0;
    // Zero here keeps system 1 out of the per-system carrier form.
    L[121] = 0;
    struct Case {
        int type;
        uint8_t b79;
        std::array<uint8_t, 6> economiser;
    };
    // Type 1 fills three of the six economiser bytes from line bytes 117, 118 and 119, type 2
    // none, and types 0 and 4 take bytes 122 to 127 in order. Type 2 also keeps just 0x05 of the
    // 0xE5 in byte 101.
    const Case cases[] = {
        {1, 0xE5, {0xF5, 0xF6, 0, 0, 0xF7, 0}},
        {2, 0x05, {0, 0, 0, 0, 0, 0}},
        {0, 0xE5, {0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF}},
        {4, 0xE5, {0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF}},
    };
    for (const Case& c : cases) {
        std::vector<tagPASSDATA> passes;
        std::vector<tagLINEPASS> map;
        ASSERT_TRUE(dezad::ConvertCntLines(std::vector<tagCNTLINE>{line}, c.type, passes, map));
        const uint8_t* p = Bytes(passes[0]);
        EXPECT_EQ(p[72], 0xDC) << c.type;
        EXPECT_EQ(p[73], 0xDD) << c.type;
        EXPECT_EQ(p[74], 0xDE) << c.type;
        // Bytes 75 and 76 arrive without their top bit: 0xDF becomes 0x5F and 0xE0 becomes 0x60.
        EXPECT_EQ(p[75], 0x5F) << c.type;
        EXPECT_EQ(p[76], 0x60) << c.type;
        EXPECT_EQ(p[77], 0) << c.type;
        EXPECT_EQ(p[78], 0xE4) << c.type;
        EXPECT_EQ(p[79], c.b79) << c.type;
        EXPECT_EQ(p[85], 0xEB) << c.type;
        EXPECT_EQ(p[89], 0xF4) << c.type;
        for (size_t k = 0; k < 6; ++k) EXPECT_EQ(p[90 + k], c.economiser[k]) << c.type << " byte " << 90 + k;
    }
}

}  // namespace control_lines_test
