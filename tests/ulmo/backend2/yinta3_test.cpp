// Back end 2's intarsia rows of knit type 71: the pair drivers compile two rows at a
// time in group passes; a run of narrow pairs turns the carriers of areas 1, 5, 9, ...
// of its first rows in an entry row and turns them back in an exit row. Both walks
// make the same passes and leave the carriers alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace yinta3_test {

using Bytes = std::vector<uint8_t>;
using Side = CCompile2::Side;

constexpr int kNeedles = 24;
constexpr int kRows = 6;
constexpr uint8_t kSafe = 4;    // the carrier safety length of these designs
constexpr uint8_t kFront = 1;   // front knitting
constexpr uint8_t kMove = 15;   // a carrier move
constexpr int kSrcOffset = 10;  // source rows differ from the rows they name
constexpr uint8_t kTurned = 4;  // the carrier of area 1, turned by entry and exit rows
constexpr int kTurnedAt = 8;    // the first needle of area 1

struct Area {
    int from, to;  // needles, 0-based
    uint8_t carrier;
};
using Areas = std::vector<Area>;

// Areas of eight needles: normal mode.
const Areas kWide = {{0, 7, 3}, {8, 15, 4}, {16, 23, 5}};
// Area 1 spans four needles (last - first = 3, below the safety length): narrow mode.
const Areas kNarrow = {{0, 7, 3}, {8, 11, 4}, {12, 23, 5}};
// Area 1 with last - first equal to the safety length: still normal.
const Areas kAtSafety = {{0, 7, 3}, {8, 12, 4}, {13, 23, 5}};
// No areas: a row of another knit type.
const Areas kOther = {};

class Backend2Yinta3 : public ::testing::Test {
protected:
    Backend2Yinta3() : scope_(StandardActStep()), pattern(kNeedles, kRows) {
        CCPL::m_nYintaSafe = kSafe;
    }
    ~Backend2Yinta3() override { CCPL::m_nYintaSafe = safe_; }

    // The design on an empty pattern: rows of knit type 71 over their areas (front
    // knitting), and plain rows for the empty lists; both walks at their start.
    void Design(const std::vector<Areas>& rows) {
        height_ = static_cast<int>(rows.size());
        const Bytes none(kNeedles, 0);
        for (int r = 0; r < kRows; ++r) {
            for (int p = 0; p < 3; ++p) pattern.SetRow(p, r, none);
            std::fill_n(pattern.OptRow(r), ZT_OPT::kSize, uint8_t{0});
            ulmo::SetOptSrcLine(pattern.OptRow(r), static_cast<uint16_t>(r + 1 + kSrcOffset));
        }
        for (int r = 0; r < height_; ++r) {
            if (rows[r].empty()) {
                std::fill_n(pattern.Row(0, r), kNeedles, kFront);
                continue;
            }
            pattern.OptRow(r)[ZT_OPT::kKnitType] = ZtKnit::kFastIntasia;
            for (const Area& a : rows[r]) {
                std::fill(pattern.Row(0, r) + a.from, pattern.Row(0, r) + a.to + 1, kFront);
                std::fill(pattern.Row(1, r) + a.from, pattern.Row(1, r) + a.to + 1, a.carrier);
            }
        }
        for (CCompile2* e : {&dat, &con}) {
            AttachSource(*e, pattern, height_);
            ForgetWalk(*e);
            e->m_nYinta3Mode = -1;
        }
    }

    bool IsPairRow(int r) {
        return r < height_ &&
               pattern.Opt()[r * ZT_OPT::kSize + ZT_OPT::kKnitType] == ZtKnit::kFastIntasia;
    }

