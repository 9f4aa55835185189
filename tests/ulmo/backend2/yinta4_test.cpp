// Back end 2's intarsia rows of mode 4: every needle of a carrier in one machine row, the
// carriers in the order they first appear from the left, and the edge tuck of a carrier
// whose knitting stops short of the edge it travels to.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/backend2/walk_engine.h"
#include "tests/ulmo/compile_messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace yinta4_test {

using Bytes = std::vector<uint8_t>;

constexpr int kWidth = 40;
constexpr int kRows = 2;
constexpr int16_t kRow = 0;
constexpr uint8_t kSrcRow = 7;
constexpr uint8_t kKnit = 0x11;  // code 1, front knit: cam 1 in both nibbles
constexpr uint8_t kTuck4 = 0x44;
constexpr uint8_t kTuck5 = 0x55;

Bytes Row(const std::vector<NeedleRun>& runs) { return NeedleRow(kWidth, runs); }

// Direct calls of both twins of the dispatcher on a two-system machine: the needle twin
// on `dat`, the control twin on `con`, each from the same start.
class Backend2Yinta4 : public ::testing::Test {
protected:
    Backend2Yinta4() : scope_(StandardActStep()), pattern(kWidth, kRows) {
        TuckLength(2);
        uint8_t* opt = pattern.OptRow(kRow);
        opt[ZT_OPT::kKnitType] = 81;
        opt[ZT_OPT::kStyle] = 1;
        opt[ZT_OPT::kSrcLine + 1] = kSrcRow;
        for (CCompile2* e : {&dat, &con}) {
            AttachSource(*e, pattern, kRows);
            ForgetWalk(*e);
        }
    }
    // Needles first..last knit `code` with carrier c.
    void Area(uint8_t c, int first, int last, uint8_t code = 1) {
        for (int n = first; n <= last; ++n) {
            pattern.Row(0, kRow)[n] = code;
            pattern.Row(1, kRow)[n] = c;
        }
    }
    void ClearRow() {
        std::memset(pattern.Row(0, kRow), 0, kWidth);
        std::memset(pattern.Row(1, kRow), 0, kWidth);
    }
    // Carrier c's side (0: at the left, its next pass runs right) in both engines.
    void Side(uint8_t c, uint8_t side) {
        for (CCompile2* e : {&dat, &con}) {
            std::array<uint8_t, 16> sides{};
            e->m_Gauze.GetGauzeDrt(sides.data());
            sides[c - 1] = side;
            e->m_Gauze.SetGauzeDrt(sides.data());
        }
    }
    // A new session whose edge-tuck zone (CCPL::m_nTflwTuckSafe) is `needles` wide.
    void TuckLength(uint8_t needles) {
        LibrarySettings settings;
        settings.tuckLength = needles;
        session_.emplace(&recorder, settings);
    }
    void Carriage(uint8_t direction) { dat.m_bDirection = con.m_bDirection = direction; }
    void Restart() {
        for (CCompile2* e : {&dat, &con}) ForgetWalk(*e);
    }

    int Call(CCompile2& e, Bytes& steps) {
        steps.assign(kWidth, 1);
        uint8_t* rows[3] = {pattern.Row(0, kRow), pattern.Row(1, kRow), pattern.Row(2, kRow)};
        const auto wd0 = static_cast<int16_t>(CCompile::GetWidth(rows[0], kWidth));
        uint8_t* next = pattern.Row(1, kRow + 1);
        return &e == &dat
                   ? e.ProcessYintaDat(pattern.Opt(), ZT_OPT::kSize, kRows, rows, next, steps.data(), kRow, wd0, 0)
                   : e.ProcessYintaCon(pattern.Opt(), ZT_OPT::kSize, kRows, rows, next, steps.data(), kRow, wd0, 0);
    }

