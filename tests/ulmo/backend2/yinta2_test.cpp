// Back end 2's intarsia rows of mode 2: each carrier run its own machine row on the next
// cam system, the runs taken against the carriers' travel, joined by a tuck; the needle
// walk and the control walk make the same passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/byte_order.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/compile_messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace yinta2_test {

using Bytes = std::vector<uint8_t>;
using Side = CCompile2::Side;

constexpr uint8_t kIntarsia = 81;
constexpr uint8_t kMode2 = 2;
constexpr uint8_t kKnit = 0x11;  // action 1 in both nibbles
constexpr uint8_t kJoin = 0x44;  // the first code a run numbers, 4, in both nibbles

// Runs of equal bytes, left to right.
Bytes Row(std::initializer_list<std::pair<int, uint8_t>> runs) {
    Bytes row;
    for (auto [count, value] : runs) row.insert(row.end(), static_cast<size_t>(count), value);
    return row;
}

// The .dat lines a record names per cam system (front bed of blocks 0, 2, 4, 6).
std::array<uint16_t, 4> Lines(const tagCNTLIST& record) {
    std::array<uint16_t, 4> out{};
    for (int s = 0; s < 4; ++s) out[s] = zt::GetU16LE(record.bRecord + 20 * s);
    return out;
}

constexpr int kRow = 1;  // the intarsia row; row 0 stands for the rows before it

// The intarsia row of a two-row design, called on two engines: one for each walk.
class Backend2Yinta2 : public ::testing::Test {
protected:
    Backend2Yinta2() : scope_(StandardActStep()), pattern(kWidth, 2) {
        uint8_t* opt = pattern.OptRow(kRow);
        opt[ZT_OPT::kKnitType] = kIntarsia;
        opt[ZT_OPT::kStyle] = kMode2;
        ulmo::SetOptSrcLine(opt, 7);
        Codes(0, kWidth - 1, kFront);
        Carriers(0, 9, 3);
        Carriers(10, 19, 4);
        for (CCompile2* e : {&dat, &con}) {
            AttachSource(*e, pattern, 2);
            ForgetWalk(*e);
        }
    }

    void Codes(int from, int to, uint8_t code) {
        for (int n = from; n <= to; ++n) pattern.Row(0, kRow)[n] = code;
    }
    void Carriers(int from, int to, uint8_t carrier) {
        for (int n = from; n <= to; ++n) pattern.Row(1, kRow)[n] = carrier;
    }
    void Rule(uint8_t rule) { pattern.OptRow(kRow)[ZT_OPT::kSystemSelect] = rule; }

    // The walk state a run starts from: every carrier on its side at its start needle,
    // the carriage and the next cam system as given.
    void Start(const std::vector<std::pair<uint8_t, uint8_t>>& sides, uint8_t carriage = 0,
               uint8_t system = 1) {
        std::array<uint8_t, 16> start{};
        for (auto [c, side] : sides) start[c - 1] = side;
        for (CCompile2* e : {&dat, &con}) {
            e->m_Gauze.SetGauzeSrcDrt(start.data());
            ForgetWalk(*e, system);
            std::fill(std::begin(e->m_nSysOptRow), std::end(e->m_nSysOptRow), int16_t{0});
            e->m_bDirection = carriage;
        }
    }

    int Call(Side side) {
        CCompile2& e = side == Side::Dat ? dat : con;
        Bytes& step = side == Side::Dat ? datSteps : conSteps;
        step.assign(kWidth, 1);
        uint8_t* cur[3] = {pattern.Row(0, kRow), pattern.Row(1, kRow), pattern.Row(2, kRow)};
        const auto wd0 = static_cast<int16_t>(CCompile::GetWidth(cur[0], kWidth));
        return side == Side::Dat ? e.ProcessYintaDat2(pattern.Opt(), ZT_OPT::kSize, 2, cur,
                                                      step.data(), kRow, wd0)
                                 : e.ProcessYintaCon2(pattern.Opt(), ZT_OPT::kSize, 2, cur,
                                                      step.data(), kRow, wd0);
    }

    // The machine rows the needle walk stored, oldest first.
    std::vector<tagLINEDATA> Stored() const { return StoredLines(dat); }
    // The records the control walk closed, oldest first.
    std::vector<const tagCNTLIST*> Records() const {
        std::vector<const tagCNTLIST*> out;
        for (const tagCNTLIST* n = con.m_pConList.Head(); n != nullptr; n = n->pNext)
            out.insert(out.begin(), n);
        return out;
    }

