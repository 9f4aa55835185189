#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/ulmo/engine/ccompile_param_fixture.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/gauze_info.h"
#include "ulmo/model/warn_info.h"

// Control records of a pass: option bytes are given by number so that a wrong column
// constant shows up here.

namespace ccompile_records_test {

constexpr int kOptWidth = 132;

class M5Records : public zt_test::ParamFixture {
protected:
    // Action list of a 0-based cam system: (action, colour value) pairs.
    void Acts(int sys, std::initializer_list<std::pair<uint8_t, uint8_t>> acts) {
        engine.m_vActInfo[sys].clear();
        for (const auto& [a, v] : acts) engine.m_vActInfo[sys].push_back(tagACTINFO{a, v});
    }
    // Carrier pairs of a 0-based cam system from its first byte on.
    void Carriers(int sys, std::initializer_list<uint8_t> bytes) {
        std::fill(std::begin(engine.m_bSysGauze[sys]), std::end(engine.m_bSysGauze[sys]),
                  uint8_t{0});
        std::copy(bytes.begin(), bytes.end(), engine.m_bSysGauze[sys]);
    }
    // A .dat image of `lines` machine rows of kWidth needles, all 0.
    void DatImage(int lines) { engine.m_pDatImage.assign(4 + lines * kWidth, 0); }
    uint8_t& Dat(int line, int needle) {
        return engine.m_pDatImage[4 + (line - 1) * kWidth + (needle - 1)];
    }
    int Cnt(uint8_t* rec) { return engine.GetCntLine(rec, opt.data(), kOptWidth, kRows); }
    int Con(uint8_t* rec) { return engine.GetConLine(rec, opt.data(), kOptWidth, kRows); }
};

// ---- 182-byte record -------------------------------------------------------

class M5ConLine : public M5Records {
protected:
    M5ConLine() {
        engine.m_nSysCams = 1;
        engine.m_nMacType = 0;
        engine.m_nCurSys = 1;
    }
};

TEST_F(M5ConLine, FrontOnlyPassHasTheDocumentedBytes) {
    engine.m_nSysDatLine[0][0] = 3;
    Acts(0, {{1, 2}, {1, 5}});  // front knitting, colour values 2 and 5
    Carriers(0, {3, 0, 12, 0});
    At(0, 112) = 7;  // start board
    At(0, 77) = 4;   // scissors
    At(0, 75) = 2;   // clamp
    At(0, 76) = 1;   // release
    uint8_t rec[kConLineSize];
    ASSERT_EQ(Con(rec), 1);

    std::array<uint8_t, 156> expected{};
    expected[2] = 7;
    expected[3] = 4;
    expected[6] = 2;
    expected[7] = 1;
    expected[70] = 3;
    expected[71] = 4;  // carrier 12 as 4
    expected[78] = 3;
    expected[79] = 4;
    expected[86] = 8;  // front knitting command
    expected[87] = 2;
    expected[88] = 5;
    expected[102] = 8;
    expected[103] = 2;
    expected[104] = 5;
    expected[148] = 3;
    expected[152] = 3;
    for (int i = 0; i < 156; ++i) EXPECT_EQ(rec[i], expected[i]) << "byte " << i;
    EXPECT_EQ(rec[164], 0);
    EXPECT_EQ(rec[166], 0);
    for (int i = 175; i < kConLineSize; ++i) EXPECT_EQ(rec[i], 0) << "byte " << i;
}

TEST_F(M5ConLine, CarriersNineToSixteenAreWrittenAsOneToEight) {
    engine.m_nSysDatLine[0][0] = 3;
    Acts(0, {{1, 1}});
    Carriers(0, {9, 13, 16, 0, 2, 0});  // only the first two pairs count
    uint8_t rec[kConLineSize];
    ASSERT_EQ(Con(rec), 1);
    const uint8_t expected[8] = {1, 5, 8, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rec[70 + i], expected[i]) << i;
        EXPECT_EQ(rec[78 + i], expected[i]) << i;
    }
}

