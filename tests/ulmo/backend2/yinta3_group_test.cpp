// Back end 2's group passes of intarsia mode 3: each call one carriage pass of two
// machine rows, a move row and a knit row, with tuck markers beside the knitted areas;
// the needle walk and the control walk make the same passes and carrier moves.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/line_data.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace yinta3_group_test {

using Bytes = std::vector<uint8_t>;
using Areas = std::vector<tagSUOGU>;
using Side = CCompile2::Side;

constexpr int kWidth = 20;
constexpr int kRows = 2;
constexpr uint8_t kFront = 1;    // standard code: front knitting
constexpr uint8_t kKnit = 0x11;  // its action 1 in both nibbles

enum class Member { Odd1, Even1, Num1, Num2, Num3, Num4 };

// The twins of each member; the normal-mode needle routines also take the next list.
using NextRoutine = int (CCompile2::*)(uint8_t*, int, int, uint8_t**, Areas, Areas, Areas,
                                       uint8_t*, uint8_t*, int16_t, int16_t, uint8_t*, uint8_t);
using Routine = int (CCompile2::*)(uint8_t*, int, int, uint8_t**, Areas, Areas, uint8_t*,
                                   uint8_t*, int16_t, int16_t, uint8_t*, uint8_t);
struct Routines {
    NextRoutine datNext;
    Routine dat, con;
};
const Routines kRoutines[] = {
    {&CCompile2::ProcessYintaDat3_ODD1, nullptr, &CCompile2::ProcessYintaCon3_ODD1},
    {&CCompile2::ProcessYintaDat3_EVEN1, nullptr, &CCompile2::ProcessYintaCon3_EVEN1},
    {nullptr, &CCompile2::ProcessYintaDat3_NUM1, &CCompile2::ProcessYintaCon3_NUM1},
    {nullptr, &CCompile2::ProcessYintaDat3_NUM2, &CCompile2::ProcessYintaCon3_NUM2},
    {nullptr, &CCompile2::ProcessYintaDat3_NUM3, &CCompile2::ProcessYintaCon3_NUM3},
    {nullptr, &CCompile2::ProcessYintaDat3_NUM4, &CCompile2::ProcessYintaCon3_NUM4},
};

Bytes Row(const std::vector<NeedleRun>& runs) { return NeedleRow(kWidth, runs); }

tagSUOGU Area(uint8_t carrier, int first, int last) {
    return {carrier, static_cast<int16_t>(first), static_cast<int16_t>(last), 0};
}

uint8_t CarrierBits(const std::vector<uint8_t>& carriers) {
    uint8_t bits = 0;
    for (const uint8_t c : carriers) bits |= static_cast<uint8_t>(0x80 >> (c - 1));
    return bits;
}

// Rows 0 and 1 of a pair, every needle knitting at the front, called directly on a
// two-system machine: the needle routine on `dat`, the control routine on `con`, both
// from the same start with carriers 1-8 at the left.
class Backend2Yinta3Group : public ::testing::Test {
protected:
    Backend2Yinta3Group() : scope_(StandardActStep()), pattern(kWidth, kRows) {
        for (int r = 0; r < kRows; ++r) {
            ulmo::SetOptSrcLine(pattern.OptRow(r), static_cast<uint16_t>(r + 7));
            pattern.OptRow(r)[ZT_OPT::kKnitType] = 71;
            for (int n = 0; n < kWidth; ++n) pattern.Row(0, r)[n] = kFront;
        }
        for (CCompile2* e : {&dat, &con}) {
            AttachSource(*e, pattern, kRows);
            ForgetWalk(*e);
        }
        for (auto* m : {&datMask, &conMask}) m->assign(kWidth, 0);
        for (auto* s : {&datSteps, &conSteps}) s->assign(kWidth, 1);
    }

    void ForBoth(const std::function<void(CCompile2&)>& f) {
        f(dat);
        f(con);
    }

