// The start board of controller type 5: its rows, its records and the main records it
// marks, built directly from a design's first knitting row.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/win/byte_order.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace start_board_test {

using Row = std::vector<uint8_t>;

constexpr int kRows = 50;

class Backend2StartBoard : public ::testing::Test {
protected:
    // A design of width needles knitting the front on needles first..last (1-based) in
    // every row; carrier 1 is the only one in the start section.
    void Design(int width, int first, int last, uint8_t code = 1) {
        pattern = std::make_unique<TestPattern>(width, kRows);
        for (int r = 0; r < kRows; ++r) {
            for (int n = first; n <= last; ++n) pattern->Row(0, r)[n - 1] = code;
            pattern->OptRow(r)[ZT_OPT::kGauze1] = 1;
        }
        e.m_nWidth = static_cast<int16_t>(width);
        e.m_nHeight = kRows;
        e.m_nRows = kRows;
        e.m_nOptLen = ZT_OPT::kSize;
        e.m_pPlane[0] = pattern->Plane(0);
        e.m_pOptRows = pattern->Opt();
        e.m_pGauzeInfo.assign(kRows, tagGAUZEINFO{});
        e.m_nFirstKnitRow = 1;
        e.m_nStartGauze = 0x0001;
        e.m_wTailYarn = 0;
        e.m_nAutoGauze[1] = 7;   // Outnum2
        e.m_nAutoGauze[2] = 5;   // Outnum1
        e.m_nAutoGauze[3] = 9;   // Outnum3
    }
    // A main record that carries the carrier in system 1.
    void MainRecord(uint16_t number, uint8_t carrier = 0) {
        auto node = std::make_unique<tagCNTLIST>();
        node->nNumber = number;
        if (carrier >= 1 && carrier <= 8) node->bRecord[81] = static_cast<uint8_t>(0x80 >> (carrier - 1));
        if (carrier >= 9) node->bRecord[80] = static_cast<uint8_t>(0x80 >> (carrier - 9));
        e.m_pConList.Push(std::move(node));
    }
    void StartsRight(uint8_t carrier) {
        uint8_t sides[16] = {};
        sides[carrier - 1] = 1;
        e.m_Gauze.SetGauzeSrcDrt(sides);
    }
    Row StartRow(int line) const { return e.m_StartPro.vLines.at(static_cast<size_t>(line - 1)).pRow1; }
    const CntLineBytes& Record(int k) const { return e.m_StartPro.vRecords.at(static_cast<size_t>(k)); }
    static int Line(const CntLineBytes& r, int at) { return zt::GetU16LE(r.data() + at); }
    static int Mask(const CntLineBytes& r, int at) { return zt::GetU16LE(r.data() + at); }

    std::unique_ptr<TestPattern> pattern;
    CCompile2 e;
};

// Needles first..last of a row of width needles get the code.
Row Codes(Row row, int first, int last, uint8_t code) {
    for (int n = first; n <= last; ++n) row[n - 1] = code;
    return row;
}

TEST_F(Backend2StartBoard, WithoutAKnittingRowThereIsNoProgramme) {
    Design(40, 3, 38);
    e.m_nFirstKnitRow = 0;
    e.AutoBoardStart(0, 10);
    EXPECT_TRUE(e.m_StartPro.vLines.empty());
    EXPECT_TRUE(e.m_StartPro.vRecords.empty());
}

TEST_F(Backend2StartBoard, AFirstRowWithoutKnitCodesIsOneEmptyRowWithoutRecords) {
    Design(40, 3, 38, 3);  // tuck: no cast-on code
    e.AutoBoardStart(0, 10);
    ASSERT_EQ(e.m_StartPro.vLines.size(), 1u);
    EXPECT_EQ(StartRow(1), Row(40, 0));
    EXPECT_TRUE(e.m_StartPro.vRecords.empty());
}