TEST_F(M5ConLine, RdfGivesTheEmptyBedCommand25AndTheOtherBedsList) {
    struct Case {
        uint8_t rdf, sinkerSet;
        bool front;  // the pass knits on the front (else on the back)
        bool adjusted;
    };
    const Case cases[] = {
        {1, 1, true, true}, {1, 1, false, true}, {0, 1, true, false}, {1, 0, false, false},
    };
    for (const auto& c : cases) {
        CCPL::m_bRDF = c.rdf;
        At(0, 106) = c.sinkerSet;
        engine.m_nSysDatLine[0][0] = c.front ? 3 : 0;
        engine.m_nSysDatLine[0][1] = c.front ? 0 : 4;
        Acts(0, {{uint8_t(c.front ? 1 : 2), 2}, {uint8_t(c.front ? 1 : 2), 5}});
        uint8_t rec[kConLineSize];
        ASSERT_EQ(Con(rec), 1);
        const int knitCmd = c.front ? 86 : 8;
        const int otherCmd = c.front ? 8 : 86;
        const int knitList = c.front ? 87 : 40;    // group 0 / group 2
        const int otherList = c.front ? 9 : 118;   // group 3 / group 1
        const int otherCopy = c.front ? 25 : 133;
        SCOPED_TRACE(testing::Message() << int(c.rdf) << int(c.sinkerSet) << c.front);
        EXPECT_EQ(rec[knitCmd], 8);
        EXPECT_EQ(rec[knitList], 2);
        EXPECT_EQ(rec[knitList + 1], 5);
        EXPECT_EQ(rec[otherCmd], c.adjusted ? 25 : 0);
        EXPECT_EQ(rec[otherCmd + 16], c.adjusted ? 25 : 0);  // the command copy
        for (int base : {otherList, otherCopy}) {
            EXPECT_EQ(rec[base], c.adjusted ? 2 : 0);
            EXPECT_EQ(rec[base + 1], c.adjusted ? 5 : 0);
            EXPECT_EQ(rec[base + 2], 0);
        }
    }
}

TEST_F(M5ConLine, NoSelectionValueGoesAfterTheFrontListOnce) {
    struct Case {
        uint8_t second;   // second colour value of the front list
        uint8_t datCode;  // a byte of the front line's .dat row
        uint8_t expected; // byte 89 (third place of the front list)
    };
    const Case cases[] = {
        {5, 0x2F, 15},  // the row has colour 15: appended at the first free place
        {5, 0x23, 0},   // no colour 15 in the row
    };
    for (const auto& c : cases) {
        DatImage(3);
        Dat(3, 6) = c.datCode;
        engine.m_nSysDatLine[0][0] = 3;
        Acts(0, {{1, 2}, {1, c.second}});
        uint8_t rec[kConLineSize];
        ASSERT_EQ(Con(rec), 1);
        EXPECT_EQ(rec[89], c.expected) << std::hex << int(c.datCode);
        EXPECT_EQ(rec[105], c.expected);
        EXPECT_EQ(rec[40], 0);  // the back list stays empty
    }
    // A list that already holds 15 gets no second one.
    Dat(3, 6) = 0x2F;
    Acts(0, {{1, 2}, {1, 15}});
    uint8_t rec[kConLineSize];
    ASSERT_EQ(Con(rec), 1);
    EXPECT_EQ(rec[88], 15);
    EXPECT_EQ(rec[89], 0);
    EXPECT_EQ(rec[40], 0);
}

// ---- 128-byte record: carriers ----------------------------------------------

TEST_F(M5Records, CarrierBytesByControllerType) {
    struct Case {
        uint8_t type;
        uint8_t b80, b81, b83, b84;
    };
    // System 1 carries 2 and 11, system 2 carries 9 and 16.
    const Case cases[] = {
        {5, 0x20, 0x40, 0x81, 0x00},  // 9-16 in the high byte, carrier 1 and 9 = bit 7
        {0, 0x80, 0x60, 0x80, 0x81},  // folded onto 8 bits
        {2, 0x80, 0x06, 0x80, 0x81},  // first pair only, carrier 1 = bit 0
    };
    for (const auto& c : cases) {
        engine.m_nMacType = c.type;
        engine.m_nSysDatLine[1][0] = 2;
        Acts(0, {{1, 1}});
        Acts(1, {{1, 1}});
        Carriers(0, {2, 11});
        Carriers(1, {9, 16});
        uint8_t rec[kCntLineSize];
        ASSERT_EQ(Cnt(rec), 1);
        EXPECT_EQ(rec[80], c.b80) << int(c.type);
        EXPECT_EQ(rec[81], c.b81) << int(c.type);
        EXPECT_EQ(rec[83], c.b83) << int(c.type);
        EXPECT_EQ(rec[84], c.b84) << int(c.type);
        EXPECT_EQ(rec[82] | rec[85], 0);
    }
}