    // The driver's call for row r as the walk makes it: its copies of rows r and r + 1
    // (zero past the design), rows r + 2 and r + 3 of the planes while in the design.
    int Call(Side side, int r) {
        CCompile2& e = side == Side::Dat ? dat : con;
        std::array<Bytes, 2> copies0, copies1;
        uint8_t* rows0[4] = {};
        uint8_t* rows1[4] = {};
        for (int k = 0; k < 4; ++k) {
            const bool inside = r + k < height_;
            if (k < 2) {
                copies0[k].assign(kNeedles, 0);
                copies1[k].assign(kNeedles, 0);
                if (inside) {
                    std::copy_n(pattern.Row(0, r + k), kNeedles, copies0[k].begin());
                    std::copy_n(pattern.Row(1, r + k), kNeedles, copies1[k].begin());
                }
                rows0[k] = copies0[k].data();
                rows1[k] = copies1[k].data();
            } else if (inside) {
                rows0[k] = pattern.Row(0, r + k);
                rows1[k] = pattern.Row(1, r + k);
            }
        }
        const auto row = static_cast<int16_t>(r);
        return side == Side::Dat ? e.ProcessYintaDat3(pattern.Opt(), ZT_OPT::kSize, kRows, rows0,
                                                      rows1, kNeedles, row)
                                 : e.ProcessYintaCon3(pattern.Opt(), ZT_OPT::kSize, kRows, rows0,
                                                      rows1, kNeedles, row);
    }

    // The call for row r stops with the status, whose value is the source row of row
    // held, and sends nothing else.
    void ExpectStops(Side side, int r, int32_t status, int held) {
        recorder.sent.clear();
        EXPECT_EQ(Call(side, r), 0);
        ASSERT_EQ(recorder.sent.size(), 1u);
        EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].wParam), status);
        EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].lParam), held + 1 + kSrcOffset);
    }

    // What the needle walk's call for a row made: whether it began with an entry row
    // and ended with an exit row, and the mode-3 state it left.
    struct Made {
        int row;
        bool entry, exit;
        int state;
        bool operator==(const Made&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Made& m) {
            return os << "{row " << m.row << (m.entry ? ", entry" : "") << (m.exit ? ", exit" : "")
                      << ", state " << m.state << "}";
        }
    };

    // Walks the design as the walks do: the driver for each row of knit type 71 on both
    // engines, the row after it skipped when it is one too; rows of other kinds are left
    // out. The walks agree after every call.
    std::vector<Made> Walk() {
        std::vector<Made> out;
        for (int r = 0; r < height_; ++r) {
            if (!IsPairRow(r)) continue;
            SCOPED_TRACE(::testing::Message() << "row " << r);
            const size_t before = StoredLines(dat).size();
            const uint8_t direction = dat.m_bDirection;
            EXPECT_EQ(Call(Side::Dat, r), 1);
            EXPECT_EQ(Call(Side::Con, r), 1);
            ExpectWalksAlike(dat, con);
            EXPECT_EQ(dat.m_nYinta3Mode, con.m_nYinta3Mode);
            const auto lines = StoredLines(dat);
            const bool made = lines.size() > before;
            out.push_back({r, made && IsTurnRow(lines[before], direction),
                           made && IsTurnRow(lines.back(), 1), dat.m_nYinta3Mode});
            if (IsPairRow(r + 1)) ++r;
        }
        return out;
    }

    // The machine row that turns the carrier of area 1 at its first needle and nothing
    // else, knitted in the direction; not one of a normal-mode group pass, which may
    // move the same carrier.
    static bool IsTurnRow(const tagLINEDATA& line, uint8_t direction) {
        Bytes expected(kNeedles, 0);
        expected[kTurnedAt] = kMove;
        std::vector<uint16_t> masks(kNeedles, 0);
        masks[kTurnedAt] = 1u << (kTurned - 1);
        return line.pRow1 == expected && line.pGauzeMask == masks && line.bGauze == 1 &&
               line.bDirection == direction && line.bRowKind == 0;
    }

    uint8_t safe_ = CCPL::m_nYintaSafe;
    ScopedActStep scope_;
    TestPattern pattern;
    int height_ = 0;
    CCompile2 dat, con;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

