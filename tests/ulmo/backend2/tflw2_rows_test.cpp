// Back end 2's jacquard rows whose backing plane holds runs of 1: runs knitted with
// their own carriers, jacquard sections colour by colour, each run or colour a sweep of
// a cam system.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/compile_messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

using ulmo::StatusRowCol;

namespace zt_test {
namespace tflw2_rows_test {

using Bytes = std::vector<uint8_t>;
using Messages = std::vector<std::pair<int32_t, int32_t>>;

constexpr int kSplitWidth = 40;
constexpr int kRows = 4;
constexpr uint8_t kKnit = 0x11;  // a run's front knitting, both nibbles
constexpr uint8_t kTie = 0x44;   // the tuck that ties a run or section to its neighbour
constexpr uint8_t kSrcBase = 7;  // source row of row r: r + kSrcBase

// Record `index` (0-31) of yarn group 1 in a yarn table.
void Yarn(uint8_t* table, int index, uint8_t colour, uint8_t carrier, uint8_t partner = 0) {
    uint8_t* rec = table + index * 3;
    rec[0] = colour;
    rec[1] = carrier;
    rec[2] = partner;
}

void Jacquard(TestPattern& p, int row, uint8_t backing) {
    uint8_t* opt = p.OptRow(row);
    opt[ZT_OPT::kKnitType] = 21;
    opt[ZT_OPT::kStyle] = backing;
    opt[ZT_OPT::kYarnGroup] = 1;
}

void FillPlane(TestPattern& p, int plane, int row, int from, int to, uint8_t value) {
    for (int n = from; n <= to; ++n) p.Row(plane, row)[n] = value;
}

Bytes Row(std::initializer_list<std::array<int, 3>> runs) {
    Bytes row(kSplitWidth, 0);
    for (const auto& [from, to, value] : runs) {
        for (int n = from; n <= to; ++n) row[n] = static_cast<uint8_t>(value);
    }
    return row;
}

// One engine on a 40-needle design of two cam systems, its rows called directly from
// the state each walk starts from.
class Backend2SplitJacquard : public ::testing::Test {
protected:
    // What a walk leaves that the other walk must leave the same.
    struct Outcome {
        int result = 0;
        int dat = 0;
        int con = 0;
        uint8_t direction = 0;
        Bytes steps;
        std::array<uint8_t, 3> prev{};
        std::array<uint8_t, 16> sides{};
        std::array<int16_t, 16> positions{};
        bool operator==(const Outcome&) const = default;
    };

    Backend2SplitJacquard() : scope_(StandardActStep()), pattern(kSplitWidth, kRows), steps(kSplitWidth, 1) {
        AttachSource(e, pattern, kRows);
        e.m_nGauzeLength = 1000;  // every carrier already stands at its section
        for (int r = 0; r < kRows; ++r) pattern.OptRow(r)[ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r + kSrcBase);
    }

    // Row 0, backing 2: plane 2 is 1 on 0-9, 2 on 10-29, 1 on 30-39; plane 1 holds
    // carrier 5 on 0-9, colours 1 (10-19) and 2 (20-29), carrier 6 on 30-39. Colour 1
    // knits with carrier 3, colour 2 with carrier 4.
    void Layout() {
        Jacquard(pattern, 0, 2);
        FillPlane(pattern, 0, 0, 0, 39, 1);
        FillPlane(pattern, 1, 0, 0, 9, 5);
        FillPlane(pattern, 1, 0, 10, 19, 1);
        FillPlane(pattern, 1, 0, 20, 29, 2);
        FillPlane(pattern, 1, 0, 30, 39, 6);
        FillPlane(pattern, 2, 0, 0, 9, 1);
        FillPlane(pattern, 2, 0, 10, 29, 2);
        FillPlane(pattern, 2, 0, 30, 39, 1);
        Yarn(e.m_YarnData, 1, 1, 3);  // the group's first record
        Yarn(e.m_YarnData, 0, 2, 4);
    }

    void Start(uint8_t carrier, uint8_t side, int16_t position) {
        sides_[carrier - 1] = side;
        positions_[carrier - 1] = position;
    }

