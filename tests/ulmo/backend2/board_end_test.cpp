// The two-carrier board end of controller type 5, built directly from a first
// board-end row of loops.

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/byte_order.h"
#include "ulmo/backend2/ccompile2.h"

namespace zt_test {
namespace board_end_test {

using Row = std::vector<uint8_t>;

constexpr int kWidth = 30;
constexpr uint8_t kDensity = 17;  // the board-end density, which no setting changes
constexpr uint8_t kRightPartSecond = 15;

class Backend2BoardEnd : public ::testing::Test {
protected:
    Backend2BoardEnd() {
        e.m_nWidth = kWidth;
        e.m_nStartGauze = 0x0001;
        CCPL::m_stDumu.bBoardEnd = kDensity;
    }
    // Front loops on the needles first..last of every range (1-based).
    void Loops(std::initializer_list<std::pair<int, int>> ranges) {
        tagLINEDATA first;
        first.pRow1.assign(kWidth, 0);
        for (const auto& [a, b] : ranges) {
            for (int n = a; n <= b; ++n) first.pRow1[n - 1] = 1;
        }
        e.m_EndPro = tagSUBPRO{};
        e.m_EndPro.vLines.push_back(first);
    }
    Row EndRow(int line) const { return e.m_EndPro.vLines.at(static_cast<size_t>(line - 1)).pRow1; }
    const CntLineBytes& Record(int k) const { return e.m_EndPro.vRecords.at(static_cast<size_t>(k)); }
    static int U16(const CntLineBytes& r, int at) { return zt::GetU16LE(r.data() + at); }