TEST_F(M5Records, IdleCountersMarkAPassOfRestedCarriersWithByte119) {
    engine.m_nMacType = 5;
    At(0, 26) = 2;  // density adjustment of system 1's row
    engine.m_nSysDatLine[1][0] = 2;
    Acts(0, {{1, 1}});  // front knitting, colour value 1: the knitting flag
    Acts(1, {{1, 1}});
    Carriers(0, {1});
    Carriers(1, {9});
    uint8_t rec[kCntLineSize];
    ASSERT_EQ(Cnt(rec), 1);
    EXPECT_EQ(rec[119], 5);
    // System 1 reset carrier 1 and counted the rest up to 7; system 2 reset
    // carrier 9 and counted the rest again.
    for (int i = 0; i < 16; ++i) {
        const int expected = i == 0 ? 1 : i == 8 ? 0 : 8;
        EXPECT_EQ(engine.m_nIdleCount[i], expected) << "carrier " << i + 1;
    }

    // Carrier 1 knits again after one record: least idle count 1, byte 119 stays.
    engine.m_nSysDatLine[1][0] = 0;
    Acts(0, {{1, 1}});
    Carriers(0, {1});
    ASSERT_EQ(Cnt(rec), 1);
    EXPECT_EQ(rec[119], 2);
    EXPECT_EQ(engine.m_nIdleCount[0], 0);
    EXPECT_EQ(engine.m_nIdleCount[8], 1);

    // A pass that makes no stitch (no carrier) counts nothing.
    Acts(0, {{1, 1}});
    Carriers(0, {});
    ASSERT_EQ(Cnt(rec), 1);
    EXPECT_EQ(rec[119], 2);
    EXPECT_EQ(engine.m_nIdleCount[8], 1);
}

TEST_F(M5Records, IntarsiaCarrierBytesAndTheCarrierOneMark) {
    struct Case {
        uint8_t type;
        std::array<uint8_t, 4> sys1, sys2;  // carriers of pairs 0 and 1
        uint8_t b5, b9, b15, b19, b121;
    };
    const Case cases[] = {
        // Type 5: carrier c as c-1; carrier 1 first in block 1 (1+1) comes after
        // the second carrier of block 0 (0+9); bit 7 marks the intarsia pass.
        {5, {3, 0, 1, 0}, {1, 0, 0, 0}, 2, 0, 0, 0, 0x82},
        {5, {3, 0, 2, 0}, {0, 0, 1, 0}, 2, 0, 1, 0, 0x8A},  // second carrier in block 1
        {0, {3, 0, 1, 0}, {1, 0, 0, 0}, 0x20, 0x80, 0x80, 0, 1},  // carrier bits; flag
    };
    for (const auto& c : cases) {
        engine.m_nMacType = c.type;
        engine.m_bYintaPass = 1;
        engine.m_nSysDatLine[1][0] = 2;
        Acts(0, {{1, 1}});
        Acts(1, {{1, 1}});
        Carriers(0, {c.sys1[0], c.sys1[1], c.sys1[2], c.sys1[3]});
        Carriers(1, {c.sys2[0], c.sys2[1], c.sys2[2], c.sys2[3]});
        uint8_t rec[kCntLineSize];
        ASSERT_EQ(Cnt(rec), 1);
        EXPECT_EQ(rec[5], c.b5) << int(c.type);
        EXPECT_EQ(rec[9], c.b9) << int(c.type);
        EXPECT_EQ(rec[15], c.b15) << int(c.type);
        EXPECT_EQ(rec[19], c.b19) << int(c.type);
        EXPECT_EQ(rec[121], c.b121) << int(c.type);
    }
}

