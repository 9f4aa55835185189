// The machine program as the import reads it: the 182-byte records converted into the
// 128-byte form byte for byte, the two control-file forms, and the sizes each file must
// hold.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "korvane/document/mac_program.h"
#include "platform/win/byte_order.h"
#include "tests/support/machine_file_fixtures.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace mac_program_test {

using zt_test::FileBytes;

using ConBytes = std::array<uint8_t, kConLineSize>;
using CntBytes = std::array<uint8_t, kCntLineSize>;

// The colour lists (9-23, 40-54, 87-101, 118-132) filled with 20, a value that sets no bit.
ConBytes NoColours() {
    // The rest of the record stays zero, but the four lists of 15 bytes may not: a 0 in a list
    // sets bit 0 of its mask, so an all-zero record would not convert to empty masks.
    ConBytes p{};
    for (const int first : {9, 40, 87, 118})
        for (int k = 0; k < 15; ++k) p[first + k] = 20;
    return p;
}

CntBytes Convert(const ConBytes& p) {
    CntBytes q{};
    // The arguments run output first, then input, then the number of records. The output starts
    // zeroed, so this helper cannot tell a byte written as zero from one left alone;
    // ConvertsEveryRecordInTurn covers that.
    ConvertConRecord(q.data(), p.data(), 1);
    return q;
}

// Each source byte gets its own index plus one, so all are distinct and none is zero: p[148] holds
// 149 and must arrive in q[0]. Comparing the whole 128 bytes catches a wrong source, a wrong
// target and a stray write alike. Sources 86 and 8 are listed twice because each is copied to two
// places.
TEST(ConvertConRecord, PutsEveryCopiedByteInItsPlaceAndLeavesTheRestZero) {
    struct Move {
        int from;
        int to;
    };
    static constexpr Move kMoves[] = {
        {148, 0},   {149, 1},   {86, 2},    {86, 6},    {0, 10},    {1, 11},    {8, 12},
        {8, 16},    {172, 80},  {173, 83},  {170, 86},  {156, 92},  {157, 93},  {158, 94},
        {159, 95},  {160, 96},  {168, 97},  {6, 105},   {7, 106},   {171, 107}, {161, 108},
        {3, 110},   {2, 111},   {167, 112}, {165, 115}, {175, 116}, {174, 119}, {169, 120},
        {176, 122}, {177, 123}, {178, 124}, {179, 125}, {180, 126}, {181, 127},
    };
    ConBytes p = NoColours();
    CntBytes expected{};
    for (const Move& m : kMoves) {
        p[m.from] = static_cast<uint8_t>(m.from + 1);
        expected[m.to] = static_cast<uint8_t>(m.from + 1);
    }
    // Bit 7 is clear in the input, so the 0x80 in the expected byte can come only from the
    // conversion.
    p[164] = 0x01;
    expected[82] = 0x81;  // the in/out mark with bit 7 set
    EXPECT_EQ(Convert(p), expected);
}

TEST(ConvertConRecord, EachColourListBecomesAMaskOfItsValues) {
    struct Case {
        std::vector<uint8_t> values;  // the first bytes of the list; the others hold 20
        uint16_t mask;
    };
    // A value v from 0 to 15 sets bit v, and larger values set nothing. In the first case 1 and 2
    // give 0x02 | 0x04 = 0x06, and the repeated 2 changes nothing, which adding instead of OR-ing
    // would get wrong. In the last, 15 and 14 give 0x8000 | 0x4000, while 16 and 255 are ignored.
    const Case cases[] = {
        {{1, 2, 2}, 0x0006},
        {{0, 5}, 0x0021},          // an unused place (0) sets bit 0
        {{15, 14, 16, 255}, 0xC000},
    };
    struct List {
        int first;
        int maskAt;
    };
    // The masks are 16-bit little-endian words at odd offsets, so they are read through GetU16LE
    // rather than as an aligned uint16_t.
    static constexpr List kLists[] = {{87, 3}, {118, 7}, {40, 13}, {9, 17}};
    for (const Case& c : cases) {
        for (const List& list : kLists) {
            SCOPED_TRACE(list.first);
            ConBytes p = NoColours();
            for (size_t k = 0; k < c.values.size(); ++k) p[list.first + k] = c.values[k];
            const CntBytes q = Convert(p);
            EXPECT_EQ(zt::GetU16LE(q.data() + list.maskAt), c.mask);
        }
    }
}

