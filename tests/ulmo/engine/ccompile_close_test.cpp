#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/win/byte_order.h"
#include "platform/win/messages.h"
#include "tests/ulmo/engine/ccompile_param_fixture.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/compile_session.h"

namespace ccompile_close_test {

using zt_test::ParamFixture;

// A pass of cam system 1 being closed: option rows, a .dat image of three empty
// machine rows, a line table over the option rows and a status recorder.
class M2Close : public ParamFixture {
protected:
    static constexpr int kDatLines = 3;

    M2Close() : dat(4 + kDatLines * kWidth, 0), lines(kRows, 0) {
        zt::PutU16LE(dat.data(), kWidth);
        zt::PutU16LE(dat.data() + 2, kDatLines);
        engine.m_pDatImage = dat;
        engine.m_pLinePair = lines.data();
        engine.m_nLinePairs = kRows;
        for (int r = 0; r < kRows; ++r) At(r, 89) = static_cast<uint8_t>(r + 1);  // source row
    }

    void Machine(int type, int systems, int camLock) {
        engine.m_nMacType = static_cast<uint8_t>(type);
        engine.m_nSysCams = static_cast<uint8_t>(systems);
        engine.m_nCamLock = static_cast<uint8_t>(camLock);
    }
    // Actions of cam system 1 with their machine-row values.
    void Sys1(std::initializer_list<tagACTINFO> acts, uint8_t carrier) {
        engine.m_vActInfo[0] = acts;
        engine.m_bSysGauze[0][0] = carrier;
    }
    // Records of the list, oldest first.
    std::vector<const tagCNTLIST*> Nodes() const {
        std::vector<const tagCNTLIST*> out;
        for (const tagCNTLIST* n = engine.m_pConList.Head(); n != nullptr; n = n->pNext) {
            out.insert(out.begin(), n);
        }
        return out;
    }
    std::vector<int32_t> Statuses() const {
        std::vector<int32_t> out;
        for (const auto& m : recorder.sent) {
            if (m.msg == ZT_MSG_STATUS) out.push_back(static_cast<int32_t>(m.wParam));
        }
        return out;
    }

    std::vector<uint8_t> dat;
    std::vector<uint16_t> lines;
    zt::MessageRecorder recorder;
    CCompileSession session{&recorder};
};

// Type 5, two systems: system 1 knits (action 1, value 4) on front line 3 with
// carrier 2.
TEST_F(M2Close, TwoSystemKnitPassGivesOneRecord) {
    Machine(5, 2, 0);
    engine.m_nSysDatLine[0][0] = 3;
    Sys1({{1, 0x44}}, 2);
    engine.m_nConMark = 7;
    ASSERT_EQ(engine.FillConline(0), 1);

    const auto nodes = Nodes();
    ASSERT_EQ(nodes.size(), 1u);
    const uint8_t* r = nodes[0]->bRecord;
    EXPECT_EQ(nodes[0]->nNumber, 1);
    EXPECT_EQ(zt::GetU16LE(r), 3);
    EXPECT_EQ(r[2], 8);
    EXPECT_EQ(zt::GetU16LE(r + 3), 0x0010);
    EXPECT_EQ(r[6], 8);
    EXPECT_EQ(r[80], 0x00);
    EXPECT_EQ(r[81], 0x40);
    EXPECT_EQ(r[98], 170);
    EXPECT_EQ(r[115], 7);  // the pending speed-column value, taken once
    EXPECT_EQ(engine.m_nConMark, 0);
    EXPECT_EQ(lines[0], 1);
    EXPECT_EQ(engine.m_nConCount, 1);
    EXPECT_EQ(engine.m_bDirection, 1);
    EXPECT_TRUE(Statuses().empty());

    // The pass state is empty for the next pass.
    EXPECT_TRUE(engine.m_vActInfo[0].empty());
    EXPECT_EQ(engine.m_bSysGauze[0][0], 0);
    EXPECT_EQ(engine.m_nSysDatLine[0][0], 0);
    EXPECT_EQ(engine.m_bNullPass, 0);

    // A second pass of the same source row keeps the line-table entry.
    engine.m_nSysDatLine[0][0] = 2;
    Sys1({{1, 0x44}}, 2);
    ASSERT_EQ(engine.FillConline(0), 1);
    EXPECT_EQ(lines[0], 1);
    EXPECT_EQ(Nodes().back()->nNumber, 2);
    EXPECT_EQ(engine.m_bDirection, 0);
}

// Type 0, one system, no cam lock: a pass ending in a front drop gives two 182-byte
// records, the first without start board, the second without scissors.
TEST_F(M2Close, OneSystemDropGivesTwoConLines) {
    Machine(0, 1, 0);
    engine.m_nSysDatLine[0][0] = 3;
    Sys1({{1, 0x44}, {11, 0x55}}, 2);
    At(0, 112) = 1;  // start board
    At(0, 77) = 6;   // scissors
    engine.m_nConMark = 9;
    ASSERT_EQ(engine.FillConline(0), 1);

    const auto nodes = Nodes();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->nNumber, 1);
    EXPECT_EQ(nodes[1]->nNumber, 2);
    const uint8_t* first = nodes[0]->bRecord;
    const uint8_t* second = nodes[1]->bRecord;
    EXPECT_EQ(first[2], 0);
    EXPECT_EQ(first[3], 6);
    EXPECT_EQ(second[2], 1);
    EXPECT_EQ(second[3], 0);
    EXPECT_EQ(first[165], 9);
    EXPECT_EQ(second[165], 0);
    EXPECT_EQ(zt::GetU16LE(first + 148), 3);
    EXPECT_EQ(zt::GetU16LE(second + 148), 3);
    EXPECT_TRUE(nodes[0]->vDumu.empty());
    EXPECT_EQ(engine.m_nConCount, 2);
    EXPECT_EQ(engine.m_bDirection, 0);
    EXPECT_EQ(engine.m_nCurSys, 1);
}