TEST_F(M5Records, AutomaticTakeOutOfACarrierNotUsedAgain) {
    struct Case {
        const char* name;
        uint8_t autoOut;
        int16_t srcRow;     // 0-based option row of system 1
        int usedRow;        // 1-based plan row using carrier 3, 0 for none
        uint16_t tail;      // tail-yarn and finishing masks
        uint8_t srcDrt;     // start side of carrier 3
        uint8_t yinta;
        uint8_t mark;       // byte 82
    };
    const Case cases[] = {
        {"candidate", 1, 0, 0, 0, 1, 0, 0x82},
        {"switch off", 0, 0, 0, 0, 1, 0, 0},
        {"used before the end row", 1, 0, 3, 0, 1, 0, 0},
        {"used in the end row", 1, 0, 4, 0, 1, 0, 0},
        {"used after the end row", 1, 0, 5, 0, 1, 0, 0x82},
        {"used in its own row only", 1, 0, 1, 0, 1, 0, 0x82},
        {"tail yarn of the finishing part", 1, 0, 0, 0x0004, 1, 0, 0},
        {"start side is the carriage direction", 1, 0, 0, 0, 0, 0, 0},
        {"source row is the end row", 1, 3, 0, 0, 1, 0, 0},
        {"intarsia pass", 1, 0, 0, 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        CCompile& e = engine;
        e.m_nMacType = 5;
        e.m_bAutoTakeOut = c.autoOut;
        e.m_bYintaPass = c.yinta;
        e.m_bDirection = 0;
        e.m_wTailYarn = c.tail;
        e.m_wFinishYarn = c.tail;
        At(3, 95) = 4;  // body end: row 4
        e.m_nSysOptRow[0] = c.srcRow;
        e.m_nSysDatLine[0][0] = 1;
        e.m_pGauzeInfo.assign(6, tagGAUZEINFO{});
        if (c.usedRow != 0) e.m_pGauzeInfo[c.usedRow - 1].wGauzeMask = 0x0004;
        uint8_t drt[16];
        std::fill(std::begin(drt), std::end(drt), uint8_t{1});
        drt[2] = c.srcDrt;
        e.m_Gauze.SetGauzeSrcDrt(drt);
        Acts(0, {{16, 1}});  // a transfer: no carrier in/out from the row
        Carriers(0, {3});
        uint8_t rec[kCntLineSize];
        ASSERT_EQ(Cnt(rec), 1) << c.name;
        EXPECT_EQ(rec[82], c.mark) << c.name;
    }
}

TEST_F(M5Records, TakeOutColumnsCoveringEveryCarrierMarkIt) {
    struct Case {
        uint8_t col[3];
        uint8_t mark;
    };
    // System 1 carries 3 and 10; values 11-18 stand for carriers 9-16.
    const Case cases[] = {
        {{3, 12, 0}, 0x82},
        {{10, 3, 0}, 0x82},
        {{5, 3, 12}, 0x82},
        {{3, 0, 0}, 0},
        {{3, 20, 0}, 0},       // 20 names no carrier
        {{0, 0, 0}, 0},
    };
    engine.m_nMacType = 5;
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) At(0, 70 + i) = c.col[i];
        Acts(0, {{1, 1}});
        Carriers(0, {3, 10});
        uint8_t rec[kCntLineSize];
        ASSERT_EQ(Cnt(rec), 1);
        EXPECT_EQ(rec[82], c.mark) << int(c.col[0]) << "," << int(c.col[1]);
    }
    // A carrier brought in keeps its in mark.
    At(0, 63) = 1;
    At(0, 70) = 3;
    At(0, 71) = 12;
    Acts(0, {{1, 1}});
    Carriers(0, {3, 10});
    uint8_t rec[kCntLineSize];
    ASSERT_EQ(Cnt(rec), 1);
    EXPECT_EQ(rec[82], 0x81);
}

// ---- 128-byte record: colour continuation, cam lock, warnings --------------------

