// Back end 2's yarn knots: two passes before a row that tie the marked carrier's yarn
// on the loops at the fabric's edge, made alike by the needle and the control walk.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/win/byte_order.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace backend2_knot_test {

constexpr int kBed = 20;
constexpr int kRows = 3;
constexpr uint8_t kCarrier = 2;
constexpr int16_t kRow = 1;

using Side = CCompile2::Side;
using Loops = std::map<int, uint8_t>;  // 0-based needle: 1 front loop, 2 back loop only

// Where the cam value 4 of the knot lands in a 128-byte record, by bed and group.
enum Group { kNoGroup = -1, kFrontKnit, kFrontTuck, kBackKnit, kBackTuck };

class Backend2Knot : public ::testing::Test {
protected:
    Backend2Knot() : scope_(StandardActStep()), pattern(kBed, kRows) { Fresh(); }

    // Two new engines over the pattern, one for each twin: two systems, controller
    // type 0, no loops, no carrier plan.
    void Fresh() {
        datEngine = std::make_unique<CCompile2>();
        conEngine = std::make_unique<CCompile2>();
        for (CCompile2* e : {datEngine.get(), conEngine.get()}) {
            e->m_nWidth = kBed;
            e->m_nHeight = kRows;
            e->m_nRows = kRows;
            e->m_nSysCams = 2;
            e->m_nMacType = 0;
            for (int p = 0; p < 3; ++p) e->m_pPlane[p] = pattern.Plane(p);
            e->m_pOptRows = pattern.Opt();
            e->m_nOptLen = ZT_OPT::kSize;
            e->m_pLoopCount.assign(kBed, tagKNITINFO{});
            e->m_pLoopOrigin.assign(kBed, tagKNITINFO{});
            e->m_pTranMask.assign(kBed, 0);
            e->PushLine();
        }
    }
    CCompile2& Dat() { return *datEngine; }
    CCompile2& Con() { return *conEngine; }

    // The same start on both engines: knot mode, loops, carriage direction, and the
    // carrier at its 1-based needle on a side.
    void Start(uint8_t mode, const Loops& loops, uint8_t direction, int16_t needle, uint8_t side) {
        for (CCompile2* e : {datEngine.get(), conEngine.get()}) {
            e->m_nYarnKnotMode = mode;
            for (const auto& [n, bed] : loops) {
                e->m_pLoopOrigin[n].bFront = bed == 1;
                e->m_pLoopOrigin[n].bBack = bed == 2;
            }
            e->m_bDirection = direction;
            std::array<uint8_t, 16> sides{};
            e->m_Gauze.GetGauzeDrt(sides.data());
            sides[kCarrier - 1] = side;
            e->m_Gauze.SetGauzeDrt(sides.data());
            e->m_Gauze.ChangeGauzePos(kCarrier, needle);
        }
    }

    // Both twins from the start; they must hand the same state on to the walk.
    void Knot() {
        CCompile2& dat = Dat();
        CCompile2& con = Con();
        ASSERT_EQ(dat.YarnKnotDat(kRow, kCarrier), 1);
        ASSERT_EQ(con.YarnKnotCon(kRow, kCarrier), 1);
        EXPECT_EQ(dat.m_nDatCount, con.m_nDatCount);
        EXPECT_EQ(dat.m_nConCount, con.m_nConCount);
        EXPECT_EQ(dat.m_bDirection, con.m_bDirection);
        EXPECT_EQ(dat.m_nCurSys, con.m_nCurSys);
        EXPECT_EQ(dat.m_Gauze.GetGauzePos(kCarrier), con.m_Gauze.GetGauzePos(kCarrier));
        EXPECT_EQ(dat.m_Gauze.GetYarnDrt(kCarrier), con.m_Gauze.GetYarnDrt(kCarrier));
        EXPECT_EQ(dat.m_vActInfo[0].size(), con.m_vActInfo[0].size());
    }

    // The knot rows the needle twin made, oldest first.
    std::vector<std::vector<uint8_t>> Rows() const {
        std::vector<std::vector<uint8_t>> rows;
        for (const tagLINEDATA& line : StoredLines(*datEngine)) rows.push_back(line.pRow1);
        return rows;
    }

    // Control records, oldest first.
    std::vector<const uint8_t*> Records() const {
        std::vector<const uint8_t*> out;
        for (const tagCNTLIST* n = conEngine->m_pConList.Head(); n != nullptr; n = n->pNext) {
            out.insert(out.begin(), n->bRecord);
        }
        return out;
    }

    // The group of cam system 1's beds whose colour mask selects cam value 4.
    static Group GroupOfCam4(const uint8_t* rec) {
        for (int bed = 0; bed < 2; ++bed) {
            for (int k = 0; k < 2; ++k) {
                if (zt::GetU16LE(rec + 10 * bed + 3 + 4 * k) & (1u << 4))
                    return static_cast<Group>(2 * bed + k);
            }
        }
        return kNoGroup;
    }

