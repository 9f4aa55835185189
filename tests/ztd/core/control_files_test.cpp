/*
 * Checks how control files become 128-byte records in memory, from the conversion of one record up
 * to whole files. Long 182-byte records are converted field by field, with their racking byte
 * pairs tried separately, and a long file must give the same bytes as its records converted one by
 * one. Files that already hold 128-byte records are read past a head of 128 bytes, and the ".cnt"
 * correction is tested directly on such records. Damaged, cut or missing files must be refused
 * outright instead of giving part of their records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/ztd/core/machine_fixtures.h"
#include "ztd/core/control_files.h"

namespace ztd {
namespace control_files_test {

using namespace ztd_test;
using zt_test::TempFolder;
using zt_test::WriteBinaryFile;

Bytes Convert(const Bytes& s) {
    tagCONLINE in;
    // The structs are filled and read as raw bytes, so the tests speak of file offsets and don't
    // depend on field names. The input must hold at least sizeof(tagCONLINE) bytes.
    std::memcpy(&in, s.data(), sizeof in);
    const tagCNTLINE out = ConvertConLine(in);
    Bytes d(kCntLineSize);
    std::memcpy(d.data(), &out, sizeof out);
    return d;
}

// A 182-byte record with every field set that the conversion reads, and some it drops.
Bytes SampleConLine() {
    // Values differ between most fields, so that a byte copied from the wrong offset shows up in
    // the comparison.
    Bytes s(kConLineSize, 0);
    Put16(s, 0, 0x0102);  // back needle row
    s[2] = 99;            // start board: not carried over
    s[3] = 98;            // scissors: not carried over
    s[6] = 97;
    s[7] = 96;
    s[8] = 7;             // back command
    s[9] = 3;             // back colours, secondary stage: {3, 0, 16}
    s[11] = 16;
    s[40] = 2;            // back colours, main stage: {2, 15, 0}
    s[41] = 15;
    s[70] = 1;            // carriers 1, 8, 9 (9 sets nothing)
    s[71] = 8;
    s[72] = 9;
    s[86] = 5;            // front command
    s[87] = 1;            // front colours, main stage: {1, 4, 0}
    s[88] = 4;
    // This list has no zero left in it, so its mask is 0xFFFE, with bit 0 clear; the shorter lists
    // end in zeros and do set bit 0.
    for (int i = 0; i < 15; ++i) s[118 + i] = static_cast<uint8_t>(i + 1);  // all of 1-15
    Put16(s, 148, 0x0304);  // front needle row
    for (int i = 0; i < 5; ++i) s[156 + i] = static_cast<uint8_t>(11 + i);
    s[161] = 32;
    s[162] = 0x80;
    s[163] = 0xD3;
    s[165] = 95;
    s[167] = 94;
    s[168] = 21;
    s[169] = 34;
    s[170] = 35;
    s[171] = 31;
    s[174] = 33;
    s[175] = 1;
    for (int i = 0; i < 6; ++i) s[176 + i] = static_cast<uint8_t>(i + 1);
    return s;
}

TEST(ZtdControlFiles, LongRecordConvertsToTheShortForm) {
    // Everything not listed below must be zero, which also proves that the dropped fields leave no
    // trace.
    Bytes expected(kCntLineSize, 0);
    // A colour list becomes a 16-bit mask, low byte first. Front main {1, 4, 0} sets bits 1, 4 and
    // 0: 0x13, 0x00. Back main {2, 15, 0} gives 0x05, 0x80. In {3, 0, 16} the 16 is out of range
    // and sets nothing, leaving 0x09, 0x00.
    const std::pair<int, uint8_t> bytes[] = {
        {0, 0x04}, {1, 0x03}, {2, 5}, {3, 0x13}, {4, 0x00}, {6, 5}, {7, 0xFE}, {8, 0xFF},
        {10, 0x02}, {11, 0x01}, {12, 7}, {13, 0x05}, {14, 0x80}, {16, 7}, {17, 0x09}, {18, 0x00},
        {81, 0x81},
        {92, 11}, {93, 12}, {94, 13}, {95, 14}, {96, 15}, {97, 21}, {100, 224}, {101, 3},
        {107, 31}, {108, 32}, {116, 1}, {119, 33}, {120, 34}, {121, 35},
        {122, 1}, {123, 2}, {124, 3}, {125, 4}, {126, 5}, {127, 6},
    };
    for (const auto& [at, value] : bytes) expected[at] = value;
    EXPECT_EQ(Convert(SampleConLine()), expected);
}

TEST(ZtdControlFiles, RackingOfALongRecord) {
    struct Case {
        uint8_t side, amount, flags, count;
    };
    // Side 0x80 gives flags 192, side 0x40 gives 128, other sides 0. The low half of the amount is
    // the count; its high half adds to the flags: D 32, C 16, A 8, F 1. D adds nothing without a
    // side, F does even then. E puts 0x40 into the count instead. So 0x80 with 0xD3 gives 192 + 32
    // = 224 and count 3.
    const Case cases[] = {
        {0x80, 0xD3, 224, 0x03}, {0x80, 0xC2, 208, 0x02}, {0x80, 0x05, 192, 0x05},
        {0x40, 0xD1, 160, 0x01}, {0x40, 0xC1, 144, 0x01}, {0x40, 0x01, 128, 0x01},
        {0x00, 0xD1, 0, 0x01},   {0x80, 0xF4, 193, 0x04}, {0x40, 0xA2, 136, 0x02},
        {0x80, 0xE7, 192, 0x47}, {0x00, 0xFF, 1, 0x0F},   {0x12, 0x00, 0, 0x00},
        {0x80, 0xB2, 192, 0x02},
    };
    for (const Case& c : cases) {
        Bytes s(kConLineSize, 0);
        s[162] = c.side;
        s[163] = c.amount;
        const Bytes d = Convert(s);
        EXPECT_EQ(d[100], c.flags) << std::hex << int(c.side) << " " << int(c.amount);
        EXPECT_EQ(d[101], c.count) << std::hex << int(c.side) << " " << int(c.amount);
    }
}

TEST(ZtdControlFiles, LongFileIsReadAndConverted) {
    TempFolder dir;
    Bytes second(kConLineSize, 0);
    second[156] = 40;
    ASSERT_TRUE(WriteBinaryFile(dir / "p.con", ConFile182({SampleConLine(), second})));
    const auto records = ReadConLong(dir / "p.con");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->count, 2);
    Bytes expected = Convert(SampleConLine());
    Bytes second128(kCntLineSize, 0);
    second128[92] = 40;
    // Empty colour lists are zeros, and every listed value of 0-15 counts: bit 0.
    second128[3] = second128[7] = second128[13] = second128[17] = 0x01;
    // The converted records lie one after the other in file order, without a gap.
    expected.insert(expected.end(), second128.begin(), second128.end());
    EXPECT_EQ(records->bytes, expected);
}

TEST(ZtdControlFiles, CntCorrection) {
    Bytes r(kCntLineSize, 0);
    // The correction reverses the bit order of these bytes: 0x01 becomes 0x80, 0xC0 becomes 0x03,
    // and 0x12 (00010010) becomes 0x48 (01001000).
    r[81] = 0x01;   // carrier 1 as the file holds it
    r[84] = 0xC0;
    r[90] = 0x12;
    r[125] = 7;     // nothing else moves
    const Bytes in = [&] {
        Bytes two = r;
        two.insert(two.end(), r.begin(), r.end());
        return two;
    }();
    struct Case {
        int type;
        uint8_t racking, expected;
    };
    // Only type 1 changes the racking byte: it swaps 1 and 2 in the low half and keeps the high
    // half, so 0xF1 becomes 0xF2. A low half of 0 or 3 stays, as does the whole byte for types 2
    // to 4.
    const Case cases[] = {
        {1, 0x01, 0x02}, {1, 0x02, 0x01}, {1, 0x03, 0x03}, {1, 0xF1, 0xF2}, {1, 0x00, 0x00},
        {2, 0x01, 0x01}, {3, 0x02, 0x02}, {4, 0x01, 0x01},
    };
    for (const Case& c : cases) {
        Bytes b = in;
        b[100] = b[kCntLineSize + 100] = c.racking;
        CorrectCntRecords(b.data(), 2, c.type);
        // Both records are checked, since a correction that stopped after the first would leave
        // the second as the file held it.
        for (const size_t base : {size_t{0}, size_t{kCntLineSize}}) {
            Bytes expected = r;
            expected[81] = 0x80;
            expected[84] = 0x03;
            expected[90] = 0x48;
            expected[100] = c.expected;
            EXPECT_EQ(Bytes(b.begin() + base, b.begin() + base + kCntLineSize), expected)
                << "type " << c.type << " racking " << int(c.racking);
        }
    }
}

TEST(ZtdControlFiles, RecordFileSizes) {
    struct Case {
        size_t size;
        int records;  // -1: refused
    };
    // A size is accepted if it is a multiple of 128 with room for the head and at least one
    // record: 256 - 128 leaves one record, 384 - 128 leaves two. A head alone, or one byte too
    // many or too few, is refused.
    const Case cases[] = {{0, -1}, {128, -1}, {255, -1}, {256, 1}, {384, 2}, {385, -1}, {383, -1}};
    TempFolder dir;
    for (const Case& c : cases) {
        Bytes file(c.size);
        // Each byte holds its own offset modulo 256, so the first byte after the head is 128,
        // while an unskipped head would begin with 0.
        for (size_t i = 0; i < c.size; ++i) file[i] = static_cast<uint8_t>(i);
        ASSERT_TRUE(WriteBinaryFile(dir / "p.con", file));
        for (const bool cnt : {false, true}) {
            const auto records = cnt ? ReadCntFile(dir / "p.con", 2) : ReadConFile(dir / "p.con");
            if (c.records < 0) {
                EXPECT_FALSE(records) << c.size;
                continue;
            }
            ASSERT_TRUE(records) << c.size;
            EXPECT_EQ(records->count, c.records);
            EXPECT_EQ(records->bytes.size(), 128u * c.records);
            EXPECT_EQ(records->bytes[0], 128) << "the head is skipped";
        }
    }
}

TEST(ZtdControlFiles, MalformedLongFilesAreRefused) {
    const Bytes good = ConFile182({SampleConLine(), SampleConLine()});
    // Works on a copy, so every case differs from the valid file by its one change.
    const auto with = [&](auto change) { Bytes b = good; change(b); return b; };
    // The valid file counts 2 records. Flipping 0x04 makes that 6, more than the file holds, and
    // flipping 0x02 makes it 0, so the count has to agree with the file's length both ways.
    const Bytes cases[] = {
        {},
        {0, 0, 1},
        ConFile182(std::vector<Bytes>{}),                       // count 0
        with([](Bytes& b) { b.resize(b.size() - 1); }),     // truncated
        with([](Bytes& b) { b.push_back(0); }),              // trailing byte
        with([](Bytes& b) { b[2] ^= 0x04; }),                // count flipped up
        with([](Bytes& b) { b[2] ^= 0x02; }),                // count flipped down
        with([](Bytes& b) { b[3] ^= 0x80; }),
    };
    TempFolder dir;
    for (size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(WriteBinaryFile(dir / "p.con", cases[i]));
        EXPECT_FALSE(ReadConLong(dir / "p.con")) << "case " << i;
    }
    // A file that doesn't exist gives the same empty result as a damaged one.
    EXPECT_FALSE(ReadConLong(dir / "none.con"));
}

}  // namespace control_files_test
}  // namespace ztd