    // The state the compile sets before each walk.
    void Restart() {
        e.m_Gauze.SetGauzeSrcDrt(sides_.data());
        e.m_Gauze.SetGauzeSrcPos(positions_.data());
        ForgetWalk(e);
        e.PushLine();
        e.m_nRowMark1 = 0;
        e.m_nRowMark2 = 0;
        std::memset(e.m_nTflwPrev, 0, sizeof e.m_nTflwPrev);
        std::fill(e.m_pLoopCount.begin(), e.m_pLoopCount.end(), tagKNITINFO{});
        std::fill(e.m_pLoopOrigin.begin(), e.m_pLoopOrigin.end(), tagKNITINFO{});
    }

    // One walk over row 0 from the start state.
    Outcome Walk(CCompile2::Side side) {
        Restart();
        std::fill(steps.begin(), steps.end(), uint8_t{1});
        uint8_t* rows[3] = {pattern.Row(0, 0), pattern.Row(1, 0), pattern.Row(2, 0)};
        const auto width0 = static_cast<int16_t>(CCompile::GetWidth(rows[0], kSplitWidth));
        const auto width1 = static_cast<int16_t>(CCompile::GetWidth(rows[1], kSplitWidth));
        uint8_t* opt = pattern.Opt();
        Outcome o;
        o.result = side == CCompile2::Side::Con
                       ? e.ProcessTFlwCon2(opt, ZT_OPT::kSize, kRows, rows, steps.data(), 0, width0, width1)
                       : e.ProcessTFlwDat2(opt, ZT_OPT::kSize, kRows, rows, steps.data(), 0, width0, width1);
        o.dat = e.m_nDatCount;
        o.con = e.m_nConCount;
        o.direction = e.m_bDirection;
        o.steps = steps;
        std::memcpy(o.prev.data(), e.m_nTflwPrev, 3);
        e.m_Gauze.GetGauzeDrt(o.sides.data());
        e.m_Gauze.GetGauzePos(o.positions.data());
        return o;
    }

    // Both walks from the same start make the same passes: the needle walk's rows are
    // kept in `lines`, the control walk's records in `records`.
    Outcome ExpectTwinsAgree() {
        const Outcome dat = Walk(CCompile2::Side::Dat);
        lines = StoredLines(e);
        int made = 0;
        for (const tagLINEDATA& line : lines) made += (line.pRow1.empty() ? 0 : 1) + (line.pRow2.empty() ? 0 : 1);
        EXPECT_EQ(made, dat.dat);
        const Outcome con = Walk(CCompile2::Side::Con);
        EXPECT_EQ(dat, con);
        records = ConRecords(e);
        EXPECT_EQ(static_cast<int>(records.size()), con.con);
        return dat;
    }

    // The .dat lines of system 1..2 of a record: {front, back} per system.
    static std::array<int, 4> SystemLines(const tagCNTLINE& rec) {
        return {rec.bed[0].wLine, rec.bed[1].wLine, rec.bed[2].wLine, rec.bed[3].wLine};
    }

