#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/part_tflw_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/smart/inlay_secure.h"

namespace inlay_secure_test {

using tflw_test::Codes;
using tflw_test::CodesOf;
using tflw_test::Fill;

constexpr int kWidth = 24;
constexpr int kCanvas = 8;
constexpr uint8_t kDig = 33;

// A move row's carrier, needle (its only code, 186) and side field.
struct Move {
    int k, n, side;
    bool operator==(const Move&) const = default;
};

Move MoveOf(const tagINSROW& r) {
    const Codes c = CodesOf(r);
    return Move{r.bGauze, c.size() == 1 && c.begin()->second == 186 ? c.begin()->first : -1, r.bSide};
}

std::ostream& operator<<(std::ostream& os, const Move& m) {
    return os << "(" << m.k << ", " << m.n << ", " << m.side << ")";
}

// Carrier 1 travels in 0-based row r of an empty design; M is the only row of its list.
struct SecureRow {
    zt_test::TestPattern p{kWidth, kCanvas};
    SmartContext s;
    InlayRun run;
    uint8_t savedSafe = CCPL::m_nIntasiaSafe;
    uint8_t savedDig = CCPL::m_stDumu.bDig;

    SecureRow(int r, int d, int phase)
        : run{s, p.Planes(), kWidth, kCanvas, r, 1, d, static_cast<uint8_t>(phase)} {
        CCPL::m_nIntasiaSafe = 3;
        CCPL::m_stDumu.bDig = kDig;
        s.m_pInsRows.resize(kCanvas);
        s.m_pDropRows.resize(kCanvas);
        s.m_nGauzeDrt[0] = static_cast<uint8_t>(d);
        tagINSROW m = NewInsRow(kWidth);
        m.bGauze = 1;
        m.bSide = static_cast<uint8_t>(d + 1);
        s.m_pInsRows[static_cast<size_t>(r)].push_back(std::move(m));
    }
    ~SecureRow() {
        CCPL::m_nIntasiaSafe = savedSafe;
        CCPL::m_stDumu.bDig = savedDig;
    }
    SecureRow(const SecureRow&) = delete;
    SecureRow& operator=(const SecureRow&) = delete;