    static std::vector<uint8_t> Row(const std::map<int, uint8_t>& codes) {
        std::vector<uint8_t> row(kBed, 0);
        for (const auto& [n, code] : codes) row[n] = code;
        return row;
    }
    static std::map<int, uint8_t> Span(int first, int last, std::map<int, uint8_t> more) {
        for (int n = first; n <= last; ++n) more.emplace(n, 15);
        return more;
    }

    ScopedActStep scope_;
    TestPattern pattern;
    std::unique_ptr<CCompile2> datEngine, conEngine;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

// A front loop at needle 5 and a back loop at needle 6 (0-based); the carrier runs in
// from needle 1 (carriage at the left) or 12 (at the right, 1-based).
TEST_F(Backend2Knot, TheCodesAndActionsFollowTheKnotMode) {
    struct Case {
        uint8_t mode, direction;
        std::map<int, uint8_t> first, second;
        Group knot;                          // first record: the knot action's group
        std::vector<tagACTINFO> secondActs;  // the second pass, still open
        int16_t end;                         // 1-based needle the carrier waits at
    };
    const tagACTINFO none{15, 15};
    const std::vector<Case> cases = {
        {0, 0, Span(0, 4, {{5, 4}, {6, 15}}), {{5, 15}, {6, 15}}, kFrontTuck, {none}, 7},
        {1, 0, Span(0, 4, {{5, 4}, {6, 15}}), {{5, 15}, {6, 15}}, kFrontKnit, {none}, 7},
        // Mode 2 catches on the partner and knits on the bed beside the knot needle.
        {2, 0, Span(0, 5, {{6, 4}}), {{5, 4}, {6, 15}}, kBackKnit, {{4, 4}, none}, 7},
        // Other modes are written and acted like mode 0.
        {3, 0, Span(0, 4, {{5, 4}, {6, 15}}), {{5, 15}, {6, 15}}, kFrontTuck, {none}, 7},
        {0, 1, Span(7, 11, {{6, 4}, {5, 15}}), {{6, 15}, {5, 15}}, kBackTuck, {none}, 6},
        {1, 1, Span(7, 11, {{6, 4}, {5, 15}}), {{6, 15}, {5, 15}}, kBackKnit, {none}, 6},
        {2, 1, Span(6, 11, {{5, 4}}), {{6, 4}, {5, 15}}, kFrontKnit, {{5, 4}, none}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << int{c.mode} << ", direction " << int{c.direction});
        Fresh();
        Start(c.mode, {{5, 1}, {6, 2}}, c.direction, c.direction ? 12 : 1, c.direction);
        Knot();

        EXPECT_EQ(Rows(), (std::vector<std::vector<uint8_t>>{Row(c.first), Row(c.second)}));
        const std::vector<tagLINEDATA>& lines = Dat().m_pLineList;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(lines[k].bGauze, 1);
            EXPECT_EQ(lines[k].bDirection, k == 0 ? c.direction : 1 - c.direction);
            for (int n = 0; n < kBed; ++n) {
                EXPECT_EQ(lines[k].pGauzeMask[n], lines[k].pRow1[n] ? 1u << (kCarrier - 1) : 0u)
                    << n;
            }
        }
        const auto records = Records();
        ASSERT_EQ(records.size(), 1u);  // the second pass stays open for the row
        EXPECT_EQ(zt::GetU16LE(records[0]), 1);
        EXPECT_EQ(GroupOfCam4(records[0]), c.knot);
        const CCompile2& con = Con();
        ASSERT_EQ(con.m_vActInfo[0].size(), c.secondActs.size());
        for (size_t k = 0; k < c.secondActs.size(); ++k) {
            EXPECT_EQ(con.m_vActInfo[0][k].bAct, c.secondActs[k].bAct);
            EXPECT_EQ(con.m_vActInfo[0][k].bCam, c.secondActs[k].bCam);
        }
        EXPECT_EQ(con.m_nSysDatLine[0][0], 2);
        EXPECT_EQ(con.m_nCompileFlags & 7u, 1u);  // system 1 knits at the knot density
        EXPECT_EQ(con.m_Gauze.GetGauzePos(kCarrier), c.end);
        EXPECT_EQ(con.m_Gauze.GetYarnDrt(kCarrier), c.direction);
    }
}

TEST_F(Backend2Knot, OneLoopOnlyHasNoPartner) {
    Start(2, {{9, 1}}, 0, 1, 0);
    Knot();
    EXPECT_EQ(Rows(), (std::vector<std::vector<uint8_t>>{Row(Span(0, 9, {})), Row({{9, 4}})}));
    EXPECT_EQ(Con().m_Gauze.GetGauzePos(kCarrier), 10);
}

TEST_F(Backend2Knot, ACarrierAtTheKnotNeedleRunsNoNeedleIn) {
    Start(0, {{5, 1}, {6, 1}}, 0, 6, 0);
    Knot();
    EXPECT_EQ(Rows().front(), Row({{5, 4}, {6, 15}}));
}