TEST(ConvertConRecord, RackingSideAndByteGiveTheFlagsAndTheAmount) {
    struct Case {
        uint8_t side;    // p[162]
        uint8_t amount;  // p[163]
        uint8_t flags;   // q[100]
        uint8_t q101;
    };
    // Side 128 gives 0xC0, 64 gives 0x80 and other values give no side bits. The high half of the
    // amount byte adds to the flags: D adds 0x20, C adds 0x10, B adds 0x08 and F adds 0x01, while
    // E sets 0x40 in q[101] instead. The low half goes to q[101]. So 128 with 0xD3 gives 0xC0 |
    // 0x20 = 0xE0 and 0x03, and 128 with 0xE3 gives 0xC0 and 0x40 | 3 = 0x43.
    static constexpr Case kCases[] = {
        {128, 0xD3, 0xE0, 0x03}, {128, 0xE3, 0xC0, 0x43}, {128, 0xC5, 0xD0, 0x05},
        {64, 0xD1, 0xA0, 0x01},  {64, 0xC0, 0x90, 0x00},  {64, 0x12, 0x80, 0x02},
        {0, 0xF2, 0x01, 0x02},   {128, 0xB4, 0xC8, 0x04}, {128, 0xF0, 0xC1, 0x00},
        {7, 0x00, 0x00, 0x00},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << int(c.side) << " " << int(c.amount));
        ConBytes p = NoColours();
        p[162] = c.side;
        p[163] = c.amount;
        const CntBytes q = Convert(p);
        EXPECT_EQ(q[100], c.flags);
        EXPECT_EQ(q[101], c.q101);
    }
}

TEST(ConvertConRecord, CarriersOneToEightSetBitsSevenToZero) {
    ConBytes p = NoColours();
    p[70] = 1;
    p[71] = 8;
    p[72] = 3;
    p[73] = 9;  // no carrier of this byte: the field holds 1-8
    // Carrier n sets bit 8 - n: 1 gives 0x80, 8 gives 0x01 and 3 gives 0x20. The 9 adds nothing,
    // and the order of the carriers in the record does not matter.
    EXPECT_EQ(Convert(p)[81], 0x80 | 0x01 | 0x20);
}

TEST(ConvertConRecord, ConvertsEveryRecordInTurn) {
    ConBytes first = NoColours(), second = NoColours();
    first[8] = 4;
    second[8] = 5;
    std::vector<uint8_t> in(first.begin(), first.end());
    in.insert(in.end(), second.begin(), second.end());
    // The output is filled with 0xEE so that a byte the conversion fails to write shows up. The
    // last byte of the second record must be 0, which proves that the converter clears its output
    // and does not rely on a zeroed buffer.
    std::vector<uint8_t> out(2 * kCntLineSize, 0xEE);
    ConvertConRecord(out.data(), in.data(), 2);
    EXPECT_EQ(out[12], 4);
    EXPECT_EQ(out[kCntLineSize + 12], 5);
    EXPECT_EQ(out[kCntLineSize + 127], 0);
}

TEST(DetectConForm, SizeAndCountDecide) {
    struct Case {
        size_t size;
        uint16_t count;
        ConFileForm form;
    };
    // An exact fit of 4 + 182 * count wins even when the size is also a multiple of 128: 4,736 is
    // 37 * 128 and also 4 + 182 * 26. With count 3 the same size is no exact fit, and the multiple
    // of 128 decides. 560 bytes with count 3 are neither, so they read as 182-byte records with 10
    // bytes left over.
    static constexpr Case kCases[] = {
        {4 + 182 * 3, 3, ConFileForm::kCon182},
        {512, 3, ConFileForm::kCnt128},
        {4 + 182 * 26, 26, ConFileForm::kCon182},  // 4,736 bytes, a multiple of 128
        {4 + 182 * 26, 3, ConFileForm::kCnt128},
        {4 + 182 * 3 + 10, 3, ConFileForm::kCon182},
        {0, 0, ConFileForm::kCnt128},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(DetectConForm(c.size, c.count), c.form);
    }
}