TEST_F(M5Records, ColourContinuationJoinsTheMasksOfOneRacking) {
    struct Case {
        const char* name;
        uint32_t modeFlags;  // separate-transfer mode in bits 1-2
        uint8_t tranMode;
        uint8_t act1, act2;  // the first action of systems 1 and 2
        uint16_t front2, back2;  // system 2: group 0 and group 3 masks
    };
    // System 1 takes colour value 2, system 2 value 3; the memory of system 1 carries
    // into system 2 of the same record.
    const Case cases[] = {
        {"mode 2", 4, 1, 16, 16, 0x000C, 0x000C},
        {"mode 1: only the tuck groups", 2, 1, 16, 16, 0x0008, 0x000C},
        {"mode 0", 0, 1, 16, 16, 0x0008, 0x0008},
        {"no transfer group size", 4, 0, 16, 16, 0x0008, 0x0008},
        {"another racking", 4, 1, 16, 18, 0x0008, 0x0008},
        {"racking letter", 4, 1, 'b', 'b', 0x000C, 0x000C},
    };
    for (const auto& c : cases) {
        CCompile& e = engine;
        e.m_nMacType = 0;
        e.m_nModeFlags = c.modeFlags;
        e.m_nTranMode = c.tranMode;
        e.m_nLastRockAct = 0;
        std::fill(std::begin(e.m_wLastColor), std::end(e.m_wLastColor), uint16_t{0});
        e.m_nSysDatLine[0][0] = 1;
        e.m_nSysDatLine[1][0] = 2;
        Acts(0, {{c.act1, 2}});
        Acts(1, {{c.act2, 3}});
        uint8_t rec[kCntLineSize];
        ASSERT_EQ(Cnt(rec), 1) << c.name;
        // System 1 had nothing remembered.
        EXPECT_EQ(rec[3] | (rec[4] << 8), 0x0004) << c.name;
        EXPECT_EQ(rec[17] | (rec[18] << 8), 0x0004) << c.name;
        EXPECT_EQ(rec[23] | (rec[24] << 8), c.front2) << c.name;
        EXPECT_EQ(rec[37] | (rec[38] << 8), c.back2) << c.name;
        EXPECT_EQ(e.m_nLastRockAct, c.act2) << c.name;
        EXPECT_EQ(e.m_wLastColor[0], c.front2) << c.name;
    }
}

TEST_F(M5Records, CamLockReportsTheDirectionInTheSystemBlocks) {
    for (uint8_t drt : {0, 1}) {
        engine.m_nSysCams = 1;
        engine.m_nCamLock = 1;
        engine.m_nMacType = 0;
        engine.m_bDirection = drt;
        engine.m_nSysOptRow[0] = 2;
        engine.m_nSysOptRow[1] = 3;
        engine.m_nSysDatLine[0][0] = 3;
        engine.m_nSysDatLine[0][1] = 0;
        engine.m_nSysDatLine[1][0] = 0;
        Acts(0, {{1, 1}});
        Acts(1, {});
        Carriers(0, {2, 0, 5, 0});
        uint8_t rec[kCntLineSize];
        ASSERT_EQ(Cnt(rec), 1);
        const int used = drt == 0 ? 0 : 20;  // bytes of system 1 or system 2
        const int unused = 20 - used;
        EXPECT_EQ(rec[used + 0], 3) << int(drt);
        EXPECT_EQ(rec[used + 2], 8) << int(drt);
        EXPECT_EQ(rec[used + 3], 0x02) << int(drt);
        EXPECT_EQ(rec[used + 6], 8) << int(drt);
        for (int i = unused; i < unused + 20; ++i) EXPECT_EQ(rec[i], 0) << int(drt) << " " << i;
        // Carriers 2 and 5 folded: 0x40 | 0x08; the other system has none.
        EXPECT_EQ(rec[drt == 0 ? 81 : 84], 0x48) << int(drt);
        EXPECT_EQ(rec[drt == 0 ? 84 : 81], 0) << int(drt);
        EXPECT_EQ(rec[80], 0x80);
        EXPECT_EQ(rec[83], 0x80);
        EXPECT_EQ(engine.m_nSysOptRow[1], 2);
    }
}