    // One routine on one engine for row `second` of the pair (0 first, 1 second).
    int Call(Side side, Member m, int second, const Areas& own, const Areas& prev,
             const Areas& next = {}) {
        const bool isDat = side == Side::Dat;
        CCompile2& e = isDat ? dat : con;
        uint8_t* step = (isDat ? datSteps : conSteps).data();
        uint8_t* mask = (isDat ? datMask : conMask).data();
        const auto row = static_cast<int16_t>(second);
        uint8_t* pair[2] = {pattern.Row(0, row), pattern.Row(1, row)};
        Bytes work(kWidth, 0);
        uint8_t* opt = pattern.Opt();
        const int w = ZT_OPT::kSize;
        const auto s = static_cast<uint8_t>(second);
        const Routines& r = kRoutines[static_cast<size_t>(m)];
        if (isDat && r.datNext != nullptr) {
            return (e.*r.datNext)(opt, w, kRows, pair, own, prev, next, work.data(), step, row,
                                  kWidth, mask, s);
        }
        return (e.*(isDat ? r.dat : r.con))(opt, w, kRows, pair, own, prev, work.data(), step,
                                             row, kWidth, mask, s);
    }

    // Both twins of the routine; both pass and leave the same walk behind.
    void CallBoth(Member m, int second, const Areas& own, const Areas& prev,
                  const Areas& next = {}) {
        ASSERT_EQ(Call(Side::Dat, m, second, own, prev, next), 1);
        ASSERT_EQ(Call(Side::Con, m, second, own, prev, next), 1);
        ExpectWalksAlike(dat, con);
        EXPECT_EQ(datSteps, conSteps);
        EXPECT_EQ(datMask, conMask);
    }

    // The stored machine rows' needle bytes, oldest first.
    std::vector<Bytes> StoredRows() const {
        std::vector<Bytes> out;
        for (const tagLINEDATA& l : StoredLines(dat)) out.push_back(l.pRow1);
        return out;
    }
    // The .dat line of the front bed of systems 1 and 2 in each control record.
    std::vector<std::array<int, 2>> RecordLines() const {
        std::vector<std::array<int, 2>> out;
        for (const tagCNTLINE& r : ConRecords(con)) out.push_back({r.bed[0].wLine, r.bed[2].wLine});
        return out;
    }

    // Each carrier {c, 1-based needle, side} stands there in the needle walk (the walks
    // agree, CallBoth checks).
    void ExpectCarriers(const std::vector<std::array<int, 3>>& where) const {
        for (const auto& [c, pos, side] : where) {
            EXPECT_EQ(dat.m_Gauze.GetGauzePos(static_cast<uint8_t>(c)), pos) << c;
            EXPECT_EQ(dat.m_Gauze.GetYarnDrt(static_cast<uint8_t>(c)), side) << c;
        }
    }

