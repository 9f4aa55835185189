#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/part_tflw_back.h"
#include "ulmo/smart/part_tflw_back_ring.h"
#include "ulmo/smart/part_tflw_back_run.h"

namespace part_tflw_back_test {

using zt_test::TestPattern;
using Row = std::vector<uint8_t>;

constexpr uint8_t B = 9;    // back knit
constexpr uint8_t F = 8;    // front knit
constexpr uint8_t N = 186;  // no selection
constexpr uint8_t M = 255;  // backing mark
constexpr int kRows = 6;

uint16_t Bit(int carrier) { return static_cast<uint16_t>(1u << (carrier - 1)); }

// A jacquard row's passes on the insertion lists of a small design.
struct Backing {
    int width;
    TestPattern p;
    SmartContext s;

    explicit Backing(int w = 24) : width(w), p(w, kRows) {
        s.m_pInsRows.resize(kRows);
        s.m_pNeedleMask.assign(w, 0);
        s.m_pNeedleLists.resize(w);
    }
    // A pass of the carrier on 0-based row r with the code on needles from..to (0-based).
    tagINSROW& Pass(int r, uint8_t carrier, int from, int to, uint8_t code = B) {
        tagINSROW pass = NewInsRow(width);
        pass.bGauze = carrier;
        for (int n = from; n <= to; ++n) pass.row[n] = code;
        return s.m_pInsRows[r].emplace_back(std::move(pass));
    }
    void Make(int type, int r) { MakePartTflwBacking(s, p.Planes(), width, type, r + 1); }
    Row Marks(int r) { return p.GetRow(1, r); }
    // For each needle from..to stepping `step`: the carrier of the one pass of row r
    // that keeps 9 there, 0 for none, -1 for several.
    std::vector<int> Kept(int r, int from, int to, int step) {
        std::vector<int> out;
        for (int n = from; n <= to; n += step) {
            int c = 0;
            for (const tagINSROW& pass : s.m_pInsRows[r]) {
                if (pass.row[n] == B) c = c == 0 ? pass.bGauze : -1;
            }
            out.push_back(c);
        }
        return out;
    }
};

Row Filled(int width, int from, int to, uint8_t code) {
    Row r(width, 0);
    for (int n = from; n <= to; ++n) r[n] = code;
    return r;
}

TEST(PartTflwBacking, TubularKeepsEveryPassAndOnlyMarksTheBackStitches) {
    Backing b;
    b.Pass(2, 1, 2, 9);
    tagINSROW& second = b.Pass(2, 2, 6, 13, F);
    second.row[11] = B;
    const InsRowList before = b.s.m_pInsRows[2];
    b.Make(1, 2);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(b.s.m_pInsRows[2][i].row, before[i].row);
    Row marks = Filled(b.width, 2, 9, M);
    marks[11] = M;
    EXPECT_EQ(b.Marks(2), marks);
    std::vector<uint16_t> masks(b.width, 0);
    for (int n = 2; n <= 9; ++n) masks[n] = Bit(1);
    masks[11] = Bit(2);
    EXPECT_EQ(b.s.m_pNeedleMask, masks);
}

// Carriers 1, 2 and 3 over a run of ten even needles take the needles in ring order,
// and the next row moves every needle on to the next lower carrier.
TEST(PartTflwBacking, OneByOneRotatesThreeCarriersAlongTheRunAndFromRowToRow) {
    Backing b;
    for (uint8_t c = 1; c <= 3; ++c) b.Pass(2, c, 0, 19);
    b.s.m_nPassDrt = 0;
    b.Make(0, 2);
    EXPECT_EQ(b.Kept(2, 0, 18, 2), (std::vector<int>{3, 2, 1, 3, 2, 1, 3, 2, 1, 3}));
    Row carrier1 = Filled(b.width, 0, 19, N);
    for (const int n : {4, 10, 16}) carrier1[n] = B;
    EXPECT_EQ(b.s.m_pInsRows[2][0].row, carrier1);
    // Walking down from the right, the run's odd last needle loses its mark.
    EXPECT_EQ(b.Marks(2), Filled(b.width, 0, 18, M));

    for (uint8_t c = 1; c <= 3; ++c) b.Pass(3, c, 0, 19);
    b.s.m_nPassDrt = 1;
    b.Make(0, 3);
    EXPECT_EQ(b.Kept(3, 0, 18, 2), (std::vector<int>{2, 1, 3, 2, 1, 3, 2, 1, 3, 2}));
    EXPECT_EQ(b.Kept(3, 1, 19, 2), std::vector<int>(10, 0));
    EXPECT_EQ(b.Marks(3), Filled(b.width, 0, 19, M));
}

TEST(PartTflwBacking, MarkRunsStartOnAnEvenNeedleInTheWalkingDirection) {
    struct Case {
        int passDrt;
        int firstMark;
        int lastMark;
    };
    for (const Case c : {Case{1, 2, 5}, Case{0, 1, 4}}) {
        Backing b;
        b.Pass(2, 1, 1, 5);
        b.s.m_nPassDrt = static_cast<uint8_t>(c.passDrt);
        b.Make(0, 2);
        EXPECT_EQ(b.Marks(2), Filled(b.width, c.firstMark, c.lastMark, M)) << c.passDrt;
    }
}

// Five carriers come back every ten needles; each pass keeps an extra 9 on the first
// even needle after seven thinned ones, so no back float is longer than eight.
TEST(PartTflwBacking, NoPassKeepsABackFloatLongerThanEightNeedles) {
    Backing b(48);
    for (uint8_t c = 1; c <= 5; ++c) b.Pass(2, c, 0, 39);
    b.Make(0, 2);
    Row carrier5 = Filled(b.width, 0, 39, N);
    for (const int n : {0, 8, 10, 18, 20, 28, 30, 38}) carrier5[n] = B;
    EXPECT_EQ(b.s.m_pInsRows[2][4].row, carrier5);
    for (const tagINSROW& pass : b.s.m_pInsRows[2]) {
        int floatLength = 0;
        for (int n = 0; n < 40; ++n) {
            floatLength = pass.row[n] == B ? 0 : floatLength + 1;
            EXPECT_LE(floatLength, 8) << int(pass.bGauze) << " at " << n;
        }
    }
}

TEST(PartTflwBacking, OneByTwoKeepsEveryThirdNeedleUpToTheLastNeedle) {
    Backing one;
    one.Pass(2, 1, 0, 23);
    one.Make(2, 2);
    Row expected = Filled(24, 0, 23, N);
    for (int n = 0; n < 24; n += 3) expected[n] = B;
    EXPECT_EQ(one.s.m_pInsRows[2][0].row, expected);

    Backing two;
    two.Pass(2, 1, 0, 23);
    two.Pass(2, 2, 0, 23);
    two.Make(2, 2);
    EXPECT_EQ(two.Kept(2, 0, 21, 3), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}));
    for (int n = 0; n < 24; ++n) {
        if (n % 3 != 0) {
            EXPECT_EQ(two.Kept(2, n, n, 1)[0], 0) << n;
        }
    }
}