    const InsRowList& List() { return run.List(); }
    // The drop marks of row r + 2; empty when it has no drop row.
    Codes Drops() {
        const size_t row = static_cast<size_t>(run.r + 2);
        return row < s.m_pDropRows.size() && !s.m_pDropRows[row].empty()
                   ? CodesOf(s.m_pDropRows[row].front())
                   : Codes{};
    }
    void Set(int rowOffset, int n, uint8_t code) { p.Row(0, run.r + rowOffset)[n - 1] = code; }
    void Park(int k, int side, int pos) {
        s.m_nGauzeDrt[k - 1] = static_cast<uint8_t>(side);
        s.m_nGauzePos[k - 1] = static_cast<int16_t>(pos);
    }
};

TEST(InlaySecure, ACarrierWithinTheSafeDistanceTravelsUnselected) {
    // Phase 0, the next row knits at the back everywhere.
    struct Case {
        int d, p, target;
        Codes codes;
    } const cases[] = {
        {0, 5, 8, Fill({}, 5, 7, 186)},
        {1, 12, 9, Fill({}, 10, 12, 186)},
        {0, 5, 9, Fill({{5, 4}}, 6, 8, 186)},     // one needle further: secured
        {1, 12, 8, Fill({{9, 4}}, 10, 12, 186)},
    };
    for (const Case& c : cases) {
        SecureRow w(0, c.d, 0);
        for (int n = 1; n <= kWidth; ++n) w.Set(1, n, 2);
        InlayApproachRun(w.run, {}, 0, c.p, c.target, true, true);
        ASSERT_EQ(w.List().size(), 1u);
        EXPECT_EQ(CodesOf(w.List()[0]), c.codes) << c.d << " " << c.p << " " << c.target;
        EXPECT_TRUE(w.Drops().empty());
    }
}

TEST(InlaySecure, PhaseGridOverEmptyRows) {
    SecureRow w(0, 0, 0);
    InlayApproachRun(w.run, {}, 0, 1, 17, true, false);
    ASSERT_EQ(w.List().size(), 1u);
    Codes expected = Fill({}, 1, 16, 186);
    expected[1] = expected[9] = 9;
    expected[5] = expected[13] = 4;
    EXPECT_EQ(CodesOf(w.List()[0]), expected);
    EXPECT_EQ(w.List()[0].bDumu, kDig);
    EXPECT_EQ(w.Drops(), (Codes{{1, 17}, {9, 17}}));
    EXPECT_TRUE(w.run.knit);
    EXPECT_TRUE(w.run.phased);
    // The drop row is the only one made.
    for (int r = 0; r < kCanvas; ++r) EXPECT_EQ(w.s.m_pDropRows[r].size(), r == 2 ? 1u : 0u) << r;
}

TEST(InlaySecure, ThePhaseMovesTheGridLeftwardsToo) {
    SecureRow w(1, 1, 3);
    InlayApproachRun(w.run, {}, 0, 20, 3, true, false);
    Codes expected = Fill({}, 4, 20, 186);
    expected[4] = expected[12] = expected[20] = 9;  // (n - 1) mod 8 = 3
    expected[8] = expected[16] = 4;                 // (n - 1) mod 4 = 3
    EXPECT_EQ(CodesOf(w.List()[0]), expected);
    EXPECT_EQ(w.Drops(), (Codes{{4, 17}, {12, 17}, {20, 17}}));
}

TEST(InlaySecure, StitchRulesByWhatTheRowsKnit) {
    // Phase 0 from needle 1 to 8: anchor 1, secondary 5; codes in rows r, r+1, r+2.
    struct Case {
        const char* what;
        int anchor[3], secondary[3];
        int atAnchor, atSecondary;
        Codes drops;
    } const cases[] = {
        {"full next row", {0, 3, 0}, {0, 0, 0}, 5, 4, {}},
        {"both beds in row r+2", {0, 0, 121}, {0, 0, 0}, 5, 4, {}},
        {"own back", {2, 0, 0}, {0, 0, 0}, 5, 4, {}},
        {"back later: tuck, then its partner", {0, 9, 0}, {0, 0, 0}, 4, 9, {{5, 17}}},
        {"partner on a full needle", {0, 141, 0}, {0, 10, 0}, 4, 5, {}},
        {"partner where one row is back", {0, 5, 0}, {0, 2, 0}, 4, 4, {}},
        {"all back at the secondary", {0, 0, 0}, {2, 9, 141}, 9, 8, {{1, 17}, {5, 15}}},
    };
    for (const Case& c : cases) {
        SecureRow w(0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            w.Set(i, 1, static_cast<uint8_t>(c.anchor[i]));
            w.Set(i, 5, static_cast<uint8_t>(c.secondary[i]));
        }
        InlayApproachRun(w.run, {}, 0, 1, 9, true, false);
        const Codes got = CodesOf(w.List()[0]);
        EXPECT_EQ(got.at(1), c.atAnchor) << c.what;
        EXPECT_EQ(got.at(5), c.atSecondary) << c.what;
        EXPECT_EQ(w.Drops(), c.drops) << c.what;
        EXPECT_EQ(w.List()[0].bDumu, c.drops.empty() ? 0 : kDig) << c.what;
    }
}

TEST(InlaySecure, NoDropMarkBeyondTheCanvas) {
    SecureRow w(kCanvas - 2, 0, 0);
    InlayApproachRun(w.run, {}, 0, 1, 9, true, false);
    EXPECT_EQ(CodesOf(w.List()[0]).at(1), 9);
    for (const InsRowList& drops : w.s.m_pDropRows) EXPECT_TRUE(drops.empty());
}

TEST(InlaySecure, ParityGridOutsideTheEntryRow) {
    // Phase 1: anchors on even needles, every other needle secondary; the needle next
    // to the section keeps free.
    SecureRow w(0, 0, 1);
    InlayApproachRun(w.run, {}, 0, 1, 8, false, false);
    EXPECT_EQ(CodesOf(w.List()[0]), (Codes{{1, 4}, {2, 9}, {3, 4}, {4, 9}, {5, 4}, {6, 9}, {7, 186}}));
    EXPECT_TRUE(w.run.phased);
}

TEST(InlaySecure, LeftwardsParityApproachAdvancesThePhaseOnlyByATuck) {
    // A one-needle run on the secondary needle next to the section: it stays free
    // (186), which advances the phase only travelling rightwards.
    SecureRow left(0, 1, 0);
    CCPL::m_nIntasiaSafe = 0;
    InlayApproachRun(left.run, {}, 0, 8, 7, false, false);
    EXPECT_EQ(CodesOf(left.List()[0]), (Codes{{8, 186}}));
    EXPECT_FALSE(left.run.phased);

    SecureRow right(0, 0, 0);
    CCPL::m_nIntasiaSafe = 0;
    InlayApproachRun(right.run, {}, 0, 8, 9, false, false);
    EXPECT_EQ(CodesOf(right.List()[0]), (Codes{{8, 186}}));
    EXPECT_TRUE(right.run.phased);
}

TEST(InlaySecure, AStitchOnTheStartSideTurnsBeforeTheSection) {
    SecureRow w(0, 0, 0);
    InlayApproachRun(w.run, {}, 0, 1, 17, true, true);
    ASSERT_EQ(w.List().size(), 3u);
    EXPECT_EQ(MoveOf(w.List()[1]), (Move{1, 16, 2}));
    EXPECT_EQ(MoveOf(w.List()[2]), (Move{1, 16, 1}));
    EXPECT_EQ(w.run.m, 2u);

    // Tucks alone do not turn it: a back row beside every anchor.
    SecureRow t(0, 1, 0);
    for (int n = 1; n <= kWidth; ++n) t.Set(1, n, 2);
    InlayApproachRun(t.run, {}, 0, 16, 7, true, true);
    EXPECT_FALSE(t.run.knit);
    EXPECT_EQ(t.List().size(), 1u);
    EXPECT_EQ(t.run.m, 0u);
}

TEST(InlaySecure, ParkedCarriersOnTheWayPassTheApproach) {
    SecureRow w(0, 0, 0);
    w.Park(2, 1, 6);  // far side: passes and comes back
    w.Park(3, 0, 6);  // near side, not moved out: stays
    w.Park(4, 0, 8);  // moved out by the generator: passes, no way back
    w.Park(5, 1, 15); // too near the section
    w.run.movedOut = 0b1000;
    InlayApproachRun(w.run, {}, 0, 1, 17, true, false);
    const InsRowList& l = w.List();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(MoveOf(l[1]), (Move{1, 6, 2}));
    EXPECT_EQ(MoveOf(l[2]), (Move{2, 6, 2}));
    EXPECT_EQ(l[3].bGauze, 1);  // the new M, which goes on with the run
    EXPECT_EQ(l[3].bSide, 1);
    EXPECT_EQ(MoveOf(l[4]), (Move{2, 6, 1}));
    EXPECT_EQ(MoveOf(l[6]), (Move{4, 8, 1}));
    EXPECT_EQ(w.run.m, 7u);
    EXPECT_EQ(w.run.movedOut, 0);
    // M holds the run up to the first crossing, the new Ms the rest.
    EXPECT_EQ(CodesOf(l[0]), (Codes{{1, 9}, {2, 186}, {3, 186}, {4, 186}, {5, 4}, {6, 186}}));
    EXPECT_EQ(CodesOf(l[3]), Fill({}, 6, 8, 186));
    EXPECT_EQ(CodesOf(l[7]), (Codes{{8, 186}, {9, 9}, {10, 186}, {11, 186}, {12, 186}, {13, 4},
                                    {14, 186}, {15, 186}, {16, 186}}));
    // The knit flag restarts with each new M: 9 at needle 9 sets it again.
    EXPECT_TRUE(w.run.knit);
    EXPECT_EQ(w.s.m_nGauzeDrt[1], 1);
}

TEST(InlaySecure, CarriersOfEarlierSectionsAheadAreMovedAroundTheRun) {
    // Carrier 1 from needle 2 to its section 3 (at 20): carrier 2 (section 0) stands
    // ahead at the left, carrier 3 (section 1) too but within two needles, carrier 4
    // (section 2) stands at the right, carrier 5 (after it) does not count. None of
    // them stands where the run looks for parked carriers.
    SecureRow w(0, 0, 0);
    w.Park(2, 0, 19);
    w.Park(3, 0, 4);
    w.Park(4, 1, 21);
    w.Park(5, 0, 14);
    const std::vector<tagSUOGU> sects{{2, 1, 2, 0}, {3, 3, 4, 0}, {4, 5, 6, 0}, {1, 20, 22, 0}, {5, 23, 24, 0}};
    InlayApproachRun(w.run, sects, 3, 2, 20, false, false);
    const InsRowList& l = w.List();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(MoveOf(l[0]), (Move{2, 19, 1}));
    EXPECT_EQ(w.run.m, 1u);
    EXPECT_EQ(l[1].bGauze, 1);
    EXPECT_EQ(MoveOf(l[2]), (Move{2, 19, 2}));
    EXPECT_EQ(w.s.m_nGauzeDrt[1], 0);  // toggled and back
    // Entering carriers clear no way.
    SecureRow e(0, 0, 0);
    e.Park(2, 0, 19);
    InlayApproachRun(e.run, sects, 3, 2, 20, true, false);
    EXPECT_EQ(e.List().size(), 1u);
}

TEST(InlaySecure, ExitRunTurnsAtTheSectionAndPassesTheHighestParkedCarrier) {
    SecureRow w(0, 1, 0);
    w.Park(2, 0, 8);
    w.Park(3, 1, 8);
    w.Park(4, 1, 4);  // too near the target
    InlayExitRun(w.run, 12, 15, 2, true, false, false);
    const InsRowList& l = w.List();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(MoveOf(l[1]), (Move{1, 12, 1}));
    EXPECT_EQ(l[2].bSide, 2);  // the new Ms
    EXPECT_EQ(l[5].bSide, 2);
    EXPECT_EQ(MoveOf(l[3]), (Move{1, 8, 1}));
    EXPECT_EQ(MoveOf(l[4]), (Move{3, 8, 2}));
    EXPECT_EQ(MoveOf(l[6]), (Move{3, 8, 1}));
    EXPECT_EQ(w.run.m, 5u);
    EXPECT_EQ(CodesOf(l[2]), (Codes{{8, 186}, {9, 9}, {10, 186}, {11, 186}, {12, 186}}));
    EXPECT_EQ(CodesOf(l[5]), (Codes{{2, 186}, {3, 186}, {4, 186}, {5, 4}, {6, 186}, {7, 186}, {8, 186}}));
}

TEST(InlaySecure, ExitRunStartsAndEnds) {
    struct Case {
        const char* what;
        int d, first, last, target;
        bool highStart, noTurn;
        size_t rows;
        int from, to;  // secured needles in the last M, 0 for none
    } const cases[] = {
        {"within the safe distance", 0, 3, 6, 9, false, false, 1, 0, 0},
        {"just beyond it", 0, 3, 6, 10, false, false, 3, 7, 10},
        {"no turn", 0, 3, 6, 10, false, true, 1, 7, 10},
        {"high start", 0, 3, 6, 10, true, false, 1, 4, 10},
        {"leftwards high start", 1, 10, 14, 3, true, false, 1, 3, 13},
        {"no target", 1, 10, 14, 0, false, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SecureRow w(0, c.d, 0);
        InlayExitRun(w.run, c.first, c.last, c.target, false, c.highStart, c.noTurn);
        ASSERT_EQ(w.List().size(), c.rows) << c.what;
        Codes got = CodesOf(w.List()[w.run.m]);
        if (c.rows == 3) got.erase(c.d == 0 ? c.last : c.first);  // the turn's own 186
        std::vector<int> needles;
        for (const auto& [n, code] : got) needles.push_back(n);
        std::vector<int> want;
        for (int n = c.from; c.from != 0 && n <= c.to; ++n) want.push_back(n);
        EXPECT_EQ(needles, want) << c.what;
    }
}

TEST(InlaySecure, WithoutAMainRowNothingIsWritten) {
    SecureRow w(0, 0, 0);
    w.run.m = 1;
    InlayApproachRun(w.run, {}, 0, 1, 17, true, true);
    InlayExitRun(w.run, 1, 2, 20, true, false, false);
    EXPECT_EQ(w.List().size(), 1u);
    EXPECT_TRUE(CodesOf(w.List()[0]).empty());
    w.run.r = kCanvas;  // a row without a list
    w.run.m = 0;
    InlayExitRun(w.run, 1, 2, 20, true, false, false);
    for (const InsRowList& drops : w.s.m_pDropRows) EXPECT_TRUE(drops.empty());
}

}  // namespace inlay_secure_test