// Knitting on needles 3-38: the right zone is 9-38, the left 3-32; the alternate ties
// reach 40 needles from the far edge (3 and 38 here).
TEST_F(Backend2StartBoard, TheFiveStartRowsCastOnAndTieBesideBothZones) {
    Design(40, 3, 38);
    for (int n = 3; n <= 38; n += 2) pattern->Row(0, 0)[n - 1] = 2;  // back knitting on odd needles
    e.AutoBoardStart(0, 10);
    ASSERT_GE(e.m_StartPro.vLines.size(), 5u);
    Row s1(40, 0);
    for (int n = 3; n <= 38; ++n) s1[n - 1] = n % 2 == 1 ? 5 : 4;
    EXPECT_EQ(StartRow(1), s1);
    EXPECT_EQ(StartRow(2), Codes(Row(40, 0), 9, 38, 15));
    // Needle 9 (the zone's first) holds 5: the ties leftwards start with 6.
    Row s3(40, 0);
    for (int n = 9; n <= 38; ++n) s3[n - 1] = s1[n - 1];
    for (int n = 8; n >= 3; --n) s3[n - 1] = (8 - n) % 2 == 0 ? 6 : 7;
    EXPECT_EQ(StartRow(3), s3);
    EXPECT_EQ(StartRow(4), Codes(Row(40, 0), 3, 32, 15));
    // Needle 32 holds 4: the ties rightwards start with 7.
    Row s5(40, 0);
    for (int n = 3; n <= 32; ++n) s5[n - 1] = s1[n - 1];
    for (int n = 33; n <= 38; ++n) s5[n - 1] = (n - 33) % 2 == 0 ? 7 : 6;
    EXPECT_EQ(StartRow(5), s5);
}

TEST_F(Backend2StartBoard, UnderThirtyNeedlesBothZonesAreTheWholeWidthAndNoTiesFollow) {
    Design(20, 1, 20);
    e.AutoBoardStart(0, 10);
    EXPECT_EQ(StartRow(2), Row(20, 15));
    EXPECT_EQ(StartRow(3), Row(20, 4));
    EXPECT_EQ(StartRow(4), Row(20, 15));
    EXPECT_EQ(StartRow(5), Row(20, 4));
}

TEST_F(Backend2StartBoard, TheFirstRecordCastsOnWithTheWasteYarnAndTheLastEndsThere) {
    Design(40, 3, 38);
    e.AutoBoardStart(0, 10);
    // No other carrier: first record, two middle records and the last one.
    ASSERT_EQ(e.m_StartPro.vRecords.size(), 4u);
    CntLineBytes first{};
    zt::PutU16LE(first.data() + 0, 1);
    first[2] = 8;
    zt::PutU16LE(first.data() + 3, 1 << 4);
    first[6] = 8;
    zt::PutU16LE(first.data() + 10, 1);
    first[12] = 8;
    zt::PutU16LE(first.data() + 13, 1 << 5);
    first[16] = 8;
    first[81] = 0x80;  // carrier 1
    first[82] = 129;
    for (int at = 92; at <= 97; ++at) first[at] = 1;
    first[98] = 170;
    for (const int at : {107, 108, 119, 120}) first[at] = 1;
    first[111] = 128;
    EXPECT_EQ(Record(0), first);

    // The middle records swap the beds; the last knits its own row with byte 116.
    EXPECT_EQ(Mask(Record(1), 3), 1 << 5);
    EXPECT_EQ(Mask(Record(2), 3), 1 << 4);
    const CntLineBytes& last = Record(3);
    EXPECT_EQ(Line(last, 0), 6);
    EXPECT_EQ(Mask(last, 3), 1 << 5);
    EXPECT_EQ(Mask(last, 13), 1 << 4);
    EXPECT_EQ(last[111], 0);
    EXPECT_EQ(last[116], 1);
    EXPECT_EQ(last[81], 0x80);
    // Carrier 1 is not used in the plan: it runs out Outnum1 = 5 left of needle 3.
    EXPECT_EQ(StartRow(6), Codes(StartRow(1), 1, 2, 15));
}