    NoWarningPause noPause_;
    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 e;
    Bytes steps;
    std::vector<tagLINEDATA> lines;
    std::vector<tagCNTLINE> records;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};

private:
    std::array<uint8_t, 16> sides_{};
    std::array<int16_t, 16> positions_{};
};

TEST_F(Backend2SplitJacquard, RunsAndColoursOfTwoSectionsAreSweepsOfTheirPasses) {
    Layout();
    e.m_nHeight = 1;  // the last row: nothing is taken out
    const Outcome o = ExpectTwinsAgree();

    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.dat, 6);
    EXPECT_EQ(o.steps, Bytes(kSplitWidth, 2));
    EXPECT_EQ(o.prev, (std::array<uint8_t, 3>{0, 2, 1}));
    ASSERT_EQ(lines.size(), 4u);
    // The carriers stand at the left: the walk starts at the right with carrier 6's
    // run, tied to the jacquard section at 29.
    EXPECT_EQ(lines[0].pRow1, Row({{29, 29, kTie}, {30, 39, kKnit}}));
    EXPECT_TRUE(lines[0].pRow2.empty());
    EXPECT_EQ(lines[0].pGauzeMask[29], 0x0020);
    // The two colours with their backing rows; the last ties the section to the run
    // at 9.
    EXPECT_EQ(lines[1].pRow1, Row({{10, 19, 1}}));
    EXPECT_EQ(lines[1].pRow2, Bytes(kSplitWidth, 0x22));
    EXPECT_EQ(lines[1].pGauzeMask[0], 0x0004);
    EXPECT_EQ(lines[2].pRow1, Row({{9, 9, kTie}, {20, 29, 1}}));
    EXPECT_EQ(lines[2].pRow2, Bytes(kSplitWidth, 0x22));
    EXPECT_EQ(lines[2].pGauzeMask[0], 0x0008);
    // Carrier 5's run ends the row: no tie.
    EXPECT_EQ(lines[3].pRow1, Row({{0, 9, kKnit}}));
    EXPECT_EQ(lines[3].pGauzeMask[0], 0x0010);

    // Carrier 6's sweep on system 1 ends the pass; colour 1 waits for the carriage to
    // turn and shares its pass with colour 2 on system 2; carrier 5 waits again.
    ASSERT_EQ(o.con, 5);
    const std::array<int, 4> expected[5] = {{1, 1, 0, 0}, {0, 0, 0, 0}, {2, 3, 4, 5}, {0, 0, 0, 0}, {6, 6, 0, 0}};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(SystemLines(records[k]), expected[k]) << "record " << k + 1;
    EXPECT_EQ(o.direction, 1);
    EXPECT_EQ(o.positions[2], 30);
    EXPECT_EQ(o.positions[3], 30);
    EXPECT_EQ(o.positions[4], 10);
    EXPECT_EQ(o.positions[5], 40);
    for (int c : {3, 4, 5, 6}) EXPECT_EQ(o.sides[c - 1], 1) << c;
}

TEST_F(Backend2SplitJacquard, ARunThatKnitsNothingNamesNoMachineRow) {
    Layout();
    FillPlane(pattern, 0, 0, 30, 39, 0);  // carrier 6's run has nothing to knit
    e.m_nHeight = 1;
    const Outcome o = ExpectTwinsAgree();

    ASSERT_EQ(o.result, 1);
    EXPECT_EQ(o.dat, 5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].pRow1, Row({{10, 19, 1}}));  // no tie beside an empty run
    EXPECT_EQ(o.positions[5], 40);                  // the carrier still crossed
    ASSERT_EQ(o.con, 5);
    EXPECT_EQ(SystemLines(records[0]), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(SystemLines(records[2]), (std::array<int, 4>{1, 2, 3, 4}));
}