// ---- Reading the files

class ReadMacProgramTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const FileBytes& bytes) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(folder / name, bytes));
    }
    std::optional<MacProgram> Read(const std::string& name) { return ReadMacProgram(folder / name); }

    zt_test::TempFolder folder;
};

TEST_F(ReadMacProgramTest, A182ByteConReadsItsRecordsAndOneByteAPerNeedle) {
    std::vector<FileBytes> records(3, FileBytes(kConLineSize, 0));
    // Byte 8 of the second record is checked twice below: at 182 + 8 in the raw records and at 128
    // + 12 in the converted ones, since a program keeps both forms side by side.
    records[1][8] = 7;
    Write("p.con", zt_test::ConFile182(records));
    Write("p.dat", zt_test::NeedleBytesFile(3, 2, {1, 0x12, 3, 4, 5, 6}));
    const auto program = Read("p.con");
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->form, ConFileForm::kCon182);
    EXPECT_EQ(program->count, 3);
    EXPECT_EQ(program->rowsNeeded, 23);
    EXPECT_EQ(program->conRecords.size(), 3u * kConLineSize);
    EXPECT_EQ(program->conRecords[kConLineSize + 8], 7);
    EXPECT_EQ(program->records[kCntLineSize + 12], 7);
    EXPECT_EQ(program->needleWidth, 3);
    EXPECT_EQ(program->needleRows, 2);
    // The 0x12 in the file reads back as 2: the high half of a needle byte is dropped.
    EXPECT_EQ(program->needles, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    // With no .dst beside the control file the program still reads, just without density sections.
    EXPECT_TRUE(program->sections.empty());
}