    CCompile2 e;
};

// The board end of the worked example: a gap of needles 9-20 and waste yarn 1 alone.
TEST_F(Backend2BoardEnd, OneWasteYarnKnitsTheGapsHalvesInTurn) {
    Loops({{1, 8}, {21, 30}});
    e.m_Gauze.SetGauzeIO(1, 1);
    e.Auto2GauzeBoardEnd(9, 20);
    Row first(kWidth, 1);
    for (int n = 9; n <= 20; ++n) first[n - 1] = n % 2 == 0 ? 4 : 5;
    EXPECT_EQ(EndRow(1), first);
    // K1-K12, no take-out records, Z1 and Z2.
    ASSERT_EQ(e.m_EndPro.vRecords.size(), 14u);
    const int gapCode[12] = {4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(U16(Record(k), 3), (1 << 1) | (1 << gapCode[k])) << "K" << k + 1;
    }
    CntLineBytes k2{};
    zt::PutU16LE(k2.data() + 0, 1);
    k2[2] = k2[6] = 8;
    zt::PutU16LE(k2.data() + 3, (1 << 1) | (1 << 5));
    zt::PutU16LE(k2.data() + 10, 1);  // no back loops: the back half selects nothing
    k2[81] = 0x80;
    for (int at = 92; at <= 96; ++at) k2[at] = kDensity;
    k2[97] = 1;
    k2[98] = 170;
    k2[107] = k2[108] = k2[119] = 1;
    k2[120] = 3;
    EXPECT_EQ(Record(1), k2);
    EXPECT_EQ(U16(Record(0), 0), 2);  // K1 knits the run-in row
    EXPECT_EQ(Record(0)[111], 128);
    // No other carrier in work: K12 takes the waste yarn out and carries the switch.
    EXPECT_EQ(Record(11)[82], 130);
    EXPECT_EQ(Record(11)[105], 2);
    EXPECT_EQ(e.m_Gauze.IsGauzeOut(1), 2);
    EXPECT_EQ(e.m_EndPro.vLines.size(), 3u);
}

TEST_F(Backend2BoardEnd, TheWasteYarnRunsInOverTheEmptyNeedlesFromWhereItStood) {
    struct Case {
        int16_t position;
        int first, last;  // code 15 on these needles of row 2, none for 0
    } cases[] = {{12, 12, 14}, {7, 0, 0}, {25, 25, 30}, {0, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Loops({{5, 10}, {15, 20}});  // four empty needles between: no gap
        e.m_StartSectPos[0] = c.position;
        e.Auto2GauzeBoardEnd(0, 0);
        Row runIn = EndRow(1);
        for (int n = c.first; c.first != 0 && n <= c.last; ++n) runIn[n - 1] = 15;
        EXPECT_EQ(EndRow(2), runIn);
        EXPECT_EQ(EndRow(3), EndRow(1));  // no second waste yarn
    }
}

TEST_F(Backend2BoardEnd, TheTurnRecordComesOnlyWhenTheCarriageStandsAtTheRight) {
    struct Case {
        uint8_t direction, nullSpeed;
        int speed;  // byte 93 of the turn record
    } cases[] = {{1, 20, 20}, {1, 0, 44}, {1, 40, 44}};
    for (const Case& c : cases) {
        Loops({{1, 30}});
        e.m_bDirection = c.direction;
        e.m_nNullSpeed = c.nullSpeed;
        e.m_bLastParam[CCompile::kLastSpeed] = 44;
        e.Auto2GauzeBoardEnd(0, 0);
        ASSERT_EQ(e.m_EndPro.vRecords.size(), 15u);
        EXPECT_EQ(U16(Record(0), 0), 0);
        EXPECT_EQ(Record(0)[93], c.speed);
        EXPECT_EQ(Record(0)[111], 160);
        EXPECT_EQ(Record(1)[111], 0);
    }
    Loops({{1, 30}});
    e.m_bDirection = 0;
    e.Auto2GauzeBoardEnd(0, 0);
    EXPECT_EQ(e.m_EndPro.vRecords.size(), 14u);
    EXPECT_EQ(Record(0)[111], 128);
}

// Carriers 2, 3 and 4 start at the left (start position 1), 5 is not used by the design
// (0) and 6 starts at the right: group B takes three, A one, and 6 stays.
TEST_F(Backend2BoardEnd, TheOtherCarriersInWorkGoOutInTwoGroups) {
    Loops({{1, 30}});
    const int16_t starts[16] = {0, 1, 1, 1, 0, 31};
    e.m_Gauze.SetGauzeSrcPos(starts);
    e.m_Gauze.InitGauzePos();
    e.m_Gauze.ChangeGauzePos(2, 3);
    e.m_Gauze.ChangeGauzePos(3, 4);
    e.m_Gauze.ChangeGauzePos(4, 25);
    e.m_Gauze.ChangeGauzePos(5, 40);  // beyond the bed: no code
    for (uint8_t c = 2; c <= 6; ++c) e.m_Gauze.SetGauzeIO(c, 1);
    e.Auto2GauzeBoardEnd(0, 0);
    Row takeOut(kWidth, 0);
    takeOut[2] = takeOut[3] = takeOut[24] = 15;
    ASSERT_EQ(e.m_EndPro.vLines.size(), 4u);
    EXPECT_EQ(EndRow(4), takeOut);
    // K1-K12, A, B, Z1, Z2.
    ASSERT_EQ(e.m_EndPro.vRecords.size(), 16u);
    EXPECT_EQ(Record(11)[105], 0);
    const CntLineBytes& a = Record(12);
    EXPECT_EQ(a[81], 0x08);
    EXPECT_EQ(a[82], 130);
    EXPECT_EQ(U16(a, 0), 4);
    EXPECT_EQ(U16(a, 3), 1 << 15);
    EXPECT_EQ(U16(a, 10), 1);  // the back half names K12's line
    EXPECT_EQ(a[92], kDensity);
    EXPECT_EQ(a[105], 0);
    const CntLineBytes& b = Record(13);
    EXPECT_EQ(b[81], 0x60);
    EXPECT_EQ(b[84], 0x10);
    EXPECT_EQ(b[85], 130);
    EXPECT_EQ(U16(b, 10), 4);
    EXPECT_EQ(U16(b, 20), 4);
    EXPECT_EQ(U16(b, 30), 4);
    EXPECT_EQ(b[102], kDensity);
    EXPECT_EQ(b[105], 2);
    for (uint8_t c = 2; c <= 5; ++c) EXPECT_EQ(e.m_Gauze.IsGauzeOut(c), 2) << int(c);
    EXPECT_EQ(e.m_Gauze.IsGauzeOut(6), 1);
}

TEST_F(Backend2BoardEnd, TwoWasteYarnsKnitTogetherInBothSystems) {
    Loops({{1, 8}, {21, 30}});
    e.m_wTailYarn = 0x0006;  // carriers 2 and 3
    e.m_nStartGauze = 0x0006;
    e.m_StartSectPos[2] = 9;
    e.Auto2GauzeBoardEnd(9, 20);
    // K1-K4, K11, K12, Z1, Z2.
    ASSERT_EQ(e.m_EndPro.vRecords.size(), 8u);
    const CntLineBytes& k1 = Record(0);
    EXPECT_EQ(U16(k1, 0), 2);
    EXPECT_EQ(U16(k1, 20), 3);
    EXPECT_EQ(k1[81], 0x40);
    EXPECT_EQ(k1[84], 0x20);
    EXPECT_EQ(k1[102], kDensity);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(U16(Record(k), 3), (1 << 1) | (1 << 4)) << k;
        EXPECT_EQ(U16(Record(k), 23), (1 << 1) | (1 << 5)) << k;
    }
    EXPECT_EQ(Record(5)[85], 130);
    EXPECT_EQ(e.m_Gauze.IsGauzeOut(3), 2);
}

TEST_F(Backend2BoardEnd, TwoPassesWithoutYarnCloseTheProgramme) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right);
        Loops({{1, 8}, {21, 30}});
        uint8_t sides[16] = {};
        sides[0] = right ? 1 : 0;
        e.m_Gauze.SetGauzeSrcDrt(sides);
        e.Auto2GauzeBoardEnd(9, 20);
        const size_t n = e.m_EndPro.vRecords.size();
        const CntLineBytes& z1 = Record(static_cast<int>(n) - 2);
        const CntLineBytes& z2 = Record(static_cast<int>(n) - 1);
        for (const CntLineBytes* z : {&z1, &z2}) {
            EXPECT_EQ(U16(*z, 3), (1 << 1) | (1 << 4) | (1 << 5));
            EXPECT_EQ(U16(*z, 23), (1 << 1) | (1 << 4) | (1 << 5));
            EXPECT_EQ((*z)[81], 0);
            EXPECT_EQ((*z)[84], 0);
        }
        EXPECT_EQ(z1[110], 1);
        EXPECT_EQ(z1[116], 0);
        EXPECT_EQ(z2[105], right ? 4 : 0);
        EXPECT_EQ(z2[110], right ? 2 : 0);
        EXPECT_EQ(z2[116], 3);
    }
}