// A caller that asks for no second record gets one record with its start board.
TEST_F(M2Close, NoSecondRecordKeepsStartBoard) {
    Machine(0, 1, 0);
    engine.m_nSysDatLine[0][0] = 3;
    Sys1({{1, 0x44}, {11, 0x55}}, 2);
    At(0, 112) = 1;
    engine.m_bNoSecondRec = 1;
    ASSERT_EQ(engine.FillConline(0), 1);
    const auto nodes = Nodes();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->bRecord[2], 1);
    EXPECT_EQ(engine.m_bDirection, 1);
}

// The same drop pass on a two-system machine: one 128-byte record.
TEST_F(M2Close, TwoSystemDropIsNotRepeated) {
    Machine(0, 2, 0);
    engine.m_nSysDatLine[0][0] = 3;
    Sys1({{1, 0x44}, {11, 0x55}}, 2);
    ASSERT_EQ(engine.FillConline(0), 1);
    const auto nodes = Nodes();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(zt::GetU16LE(nodes[0]->bRecord), 3);
    EXPECT_EQ(std::memcmp(nodes[0]->bRecord + kCntLineSize, std::vector<uint8_t>(kConLineSize - kCntLineSize, 0).data(), kConLineSize - kCntLineSize), 0);
    EXPECT_EQ(engine.m_bDirection, 1);
}