    // The record of a group pass: the .dat lines of systems 1 and 2 and their carrier
    // records in order, block b naming entry b of each; the knitting system's front bed
    // knits (cam 1) and tucks the markers (action 4, cam 10), the other one's only moves
    // carriers (cam 15).
    static void ExpectPassRecord(const tagCNTLINE& r, std::array<int, 2> lines,
                                 const std::vector<uint8_t>& system1,
                                 const std::vector<uint8_t>& system2, int knitSystem) {
        const tagCNTBED& knit = r.bed[knitSystem == 1 ? 0 : 2];
        const tagCNTBED& move = r.bed[knitSystem == 1 ? 2 : 0];
        EXPECT_EQ(unsigned{knit.wColor1}, 1u << 1);
        EXPECT_EQ(unsigned{knit.wColor2}, 1u << 10);
        EXPECT_EQ(move.wColor1 | move.wColor2, 1u << 15);
        EXPECT_EQ(int{r.bed[0].wLine}, lines[0]);
        EXPECT_EQ(int{r.bed[2].wLine}, lines[1]);
        EXPECT_EQ(r.gauze[0].bLow, CarrierBits(system1));
        EXPECT_EQ(r.gauze[1].bLow, CarrierBits(system2));
        EXPECT_EQ(CntParam(r, cnt_at::kGauzeGroup), 1);
        for (size_t b = 0; b < system1.size(); ++b) EXPECT_EQ(r.bed[b].bGauze1, CarrierBits({system1[b]}));
        for (size_t b = 0; b < system2.size(); ++b) EXPECT_EQ(r.bed[b].bGauze2, CarrierBits({system2[b]}));
    }

    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 dat, con;
    Bytes datSteps, conSteps, datMask, conMask;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

const Areas kFour = {Area(3, 0, 4), Area(4, 5, 9), Area(5, 10, 14), Area(6, 15, 19)};

// The first row of a normal-mode pair, rightwards: carriers 4 and 6 of the odd areas move
// to their first needles (15) on system 1, then the even areas knit on system 2, area 2
// behind a marker on needle 9; area 0 gets none. Every carrier ends on the right, the
// knitted ones after their areas, and the pass is closed.
TEST_F(Backend2Yinta3Group, FirstRowMovesTheOddAreasAndKnitsTheEvenOnes) {
    CallBoth(Member::Odd1, 0, kFour, kFour);

    EXPECT_EQ(StoredRows(), (std::vector<Bytes>{Row({{5, 5, 15}, {15, 15, 15}}),
                                                Row({{0, 4, kKnit}, {9, 9, 10}, {10, 14, kKnit}})}));
    const auto lines = StoredLines(dat);
    for (const tagLINEDATA& l : lines) {
        EXPECT_EQ(l.bGauze, 1);
        EXPECT_EQ(l.bDirection, 0);
        EXPECT_EQ(l.bRowKind, ulmo::kRowKindYinta3);
    }
    for (int n = 0; n < kWidth; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(lines[0].pGauzeMask[n], n == 5 ? 1u << 3 : n == 15 ? 1u << 5 : 0u);
        EXPECT_EQ(lines[1].pGauzeMask[n], n <= 4 ? 1u << 2 : n >= 9 && n <= 14 ? 1u << 4 : 0u);
    }
    EXPECT_EQ(datMask, Row({{0, 4, 1}, {10, 14, 1}}));
    EXPECT_EQ(datSteps, Row({{0, 4, 2}, {5, 9, 1}, {10, 14, 2}, {15, 19, 1}}));
    ExpectCarriers({{3, 5, 1}, {4, 6, 1}, {5, 15, 1}, {6, 16, 1}});
    EXPECT_EQ(dat.m_nDatCount, 2);
    EXPECT_EQ(dat.m_nConCount, 1);
    EXPECT_EQ(dat.m_bDirection, 1);
    EXPECT_EQ(dat.m_nCurSys, 1);

    // One record: the moves on system 1 with carriers 4 and 6, the knitting and the
    // markers on system 2 with carriers 3 and 5.
    const auto records = ConRecords(con);
    ASSERT_EQ(records.size(), 1u);
    ExpectPassRecord(records[0], {1, 2}, {4, 6}, {3, 5}, 2);
}

// The second row, leftwards, after the first: for each even first-row area the area of
// its carrier in this row knits on system 1, with a marker after it (area 2 too: the
// last first-row area is area 3); then carriers 4 and 6 move back to the first row's area
// starts on system 2. Every carrier is back at the left.
TEST_F(Backend2Yinta3Group, SecondRowKnitsTheCarriersAreasAndMovesTheOthersBack) {
    const Areas second = {Area(3, 0, 3), Area(4, 4, 9), Area(5, 10, 15), Area(6, 16, 19)};
    CallBoth(Member::Odd1, 0, kFour, kFour);
    for (auto* m : {&datMask, &conMask}) m->assign(kWidth, 0);
    for (auto* s : {&datSteps, &conSteps}) s->assign(kWidth, 1);
    CallBoth(Member::Odd1, 1, second, kFour);

    const auto rows = StoredRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], Row({{0, 3, kKnit}, {4, 4, 10}, {10, 15, kKnit}, {16, 16, 10}}));
    EXPECT_EQ(rows[3], Row({{5, 5, 15}, {15, 15, 15}}));
    const auto lines = StoredLines(dat);
    EXPECT_EQ(lines[2].bDirection, 1);
    EXPECT_EQ(lines[3].bDirection, 1);
    for (int n = 0; n < kWidth; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(lines[2].pGauzeMask[n], n <= 4 ? 1u << 2 : n >= 10 && n <= 16 ? 1u << 4 : 0u);
        EXPECT_EQ(lines[3].pGauzeMask[n], n == 5 ? 1u << 3 : n == 15 ? 1u << 5 : 0u);
    }
    EXPECT_EQ(datMask, Row({{0, 3, 1}, {10, 15, 1}}));
    ExpectCarriers({{3, 1, 0}, {4, 6, 0}, {5, 11, 0}, {6, 16, 0}});
    EXPECT_EQ(dat.m_bDirection, 0);

    const auto records = ConRecords(con);
    ASSERT_EQ(records.size(), 2u);
    // The records list the carriers in the order of the leftward travel.
    ExpectPassRecord(records[1], {3, 4}, {5, 3}, {6, 4}, 1);
}

