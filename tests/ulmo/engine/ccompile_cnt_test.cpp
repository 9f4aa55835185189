/*
 * Checks the byte layout of the control records, the list that holds them and the CCompile methods
 * that fill them. The layout tests compare field offsets with fixed numbers, and the later tests
 * read finished records at raw byte positions, so a moved field can break both. In the engine
 * tests Row sets option bytes and Knit puts a system on a row before a writer or filler is called.
 * System state and the record count stay in the engine between calls, so repeated calls can give
 * different records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "libs/machine_records/control_list.h"
#include "tests/ulmo/engine/ccompile_pass_fixture.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace ccompile_cnt_test {

struct OffsetCase {
    size_t actual;
    size_t expected;
    const char* name;
};

// A bed block takes 10 bytes, so block 7 starts at 7 * 10 = 70 and the carrier entries follow at
// 80. Those take 3 bytes each in the order high, low, mark: mark 2 is 80 + 3 + 2 = 85 and low 4 is
// 80 + 9 + 1 = 90.
TEST(M1CntRecordLayout, BedBlocksCarrierBytesAndParameterBlock) {
    const OffsetCase cases[] = {
        {offsetof(tagCNTBED, wLine), 0, "line"},    {offsetof(tagCNTBED, bCmd), 2, "cmd"},
        {offsetof(tagCNTBED, wColor1), 3, "mask1"}, {offsetof(tagCNTBED, bGauze1), 5, "g1"},
        {offsetof(tagCNTBED, bCmd2), 6, "cmd2"},    {offsetof(tagCNTBED, wColor2), 7, "mask2"},
        {offsetof(tagCNTBED, bGauze2), 9, "g2"},
        {offsetof(tagCNTLINE, bed) + 7 * sizeof(tagCNTBED), 70, "block 7"},
        {offsetof(tagCNTLINE, gauze) + offsetof(tagCNTGAUZE, bHigh), 80, "high 1"},
        {offsetof(tagCNTLINE, gauze) + 1 * 3 + offsetof(tagCNTGAUZE, bMark), 85, "mark 2"},
        {offsetof(tagCNTLINE, gauze) + 3 * 3 + offsetof(tagCNTGAUZE, bLow), 90, "low 4"},
        {offsetof(tagCNTLINE, bParam), 92, "param"},
        {offsetof(tagDUMUENTRY, bSlot), 4, "slot"}, {offsetof(tagDUMUENTRY, bDumu), 5, "dumu"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// The first front and back commands are each followed by 15 bytes of group data and then the
// command copy: front command at 86, group 0 from 87, copy at 87 + 15 = 102.
TEST(M1ConRecordLayout, FieldsSitWhereTheFileHasThem) {
    const OffsetCase cases[] = {
        {offsetof(tagCONLINE, bQidi), 2, "start board"},
        {offsetof(tagCONLINE, wBackLine2), 4, "back line copy"},
        {offsetof(tagCONLINE, bBackCmd), 8, "back cmd"},
        {offsetof(tagCONLINE, bBackColor3), 9, "group 3"},
        {offsetof(tagCONLINE, bBackCmd2), 24, "back cmd copy"},
        {offsetof(tagCONLINE, bBackColor2), 40, "group 2"},
        {offsetof(tagCONLINE, bGauze), 70, "carriers"},
        {offsetof(tagCONLINE, bGauze2), 78, "carriers copy"},
        {offsetof(tagCONLINE, bFrontCmd), 86, "front cmd"},
        {offsetof(tagCONLINE, bFrontColor0), 87, "group 0"},
        {offsetof(tagCONLINE, bFrontCmd2), 102, "front cmd copy"},
        {offsetof(tagCONLINE, bFrontColor1), 118, "group 1"},
        {offsetof(tagCONLINE, bFrontColor1b), 133, "group 1 copy"},
        {offsetof(tagCONLINE, wFrontLine), 148, "front line"},
        {offsetof(tagCONLINE, wFrontLine2), 152, "front line copy"},
        {offsetof(tagCONLINE, bDumu), 156, "density"},
        {offsetof(tagCONLINE, wRock), 162, "racking"},
        {offsetof(tagCONLINE, bGauzeIO), 164, "in/out"},
        {offsetof(tagCONLINE, bConFlag), 166, "185 flag"},
        {offsetof(tagCONLINE, bGauzeGroup), 170, "group byte"},
        {offsetof(tagCONLINE, bYintaHigh), 172, "intarsia word"},
        {offsetof(tagCONLINE, bDumuAdjust), 174, "adjust"},
        {offsetof(tagCONLINE, bEnd), 175, "end"},
        {offsetof(tagCONLINE, wLoopFirst), 176, "loop"},
        {offsetof(tagCONLINE, wLoopCount), 180, "loop count"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(M1CntList, FreesLongListsAndKeepsNewestFirst) {
    CntList list;
    // Numbers are 16-bit, so 200000 is stored as 200000 - 3 * 65536 = 3392 and the checks mask
    // with 0xFFFF. The length matters for Clear: freeing such a chain with one nested call per
    // node could exhaust the stack.
    for (int i = 1; i <= 200000; ++i) {
        auto node = std::make_unique<tagCNTLIST>();
        node->nNumber = static_cast<uint16_t>(i);
        list.Push(std::move(node));
    }
    EXPECT_EQ(list.Head()->nNumber, 200000 & 0xFFFF);
    EXPECT_EQ(list.Head()->pNext->nNumber, 199999 & 0xFFFF);
    list.Clear();
    EXPECT_EQ(list.Head(), nullptr);
}

// Nodes and their density sections share the list's growing blocks: every node keeps
// its own record and sections while thousands follow it, a node given up is never
// linked, and after Clear the list hands out empty nodes again.
TEST(M1CntList, NodesKeepTheirRecordsAndSectionsAsTheListGrows) {
    constexpr int kNodes = 3000;
    CntList list;
    // The second round runs on the list just cleared, so stale bytes, numbers or sections from the
    // first would fail the checks made on each new node.
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= kNodes; ++i) {
            tagCNTLIST* node = list.NewNode();
            ASSERT_TRUE(std::all_of(std::begin(node->bRecord), std::end(node->bRecord),
                                    [](uint8_t b) { return b == 0; }));
            ASSERT_EQ(node->nNumber, 0);
            ASSERT_TRUE(node->vDumu.empty());
            node->nNumber = static_cast<uint16_t>(i);
            std::fill(std::begin(node->bRecord), std::end(node->bRecord), static_cast<uint8_t>(i));
            for (int k = 0; k < i % 5; ++k) {
                node->vDumu.push_back(tagDUMUENTRY{
                    static_cast<uint16_t>(i), 0, static_cast<uint8_t>(k), static_cast<uint8_t>(i)});
            }
            if (i % 7 == 0) {
                CntList::Discard(node);  // refused: never linked
            } else {
                list.Link(node);
            }
        }
        int expected = kNodes;
        // Walks from the newest node down. Multiples of 7 were discarded, so expected steps over
        // them: after 2997 comes 2996 = 7 * 428, which is skipped to 2995. One step is enough
        // because two multiples never adjoin.
        for (const tagCNTLIST* n = list.Head(); n != nullptr; n = n->pNext, --expected) {
            if (expected % 7 == 0) --expected;
            ASSERT_EQ(n->nNumber, expected);
            const auto fill = static_cast<uint8_t>(expected);
            ASSERT_TRUE(std::all_of(std::begin(n->bRecord), std::end(n->bRecord),
                                    [fill](uint8_t b) { return b == fill; }));
            ASSERT_EQ(n->vDumu.size(), static_cast<size_t>(expected % 5));
            for (size_t k = 0; k < n->vDumu.size(); ++k) {
                EXPECT_EQ(n->vDumu[k].wNeedle, expected);
                EXPECT_EQ(n->vDumu[k].bSlot, k);
                EXPECT_EQ(n->vDumu[k].bDumu, fill);
            }
        }
        EXPECT_EQ(expected, 0);
        list.Clear();
        EXPECT_EQ(list.Head(), nullptr);
    }
}

// An engine over hand-built option rows (132 bytes each).
class M1ControlRecord : public zt_test::PassFixture {
protected:
    static constexpr int kRows = 4;
    // The engine holds a pointer into opt, so opt gets its full size here and must not be resized
    // later. Rows start zeroed, so a test sets only the option bytes it needs.
    M1ControlRecord() : opt(kRows * ZT_OPT::kSize, 0) {
        engine.m_pOptRows = opt.data();
        engine.m_nOptLen = ZT_OPT::kSize;
        engine.m_nRows = kRows;
        engine.m_nSysCams = 2;
    }
    uint8_t* Row(int index) { return opt.data() + index * ZT_OPT::kSize; }
    // System s (0-based) knits (action 1) from option row `row` on .dat line `line`.
    void Knit(int s, int row, uint16_t line) {
        engine.m_nSysOptRow[s] = static_cast<int16_t>(row);
        engine.m_nSysDatLine[s][0] = line;
        engine.m_vActInfo[s] = {tagACTINFO{1, 1}};
    }
    std::vector<uint8_t> opt;
};

TEST_F(M1ControlRecord, ClampBytesGoOutOncePerSourceRow) {
    struct Case {
        uint8_t type, clamp, expected;
    };
    const Case cases[] = {{5, 3, 4}, {0, 3, 3}, {5, 5, 0}, {0, 5, 0}};
    for (const auto& c : cases) {
        // The engine remembers that a source row has already sent its bytes, so each case needs a
        // fresh one; a shared engine would hold them back from the second case on.
        CCompile e;
        e.m_pOptRows = opt.data();
        e.m_nOptLen = ZT_OPT::kSize;
        e.m_nRows = kRows;
        e.m_nSysCams = 2;
        e.m_nMacType = c.type;
        // A close value of 3 is expected as 4 for type 5 and as 3 for type 0, while 5 gives 0 for
        // both.
        Row(1)[ZT_OPT::kClampClose] = c.clamp;
        Row(1)[ZT_OPT::kCutter] = 7;
        e.m_nSysOptRow[0] = 1;
        e.m_nSysDatLine[0][0] = 1;
        e.m_vActInfo[0] = {tagACTINFO{1, 1}};
        uint8_t rec[kCntLineSize] = {};
        e.WriteCntParam0(rec, opt.data(), ZT_OPT::kSize, kRows);
        EXPECT_EQ(rec[105], c.expected) << int(c.type) << "/" << int(c.clamp);
        EXPECT_EQ(rec[110], 7);
        EXPECT_EQ(rec[98], c.type == 5 ? 170 : 0);
        uint8_t again[kCntLineSize] = {};
        e.WriteCntParam0(again, opt.data(), ZT_OPT::kSize, kRows);
        EXPECT_EQ(again[105], 0);
        EXPECT_EQ(again[110], 0);
    }
}

TEST_F(M1ControlRecord, TypeThreeRepeatsClampFromTheSecondRow) {
    engine.m_nMacType = 3;
    Row(2)[ZT_OPT::kClampClose] = 2;  // system 1's row has none: system 2's counts
    Knit(0, 1, 1);
    Knit(1, 2, 2);
    // Both passes must give the same bytes. Types 0 and 5 send the clamp byte once for a row, but
    // here it is repeated on the next call.
    for (int i = 0; i < 2; ++i) {
        uint8_t rec[kCntLineSize] = {};
        engine.WriteCntParam3(rec, opt.data(), ZT_OPT::kSize, kRows);
        EXPECT_EQ(rec[105], 2);
        EXPECT_EQ(rec[113], 0x80);
        EXPECT_EQ(rec[97], 1);
    }
}

TEST_F(M1ControlRecord, TypeFourPacksClampAndReleaseIntoByte85) {
    engine.m_nMacType = 4;
    Row(0)[ZT_OPT::kClampClose] = 1;
    Row(0)[ZT_OPT::kClampOpen] = 2;
    Row(0)[ZT_OPT::kCutter] = 3;
    Knit(0, 0, 1);
    uint8_t rec[kCntLineSize] = {};
    engine.WriteCntParam4(rec, opt.data(), ZT_OPT::kSize, kRows);
    // One byte carries both clamp settings, close 1 and open 2. Bytes 95 and 96 are compared
    // through a mask, so only their top bit is fixed here.
    EXPECT_EQ(rec[85], 0x90);
    EXPECT_EQ(rec[99], 0x04);
    EXPECT_EQ(rec[95] & 0x80, 0x80);
    EXPECT_EQ(rec[96] & 0x80, 0x80);
}

TEST_F(M1ControlRecord, TwoSinkersReplaceTheSpreadByte) {
    engine.m_nMacType = 0;
    engine.m_nSinkNum = 2;
    Row(0)[ZT_OPT::kKnitSinker] = 9;
    Row(1)[ZT_OPT::kKnitSinker] = 6;
    Knit(0, 0, 1);
    Knit(1, 1, 2);
    uint8_t rec[kCntLineSize] = {};
    engine.WriteCntParam0(rec, opt.data(), ZT_OPT::kSize, kRows);
    // System 1's sinker value from row 0 goes to byte 120 and system 2's from row 1 to byte 97;
    // the values differ so that a swap is noticed.
    EXPECT_EQ(rec[120], 9);
    EXPECT_EQ(rec[97], 6);
}

TEST_F(M1ControlRecord, LineTableKeepsTheFirstControlLineOfASourceRow) {
    engine.m_nMacType = 2;
    uint16_t table[4] = {};
    engine.m_pLinePair = table;
    engine.m_nLinePairs = 4;
    Row(1)[ZT_OPT::kSrcLine] = 0;
    Row(1)[ZT_OPT::kSrcLine + 1] = 3;  // pattern row 3, big-endian
    Knit(0, 1, 1);
    engine.m_nConCount = 6;
    uint8_t rec[kCntLineSize];
    ASSERT_EQ(engine.GetCntLine(rec, opt.data(), ZT_OPT::kSize, kRows), 1);
    // Pattern row 3 has index 3 - 1 = 2, and the entry is the number of the coming record, 6 + 1 =
    // 7. The second call would give 9 + 1 = 10, but an entry already set is kept.
    EXPECT_EQ(table[2], 7);
    Knit(0, 1, 2);
    engine.m_nConCount = 9;
    ASSERT_EQ(engine.GetCntLine(rec, opt.data(), ZT_OPT::kSize, kRows), 1);
    EXPECT_EQ(table[2], 7);
    EXPECT_EQ(table[0] | table[1] | table[3], 0);
    // Bed block 0 holds the line; the other types' carrier high bytes are 0x80.
    EXPECT_EQ(rec[0], 2);
    EXPECT_EQ(rec[80], 0x80);
}

TEST_F(M1ControlRecord, EmptyConRecordWritesTheIntarsiaWordHighByteFirst) {
    engine.m_nYintaWord = 0x1234;
    engine.m_nGauzeGroup = 0x40;
    Knit(0, 0, 5);
    ASSERT_EQ(engine.FillConNull(opt.data(), ZT_OPT::kSize, kRows), 1);
    const tagCNTLIST* node = engine.m_pConList.Head();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->nNumber, 1);
    EXPECT_EQ(node->bRecord[172], 0x12);
    EXPECT_EQ(node->bRecord[173], 0x34);
    EXPECT_EQ(node->bRecord[170], 0x40);
    EXPECT_EQ(node->bRecord[0] | node->bRecord[148], 0);
    EXPECT_EQ(engine.m_nConCount, 1);
    EXPECT_EQ(engine.m_bDirection, 1);
    EXPECT_EQ(engine.m_bNullPass, 1);
    // The pass state of system 1 comes back.
    EXPECT_EQ(engine.m_nSysDatLine[0][0], 5);
    EXPECT_EQ(engine.m_vActInfo[0].size(), 1u);
}

TEST_F(M1ControlRecord, RecordCountStopsAtSixteenBitsWithAStatus) {
    zt::MessageRecorder recorder;
    {
        // The session routes status messages to the recorder, which is declared outside this scope
        // so that it outlives the session and can be read afterwards.
        CCompileSession session(&recorder);
        // 32767 is the largest signed 16-bit value, so there is no room for one more record. Both
        // fillers return 0, link nothing and leave the count as it is.
        engine.m_nConCount = 32767;
        EXPECT_EQ(engine.FillCntNull(opt.data(), ZT_OPT::kSize, kRows), 0);
        EXPECT_EQ(engine.FillConNull(opt.data(), ZT_OPT::kSize, kRows), 0);
    }
    EXPECT_EQ(engine.m_pConList.Head(), nullptr);
    EXPECT_EQ(engine.m_nConCount, 32767);
    ASSERT_FALSE(recorder.sent.empty());
    EXPECT_EQ(static_cast<int32_t>(recorder.sent.front().wParam), ZT_ST_WRITE_CON_FAILED);
}

}  // namespace ccompile_cnt_test