// Waste-yarn settings: the lowest two carriers of the mask, 1 and 8 by default; the
// first is swapped for the second or the cloth's carrier when the start section does
// not use it.
TEST_F(Backend2StartBoard, TheWasteYarnCarrierIsChosenFromTheSettingsAndTheStartSection) {
    struct Case {
        uint16_t tail, start;
        int byte80, byte81;  // carrier bytes of the first record
    } cases[] = {
        {0x0000, 0x0001, 0, 0x80},          // default 1
        {0x0080, 0x0001, 0, 0x80},          // only 8: 1 and 8
        {0x0004, 0x0004, 0, 0x20},          // only 3
        {0x0084, 0x0080, 0, 0x01},          // 3 and 8, 8 in the start section: swapped
        {0x0006, 0x0001, 0, 0x80},          // 2 and 3 unused: the cloth's carrier 1
        {0x0300, 0x0100, 0x80, 0},          // 9 and 10: carrier 9 in byte 80
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        Design(40, 3, 38);
        e.m_wTailYarn = c.tail;
        e.m_nStartGauze = c.start;
        e.AutoBoardStart(0, 10);
        ASSERT_FALSE(e.m_StartPro.vRecords.empty());
        EXPECT_EQ(Record(0)[80], c.byte80);
        EXPECT_EQ(Record(0)[81], c.byte81);
        e.m_StartPro = tagSUBPRO{};
    }
}

TEST_F(Backend2StartBoard, MainRecords23To29And129GetTheStartBoardSwitches) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right);
        Design(40, 3, 38);
        e.m_StartPro = tagSUBPRO{};
        e.m_pConList.Clear();
        if (right) StartsRight(1);
        for (uint16_t n = 1; n <= 130; ++n) MainRecord(n);
        e.AutoBoardStart(0, 10);
        for (tagCNTLIST* node = e.m_pConList.Head(); node != nullptr; node = node->pNext) {
            const int n = node->nNumber;
            int expected = 0;
            if (n == 23) expected = 1;
            if (n == 25) expected = 2;
            if (n == 27 && right) expected = 4;
            if (n == 29 && right) expected = 8;
            EXPECT_EQ(node->bRecord[106], expected) << n;
            EXPECT_EQ(node->bRecord[105], n == 129 ? 1 : 0) << n;
            EXPECT_EQ(node->bRecord[110], n == 129 ? 1 : 0) << n;
        }
    }
}

// One carrier (2) of the main records starts at the left: its tie-in and run-out
// records pair it with the waste yarn on the left waste row (line 5), no empty passes.
TEST_F(Backend2StartBoard, ALoneCarrierIsBroughtInBesideTheWasteYarn) {
    Design(40, 3, 38);
    e.m_nStartGauze = 0x0003;
    e.m_pGauzeInfo[0].wGauzeMask = 0x0002;  // carrier 2 knits from row 1: no run-out
    MainRecord(1, 2);
    e.AutoBoardStart(0, 10);
    // First, middle, tie-in, run-out, second middle, last.
    ASSERT_EQ(e.m_StartPro.vRecords.size(), 6u);
    ASSERT_EQ(e.m_StartPro.vLines.size(), 8u);
    // Tie-in of carrier 2: offset (2 + 1) mod 8 = 3 from needle 3 in the left zone 3-32.
    Row tie = Codes(Row(40, 0), 3, 32, 15);
    for (const int n : {6, 14, 22, 30}) tie[n - 1] = 4;
    for (const int n : {10, 18, 26}) tie[n - 1] = 5;
    EXPECT_EQ(StartRow(6), tie);
    Row runOut = Codes(Row(40, 0), 3, 32, 15);
    for (const int n : {4, 12, 20, 28}) runOut[n - 1] = 4;
    for (const int n : {8, 16, 24, 32}) runOut[n - 1] = 5;
    EXPECT_EQ(StartRow(7), runOut);

    const CntLineBytes& in = Record(2);
    EXPECT_EQ(Line(in, 0), 6);
    EXPECT_EQ(Mask(in, 3), (1 << 4) | (1 << 15));
    EXPECT_EQ(Mask(in, 13), 1 << 5);
    EXPECT_EQ(in[81], 0x40);
    EXPECT_EQ(in[82], 129);
    EXPECT_EQ(Line(in, 20), 5);
    EXPECT_EQ(Mask(in, 23), 1 << 4);
    EXPECT_EQ(Mask(in, 33), 1 << 5);
    EXPECT_EQ(in[84], 0x80);
    EXPECT_EQ(in[85], 0);
    const CntLineBytes& out = Record(3);
    EXPECT_EQ(Line(out, 0), 7);
    EXPECT_EQ(out[82], 0);
    EXPECT_EQ(Mask(out, 23), 1 << 5);
    EXPECT_EQ(Mask(out, 33), 1 << 4);
}