    // Both walks ended in the same state, the steps and the systems' source rows too.
    void ExpectWalksAgree() const {
        ExpectWalksAlike(dat, con);
        EXPECT_EQ(datSteps, conSteps);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(dat.m_nSysOptRow[s], con.m_nSysOptRow[s]) << s;
    }
    std::array<int16_t, 4> SourceRows() const {
        return {con.m_nSysOptRow[0], con.m_nSysOptRow[1], con.m_nSysOptRow[2], con.m_nSysOptRow[3]};
    }

    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 dat, con;
    Bytes datSteps, conSteps;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

// Carrier 3 on needles 1-10 and 4 on 11-20, both at the left, the carriage moving right
// on two systems under rule 0: carrier 4's run first on system 1, tucking on carrier 3's
// edge needle, then carrier 3's run on system 2, and the full pass turns.
TEST_F(Backend2Yinta2, TwoRunsShareOnePassAgainstTheCarriersTravel) {
    Start({{3, 0}, {4, 0}});
    ASSERT_EQ(Call(Side::Dat), 1);
    ASSERT_EQ(Call(Side::Con), 1);

    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pRow1, Row({{9, 0}, {1, kJoin}, {10, kKnit}}));
    EXPECT_EQ(rows[1].pRow1, Row({{10, kKnit}, {10, 0}}));
    for (int n = 0; n < kWidth; ++n) {
        EXPECT_EQ(rows[0].pGauzeMask[n], n >= 9 ? 1u << 3 : 0u) << n;
        EXPECT_EQ(rows[1].pGauzeMask[n], n <= 9 ? 1u << 2 : 0u) << n;
    }
    for (const tagLINEDATA& r : rows) {
        EXPECT_EQ(r.bGauze, 1);
        EXPECT_EQ(r.bDirection, 0);
    }
    EXPECT_EQ(dat.m_nDatCount, 2);
    EXPECT_EQ(dat.m_nConCount, 1);
    EXPECT_EQ(dat.m_bDirection, 1);
    EXPECT_EQ(dat.m_Gauze.GetGauzePos(4), 20);
    EXPECT_EQ(dat.m_Gauze.GetGauzePos(3), 10);
    EXPECT_EQ(dat.m_Gauze.GetYarnDrt(4), 1);
    EXPECT_EQ(dat.m_Gauze.GetYarnDrt(3), 1);
    EXPECT_EQ(datSteps, Bytes(kWidth, 2));
    EXPECT_EQ(SourceRows(), (std::array<int16_t, 4>{kRow, kRow, 0, 0}));
    ExpectWalksAgree();

    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    const uint8_t* rec = records[0]->bRecord;
    // Systems 1 and 2 name lines 1 and 2 on both beds; systems 3 and 4 nothing.
    for (int block = 0; block < 8; ++block) {
        EXPECT_EQ(zt::GetU16LE(rec + 10 * block), block < 2 ? 1 : block < 4 ? 2 : 0) << block;
    }
    // Front bed: knitting (code 1) in the first group of both systems, the join tuck
    // (code 4) in the second group of system 1 only.
    EXPECT_EQ(zt::GetU16LE(rec + 3), 1u << 1);
    EXPECT_EQ(zt::GetU16LE(rec + 7), 1u << 4);
    EXPECT_EQ(zt::GetU16LE(rec + 23), 1u << 1);
    EXPECT_EQ(zt::GetU16LE(rec + 27), 0u);
    // Carrier 4 on system 1, carrier 3 on system 2.
    EXPECT_EQ(rec[80], 0x80);
    EXPECT_EQ(rec[81], 0x80 >> 3);
    EXPECT_EQ(rec[83], 0x80);
    EXPECT_EQ(rec[84], 0x80 >> 2);
    EXPECT_EQ(rec[87], 0);
    EXPECT_EQ(rec[90], 0);
    EXPECT_TRUE(recorder.sent.empty());
}