// Mode 2 knits on the bed of the needle beside the knot needle: front when it is
// empty, whatever bed the partner's loop is on; nothing at the bed's end.
TEST_F(Backend2Knot, ModeTwoKnitsOnTheNeighboursBed) {
    struct Case {
        const char* name;
        Loops loops;
        Group knot;
    };
    for (const Case& c : {Case{"empty beside", {{5, 2}, {8, 2}}, kFrontKnit},
                          Case{"back loop beside", {{5, 1}, {6, 2}}, kBackKnit},
                          Case{"at the bed's end", {{kBed - 1, 1}}, kNoGroup}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        Start(2, c.loops, 0, 1, 0);
        Knot();
        ASSERT_FALSE(Records().empty());
        EXPECT_EQ(GroupOfCam4(Records().front()), c.knot);
    }
}

// A carrier on the other side turns the carriage once first, in an empty pass; an
// empty bed gives no knot pass on either side.
TEST_F(Backend2Knot, WrongSideAndEmptyBed) {
    struct Case {
        const char* name;
        Loops loops;
        uint8_t side;
        int rows, passes;
    };
    for (const Case& c :
         {Case{"wrong side", {{5, 1}, {6, 1}}, 1, 2, 2}, Case{"empty bed", {}, 0, 0, 0},
          Case{"empty bed, wrong side", {}, 1, 0, 1}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        Start(0, c.loops, 0, 12, c.side);
        Knot();
        EXPECT_EQ(Dat().m_nDatCount, c.rows);
        EXPECT_EQ(Con().m_nConCount, c.passes);
        if (c.side == 1) {
            EXPECT_EQ(zt::GetU16LE(Records().front()), 0);  // the empty pass
        }
        if (c.loops.empty()) {
            EXPECT_EQ(Con().m_Gauze.GetGauzePos(kCarrier), 12);
        }
    }
}

// The second pass ends where the rows that follow want the carrier, beyond the knot.
TEST_F(Backend2Knot, TheCarrierWaitsAtItsParkingNeedle) {
    for (CCompile2* e : {&Dat(), &Con()}) {
        e->m_pGauzeInfo.assign(kRows, tagGAUZEINFO{});
        tagGAUZEINFO& next = e->m_pGauzeInfo[kRow];
        next.wGauzeMask = 1u << (kCarrier - 1);
        next.nLeftStart = next.stSpan[kCarrier - 1].nStart = 4;
        next.nRghtEnd = next.stSpan[kCarrier - 1].nEnd = 16;
    }
    Start(0, {{10, 1}, {11, 1}}, 0, 1, 0);
    Knot();
    EXPECT_EQ(Rows()[1], Row({{3, 15}, {10, 15}, {11, 15}}));
    EXPECT_EQ(Dat().m_pLineList[1].pGauzeMask[3], 1u << (kCarrier - 1));
    EXPECT_EQ(Con().m_Gauze.GetGauzePos(kCarrier), 4);
}

// The row's rule picks the system after each knot pass, and a pass it finds full
// turns after the second knot pass too.
TEST_F(Backend2Knot, TheRowsRuleTurnsThePasses) {
    for (const auto& [rule, passes, system] :
         {std::tuple{0, 1, 2}, {11, 2, 1}, {12, 2, 2}, {1, 2, 2}}) {
        SCOPED_TRACE(rule);
        pattern.OptRow(kRow)[ZT_OPT::kSystemSelect] = static_cast<uint8_t>(rule);
        Fresh();
        Start(0, {{5, 1}, {6, 1}}, 0, 1, 0);
        Knot();
        EXPECT_EQ(Con().m_nConCount, passes);
        EXPECT_EQ(Con().m_nCurSys, system);
    }
}

// Knots join the check that both walks of whole compiles agree, on controller types 0
// and 5 (where the carriers park after their passes in both walks).
const Design kKnotDesigns[] = {
    {"knot of the knitting carrier",
     [](TestPattern& p, int) { p.OptRow(0)[ZT_OPT::kKnotGauze] = 1; }},
    {"knot of an idle carrier", [](TestPattern& p, int) { p.OptRow(0)[ZT_OPT::kKnotGauze] = 2; }},
    {"knots before every row",
     [](TestPattern& p, int rows) {
         for (int r = 0; r + 1 < rows; ++r) p.OptRow(r)[ZT_OPT::kKnotGauze] = 1;
     }},
    {"knot on a narrow fabric",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; ++r) Fill(p, r, 0, 5, 0);
         p.OptRow(rows - 2)[ZT_OPT::kKnotGauze] = 1;
     }},
};

TEST_F(Backend2Walks, KnotDesignsAgree) { ExpectWalksAgree(kKnotDesigns); }

TEST_F(Backend2Walks, KnotDesignsAgreeOnControllerType5) {
    macType_ = 5;
    ExpectWalksAgree(kKnotDesigns);
}

}  // namespace backend2_knot_test
}  // namespace zt_test