    // One call of each twin; both pass and leave the same walk state behind.
    void CallBoth() {
        ASSERT_EQ(Call(dat, datSteps), 1);
        ASSERT_EQ(Call(con, conSteps), 1);
        EXPECT_EQ(datSteps, conSteps);
        EXPECT_EQ(dat.m_nDatCount, con.m_nDatCount);
        EXPECT_EQ(dat.m_nConCount, con.m_nConCount);
        EXPECT_EQ(dat.m_bDirection, con.m_bDirection);
        EXPECT_EQ(dat.m_nCurSys, con.m_nCurSys);
        std::array<uint8_t, 16> sd{}, sc{};
        std::array<int16_t, 16> pd{}, pc{};
        dat.m_Gauze.GetGauzeDrt(sd.data());
        con.m_Gauze.GetGauzeDrt(sc.data());
        dat.m_Gauze.GetGauzePos(pd.data());
        con.m_Gauze.GetGauzePos(pc.data());
        EXPECT_EQ(sd, sc);
        EXPECT_EQ(pd, pc);
    }

    // The machine rows the needle twin stored, oldest first.
    std::vector<tagLINEDATA> Stored() const { return StoredLines(dat); }
    // The control twin's records, oldest first.
    std::vector<tagCNTLINE> Records() const { return ConRecords(con); }
    // The .dat line of the front bed of systems 1 and 2.
    static std::array<int, 2> Lines(const tagCNTLINE& rec) { return {rec.bed[0].wLine, rec.bed[2].wLine}; }

    // Each stored row equals `rows`, knitted by the carrier given for it in the
    // carriage direction given for it.
    void ExpectRows(const std::vector<Bytes>& rows, const Bytes& carriers, const Bytes& directions) {
        const auto stored = Stored();
        ASSERT_EQ(stored.size(), rows.size());
        for (size_t k = 0; k < rows.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "machine row " << k);
            EXPECT_EQ(stored[k].pRow1, rows[k]);
            EXPECT_EQ(stored[k].bGauze, 1);
            EXPECT_EQ(stored[k].bDirection, directions[k]);
            for (int n = 0; n < kWidth; ++n) {
                const uint16_t bit = rows[k][static_cast<size_t>(n)] ? 1u << (carriers[k] - 1) : 0u;
                EXPECT_EQ(stored[k].pGauzeMask[static_cast<size_t>(n)], bit) << n;
            }
        }
        EXPECT_EQ(dat.m_nDatCount, static_cast<int>(rows.size()));
    }

    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 dat, con;
    Bytes datSteps, conSteps;
    zt::MessageRecorder recorder;
    std::optional<CCompileSession> session_;
};