// With n carriers each comes back every 4n needles of the grid: the first carrier
// anchors where the previous row had it, the second on the first grid needle that
// still holds both.
TEST(PartTflwBacking, OneByThreeAnchorsOnThePreviousRow) {
    std::vector<uint16_t> prev(24, 0);
    std::vector<uint16_t> masks(24, Bit(1) | Bit(2));
    prev[12] = Bit(2);
    PartTflwBackStep4(prev.data(), masks.data(), 24);
    std::vector<uint16_t> expected(24, 0);
    for (const int n : {0, 8, 16}) expected[n] = Bit(1);
    for (const int n : {4, 12, 20}) expected[n] = Bit(2);
    EXPECT_EQ(masks, expected);
}

TEST(PartTflwBacking, BirdseyeShiftsEachCarrierOneNeedleRightFromRowToRow) {
    Backing b;
    b.Pass(2, 1, 0, 11);
    b.Pass(2, 2, 0, 11);
    b.Make(11, 2);
    EXPECT_EQ(b.Kept(2, 0, 11, 1), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}));
    b.Pass(3, 1, 0, 11);
    b.Pass(3, 2, 0, 11);
    b.Make(11, 3);
    EXPECT_EQ(b.Kept(3, 0, 11, 1), (std::vector<int>{2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}));
}

// Birdseye also counts the other stitches of the passes where a back stitch stands; a
// front stitch of a selected carrier then knits both beds.
TEST(PartTflwBacking, BirdseyeSelectsFrontStitchesThatBecomeBothBeds) {
    Backing b;
    b.Pass(2, 1, 0, 5, F);
    b.Pass(2, 2, 0, 5);
    b.Make(11, 2);
    EXPECT_EQ(Row(b.s.m_pInsRows[2][0].row.begin(), b.s.m_pInsRows[2][0].row.begin() + 6),
              (Row{10, F, 10, F, 10, F}));
    Row pass2 = Filled(24, 0, 5, N);
    for (const int n : {1, 3, 5}) pass2[n] = B;
    EXPECT_EQ(b.s.m_pInsRows[2][1].row, pass2);
}