// Two right-starting carriers come in together, with an empty pass and a waste-yarn
// pass after each of their records; a third brings two more waste-yarn passes first.
TEST_F(Backend2StartBoard, RightCarriersComeInTwoAtATime) {
    Design(40, 3, 38);
    e.m_nNullSpeed = 9;
    e.m_nStartGauze = 0x000F;
    uint8_t sides[16] = {0, 1, 1, 1};
    e.m_Gauze.SetGauzeSrcDrt(sides);
    for (int c = 2; c <= 4; ++c) e.m_pGauzeInfo[0].wGauzeMask |= static_cast<uint16_t>(1u << (c - 1));
    MainRecord(1, 2);
    MainRecord(2, 3);
    MainRecord(3, 4);
    e.AutoBoardStart(0, 10);
    // first; 2+3: tie-in, empty, waste, run-out, empty, waste; two waste passes;
    // 4: tie-in, run-out; middle; second middle; last.
    ASSERT_EQ(e.m_StartPro.vRecords.size(), 14u);
    const CntLineBytes& pair = Record(1);
    EXPECT_EQ(pair[81], 0x40);
    EXPECT_EQ(pair[84], 0x20);
    EXPECT_EQ(pair[82], 129);
    EXPECT_EQ(pair[85], 129);
    const CntLineBytes& empty = Record(2);
    EXPECT_EQ(Line(empty, 0), 0);
    EXPECT_EQ(empty[81], 0);
    EXPECT_EQ(empty[92], 0);
    EXPECT_EQ(empty[93], 9);
    EXPECT_EQ(empty[96], 9);
    const CntLineBytes& waste = Record(3);
    EXPECT_EQ(Line(waste, 0), 3);
    EXPECT_EQ(Mask(waste, 3), 1 << 5);
    EXPECT_EQ(Mask(waste, 13), 1 << 4);
    EXPECT_EQ(waste[81], 0x80);
    EXPECT_EQ(Mask(Record(6), 3), 1 << 4);  // after the run-out the beds swap
    EXPECT_EQ(Mask(Record(7), 3), 80);
    EXPECT_EQ(Mask(Record(7), 13), 160);
    EXPECT_EQ(Mask(Record(8), 3), 160);
    EXPECT_EQ(Mask(Record(8), 13), 80);
    EXPECT_EQ(Record(9)[81], 0x10);  // carrier 4, alone
    EXPECT_EQ(Line(Record(9), 20), 3);
}

// A right-starting carrier 3 of knitting 11-70 runs out from needle 71: Outnum2 (7)
// past the knitting when first used from row 41, Outnum3 (9) when its partner 11
// comes first, Outnum1 (5) when the start section does not use it; no run before row 41.
TEST_F(Backend2StartBoard, TheRunOutReachesByWhereTheCarrierIsFirstUsed) {
    struct Case {
        int useRow;      // 1-based row of the first use, 0 none
        uint8_t carrier;  // carrier used there
        int end;         // last needle of the run, 0 none
    } cases[] = {{45, 3, 77}, {2, 11, 79}, {0, 3, 75}, {30, 3, 0}, {40, 3, 0}, {41, 3, 77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useRow * 100 + c.carrier);
        Design(100, 11, 70);
        e.m_nStartGauze = 0x0005;
        StartsRight(3);
        if (c.useRow != 0) e.m_pGauzeInfo[c.useRow - 1].wGauzeMask = static_cast<uint16_t>(1u << (c.carrier - 1));
        e.m_pConList.Clear();
        MainRecord(1, 3);
        e.AutoBoardStart(0, 48);
        // Rows 1-5, then the tie-in row (6) and the run-out row (7).
        ASSERT_GE(e.m_StartPro.vLines.size(), 7u);
        const Row runOut = StartRow(7);
        for (int n = 71; n <= 100; ++n) {
            EXPECT_EQ(runOut[n - 1], n <= c.end ? 15 : 0) << n;
        }
        e.m_StartPro = tagSUBPRO{};
    }
}

}  // namespace start_board_test
}  // namespace zt_test