// Tuck mode 6: the first row's markers tuck on the back bed, action 5 with cam 11, in the
// control walk too; a second row's markers stay front tucks with cam 10.
TEST_F(Backend2Yinta3Group, TuckMode6MarksTheFirstRowOnTheBackBed) {
    ForBoth([](CCompile2& e) { e.m_nTuckMode = 6; });
    CallBoth(Member::Odd1, 0, kFour, kFour);
    for (auto* s : {&datSteps, &conSteps}) s->assign(kWidth, 1);
    CallBoth(Member::Odd1, 1, kFour, kFour);
    EXPECT_EQ(StoredRows()[1], Row({{0, 4, kKnit}, {9, 9, 11}, {10, 14, kKnit}}));
    EXPECT_EQ(StoredRows()[2], Row({{0, 4, kKnit}, {5, 5, 10}, {10, 14, kKnit}, {15, 15, 10}}));
    const auto records = ConRecords(con);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(unsigned{records[0].bed[3].wColor2}, 1u << 11);
    EXPECT_EQ(unsigned{records[0].bed[2].wColor2}, 0u);
    EXPECT_EQ(unsigned{records[1].bed[0].wColor2}, 1u << 10);
    EXPECT_EQ(unsigned{records[1].bed[1].wColor2}, 0u);
}