// The edge cases of the row kind, each over both walks: the machine rows the needle walk
// stores and the .dat lines each record names per system (no line: an empty pass).
TEST_F(Backend2Yinta2, PassesTurnsAndJoinTucks) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<Bytes> rows;
        std::vector<std::array<uint16_t, 4>> records;
        uint8_t openSystem;  // the next cam system when the call returns
        // The source rows of the systems: an empty pass before any system was used
        // gives all four the row.
        std::array<int16_t, 4> sources;
    };
    constexpr std::array<int16_t, 4> kAll = {kRow, kRow, kRow, kRow};
    constexpr std::array<int16_t, 4> kTwo = {kRow, kRow, 0, 0};
    const std::vector<Case> cases = {
        {"carriers on the far side: an empty pass first, then both runs to the left",
         [&] {
             Start({{3, 1}, {4, 1}});
         },
         {Row({{10, kKnit}, {1, kJoin}, {9, 0}}), Row({{10, 0}, {10, kKnit}})},
         {{0, 0, 0, 0}, {1, 2, 0, 0}},
         1,
         kAll},
        {"rule 11: each run a pass of its own, an empty pass brings the carriage back",
         [&] {
             Rule(11);
             Start({{3, 0}, {4, 0}});
         },
         {Row({{9, 0}, {1, kJoin}, {10, kKnit}}), Row({{10, kKnit}, {10, 0}})},
         {{1, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}},
         1,
         kAll},
        {"three runs on two systems: an empty pass between the groups",
         [&] {
             Carriers(0, 5, 3);
             Carriers(6, 12, 4);
             Carriers(13, 19, 5);
             Start({{3, 0}, {4, 0}, {5, 0}});
         },
         {Row({{12, 0}, {1, kJoin}, {7, kKnit}}), Row({{5, 0}, {1, kJoin}, {7, kKnit}, {7, 0}}),
          Row({{6, kKnit}, {14, 0}})},
         {{1, 2, 0, 0}, {0, 0, 0, 0}},
         2,
         kAll},
        {"a needle without carrier between the runs: no join tuck",
         [&] {
             Carriers(9, 9, 0);
             Start({{3, 0}, {4, 0}});
         },
         {Row({{10, 0}, {10, kKnit}}), Row({{9, kKnit}, {11, 0}})},
         {{1, 2, 0, 0}},
         1,
         kTwo},
        {"an edge needle without a code: no join tuck",
         [&] {
             Codes(9, 9, 0);
             Start({{3, 0}, {4, 0}});
         },
         {Row({{10, 0}, {10, kKnit}}), Row({{9, kKnit}, {11, 0}})},
         {{1, 2, 0, 0}},
         1,
         kTwo},
        {"a pass left open with system 1 used turns first",
         [&] {
             Start({{3, 0}, {4, 0}}, 0, 2);
             for (CCompile2* e : {&dat, &con}) e->m_nSysDatLine[0][0] = e->m_nSysDatLine[0][1] = 9;
             con.m_vActInfo[0].push_back(tagACTINFO{1, 1});
         },
         {Row({{9, 0}, {1, kJoin}, {10, kKnit}}), Row({{10, kKnit}, {10, 0}})},
         {{9, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 0, 0}},
         1,
         kAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rule(0);
        Codes(0, kWidth - 1, kFront);
        Carriers(0, 9, 3);
        Carriers(10, 19, 4);
        c.setup();
        ASSERT_EQ(Call(Side::Dat), 1);
        ASSERT_EQ(Call(Side::Con), 1);

        const auto rows = Stored();
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].pRow1, c.rows[k]) << k;
        const auto records = Records();
        ASSERT_EQ(records.size(), c.records.size());
        for (size_t k = 0; k < records.size(); ++k)
            EXPECT_EQ(Lines(*records[k]), c.records[k]) << k;
        EXPECT_EQ(dat.m_nDatCount, static_cast<int>(c.rows.size()));
        EXPECT_EQ(dat.m_nCurSys, c.openSystem);
        EXPECT_EQ(SourceRows(), c.sources);
        ExpectWalksAgree();
        EXPECT_TRUE(recorder.sent.empty());
    }
}

// Carriers on both sides: -140 with the source row and nothing of the row made. A
// carrier-line value above 16, which the checks keep out, stops the row with -121.
TEST_F(Backend2Yinta2, ARowThatCannotBeKnittedStopsWithItsRow) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int32_t status;
    };
    const std::vector<Case> cases = {
        {"carriers on both sides",
         [&] {
             Start({{3, 0}, {4, 1}});
         },
         ZT_ST_YINTA_DRT_DIFFER},
        {"carrier 17", [&] { Carriers(10, 19, 17); }, ZT_ST_KNIT_TYPE_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Carriers(10, 19, 4);
        Start({{3, 0}, {4, 0}});
        c.setup();
        std::array<uint8_t, 16> sides{};
        dat.m_Gauze.GetGauzeDrt(sides.data());
        for (const Side side : {Side::Dat, Side::Con}) {
            recorder.sent.clear();
            EXPECT_EQ(Call(side), 0);
            EXPECT_EQ(ulmo_test::CompileMessages(recorder),
                      (std::vector<std::pair<int32_t, int32_t>>{{c.status, 7}}));
        }
        EXPECT_TRUE(Stored().empty());
        EXPECT_TRUE(Records().empty());
        EXPECT_EQ(dat.m_nConCount + con.m_nConCount + dat.m_nDatCount + con.m_nDatCount, 0);
        EXPECT_EQ(datSteps, Bytes(kWidth, 1));
        std::array<uint8_t, 16> after{};
        dat.m_Gauze.GetGauzeDrt(after.data());
        EXPECT_EQ(after, sides);
        ExpectWalksAgree();
    }
}