TEST_F(ReadMacProgramTest, A512ByteConWithThreeInItsCountHoldsThree128ByteRecords) {
    FileBytes con(512, 0);
    // Three 182-byte records would need 4 + 3 * 182 = 550 bytes, more than the 512 here, so the
    // file counts as a head and three records of 128 bytes.
    zt::PutU16LE(con.data() + 2, 3);
    // This is byte 2 of the first record, after the 128-byte head. It is expected at records[2],
    // so the head is not part of the records.
    con[128 + 2] = 7;
    Write("p.con", con);
    Write("p.dat", zt_test::PackedNeedleFile(5, 1, {1, 2, 3, 4, 5}, 16));
    const auto program = Read("p.con");
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->form, ConFileForm::kCnt128);
    EXPECT_EQ(program->count, 3);
    EXPECT_EQ(program->rowsNeeded, 12);
    EXPECT_EQ(program->records[2], 7);
    // This form has no 182-byte records to keep, yet the buffer still has its full size for three
    // records, all zero.
    EXPECT_EQ(program->conRecords, std::vector<uint8_t>(3 * kConLineSize, 0));
    EXPECT_EQ(program->needles, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST_F(ReadMacProgramTest, ACntReadsItsPatFromHalfTheWidthOrByte16) {
    for (const int width : {5, 40}) {
        SCOPED_TRACE(width);
        std::vector<uint8_t> cells(static_cast<size_t>(width) * 2);
        // The values cycle through 1 to 15, so each fits in four bits and none is zero; a lost,
        // swapped or shifted cell therefore changes the comparison.
        for (size_t k = 0; k < cells.size(); ++k) cells[k] = static_cast<uint8_t>(k % 15 + 1);
        Write("p.CNT", zt_test::CntFile128(std::vector<FileBytes>(2, FileBytes(kCntLineSize, 0))));
        Write("p.PAT", zt_test::PatNeedleFile(width, 2, cells));
        const auto program = Read("p.CNT");
        ASSERT_TRUE(program.has_value());
        EXPECT_EQ(program->count, 2);
        EXPECT_EQ(program->needles, cells);
    }
}

TEST_F(ReadMacProgramTest, ProgramsThatDoNotHoldWhatTheirHeadsSayAreRefused) {
    const FileBytes con = zt_test::ConFile182(std::vector<FileBytes>(2, FileBytes(kConLineSize, 0)));
    const FileBytes dat = zt_test::NeedleBytesFile(3, 2, {1, 2, 3, 4, 5, 6});
    struct Case {
        const char* what;
        std::string control;
        FileBytes controlBytes;
        std::string needles;
        FileBytes needleBytes;
    };
    // Two records are stored while the count claims three.
    FileBytes shortCon = con;
    zt::PutU16LE(shortCon.data() + 2, 3);
    FileBytes noCount = con;
    zt::PutU16LE(noCount.data() + 2, 0);
    noCount.push_back(0);  // not a multiple of 128 either
    FileBytes zeroWidth = dat;
    zt::PutU16LE(zeroWidth.data(), 0);
    const FileBytes pat = zt_test::PatNeedleFile(3, 2, {1, 2, 3, 4, 5, 6});
    // Each case spoils one thing in an otherwise matching pair. A .con takes its needles from a
    // .dat of the same base name and a .CNT from a .PAT, which is why q.dat does not serve p.con.
    const Case cases[] = {
        {"no needle file", "p.con", con, "q.dat", dat},
        {"missing records", "p.con", shortCon, "p.dat", dat},
        {"no records", "p.con", noCount, "p.dat", dat},
        {"a short needle file", "p.con", con, "p.dat", FileBytes(dat.begin(), dat.end() - 1)},
        {"a needle file of width 0", "p.con", con, "p.dat", zeroWidth},
        {"a .CNT of 182-byte records", "p.CNT", con, "p.PAT", pat},
        {"a .CNT of no whole records", "p.cnt", FileBytes(3 * 128 + 5, 0), "p.PAT", pat},
        {"a .CNT of its head alone", "p.cnt", FileBytes(128, 0), "p.PAT", pat},
        {"a control file of 3 bytes", "p.con", FileBytes(3, 0), "p.dat", dat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case keeps the needle file of one case from completing another, above
        // all the one that must find none.
        zt_test::TempFolder own;
        ASSERT_TRUE(zt_test::WriteBinaryFile(own / c.control, c.controlBytes));
        ASSERT_TRUE(zt_test::WriteBinaryFile(own / c.needles, c.needleBytes));
        EXPECT_FALSE(ReadMacProgram(own / c.control).has_value());
    }
}

// A .dst of one section with one entry per (slot, density) pair.
FileBytes DstFile(const std::vector<std::pair<uint8_t, uint8_t>>& entries) {
    // The section starts with four bytes, and each entry adds six, with the slot at its byte 4 and
    // the density at its byte 5.
    FileBytes data = {0xFF, 0xFF, 0xFF, 0xFF};
    for (const auto& [slot, dumu] : entries) {
        const FileBytes entry = {1, 0, 0, 0, slot, dumu};
        data.insert(data.end(), entry.begin(), entry.end());
    }
    FileBytes file = {'Z', 'T', 1, 2, 0, 0, 0, 0};
    // The size at byte 4 counts only the data after the 32-byte head: 4 + 6 * 2 = 16 for two
    // entries.
    zt::PutU32LE(file.data() + 4, static_cast<uint32_t>(data.size()));
    file.resize(32, 0);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

TEST_F(ReadMacProgramTest, TheDstBesideAConGivesOneSectionEntryCountPerSection) {
    Write("p.con", zt_test::ConFile182(std::vector<FileBytes>(1, FileBytes(kConLineSize, 0))));
    Write("p.dat", zt_test::NeedleBytesFile(1, 1, {1}));
    // The name differs from p.con in case, so finding it must not depend on the case of the name.
    Write("P.DST", DstFile({{0, 7}, {2, 9}}));
    auto program = Read("p.con");
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->sections, (std::vector<std::pair<uint16_t, uint16_t>>{{0, 2}}));
    EXPECT_EQ(program->dumu.size(), 4u + 2 * 6);

    // A .dst that does not read is no program without densities.
    FileBytes broken = DstFile({{0, 7}});
    // The head still announces 10 data bytes, but only 9 are left.
    broken.pop_back();
    Write("P.DST", broken);
    EXPECT_FALSE(Read("p.con").has_value());
}

}  // namespace mac_program_test
}  // namespace korvane