// The mode of each pair, the entry and exit rows of narrow runs and the state each
// call leaves, over designs of other rows (empty lists) and rows of knit type 71.
TEST_F(Backend2Yinta3, NarrowRunsOpenAndCloseWithTheirPairs) {
    struct Case {
        const char* name;
        std::vector<Areas> rows;
        std::vector<Made> made;
    };
    const Case cases[] = {
        {"a lone row between other rows", {kOther, kWide, kOther}, {{1, false, false, -1}}},
        {"three rows: a pair, then a lone row",
         {kWide, kWide, kWide},
         {{0, false, false, 0}, {2, false, false, -1}}},
        // The look-ahead finds no further pair: exit row, and the run is closed.
        {"a narrow pair between other rows",
         {kOther, kNarrow, kNarrow, kOther},
         {{1, true, true, -1}}},
        {"a narrow area in the second row only", {kWide, kNarrow}, {{0, true, true, -1}}},
        // The exit row turns the carriers back; the state stays 1, so the normal pair
        // is not checked.
        {"a narrow pair, then a normal pair",
         {kNarrow, kNarrow, kWide, kWide},
         {{0, true, true, 1}, {2, false, false, -1}}},
        {"two narrow pairs",
         {kNarrow, kNarrow, kNarrow, kNarrow},
         {{0, true, false, 1}, {2, false, true, -1}}},
        // The look-ahead reads row r + 2 after a lone row too: the run stays open across
        // the other row, and the third row gets neither the check nor an entry row (its
        // area-1 carrier stands at the right).
        {"a lone narrow row, another row, a narrow row",
         {kNarrow, kOther, kNarrow},
         {{0, true, false, 1}, {2, false, true, -1}}},
        {"last - first equal to the safety length",
         {kAtSafety, kAtSafety},
         {{0, false, false, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design(c.rows);
        EXPECT_EQ(Walk(), c.made);
        EXPECT_TRUE(recorder.sent.empty());
        recorder.sent.clear();
    }
}

// A lone row is compiled as a pair whose second row has no areas: the second-row group
// passes knit nothing, yet each makes its carriage pass with an empty knitting row and
// moves its move group of the first row's areas (areas 1 and 2 at needles 8 and 16).
TEST_F(Backend2Yinta3, ALoneRowsSecondRowKnitsNothingButMoves) {
    Design({kOther, kWide, kOther});
    ASSERT_EQ(Call(Side::Dat, 1), 1);
    ASSERT_EQ(Call(Side::Con, 1), 1);
    ExpectWalksAlike(dat, con);
    const auto lines = StoredLines(dat);
    ASSERT_EQ(lines.size(), 8u);  // two groups, each a pass of two machine rows per row
    const Bytes none(kNeedles, 0);
    for (const size_t k : {2u, 6u}) EXPECT_EQ(lines[k].pRow1, none) << k;
    for (const auto& [k, needle] : {std::pair<size_t, int>{3, 8}, {7, 16}}) {
        Bytes moved(kNeedles, 0);
        moved[needle] = kMove;
        EXPECT_EQ(lines[k].pRow1, moved) << k;
        EXPECT_EQ(lines[k].bDirection, 1) << k;
    }
}

// The finishing loops compile the later steps of the needles a group pass knitted as
// plain rows: needles 2-5 of area 0 knit and then move their loops to the back in a
// machine row of their own; both walks count it.
TEST_F(Backend2Yinta3, FinishingLoopsCompileTheLaterSteps) {
    constexpr uint8_t kKnitThenToBack = 20;
    Design({kWide, kWide});
    std::fill(pattern.Row(0, 0) + 2, pattern.Row(0, 0) + 6, kKnitThenToBack);
    ASSERT_EQ(Call(Side::Dat, 0), 1);
    ASSERT_EQ(Call(Side::Con, 0), 1);
    ExpectWalksAlike(dat, con);
    const auto lines = StoredLines(dat);
    EXPECT_EQ(lines.size(), 9u);
    const auto transfers = std::count_if(lines.begin(), lines.end(), [](const tagLINEDATA& l) {
        for (int n = 0; n < kNeedles; ++n) {
            if ((l.pRow1[n] != 0) != (n >= 2 && n <= 5)) return false;
        }
        return true;
    });
    EXPECT_EQ(transfers, 1);
}

// The entry row's control record: the move of the carrier of area 1 on system 1, with
// the carrier named as an intarsia carrier, closed at once; the carrier stands at the
// needle after its area's first in both walks.
TEST_F(Backend2Yinta3, TheEntryRowIsAPassOfItsOwn) {
    Design({kNarrow, kNarrow});
    ASSERT_EQ(Call(Side::Dat, 0), 1);
    ASSERT_EQ(Call(Side::Con, 0), 1);
    const auto records = ConRecords(con);
    ASSERT_FALSE(records.empty());
    const tagCNTLINE& entry = records.front();
    EXPECT_EQ(int{entry.bed[0].wLine}, 1);
    EXPECT_EQ(entry.bed[0].bGauze1, CCompile::GetCntGauzeCode(kTurned));
    for (int b = 2; b < 8; ++b) EXPECT_EQ(int{entry.bed[b].wLine}, 0) << b;
    ExpectWalksAlike(dat, con);
}

// Carriers of the first row not all at the left: -141 with the row's source row, and
// nothing of the pair made: no turn, no machine row, no record, no carrier moved. With
// a narrow run open the check is not made.
TEST_F(Backend2Yinta3, CarriersNotAllAtTheLeftStopBeforeAnything) {
    Design({kOther, kWide, kWide});
    std::array<uint8_t, 16> sides{};
    sides[kTurned - 1] = 1;
    for (CCompile2* e : {&dat, &con}) {
        e->m_Gauze.SetGauzeDrt(sides.data());
        e->m_Gauze.ChangeGauzePos(kTurned, 17);
        e->m_nCurSys = 2;  // a pass left open: the driver would turn it first
    }
    for (const Side side : {Side::Dat, Side::Con}) {
        CCompile2& e = side == Side::Dat ? dat : con;
        ExpectStops(side, 1, ZT_ST_YINTA_NOT_LEFT, 1);
        EXPECT_EQ(e.m_nCurSys, 2);
        EXPECT_EQ(e.m_bDirection, 0);
        EXPECT_EQ(e.m_nConCount, 0);
        EXPECT_EQ(e.m_nDatCount, 0);
        EXPECT_TRUE(e.m_pLineList.empty());
        EXPECT_EQ(e.m_Gauze.GetYarnDrt(kTurned), 1);
        EXPECT_EQ(e.m_Gauze.GetGauzePos(kTurned), 17);
        EXPECT_EQ(e.m_nYinta3Mode, -1);
    }

    recorder.sent.clear();
    dat.m_nYinta3Mode = con.m_nYinta3Mode = 1;
    EXPECT_EQ(Call(Side::Dat, 1), 1);
    EXPECT_EQ(Call(Side::Con, 1), 1);
    EXPECT_TRUE(recorder.sent.empty());
    ExpectWalksAlike(dat, con);
}

// A row whose knitting the pair would leave out stops with -121 and its source row
// before anything is made: a needle outside the first row's areas, an area of the
// second row whose carrier the first row does not have, a carrier line value that
// names no carrier.
TEST_F(Backend2Yinta3, KnittingOutsideThePairsAreasIsRefused) {
    struct Case {
        const char* name;
        std::vector<Areas> rows;
        int needle;  // a knitting needle added outside the areas of row `held`, -1 none
        int held;
    };
    const Case cases[] = {
        {"a needle beyond the areas", {{{0, 7, 3}, {8, 15, 4}}, kWide}, 20, 0},
        {"a second-row carrier the first row lacks",
         {kWide, {{0, 7, 3}, {8, 15, 6}, {16, 23, 5}}},
         -1,
         1},
        {"carrier 17", {{{0, 7, 3}, {8, 15, 17}, {16, 23, 5}}, kWide}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design(c.rows);
        if (c.needle >= 0) pattern.Row(0, c.held)[c.needle] = kFront;
        for (const Side side : {Side::Dat, Side::Con}) {
            CCompile2& e = side == Side::Dat ? dat : con;
            ExpectStops(side, 0, ZT_ST_KNIT_TYPE_ERROR, c.held);
            EXPECT_EQ(e.m_nConCount, 0);
            EXPECT_EQ(e.m_nDatCount, 0);
        }
    }
}

}  // namespace yinta3_test
}  // namespace zt_test