// The join tuck goes to the bed where the edge needle's loop is made: a back tuck for
// back knitting, and for knitting on both beds while the carriage moves right.
TEST_F(Backend2Yinta2, TheJoinTuckFollowsTheEdgeNeedlesBed) {
    struct Case {
        uint8_t code;      // of the second run's edge needle
        uint8_t carriage;  // and side of both carriers
        bool back;
    };
    for (const Case& c : {Case{1, 0, false}, Case{2, 0, true}, Case{3, 0, true}, Case{3, 1, false},
                          Case{2, 1, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "code " << int{c.code} << ", carriage " << int{c.carriage});
        Codes(0, kWidth - 1, kFront);
        const int edge = c.carriage == 0 ? 9 : 10;  // the second run's first needle
        Codes(edge, edge, c.code);
        Start({{3, c.carriage}, {4, c.carriage}}, c.carriage);
        ASSERT_EQ(Call(Side::Con), 1);
        const auto records = Records();
        ASSERT_FALSE(records.empty());
        // System 1's front (block 0) and back (block 1) groups of its first run.
        const uint8_t* rec = records[0]->bRecord;
        const uint16_t tuck = 1u << 4;
        EXPECT_EQ((zt::GetU16LE(rec + 3) | zt::GetU16LE(rec + 7)) & tuck, c.back ? 0 : tuck);
        EXPECT_EQ((zt::GetU16LE(rec + 13) | zt::GetU16LE(rec + 17)) & tuck, c.back ? tuck : 0);
    }
}

// Two intarsia rows compiled whole: the first knits against the carriers' travel from the
// right, the second, with the carriers now at the right, from the left; each row one pass.
class Backend2Yinta2Compile : public Backend2Walks {};

TEST_F(Backend2Yinta2Compile, TwoRowsKnitThereAndBack) {
    TestPattern p(kWidth, kCanvas);
    for (int r = 0; r < 2; ++r) {
        Fill(p, r, 0, kWidth - 1, kFront);
        for (int n = 0; n < kWidth; ++n) p.Row(1, r)[n] = n < 10 ? 3 : 4;
        p.OptRow(r)[ZT_OPT::kKnitType] = kIntarsia;
        p.OptRow(r)[ZT_OPT::kStyle] = kMode2;
    }
    const Compiled c = Compile(p, 2, 2);
    ASSERT_EQ(c.result & 1u, 1u);
    const Bytes dat(c.dat.begin() + 4, c.dat.end());
    EXPECT_EQ(dat, [] {
        Bytes rows;
        for (const Bytes& r :
             {Row({{9, 0}, {1, kJoin}, {10, kKnit}}), Row({{10, kKnit}, {10, 0}}),
              Row({{10, kKnit}, {1, kJoin}, {9, 0}}), Row({{10, 0}, {10, kKnit}})}) {
            rows.insert(rows.end(), r.begin(), r.end());
        }
        return rows;
    }());
    ASSERT_EQ(c.Records(), 2);
    const uint8_t* first = c.con.data() + kCntFileHead;
    const uint8_t* second = first + kCntLineSize;
    EXPECT_EQ(c.Named(0), (std::set<int>{1, 2}));
    EXPECT_EQ(c.Named(1), (std::set<int>{3, 4}));
    // Carrier 4 leads the first pass from the right, carrier 3 the second from the left.
    EXPECT_EQ(first[81], 0x80 >> 3);
    EXPECT_EQ(first[84], 0x80 >> 2);
    EXPECT_EQ(second[81], 0x80 >> 2);
    EXPECT_EQ(second[84], 0x80 >> 3);
    EXPECT_EQ(c.lines[0], 1);
    EXPECT_EQ(c.lines[1], 2);
}
}  // namespace yinta2_test
}  // namespace zt_test