// Setting 2 makes a zone of three needles (27-29 of a row ending at needle 29). Four
// rightward carriers stop short of it and tuck at 29, 28, 27 and 29 again; the fifth
// knits up to the edge and does not tuck. Two systems: carriers 1 and 2 share a pass,
// the carriage turns, comes back empty for carrier 3 (which stands at the left), and so
// on. No carrier's needle moves; each ends on the other side.
TEST_F(Backend2Yinta4, RightwardCarriersTuckAtSuccessiveNeedlesOfTheRightEdge) {
    Area(1, 0, 4);
    Area(2, 5, 9);
    Area(3, 10, 14);
    Area(4, 15, 19);
    Area(5, 20, 29);
    std::array<int16_t, 16> before{};
    dat.m_Gauze.GetGauzePos(before.data());
    CallBoth();

    ExpectRows({Row({{0, 4, kKnit}, {29, 29, kTuck4}}), Row({{5, 9, kKnit}, {28, 28, kTuck4}}),
                Row({{10, 14, kKnit}, {27, 27, kTuck4}}), Row({{15, 19, kKnit}, {29, 29, kTuck4}}),
                Row({{20, 29, kKnit}})},
               {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0});
    EXPECT_EQ(datSteps, Row({{0, 29, 2}, {30, kWidth - 1, 1}}));
    std::array<int16_t, 16> after{};
    dat.m_Gauze.GetGauzePos(after.data());
    EXPECT_EQ(after, before);
    for (uint8_t c = 1; c <= 5; ++c) EXPECT_EQ(dat.m_Gauze.GetYarnDrt(c), 1) << int(c);

    // Two full passes and the empty passes back; carrier 5's pass stays open.
    const auto records = Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(con.m_nConCount, 4);
    EXPECT_EQ(Lines(records[0]), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(Lines(records[1]), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(Lines(records[2]), (std::array<int, 2>{3, 4}));
    EXPECT_EQ(Lines(records[3]), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(records[0].gauze[0].bLow, 0x80);  // carrier 1
    EXPECT_EQ(records[0].gauze[1].bLow, 0x40);  // carrier 2
    EXPECT_EQ(con.m_nCurSys, 2);
    EXPECT_EQ(con.m_bSysGauze[0][0], 5);
    EXPECT_EQ(con.m_vActInfo[0], (std::vector<tagACTINFO>{{1, 1}}));
    EXPECT_EQ(con.m_nSysDatLine[0][0], 5);
    EXPECT_EQ(con.m_nSysDatLine[0][1], 5);
}

// The tuck's cam: a tuck the carrier's row already has lends its cam; otherwise the next
// cam of the row. Codes restart at 4 for every carrier. The control records carry each
// row's actions: front knit (cam 1) and front tuck on the front bed, the back tuck of
// code 5 on the back bed.
TEST_F(Backend2Yinta4, TheTuckTakesTheCamOfTheRowsTuckOrTheNextCam) {
    Area(1, 0, 0, 5);  // back tuck: cam 4
    Area(1, 1, 1, 4);  // front tuck: cam 5
    Area(1, 2, 4);
    Area(2, 5, 9);
    Area(3, 29, 29);
    CallBoth();

    ExpectRows({Row({{0, 0, kTuck4}, {1, 1, kTuck5}, {2, 4, kKnit}, {29, 29, kTuck5}}),
                Row({{5, 9, kKnit}, {28, 28, kTuck4}}), Row({{29, 29, kKnit}})},
               {1, 2, 3}, {0, 0, 0});
    const auto records = Records();
    ASSERT_GE(records.size(), 1u);
    const tagCNTLINE& pass = records[0];
    EXPECT_EQ(Lines(pass), (std::array<int, 2>{1, 2}));
    // System 1: front knit {1}, front tuck {5}; back tuck {4}. The packed record's
    // fields are read by value.
    EXPECT_EQ(unsigned{pass.bed[0].wColor1}, 1u << 1);
    EXPECT_EQ(unsigned{pass.bed[0].wColor2}, 1u << 5);
    EXPECT_EQ(unsigned{pass.bed[1].wColor2}, 1u << 4);
    // System 2: front knit {1}, the edge tuck {4}.
    EXPECT_EQ(unsigned{pass.bed[2].wColor1}, 1u << 1);
    EXPECT_EQ(unsigned{pass.bed[2].wColor2}, 1u << 4);
    EXPECT_EQ(unsigned{pass.bed[3].wColor1} | pass.bed[3].wColor2, 0u);
}

// No tuck when the setting is 0 or the row is not wider than the zone. Carrier 1 knits
// needle 0; carrier 2 the row's last needle (it stands in the zone itself).
TEST_F(Backend2Yinta4, NoTuckWithoutTheSettingOrOnARowNoWiderThanTheZone) {
    struct Case {
        uint8_t setting;
        int extent;
        int tuck;  // -1 none
    };
    for (const Case& c : {Case{0, 30, -1}, Case{2, 3, -1}, Case{2, 4, 3}, Case{1, 3, 2}, Case{1, 2, -1}}) {
        SCOPED_TRACE(::testing::Message() << "setting " << int(c.setting) << ", extent " << c.extent);
        TuckLength(c.setting);
        Restart();
        ClearRow();
        Area(1, 0, 0);
        Area(2, c.extent - 1, c.extent - 1);
        CallBoth();
        Bytes first = Row({{0, 0, kKnit}});
        if (c.tuck >= 0) first[static_cast<size_t>(c.tuck)] = kTuck4;
        ExpectRows({first, Row({{c.extent - 1, c.extent - 1, kKnit}})}, {1, 2}, {0, 0});
    }
}

// Carrier 2 knits needles 5-9 and, in the zone, needle 28: both areas in its one machine
// row, no tuck, and the count stays, so carrier 3 tucks at the second needle (28).
TEST_F(Backend2Yinta4, ACarrierInTheZoneNeitherTucksNorMovesTheCount) {
    Area(1, 0, 4);
    Area(2, 5, 9);
    Area(2, 28, 28);
    Area(3, 10, 14);
    Area(4, 29, 29);
    CallBoth();
    ExpectRows({Row({{0, 4, kKnit}, {29, 29, kTuck4}}), Row({{5, 9, kKnit}, {28, 28, kKnit}}),
                Row({{10, 14, kKnit}, {28, 28, kTuck4}}), Row({{29, 29, kKnit}})},
               {1, 2, 3, 4}, {0, 0, 0, 0});
}

// Carrier 3 in two areas with carrier 4 between them: carrier 3 comes first and knits
// both areas in one machine row, carrier 4 the next; the pass is then full and closes.
TEST_F(Backend2Yinta4, OneCarrierKnitsItsTwoAreasInOneMachineRow) {
    TuckLength(0);
    Area(3, 0, 4);
    Area(4, 5, 9);
    Area(3, 10, 14);
    CallBoth();
    ExpectRows({Row({{0, 4, kKnit}, {10, 14, kKnit}}), Row({{5, 9, kKnit}})}, {3, 4}, {0, 0});
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Lines(records[0]), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(records[0].gauze[0].bLow, 0x20);  // carrier 3
    EXPECT_EQ(records[0].gauze[1].bLow, 0x10);  // carrier 4
    EXPECT_EQ(con.m_nCurSys, 1);
    EXPECT_EQ(con.m_bDirection, 1);
}

// A carrier standing on the other side from the carriage turns it first: with no system
// used yet the control twin closes an empty record; after carrier 1's row, a record
// naming that row in system 1. The carrier then knits leftwards on system 1.
TEST_F(Backend2Yinta4, ACarrierOnTheOtherSideTurnsTheCarriageFirst) {
    TuckLength(0);
    struct Case {
        const char* name;
        bool carrier1;  // carrier 1 (at the left) knits needles 0-4 before carrier 2
        std::array<int, 2> turnLines;
    };
    for (const Case& c : {Case{"no system used", false, {0, 0}}, Case{"system 1 used", true, {1, 0}}}) {
        SCOPED_TRACE(c.name);
        Restart();
        ClearRow();
        if (c.carrier1) Area(1, 0, 4);
        Area(2, 10, 14);
        Side(2, 1);
        CallBoth();

        const Bytes row2 = Row({{10, 14, kKnit}});
        if (c.carrier1) {
            ExpectRows({Row({{0, 4, kKnit}}), row2}, {1, 2}, {0, 1});
        } else {
            ExpectRows({row2}, {2}, {1});
        }
        const auto records = Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(Lines(records[0]), c.turnLines);
        EXPECT_EQ(con.m_bDirection, 1);
        EXPECT_EQ(con.m_nCurSys, 2);
        EXPECT_EQ(con.m_bSysGauze[0][0], 2);
        EXPECT_EQ(con.m_vActInfo[0], (std::vector<tagACTINFO>{{1, 1}}));
        const uint16_t line = c.carrier1 ? 2 : 1;
        EXPECT_EQ(con.m_nSysDatLine[0][0], line);
        EXPECT_EQ(con.m_nSysDatLine[0][1], line);
        EXPECT_EQ(dat.m_Gauze.GetYarnDrt(2), 0);
    }
}

// Leftward carriers tuck from the row's first stitch (needle 5) inwards. Carrier 3 has
// that stitch and tucks nowhere; carriers 1 and 2 tuck at 5 and 6 (carrier 2 after the
// turn of the full pass and the empty pass back).
TEST_F(Backend2Yinta4, LeftwardCarriersTuckFromTheFirstStitchInwards) {
    TuckLength(2);
    Area(3, 5, 5);
    Area(1, 15, 19);
    Area(2, 20, 24);
    for (uint8_t c = 1; c <= 3; ++c) Side(c, 1);
    Carriage(1);
    CallBoth();
    ExpectRows({Row({{5, 5, kKnit}}), Row({{5, 5, kTuck4}, {15, 19, kKnit}}),
                Row({{6, 6, kTuck4}, {20, 24, kKnit}})},
               {3, 1, 2}, {1, 1, 1});
}

// The left zone ends at the bed: a row whose first stitch is one needle from the bed's
// end has only two zone needles on the bed, and the stitch stands in them.
TEST_F(Backend2Yinta4, TheLeftZoneIsClippedToTheBed) {
    TuckLength(5);
    Area(1, kWidth - 2, kWidth - 1);
    Side(1, 1);
    Carriage(1);
    CallBoth();
    ExpectRows({Row({{kWidth - 2, kWidth - 1, kKnit}})}, {1}, {1});
    EXPECT_EQ(con.m_vActInfo[0], (std::vector<tagACTINFO>{{1, 1}}));
}

// Needles whose step transfers are left for a later call: nothing in the row, the step
// stays. A carrier with nothing to knit makes no row and keeps its side.
TEST_F(Backend2Yinta4, TransfersWaitForALaterCall) {
    TuckLength(0);
    Area(1, 0, 4);
    Area(1, 2, 2, 70);  // step 1 transfers to the back
    Area(2, 10, 10, 70);
    CallBoth();
    ExpectRows({Row({{0, 1, kKnit}, {3, 4, kKnit}})}, {1}, {0});
    EXPECT_EQ(datSteps, Row({{0, 1, 2}, {2, 2, 1}, {3, 4, 2}, {5, kWidth - 1, 1}}));
    EXPECT_EQ(dat.m_Gauze.GetYarnDrt(2), 0);
    EXPECT_EQ(dat.m_nCurSys, 2);
}

// Under every direction rule, on two and three systems, with carriers on both sides:
// the twins agree (CallBoth), every machine row is named once, by the system that holds
// its carrier, in a closed record or in the pass left open, and rules 11 and 12 keep to
// their one system.
TEST_F(Backend2Yinta4, BothTwinsNameEveryRowOnceUnderEveryRule) {
    Area(1, 0, 4);
    Area(2, 5, 9);
    Area(3, 10, 14);
    Area(4, 20, 29);
    for (const uint8_t rule : {0, 1, 2, 11, 12, 21, 22}) {
        for (const uint8_t systems : {2, 3}) {
            SCOPED_TRACE(::testing::Message() << "rule " << int(rule) << ", " << int(systems) << " systems");
            pattern.OptRow(kRow)[ZT_OPT::kSystemSelect] = rule;
            Restart();
            dat.m_nSysCams = con.m_nSysCams = systems;
            Side(2, 1);
            CallBoth();

            const auto stored = Stored();
            ASSERT_EQ(stored.size(), 4u);
            std::vector<std::pair<int, int>> named;  // (.dat line, system) of every naming
            auto name = [&](int line, int s, uint8_t carrier) {
                if (line == 0) return;
                named.emplace_back(line, s);
                ASSERT_LE(line, 4);
                uint16_t mask = 0;
                for (const uint16_t m : stored[static_cast<size_t>(line - 1)].pGauzeMask) mask |= m;
                EXPECT_EQ(mask, 1u << (carrier - 1)) << "line " << line << ", system " << s + 1;
            };
            for (const tagCNTLINE& rec : Records()) {
                for (int s = 0; s < 4; ++s) {
                    const uint8_t low = rec.gauze[s].bLow;
                    const uint8_t carrier = low == 0 ? 0 : static_cast<uint8_t>(8 - std::bit_width(low) + 1);
                    name(rec.bed[2 * s].wLine, s, carrier);
                }
            }
            for (int s = 0; s < 4; ++s) name(con.m_nSysDatLine[s][0], s, con.m_bSysGauze[s][0]);
            ASSERT_EQ(named.size(), 4u);
            std::sort(named.begin(), named.end());
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(named[static_cast<size_t>(k)].first, k + 1);
                if (rule == 11 || rule == 12) {
                    EXPECT_EQ(named[static_cast<size_t>(k)].second, rule - 11);
                }
            }
        }
    }
}

// A carrier line naming no carrier 1-16 stops the row with its source row before anything
// is knitted, instead of leaving the row to be called again for ever.
TEST_F(Backend2Yinta4, ACarrierOutsideOneToSixteenStopsTheRow) {
    Area(1, 0, 4);
    Area(17, 5, 9);
    ASSERT_EQ(Call(dat, datSteps), 0);
    ASSERT_EQ(Call(con, conSteps), 0);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(datSteps, Bytes(kWidth, 1));
    EXPECT_EQ(con.m_nConCount, 0);
    const auto messages = ulmo_test::CompileMessages(recorder);
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& m : messages) {
        EXPECT_EQ(m, (std::pair<int32_t, int32_t>{ZT_ST_KNIT_TYPE_ERROR, kSrcRow}));
    }
}

}  // namespace yinta4_test
}  // namespace zt_test