// The needle bytes of single passes, each over both walks: markers, wide markers,
// extension marks and empty groups.
TEST_F(Backend2Yinta3Group, MarkersAndEmptyGroups) {
    struct Case {
        const char* name;
        Member member;
        int second;
        uint8_t tuckMode;
        Areas own, prev, next;
        std::vector<Bytes> rows;
    };
    const Areas three = {Area(3, 0, 5), Area(4, 6, 11), Area(5, 12, 19)};
    const Areas narrowLeft = {Area(3, 0, 2), Area(4, 3, 5), Area(5, 6, 9), Area(6, 10, 19)};
    const Areas wideLeft = {Area(3, 0, 3), Area(4, 4, 7), Area(5, 8, 11), Area(6, 12, 19)};
    const Areas ext = {Area(3, 0, 4), Area(4, 5, 9), Area(5, 10, 19)};
    const Areas five = {Area(3, 0, 3), Area(4, 4, 7), Area(5, 8, 11), Area(6, 12, 15),
                        Area(7, 16, 19)};
    const std::vector<Case> cases = {
        {"narrow mode, fourth group: area 1 moves, area 3 knits", Member::Num4, 0, 1, five, five,
         {}, {Row({{4, 4, 15}}), Row({{11, 11, 10}, {12, 15, kKnit}})}},
        {"narrow mode, second group, second row: area 1 knits, area 2 moves", Member::Num2, 1, 1,
         five, five, {}, {Row({{4, 7, kKnit}, {8, 8, 10}}), Row({{8, 8, 15}})}},
        {"an empty move group still closes its machine row", Member::Num3, 0, 1, three, three, {},
         {Row({}), Row({{11, 11, 10}, {12, 19, kKnit}})}},
        {"a row of one area: no marker, nothing to move", Member::Odd1, 0, 1, {Area(3, 0, 19)},
         {Area(3, 0, 19)}, {}, {Row({}), Row({{0, 19, kKnit}})}},
        {"tuck mode 6: the first-row marker is 11", Member::Even1, 0, 6, ext, ext, {},
         {Row({{10, 10, 15}}), Row({{4, 4, 11}, {5, 9, kKnit}})}},
        {"tuck mode 5, a neighbour of three needles: one marker", Member::Odd1, 0, 5, narrowLeft,
         narrowLeft, {}, {Row({{3, 3, 15}, {10, 10, 15}}), Row({{0, 2, kKnit}, {5, 5, 10}, {6, 9, kKnit}})}},
        {"tuck mode 5, a neighbour of four needles: 15 and the marker beyond", Member::Odd1, 0, 5,
         wideLeft, wideLeft, {},
         {Row({{4, 4, 15}, {12, 12, 15}}), Row({{0, 3, kKnit}, {6, 6, 10}, {7, 7, 15}, {8, 11, kKnit}})}},
        {"second row, tuck mode 5, a neighbour of four needles", Member::Odd1, 1, 5, wideLeft,
         wideLeft, {},
         {Row({{0, 3, kKnit}, {4, 4, 15}, {5, 5, 10}, {8, 11, kKnit}, {12, 12, 15}, {13, 13, 10}}),
          Row({{4, 4, 15}, {12, 12, 15}})}},
        {"second row with fewer areas, tuck mode 5: no wide marker", Member::Odd1, 1, 5,
         {Area(3, 0, 9)}, ext, {}, {Row({{0, 9, kKnit}, {10, 10, 10}}), Row({{5, 5, 15}})}},
        {"second row, areas swapped, tuck mode 5: the marker would lie past the row",
         Member::Odd1, 1, 5, {Area(4, 0, 9), Area(3, 10, 19)}, {Area(3, 0, 9), Area(4, 10, 19)}, {},
         {Row({{10, 19, kKnit}}), Row({{10, 10, 15}})}},
        {"extension: the next row's area starts at f - 3", Member::Odd1, 1, 1, ext, ext,
         {Area(3, 0, 4), Area(4, 5, 9), Area(5, 7, 19)},
         {Row({{0, 4, kKnit}, {5, 5, 10}, {8, 8, 10}, {9, 9, 15}, {10, 19, kKnit}}), Row({{5, 5, 15}})}},
        {"extension: at f - 5 two marks", Member::Odd1, 1, 1, ext, ext,
         {Area(3, 0, 4), Area(4, 5, 9), Area(5, 5, 19)},
         {Row({{0, 4, kKnit}, {5, 5, 10}, {6, 6, 10}, {7, 7, 15}, {8, 8, 10}, {9, 9, 15},
               {10, 19, kKnit}}),
          Row({{5, 5, 15}})}},
        {"extension: at f - 2 nothing", Member::Odd1, 1, 1, ext, ext,
         {Area(3, 0, 4), Area(4, 5, 9), Area(5, 8, 19)},
         {Row({{0, 4, kKnit}, {5, 5, 10}, {10, 19, kKnit}}), Row({{5, 5, 15}})}},
        {"extension: another carrier there, nothing", Member::Odd1, 1, 1, ext, ext,
         {Area(3, 0, 4), Area(4, 5, 9), Area(6, 5, 19)},
         {Row({{0, 4, kKnit}, {5, 5, 10}, {10, 19, kKnit}}), Row({{5, 5, 15}})}},
        {"a second-row carrier missing from the row knits nothing; its move still happens",
         Member::Even1, 1, 1, {Area(3, 0, 19)}, ext, {}, {Row({}), Row({{10, 10, 15}})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForBoth([&](CCompile2& e) {
            ForgetWalk(e);
            e.m_nTuckMode = c.tuckMode;
            e.m_bDirection = static_cast<uint8_t>(c.second);
        });
        for (auto* s : {&datSteps, &conSteps}) s->assign(kWidth, 1);
        CallBoth(c.member, c.second, c.own, c.prev, c.next);
        EXPECT_EQ(StoredRows(), c.rows);
        EXPECT_EQ(RecordLines(), (std::vector<std::array<int, 2>>{{1, 2}}));
    }
}

// A pass entered the wrong way first closes an empty pass (in the control walk a record
// without carriers or actions); so is a pass left open. A one-system machine still
// takes both machine rows into one pass.
TEST_F(Backend2Yinta3Group, EveryCallIsOneWholePass) {
    struct Case {
        const char* name;
        int second;
        uint8_t direction, system, cams;
        int records;
    };
    const std::vector<Case> cases = {
        {"first row, carriage at the right: an empty pass first", 0, 1, 1, 2, 2},
        {"second row, carriage at the left: an empty pass first", 1, 0, 1, 2, 2},
        {"an open pass is closed first", 0, 1, 2, 2, 2},
        {"one cam system: both rows in one pass", 0, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForBoth([&](CCompile2& e) {
            ForgetWalk(e, c.system);
            e.m_bDirection = c.direction;
            e.m_nSysCams = c.cams;
        });
        CallBoth(Member::Odd1, c.second, kFour, kFour);
        EXPECT_EQ(dat.m_nDatCount, 2);
        EXPECT_EQ(dat.m_nConCount, c.records);
        EXPECT_EQ(con.m_nConCount, c.records);
        EXPECT_EQ(dat.m_bDirection, c.second == 0 ? 1 : 0);
        if (c.records == 2) {
            const tagCNTLINE empty = ConRecords(con).front();
            for (const tagCNTBED& b : empty.bed) EXPECT_EQ(b.wLine | b.wColor1 | b.wColor2, 0);
            for (const tagCNTGAUZE& g : empty.gauze) EXPECT_EQ(g.bLow, 0);
            EXPECT_EQ(RecordLines().back(), (std::array<int, 2>{1, 2}));
        }
    }
}

// The narrow-mode routines mark every knitted needle with the carrier, also one that
// got no byte; the normal-mode routines only those that got one. Only the normal-mode
// rows take row kind 71.
TEST_F(Backend2Yinta3Group, NarrowModeMarksEveryKnittedNeedle) {
    pattern.Row(0, 0)[2] = 0;
    for (const Member m : {Member::Odd1, Member::Num1}) {
        SCOPED_TRACE(m == Member::Odd1 ? "normal" : "narrow");
        ForBoth([](CCompile2& e) { ForgetWalk(e); });
        CallBoth(m, 0, kFour, kFour);
        const auto lines = StoredLines(dat);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].pRow1[2], 0);
        EXPECT_EQ(lines[1].pGauzeMask[2], m == Member::Num1 ? 1u << 2 : 0u);
        EXPECT_EQ(datMask[2], 1);
        for (const tagLINEDATA& l : lines) {
            EXPECT_EQ(l.bRowKind, m == Member::Num1 ? 0 : ulmo::kRowKindYinta3);
        }
    }
}

}  // namespace yinta3_group_test
}  // namespace zt_test