TEST(PartTflwBacking, TubularBirdseyeLeavesAOneCarrierRunAsItIs) {
    std::vector<uint16_t> prev(12, 0);
    prev[4] = Bit(1) | Bit(3);
    std::vector<uint16_t> tube(12, Bit(1));
    std::vector<uint16_t> birdseye(12, Bit(1));
    PartTflwBackTubeBirdseyeRun(prev.data(), tube.data(), 1, 12);
    PartTflwBackBirdseyeRun(prev.data(), birdseye.data(), 1, 12);
    EXPECT_EQ(tube, std::vector<uint16_t>(12, Bit(1)));
    EXPECT_EQ(birdseye, std::vector<uint16_t>(12, Bit(1)));
}

// A carrier whose pass lies more than eight needles from its earlier pass gets one 9
// on the side it moved to, on an even needle.
TEST(PartTflwBacking, AFarPassOfACarrierGetsATieStitch) {
    Backing right;
    right.Pass(2, 1, 0, 5, F);
    right.Pass(2, 1, 20, 23);
    right.Pass(2, 2, 20, 23);
    right.Make(0, 2);
    EXPECT_EQ(Row(right.s.m_pInsRows[2][1].row.begin() + 20, right.s.m_pInsRows[2][1].row.end()),
              (Row{B, N, B, N}));

    Backing left;
    left.Pass(2, 1, 20, 23, F);
    left.Pass(2, 1, 0, 4);
    left.Pass(2, 2, 0, 4);
    left.Make(0, 2);
    EXPECT_EQ(Row(left.s.m_pInsRows[2][1].row.begin(), left.s.m_pInsRows[2][1].row.begin() + 5),
              (Row{N, N, B, N, B}));
}

// A tie whose even needle holds a front stitch of the pass stays on the thinned
// needle, so the section keeps its stitch.
TEST(PartTflwBacking, ATieStitchNeverReplacesAFrontStitch) {
    Backing b;
    b.Pass(2, 1, 0, 3, F);
    tagINSROW& pass = b.Pass(2, 1, 22, 23, F);
    pass.row[21] = B;
    b.Pass(2, 2, 20, 21);
    b.Make(0, 2);
    EXPECT_EQ(Row(b.s.m_pInsRows[2][1].row.begin() + 20, b.s.m_pInsRows[2][1].row.end()),
              (Row{0, B, F, F}));
}

// Whatever the passes and the backing type, backing only thins 9s to 186, turns 8s
// into 10s and ties with 9: no pass loses a front stitch or gains a code elsewhere, and
// no run of back stitches is thinned over more than eight needles.
TEST(PartTflwBacking, RandomPassesKeepTheirStitchesAndShortFloats) {
    std::mt19937 rng(40);
    const int types[] = {0, 1, 2, 3, 11, 13, 7};
    for (int trial = 0; trial < 300; ++trial) {
        const int width = 8 + static_cast<int>(rng() % 40);
        const int type = types[rng() % 7];
        Backing b(width);
        for (int r = 2; r <= 3; ++r) {
            const int passes = 1 + static_cast<int>(rng() % 5);
            for (int k = 0; k < passes; ++k) {
                const int from = static_cast<int>(rng() % width);
                const int to = from + static_cast<int>(rng() % (width - from));
                tagINSROW& pass = b.Pass(r, static_cast<uint8_t>(1 + rng() % 6), from, to);
                for (int n = from; n <= to; ++n) {
                    if (rng() % 4 == 0) pass.row[n] = rng() % 2 == 0 ? F : N;
                }
            }
            const InsRowList before = b.s.m_pInsRows[r];
            b.s.m_nPassDrt = static_cast<uint8_t>(r % 2);
            b.Make(type, r);
            for (size_t i = 0; i < before.size(); ++i) {
                const Row& was = before[i].row;
                const Row& now = b.s.m_pInsRows[r][i].row;
                int thinned = 0;
                for (int n = 0; n < width; ++n) {
                    const bool ok = now[n] == was[n] || (was[n] == B && now[n] == N) ||
                                    (was[n] == F && now[n] == 10) || (was[n] == N && now[n] == B);
                    EXPECT_TRUE(ok) << "type " << type << " needle " << n << ": " << int(was[n])
                                    << " -> " << int(now[n]);
                    thinned = was[n] == B && now[n] != B ? thinned + 1 : 0;
                    EXPECT_LE(thinned, 8) << "type " << type << " needle " << n;
                }
                if (type == 1) {
                    EXPECT_EQ(now, was);
                }
            }
        }
    }
}

TEST(PartTflwBack1x1, ThreeCarriersOverTwoNeedlesKeepTheTwoHighest) {
    SmartContext s;
    std::vector<uint16_t> masks(8, 0);
    masks[2] = masks[3] = masks[4] = masks[5] = Bit(1) | Bit(2) | Bit(3);
    PartTflwBack1x1(s, masks.data(), 8);
    EXPECT_EQ(masks, (std::vector<uint16_t>{0, 0, Bit(3), 0, Bit(2), 0, 0, 0}));
}