// One-system 128-byte forms repeat a drop pass. The repeat clears the scissors byte
// of its controller type (110 for types 0 and 5, 121 for type 3, none for types 1, 2
// and 4) and keeps the colour-value masks of the pass (byte 3 included).
TEST_F(M2Close, RepeatedCntLineKeepsColourMask) {
    struct Case {
        int type;
        int camLock;
        int scissorsByte;  // -1: none
    };
    const Case cases[] = {{0, 1, 110}, {5, 0, 110}, {1, 0, -1}, {2, 0, -1},
                          {3, 0, 121}, {4, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine.m_pConList.Clear();
        engine.m_nConCount = 0;
        engine.m_bDirection = 0;
        engine.m_nOnceRow[0] = engine.m_nOnceRow[1] = engine.m_nOnceRow[2] = -1;
        Machine(c.type, 1, c.camLock);
        engine.m_nSysDatLine[0][0] = 3;
        Sys1({{1, 0x44}, {11, 0x55}}, 2);
        At(0, 77) = 6;
        ASSERT_EQ(engine.FillConline(0), 1);
        const auto nodes = Nodes();
        ASSERT_EQ(nodes.size(), 2u);
        const uint8_t* first = nodes[0]->bRecord;
        const uint8_t* second = nodes[1]->bRecord;
        EXPECT_EQ(zt::GetU16LE(first + 3), 0x0030);
        // With the cam lock the repeat, now in direction 1, fills system 2's blocks.
        const int block = c.camLock ? 20 : 0;
        EXPECT_EQ(second[block + 3], first[3]);
        EXPECT_EQ(second[block + 4], first[4]);
        if (c.scissorsByte >= 0) {
            EXPECT_EQ(second[c.scissorsByte], 0);
        }
        if (c.type == 3) {
            EXPECT_EQ(first[121], 6);
        }
        EXPECT_EQ(engine.m_bDirection, 0);
    }
}

// Controller types 1 to 4 leave the pending speed-column value pending.
TEST_F(M2Close, PendingSpeedValueOnlyForTypesZeroAndFive) {
    Machine(2, 2, 0);
    engine.m_nSysDatLine[0][0] = 3;
    Sys1({{1, 0x44}}, 2);
    engine.m_nConMark = 7;
    ASSERT_EQ(engine.FillConline(0), 1);
    EXPECT_EQ(Nodes()[0]->bRecord[115], 0);
    EXPECT_EQ(engine.m_nConMark, 7);
}

// Lead cam system of the next pass and the empty-pass flag.
TEST_F(M2Close, LeadSystemAndNullPass) {
    struct Case {
        int systems;
        uint8_t directionBefore;
        uint8_t rule;
        uint16_t sys2Front;  // front line of cam system 2 in the pass
        uint8_t curSys;
        uint8_t nullPass;
    };
    const Case cases[] = {
        {2, 1, 1, 0, 2, 1},  {2, 1, 2, 0, 1, 1},  {2, 0, 2, 0, 2, 1}, {2, 0, 1, 4, 1, 0},
        {2, 0, 11, 0, 1, 1}, {2, 1, 12, 0, 2, 1}, {2, 0, 0, 0, 1, 1}, {1, 0, 12, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.systems << " " << int(c.directionBefore) << " "
                                        << int(c.rule));
        Machine(5, c.systems, 0);
        engine.m_bDirection = c.directionBefore;
        engine.m_nSysDatLine[0][0] = 0;
        engine.m_nSysDatLine[0][1] = 2;  // a back line does not make a pass non-empty
        engine.m_nSysDatLine[1][0] = c.sys2Front;
        engine.m_nCurSys = 9;
        ASSERT_EQ(engine.FillConline(c.rule), 1);
        EXPECT_EQ(engine.m_nCurSys, c.curSys);
        EXPECT_EQ(engine.m_bNullPass, c.nullPass);
        EXPECT_EQ(engine.m_bDirection, c.directionBefore ^ 1);
    }
}

TEST_F(M2Close, ClearsPassFlags) {
    Machine(5, 2, 0);
    engine.m_nSysDatLine[3][1] = 5;
    engine.m_bSysGauze[3][4] = 7;
    engine.m_vActInfo[2] = {{1, 1}};
    engine.m_bSysRock[1] = 1;
    engine.m_nYintaWord = 0x1234;
    engine.m_nGauzeGroup = 0x80;
    engine.m_nTflwSys = 2;
    engine.m_nCompileFlags = 0x2F;
    engine.m_nDrop4Tran = 0x0D;
    ASSERT_EQ(engine.FillConline(0), 1);
    EXPECT_EQ(engine.m_nSysDatLine[3][1], 0);
    EXPECT_EQ(engine.m_bSysGauze[3][4], 0);
    EXPECT_TRUE(engine.m_vActInfo[2].empty());
    EXPECT_EQ(engine.m_bSysRock[1], 0);
    EXPECT_EQ(engine.m_nYintaWord, 0);
    EXPECT_EQ(engine.m_nGauzeGroup, 0);
    EXPECT_EQ(engine.m_nTflwSys, 0);
    EXPECT_EQ(engine.m_nCompileFlags, 0x20u);
    EXPECT_EQ(engine.m_nDrop4Tran, 0x05u);
}

// A loop that would start on a pass in direction 1 fails the record with the loop's own
// status alone (nothing failed to be written): nothing is appended and the direction
// stays.
TEST_F(M2Close, FailedRecordReportsAndAppendsNothing) {
    Machine(5, 2, 0);
    engine.m_nSysDatLine[0][0] = 3;
    Sys1({{1, 0x44}}, 2);
    engine.m_bDirection = 1;
    At(0, 1) = 3;  // loop level 1
    EXPECT_EQ(engine.FillConline(0), 0);
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{ZT_ST_ECONOMY1_ROW}));
    EXPECT_EQ(engine.m_pConList.Head(), nullptr);
    EXPECT_EQ(engine.m_nConCount, 0);
    EXPECT_EQ(engine.m_bDirection, 1);
}

// The record count is 16-bit: a full list stops the compile instead of wrapping.
TEST_F(M2Close, FullListStopsTheCompile) {
    Machine(5, 2, 0);
    engine.m_nConCount = INT16_MAX;
    EXPECT_EQ(engine.FillConline(0), 0);
    EXPECT_EQ(Statuses().back(), ZT_ST_WRITE_CON_FAILED);
    EXPECT_EQ(engine.m_nConCount, INT16_MAX);
    EXPECT_EQ(engine.m_pConList.Head(), nullptr);
}

// A 128-byte record gets the density sections of its knitting bed.
TEST_F(M2Close, CntLineGetsDensitySections) {
    Machine(5, 2, 0);
    std::vector<uint8_t> plane(kRows * 12, 0);
    plane[0] = plane[1] = 3;
    plane[2] = 5;
    engine.m_pPlane[2] = plane.data();
    dat[4 + 2 * kWidth + 0] = dat[4 + 2 * kWidth + 1] = dat[4 + 2 * kWidth + 2] = 0x44;
    engine.m_pDatImage = dat;
    engine.m_nSysDatLine[0][0] = 3;
    Sys1({{1, 0x44}}, 2);
    ASSERT_EQ(engine.FillConline(0), 1);
    const auto& sections = Nodes()[0]->vDumu;
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].wNeedle, 1);
    EXPECT_EQ(sections[0].bSlot, 0);
    EXPECT_EQ(sections[0].bDumu, 3);
    EXPECT_EQ(sections[1].wNeedle, 3);
    EXPECT_EQ(sections[1].bDumu, 5);
}

}  // namespace ccompile_close_test