// The tie follows every run and the last colour of a section on the next needle in
// visiting order, except at the row's far end.
TEST_F(Backend2SplitJacquard, TiesFollowEveryRunThatDoesNotEndTheRow) {
    struct Case {
        uint8_t side;  // where all carriers start
        std::vector<Bytes> rows;
    };
    const Case cases[] = {
        {0,
         {Row({{29, 29, kTie}, {30, 39, kKnit}}), Row({{10, 19, 1}}), Row({{9, 9, kTie}, {20, 29, 1}}),
          Row({{0, 9, kKnit}})}},
        {1,
         {Row({{0, 9, kKnit}, {10, 10, kTie}}), Row({{10, 19, 1}}), Row({{20, 29, 1}, {30, 30, kTie}}),
          Row({{30, 39, kKnit}})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        Layout();
        e.m_nHeight = 1;
        for (uint8_t carrier : {3, 4, 5, 6}) Start(carrier, c.side, c.side == 0 ? 1 : kSplitWidth);
        const Outcome o = ExpectTwinsAgree();
        ASSERT_EQ(o.result, 1);
        ASSERT_EQ(lines.size(), c.rows.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].pRow1, c.rows[i]) << "row " << i;
    }
}

// Both walks stop the row before any pass, with the row's source line.
TEST_F(Backend2SplitJacquard, RowsThatStopBeforeTheirPasses) {
    struct Case {
        const char* name;
        std::function<void()> build;
        Messages messages;
    };
    const Case cases[] = {
        // The backing row holds no value of 2 or more: one section of runs, carrier 3 on
        // 4-9 and again on 20-29. The value names the first needle of the first run.
        {"a carrier of two sections",
         [this] {
             Jacquard(pattern, 0, 2);
             FillPlane(pattern, 0, 0, 4, 29, 1);
             FillPlane(pattern, 1, 0, 4, 9, 3);
             FillPlane(pattern, 1, 0, 10, 19, 4);
             FillPlane(pattern, 1, 0, 20, 29, 3);
             FillPlane(pattern, 2, 0, 4, 29, 1);
             Yarn(e.m_YarnData, 1, 1, 7);
         },
         {{ZT_ST_TFLW_GAUZE_REPEAT, StatusRowCol(kSrcBase, 5)}}},
        {"a partner on the other side",
         [this] {
             Layout();
             Yarn(e.m_YarnData, 1, 1, 3, 8);
             Start(8, 1, kSplitWidth);
         },
         {{ZT_ST_GAUZE_POS_ERROR, kSrcBase}}},
    };
    for (const Case& c : cases) {
        c.build();
        for (const CCompile2::Side side : {CCompile2::Side::Dat, CCompile2::Side::Con}) {
            SCOPED_TRACE(::testing::Message() << c.name << (side == CCompile2::Side::Con ? ", control" : ", needles"));
            recorder.sent.clear();
            const Outcome o = Walk(side);
            EXPECT_EQ(o.result, 0);
            EXPECT_EQ(ulmo_test::CompileMessages(recorder), c.messages);
            EXPECT_EQ(o.steps, Bytes(kSplitWidth, 1));
        }
    }
}

TEST_F(Backend2SplitJacquard, TheElasticLineKnitsOnePassWithoutBacking) {
    Layout();
    Yarn(e.m_YarnData, 2, 17, 7);
    e.m_nHeight = 1;
    const Outcome o = ExpectTwinsAgree();

    ASSERT_EQ(o.result, 1);
    EXPECT_EQ(o.dat, 7);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].pRow1, Row({{20, 29, 1}}));  // the tie waits for the last colour
    Bytes elastic(kSplitWidth);
    for (int n = 0; n < kSplitWidth; ++n) elastic[n] = n % 2 == 0 ? 2 : 1;  // phase 0
    elastic[9] = kTie;
    EXPECT_EQ(lines[3].pRow1, elastic);
    EXPECT_TRUE(lines[3].pRow2.empty());
    EXPECT_EQ(lines[3].pGauzeMask[0], 0x0040);
    ASSERT_EQ(o.con, 7);
    EXPECT_EQ(SystemLines(records[4]), (std::array<int, 4>{6, 6, 0, 0}));
}

TEST_F(Backend2SplitJacquard, WithoutAJacquardSectionTheRowIsRunsOverItsBackedNeedles) {
    // Plane 2 is 1 on 2-37 only: the runs of carriers 5 and 6 go into one pass, the
    // tie between them and nothing beyond the backed needles.
    Jacquard(pattern, 0, 2);
    FillPlane(pattern, 0, 0, 0, 39, 1);
    FillPlane(pattern, 1, 0, 2, 19, 5);
    FillPlane(pattern, 1, 0, 20, 37, 6);
    FillPlane(pattern, 2, 0, 2, 37, 1);
    Yarn(e.m_YarnData, 1, 1, 3);
    e.m_nHeight = 1;
    const Outcome o = ExpectTwinsAgree();

    ASSERT_EQ(o.result, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pRow1, Row({{19, 19, kTie}, {20, 37, kKnit}}));
    EXPECT_EQ(lines[1].pRow1, Row({{2, 19, kKnit}}));
    ASSERT_EQ(o.con, 1);
    EXPECT_EQ(SystemLines(records[0]), (std::array<int, 4>{1, 1, 2, 2}));
    EXPECT_EQ(o.positions[4], 20);
    EXPECT_EQ(o.positions[5], 38);
}