TEST_F(M5Records, RackingCollisionAppendsAWarning) {
    struct Case {
        const char* name;
        uint8_t rockPos;   // option byte 30: 1 sets bit 0 of byte 100
        uint16_t front, back;
        bool vector;
        size_t warnings;
        uint16_t needle;
    };
    const Case cases[] = {
        {"front line", 1, 2, 3, true, 1, 5},
        {"back line when no front line", 1, 0, 3, true, 1, 9},
        {"bit 0 of byte 100 clear", 0, 2, 3, true, 0, 0},
        {"no warning vector", 1, 2, 3, false, 0, 0},
    };
    for (const auto& c : cases) {
        engine.m_nMacType = 0;
        At(0, 30) = c.rockPos;
        At(0, 88) = 0;
        At(0, 89) = 7;  // source pattern row 7
        DatImage(3);
        Dat(2, 2) = 0x05;
        Dat(2, 5) = 0x13;  // colour value 3, the lowest shared one
        Dat(2, 8) = 0x03;
        Dat(3, 9) = 0x23;
        engine.m_nSysDatLine[0][0] = c.front;
        engine.m_nSysDatLine[0][1] = c.back;
        // Colour values 3 and 5 knit on both beds.
        Acts(0, {{1, 5}, {1, 3}, {2, 3}, {2, 5}});
        std::vector<tagWarnInfo> warnings;
        engine.m_pWarnVct = c.vector ? &warnings : nullptr;
        uint8_t rec[kCntLineSize];
        ASSERT_EQ(Cnt(rec), 1) << c.name;
        EXPECT_EQ(rec[100] & 1, c.rockPos) << c.name;
        ASSERT_EQ(warnings.size(), c.warnings) << c.name;
        if (c.warnings == 1) {
            EXPECT_EQ(warnings[0].nNeedle, c.needle) << c.name;
            EXPECT_EQ(warnings[0].nLine, 7) << c.name;
            EXPECT_EQ(warnings[0].nKind, 3) << c.name;
        }
    }
    engine.m_pWarnVct = nullptr;
}

// ---- records finished after their machine rows -------------------------------

// A walk that builds the records beside the machine rows closes a pass before its
// machine row is whole; the record is finished later from the whole rows. Either way
// the list must hold the same records, density sections and warnings.
class M5LateRecords : public M5Records {
protected:
    struct Closed {
        std::vector<std::vector<uint8_t>> records;
        std::vector<size_t> sections;
        std::vector<tagWarnInfo> warnings;
    };

    // Closes the pass that setUp() makes twice (a drop after it repeats its record),
    // with the machine rows at hand or finished later.
    Closed Close(const std::function<void()>& setUp, bool late) {
        engine.m_pConList.Clear();
        engine.m_nConCount = 0;
        engine.m_bDirection = 0;
        std::fill(std::begin(engine.m_bPrevCnt), std::end(engine.m_bPrevCnt), uint8_t{0});
        Closed out;
        engine.m_pWarnVct = &out.warnings;
        engine.m_bLateMarks = late;
        for (int pass = 0; pass < 2; ++pass) {
            if (!late) Image();
            setUp();
            EXPECT_EQ(engine.FillConline(0), 1);
        }
        engine.m_bLateMarks = false;
        if (late) {
            Image();
            engine.SetLateMarks();
        }
        for (const tagCNTLIST* node = engine.m_pConList.Head(); node != nullptr; node = node->pNext) {
            out.records.emplace_back(std::begin(node->bRecord), std::end(node->bRecord));
            out.sections.push_back(node->vDumu.size());
        }
        engine.m_pWarnVct = nullptr;
        return out;
    }

    // Machine rows with a needle without selection in line 2 and colour 3 in both.
    void Image() {
        DatImage(3);
        Dat(2, 2) = 0x05;
        Dat(2, 5) = 0x13;
        Dat(2, 6) = 0x2F;
        Dat(3, 9) = 0x23;
    }

    void ExpectSame(const std::function<void()>& setUp) {
        const Closed now = Close(setUp, false);
        const Closed later = Close(setUp, true);
        EXPECT_EQ(later.records, now.records);
        EXPECT_EQ(later.sections, now.sections);
        ASSERT_EQ(later.warnings.size(), now.warnings.size());
        for (size_t i = 0; i < now.warnings.size(); ++i) {
            EXPECT_EQ(later.warnings[i].nNeedle, now.warnings[i].nNeedle);
            EXPECT_EQ(later.warnings[i].nLine, now.warnings[i].nLine);
        }
    }
};

TEST_F(M5LateRecords, ConLineTakesItsNoSelectionMarkFromTheFinishedRow) {
    engine.m_nSysCams = 1;
    engine.m_nMacType = 0;
    const Closed now = Close(
        [&] {
            engine.m_nSysDatLine[0][0] = 2;
            Acts(0, {{1, 2}, {1, 5}});
        },
        false);
    ASSERT_EQ(now.records.size(), 2u);
    EXPECT_EQ(now.records[0][89], 15);  // the case this covers: a mark from the row
    ExpectSame([&] {
        engine.m_nSysDatLine[0][0] = 2;
        Acts(0, {{1, 2}, {1, 5}});
    });
}

