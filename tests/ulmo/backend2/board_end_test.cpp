// The two-carrier board end of controller type 5, built directly from a first
// board-end row of loops.

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/byte_order.h"
#include "ulmo/backend2/ccompile2.h"

namespace zt_test {
namespace {

using Row = std::vector<uint8_t>;

constexpr int kWidth = 30;
constexpr uint8_t kDensity = 17;  // the board-end density, which no setting changes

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

}  // namespace
}  // namespace zt_test