TEST_F(Backend2SplitJacquard, CarriersStayInOnlyBeforeAJacquardRowWithBackingPerNeedle) {
    struct Case {
        const char* name;
        uint8_t nextType, nextBacking;
        int height;
        int16_t carrier5;  // where carrier 5 ends
    };
    const Case cases[] = {
        {"a plain row follows", 0, 0, kRows, kSplitWidth},
        {"a jacquard row of another backing follows", 21, 2, kRows, kSplitWidth},
        {"a jacquard row of backing per needle follows", 21, 17, kRows, 10},
        {"the last row", 0, 0, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout();
        e.m_nGauzeLength = 3;
        Start(5, 0, 1);  // at its section: no bring-in
        Start(3, 0, 11);
        Start(4, 0, 11);
        Start(6, 0, 31);
        pattern.OptRow(1)[ZT_OPT::kKnitType] = c.nextType;
        pattern.OptRow(1)[ZT_OPT::kStyle] = c.nextBacking;
        e.m_nHeight = static_cast<int16_t>(c.height);
        const Outcome o = ExpectTwinsAgree();
        ASSERT_EQ(o.result, 1);
        // After the row the first carrier faces right: the take-out walks it to the
        // last needle of the last section.
        EXPECT_EQ(o.positions[4], c.carrier5);
    }
}

// Designs of the whole-run property: a second-method jacquard row among plain rows.
void SplitRow(TestPattern& p, int row, uint8_t backing) {
    Jacquard(p, row, backing);
    FillPlane(p, 1, row, 0, 9, 2);
    FillPlane(p, 2, row, 0, 9, 1);
    FillPlane(p, 1, row, 10, 14, 1);
    FillPlane(p, 1, row, 15, kWidth - 1, 2);
    FillPlane(p, 2, row, 10, kWidth - 1, 2);
}

const Design kSplitDesigns[] = {
    {"a run and a jacquard section", [](TestPattern& p, int rows) { SplitRow(p, rows - 1, 2); }},
    {"runs only",
     [](TestPattern& p, int rows) {
         Jacquard(p, rows - 1, 2);
         FillPlane(p, 1, rows - 1, 0, 9, 2);
         FillPlane(p, 1, rows - 1, 10, kWidth - 1, 5);
         FillPlane(p, 2, rows - 1, 0, kWidth - 1, 1);
     }},
    {"the carriers stay in for the next row",
     [](TestPattern& p, int rows) {
         SplitRow(p, rows - 2, 2);
         SplitRow(p, rows - 1, 17);
     }},
    {"a plain row follows", [](TestPattern& p, int rows) { SplitRow(p, 0, 2); }},
};

TEST_F(Backend2Walks, SplitJacquardDesignsAgree) {
    prepare_ = [](CCompile2& e) {
        Yarn(e.m_YarnData, 1, 1, 3);
        Yarn(e.m_YarnData, 0, 2, 4);
    };
    ExpectWalksAgree(kSplitDesigns);
}

TEST_F(Backend2Walks, ACarrierOfTwoSectionsStopsTheRun) {
    prepare_ = [](CCompile2& e) { Yarn(e.m_YarnData, 1, 1, 4); };
    TestPattern p(kWidth, kCanvas);
    Plain(p, 2, 0);
    Jacquard(p, 1, 2);
    FillPlane(p, 1, 1, 3, 6, 3);
    FillPlane(p, 1, 1, 7, 12, 2);
    FillPlane(p, 1, 1, 13, 16, 3);
    FillPlane(p, 2, 1, 3, 16, 1);
    const Compiled c = Compile(p, 2, 2);
    EXPECT_EQ(c.result, 0u);
    const Messages tail(c.messages.end() - 2, c.messages.end());
    EXPECT_EQ(tail, (Messages{{ZT_ST_TFLW_GAUZE_REPEAT, StatusRowCol(2, 4)}, {ZT_ST_STOPPED, 0}}));
    EXPECT_FALSE(c.filesLeft);
}

}  // namespace tflw2_rows_test
}  // namespace zt_test