// The neck variant over loops on needles 1-8 and 21-26 split at gap 9-20: the left part
// (1-9) with the waste yarns 1 and 8, the right part with carriers 12 and 15.
class Backend2NeckBoardEnd : public Backend2BoardEnd {
protected:
    Backend2NeckBoardEnd() {
        Loops({{1, 8}, {21, 26}});
        e.m_bLastParam[CCompile::kLastDumu] = 33;
    }
    // Records K1-K6, R0 and K7-K12 come first without neck records or a turn.
    static constexpr int kK11 = 11, kK12 = 12;
};

TEST_F(Backend2NeckBoardEnd, WithoutNeckRecordsAndNothingToTakeOutATurnPassCloses) {
    e.m_StartSectPos[kRightPartSecond - 1] = 29;
    e.m_Gauze.SetGauzeBackupPos(35, 0);  // carrier 12 stood nowhere: its saved place
    e.AutoBoardEndForNeck(9, 20);
    // K1-K6, R0, K7-K12, the turn pass, the drop pass F and Z.
    ASSERT_EQ(e.m_EndPro.vRecords.size(), 16u);
    const CntLineBytes& k1 = Record(0);
    EXPECT_EQ(k1[111], 128);
    EXPECT_EQ(U16(k1, 0), 2);
    EXPECT_EQ(U16(k1, 3), (1 << 1) | (1 << 15));
    EXPECT_EQ(k1[81], 0x80);
    EXPECT_EQ(U16(k1, 20), 3);
    EXPECT_EQ(k1[84], 0x01);
    EXPECT_EQ(k1[92], 2);
    EXPECT_EQ(k1[98], 0);
    EXPECT_EQ(Record(5)[82], 130);
    EXPECT_EQ(Record(5)[85], 130);
    const CntLineBytes& k7 = Record(7);
    EXPECT_EQ(k7[80], 16);
    EXPECT_EQ(k7[83], 2);
    EXPECT_EQ(k7[98], 170);
    EXPECT_EQ(Record(kK12)[105], 4);
    EXPECT_EQ(Record(kK11)[105], 2);
    EXPECT_EQ(U16(Record(13), 0), 0);
    EXPECT_EQ(U16(Record(14), 0), 1);
    EXPECT_EQ(U16(Record(14), 20), 1);
    EXPECT_EQ(Record(14)[110], 1);
    EXPECT_EQ(Record(15)[110], 2);
    EXPECT_EQ(Record(15)[116], 3);
    // The right part's carriers run in from their places over the empty needles 27-30.
    Row right(kWidth, 0);
    for (int n = 21; n <= 26; ++n) right[n - 1] = 1;
    Row run12 = right, run15 = right;
    for (int n = 27; n <= 30; ++n) run12[n - 1] = 15;
    for (int n = 27; n <= 29; ++n) run15[n - 1] = 15;
    EXPECT_EQ(EndRow(6), run12);
    EXPECT_EQ(EndRow(7), run15);
    for (const uint8_t c : {1, 8, 12, 15}) EXPECT_EQ(e.m_Gauze.IsGauzeOut(c), 2) << int(c);
}