// Carriers go to the neighbours that share them before the run keeps its highest.
TEST(PartTflwBack1x1, NeighboursTakeTheCarriersTheyShare) {
    SmartContext s;
    std::vector<uint16_t> left(8, 0);
    left[0] = Bit(1);
    left[2] = Bit(1) | Bit(2) | Bit(3);
    left[4] = Bit(1) | Bit(2) | Bit(3);
    PartTflwBack1x1(s, left.data(), 8);
    EXPECT_EQ(left, (std::vector<uint16_t>{Bit(1), 0, Bit(3), 0, Bit(2), 0, 0, 0}));

    SmartContext t;
    std::vector<uint16_t> right(8, 0);
    right[2] = Bit(1) | Bit(2) | Bit(3);
    right[4] = Bit(3);
    PartTflwBack1x1(t, right.data(), 8);
    EXPECT_EQ(right, (std::vector<uint16_t>{0, 0, Bit(2), 0, Bit(3), 0, 0, 0}));
}

std::vector<int> Carriers(const std::vector<uint16_t>& masks, int from, int to, int step) {
    std::vector<int> out;
    for (int n = from; n <= to; n += step) {
        int c = 0;
        for (int k = 1; k <= 16; ++k) {
            if (masks[n] == Bit(k)) c = k;
        }
        out.push_back(masks[n] == 0 ? 0 : c == 0 ? -1 : c);
    }
    return out;
}

// The all-needle variant gives every needle the order the even-needle one gives every
// second needle, row after row.
TEST(PartTflwBack1x1, AllNeedleVariantRotatesOverEveryNeedle) {
    SmartContext even;
    SmartContext all;
    const uint16_t three = Bit(1) | Bit(2) | Bit(3);
    for (int row = 0; row < 3; ++row) {
        std::vector<uint16_t> a(20, three);
        std::vector<uint16_t> b(10, three);
        PartTflwBack1x1(even, a.data(), 20);
        PartTflwBack1x1All(all, b.data(), 10);
        EXPECT_EQ(Carriers(b, 0, 9, 1), Carriers(a, 0, 18, 2)) << row;
        const std::vector<int> rows[] = {{3, 2, 1, 3, 2, 1, 3, 2, 1, 3},
                                         {2, 1, 3, 2, 1, 3, 2, 1, 3, 2},
                                         {1, 3, 2, 1, 3, 2, 1, 3, 2, 1}};
        EXPECT_EQ(Carriers(b, 0, 9, 1), rows[row]) << row;
    }
}

// A ring rebuilt from an old one with a carrier gone keeps the order of the others
// and takes the left neighbour's carrier first among the new ones.
TEST(PartTflwBack1x1, RebuiltRingKeepsTheOldOrderAndPrefersTheLeftCarrier) {
    SmartContext s;
    s.m_pNeedleLists.resize(8);
    s.m_pNeedleLists[2] = tagGAUZERING{3, static_cast<uint16_t>(Bit(1) | Bit(2) | Bit(3)),
                                       {Bit(1), Bit(2), Bit(3)}};
    RotateBackRing(s, 2, 6, Bit(4), Bit(1) | Bit(3) | Bit(4) | Bit(5));
    // Old ring backwards from its head: 1, 3 (2 is gone) into the last slots; then 4
    // (the left carrier) and 5.
    EXPECT_EQ(s.m_pNeedleLists[2]->slots, (std::vector<uint16_t>{Bit(5), Bit(4), Bit(3), Bit(1)}));
    EXPECT_EQ(s.m_pNeedleLists[4]->slots, (std::vector<uint16_t>{Bit(4), Bit(3), Bit(1), Bit(5)}));
    EXPECT_EQ(s.m_pNeedleLists[6]->slots[0], Bit(3));
}

TEST(PartTflwBack1x1, KeepHighCarriersDropsTheLowestFirst) {
    struct Case {
        uint16_t mask;
        int k;
        uint16_t kept;
    };
    for (const Case c : {Case{0x0B, 2, 0x0A}, Case{0x0B, 1, 0x08}, Case{0x0B, 3, 0x0B},
                         Case{0x8001, 1, 0x8000}, Case{0x0B, 0, 0}}) {
        EXPECT_EQ(KeepHighCarriers(c.mask, c.k, std::popcount(c.mask)), c.kept) << c.mask;
    }
}

TEST(PartTflwBacking, OutOfRangeRowsAreLeftAlone) {
    Backing b;
    b.Pass(2, 1, 0, 5);
    b.Make(0, kRows);     // row kRows + 1 has no list
    b.Make(0, -1);        // nor row 0
    EXPECT_EQ(b.s.m_pInsRows[2][0].row, Filled(24, 0, 5, B));
    EXPECT_EQ(b.Marks(2), Row(24, 0));
}

}  // namespace part_tflw_back_test