TEST_F(M5LateRecords, CntLineTakesMarksWarningsDropsAndSectionsFromTheFinishedRows) {
    // A density plane of density 3 everywhere: every knitting slot gets its sections.
    std::vector<uint8_t> densities(static_cast<size_t>(kRows) * kWidth, 3);
    engine.m_pPlane[2] = densities.data();
    for (const uint8_t type : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(int(type));
        engine.m_nSysCams = 1;
        engine.m_nMacType = type;
        engine.m_nCamLock = 1;  // the 128-byte form under type 0
        engine.m_nDrop4Tran |= CCompile::kDrop4TranOn;
        At(0, 30) = 1;  // racking: the collision check
        At(0, 89) = 7;
        const auto pass = [&] {
            engine.m_nSysDatLine[0][0] = 2;
            engine.m_nSysDatLine[0][1] = 3;
            // Colour values 3 and 5 knit on both beds; a transfer for the drops.
            Acts(0, {{1, 5}, {1, 3}, {2, 3}, {2, 5}, {16, 4}});
        };
        // The cases this covers: a warning and sections from the rows.
        const Closed now = Close(pass, false);
        EXPECT_FALSE(now.warnings.empty());
        EXPECT_GT(now.sections.front(), 0u);
        ExpectSame(pass);
        // Knitting alone: the no-selection mark, bit 15 of the front bed's colours (of
        // system 2 in the newest record: the lock reports a pass to the left so).
        const auto knit = [&] {
            engine.m_nSysDatLine[0][0] = 2;
            Acts(0, {{1, 5}, {1, 3}});
        };
        const Closed marked = Close(knit, false);
        EXPECT_EQ(marked.records.front()[24] & 0x80, 0x80);
        ExpectSame(knit);
        engine.m_nDrop4Tran &= ~CCompile::kDrop4TranOn;
        engine.m_nCamLock = 0;
    }
    engine.m_pPlane[2] = nullptr;
}

// ---- small services ------------------------------------------------------------

TEST_F(M5Records, NextRowForCarrierFindsTheCarrierThenItsPartner) {
    engine.m_pGauzeInfo.assign(4, tagGAUZEINFO{});
    engine.m_pGauzeInfo[0].wGauzeMask = 0x0004;  // carrier 3
    engine.m_pGauzeInfo[1].wGauzeMask = 0x0400;  // carrier 11
    engine.m_pGauzeInfo[2].wGauzeMask = 0x0010 | 0x0001;  // carriers 5 and 1
    engine.m_pGauzeInfo[3].wGauzeMask = 0x0100 | 0x0080;  // carriers 9 and 8
    struct Case {
        uint8_t carrier;
        int first, last, pair, expected;
    };
    const Case cases[] = {
        {3, 1, 4, 0, 1},    {3, 2, 4, 0, 0},   {3, 2, 4, 1, -2},  // 11 is 3's partner
        {11, 1, 4, 0, 2},   {11, 1, 4, 1, -1},                    // and 3 is 11's
        {5, 1, 2, 0, 0},    {5, 1, 3, 0, 3},   {5, 1, 99, 0, 3},
        {9, 1, 4, 1, -3},   // 9's partner is carrier 1
        {9, 1, 4, 0, 4},    {16, 1, 4, 1, -4},  // 16's partner is carrier 8
        {0, 1, 4, 1, 0},    {17, 1, 4, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.GetNextRowForGauzeUsed(c.carrier, c.first, c.last, c.pair), c.expected)
            << int(c.carrier) << " " << c.first << "-" << c.last << " pair " << c.pair;
    }
    engine.m_pGauzeInfo.clear();
    EXPECT_EQ(engine.GetNextRowForGauzeUsed(3, 1, 4, 0), 0);
}

TEST(M5Has185, FindsColourCode185WithinTheLength) {
    const uint8_t row[] = {1, 184, 186, 185, 7};
    EXPECT_EQ(CCompile::Has185(row, 5), 1);
    EXPECT_EQ(CCompile::Has185(row, 4), 1);
    EXPECT_EQ(CCompile::Has185(row, 3), 0);
    EXPECT_EQ(CCompile::Has185(row, 0), 0);
    EXPECT_EQ(CCompile::Has185(nullptr, 5), 0);
}

}  // namespace ccompile_records_test