TEST_F(Backend2NeckBoardEnd, WithoutAFirstBoardEndRowNothingIsBuilt) {
    e.m_EndPro = tagSUBPRO{};
    e.AutoBoardEndForNeck(9, 20);
    EXPECT_TRUE(e.m_EndPro.vLines.empty());
    EXPECT_TRUE(e.m_EndPro.vRecords.empty());
}

// Carriers 2-6 start at the left: four go out in one record, two per system, and the
// wanted start position flips, so carrier 6 stays in work.
TEST_F(Backend2NeckBoardEnd, TheOtherCarriersGoOutFourToARecord) {
    const int16_t starts[16] = {0, 1, 1, 1, 1, 1};
    e.m_Gauze.SetGauzeSrcPos(starts);
    for (uint8_t c = 2; c <= 6; ++c) e.m_Gauze.SetGauzeIO(c, 1);
    e.m_StartSectPos[1] = 5;
    e.m_StartSectPos[3] = 40;  // beyond the bed
    e.AutoBoardEndForNeck(9, 20);
    // K1-K6, R0, K7-K12, G, F and Z: no turn pass.
    ASSERT_EQ(e.m_EndPro.vRecords.size(), 16u);
    const CntLineBytes& g = Record(13);
    EXPECT_EQ(g[81], 0x60);
    EXPECT_EQ(g[84], 0x18);
    EXPECT_EQ(g[82], 130);
    EXPECT_EQ(g[85], 130);
    EXPECT_EQ(g[92], 33);
    EXPECT_EQ(U16(g, 0), 10);
    EXPECT_EQ(U16(g, 10), 10);
    EXPECT_EQ(U16(g, 20), 11);
    EXPECT_EQ(U16(g, 3), 1 << 15);
    EXPECT_EQ(g[105], 2);
    EXPECT_EQ(Record(kK12)[105], 4);
    Row takeOut(kWidth, 0);
    takeOut[4] = 15;
    EXPECT_EQ(EndRow(10), takeOut);
    EXPECT_EQ(EndRow(11), Row(kWidth, 0));
    EXPECT_EQ(e.m_Gauze.IsGauzeOut(5), 2);
    EXPECT_EQ(e.m_Gauze.IsGauzeOut(6), 1);
}

// The mast carrier 3 stood in the gap coming from the right: the neck records bring it
// to the gap's first needles, and the carriage then turns before K1.
TEST_F(Backend2NeckBoardEnd, AMastCarrierInTheGapGetsTheNeckRecords) {
    e.m_wMastYarn = 1u << 2;
    e.m_wNeckYarn = 1u << 5;
    e.m_StartSectPos[2] = 10;
    e.m_StartSectDrt[2] = 1;
    e.m_bLastParam[CCompile::kLastSpeed] = 7;
    e.AutoBoardEndForNeck(9, 20);
    // NA, NB, the turn pass, then K1.
    ASSERT_EQ(e.m_EndPro.vRecords.size(), 19u);
    const CntLineBytes& na = Record(0);
    EXPECT_EQ(na[111], 128);
    EXPECT_EQ(na[93], 7);
    EXPECT_EQ(U16(na, 0), 0);  // the neck carrier 6 stands at the left: no row of its own
    EXPECT_EQ(U16(na, 20), 2);
    EXPECT_EQ(na[84], 0x20);
    EXPECT_EQ(na[102], 33);
    const CntLineBytes& nb = Record(1);
    EXPECT_EQ(U16(nb, 20), 3);
    EXPECT_EQ(U16(nb, 23), (1 << 1) | (1 << 15));
    EXPECT_EQ(nb[111], 0);
    Row left(kWidth, 0);
    for (int n = 1; n <= 8; ++n) left[n - 1] = 1;
    for (int n = 9; n <= 14; ++n) left[n - 1] = 15;
    EXPECT_EQ(EndRow(3), left);
    EXPECT_EQ(e.m_StartSectPos[2], 14);
    EXPECT_EQ(U16(Record(2), 0), 0);  // the turn
    EXPECT_EQ(Record(3)[111], 0);
}

}  // namespace board_end_test
}  // namespace zt_test
