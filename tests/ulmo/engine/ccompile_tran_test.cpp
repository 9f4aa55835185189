#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "tests/ulmo/engine/ccompile_pass_fixture.h"
#include "ulmo/engine/ccompile_row_content.h"

namespace ccompile_tran_test {

using zt_test::Neg;

class CCompileTranTest : public zt_test::PassFixture {
protected:
    CCompileTranTest() {
        Record(71, {1, 'b', 0, 0, 1});
        Record(73, {1, 16, 0, 0, 2});  // transfer to the back at step 1
        Record(74, {1, 1, 0, 0, 1});   // front knit
        Record(75, {2, 17, 0, 0, 1});  // transfer to the front at step 1
        Record(76, {1, 0, 0, 16, 2});  // transfer at step 3
        Record(77, {1, 0, 0, 'b', 2});  // racking at step 3
        steps.assign(kWidth, 1);
    }
    int SeparateMode() const { return static_cast<int>((engine.m_nCompileFlags >> 5) & 0xFF); }
    std::vector<uint8_t> steps;
};

TEST_F(CCompileTranTest, RowBeginningWithATransferPass) {
    const std::vector<uint8_t> row = Row({74, 0, 73, 75});
    steps[0] = 2;
    EXPECT_EQ(engine.GetFanzhenFirst(row.data(), steps.data()), 2);
    // Step-1 transfers wait for the knitting: passed over and moved to step 2.
    engine.m_nDrop4Tran = 0x2;
    EXPECT_EQ(engine.GetFanzhenFirst(row.data(), steps.data()), -1);
    EXPECT_EQ(steps[2], 2);
    EXPECT_EQ(steps[3], 2);
    EXPECT_EQ(steps[1], 1);

    engine.m_nDrop4Tran = 0;
    std::vector<uint8_t> out(kWidth, 0);
    engine.GetNextFanzhenFirst(row.data(), kWidth, out.data());
    EXPECT_EQ(out, Row({0, 0, 4, 5}));
    EXPECT_EQ(engine.m_nDrop4Tran, 0x2u);
}

TEST_F(CCompileTranTest, IsNextFanzhen) {
    struct Case {
        std::vector<uint8_t> codes;
        std::vector<uint8_t> steps;
        uint8_t pending;
        int expected;
    };
    const Case cases[] = {
        {{73, 75}, {1, 1}, 0, 1},
        {{73, 75}, {1, 1}, 1, 0},  // a racking is still pending
        {{73, 74}, {1, 1}, 0, 0},  // knitting left in the row
        {{76}, {3}, 0, 1},         // transfer at step 3 only
        {{76, 77}, {3, 3}, 0, 0},  // and a racking beside it
        {{71, 76}, {1, 3}, 0, 0},  // the next step racks
        {{}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> row(kWidth, 0);
        std::vector<uint8_t> st(kWidth, 4);
        for (size_t i = 0; i < c.codes.size(); ++i) {
            row[i] = c.codes[i];
            st[i] = c.steps[i];
        }
        engine.m_bRockPending = c.pending;
        EXPECT_EQ(engine.IsNextFanzhen(row.data(), st.data()), c.expected)
            << "case of " << c.codes.size() << " needles, first " << int(row[0]);
    }
}

TEST_F(CCompileTranTest, IsLastTran0Act) {
    EXPECT_EQ(engine.IsLastTran0Act(Row({73, 75, 0, 76}).data(), steps.data(), kWidth), 1);
    EXPECT_EQ(engine.IsLastTran0Act(Row({73, 71}).data(), steps.data(), kWidth), 0);
    // Only the steps still to come count; needles past len are not read.
    steps[1] = 2;
    EXPECT_EQ(engine.IsLastTran0Act(Row({73, 74}).data(), steps.data(), kWidth), 1);
    EXPECT_EQ(engine.IsLastTran0Act(Row({73, 73, 74}).data(), steps.data(), 2), 1);
}

TEST_F(CCompileTranTest, ProcessFanzhenNamesTheLoopedBeds) {
    engine.m_pLoopCount[0] = tagKNITINFO{1, 1};
    engine.m_pLoopCount[1] = tagKNITINFO{2, 0};
    engine.m_pLoopCount[2] = tagKNITINFO{0, 1};
    engine.m_pLoopCount[4] = tagKNITINFO{1, 1};
    std::vector<uint8_t> out(kWidth, 9);
    std::vector<uint8_t> mask = Row({1, 1, 1, 1});
    engine.ProcessFanzhen(out.data(), mask.data());
    EXPECT_EQ(out, std::vector<uint8_t>({3, 1, 2, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
}

TEST_F(CCompileTranTest, SeparateTransferSectionsByMode) {
    // A pass without knitting: the sections of the first kind of transfer.
    engine.GetSeparateTranSect(Row({73, 73, 0, 73}).data(), steps.data(), kWidth);
    EXPECT_EQ(SeparateMode(), 1);
    ASSERT_EQ(engine.m_vTransfer.size(), 2u);
    EXPECT_EQ(engine.m_vTransfer[0].nFirst, 0);
    EXPECT_EQ(engine.m_vTransfer[0].nLast, 1);
    EXPECT_EQ(engine.m_vTransfer[1].nFirst, 3);
    // The same mode again keeps the list.
    engine.m_vTransfer.clear();
    engine.GetSeparateTranSect(Row({73}).data(), steps.data(), kWidth);
    EXPECT_TRUE(engine.m_vTransfer.empty());
    // Racking +2 is mode 6.
    engine.GetSeparateTranSect(Row({0, 71, 71}).data(), steps.data(), kWidth);
    EXPECT_EQ(SeparateMode(), 6);
    ASSERT_EQ(engine.m_vTransfer.size(), 1u);
    EXPECT_EQ(engine.m_vTransfer[0].nFirst, 1);
    EXPECT_EQ(engine.m_vTransfer[0].nLast, 2);
    // A knitting pass: every transferring run of the row, mode 2.
    engine.m_bKnitPass = 1;
    engine.GetSeparateTranSect(Row({73, 74, 71}).data(), steps.data(), kWidth);
    EXPECT_EQ(SeparateMode(), 2);
    ASSERT_EQ(engine.m_vTransfer.size(), 2u);
    EXPECT_EQ(engine.m_vTransfer[1].nFirst, 2);
    EXPECT_EQ(engine.m_nCompileFlags & ~(0xFFu << 5), 0u);
}

TEST_F(CCompileTranTest, TransferSectionOfANeedle) {
    engine.m_vTransfer = {{2, 4, -1}, {7, 9, 9}};
    tagTRANSFER s{};
    EXPECT_EQ(engine.GetTranSect(s, 3), 1);
    EXPECT_EQ(s.nFirst, 2);
    EXPECT_EQ(s.nLast, 4);
    EXPECT_EQ(engine.GetTranSect(s, 9), 1);
    EXPECT_EQ(s.nAfter, 9);
    EXPECT_EQ(engine.GetTranSect(s, 5), 0);

    // 1x1 mode: halved starts 10, 11 and 15 make the groups 10-11 and 15.
    engine.m_n1x1Mode = 1;
    engine.m_vTransfer = {{20, 21, -1}, {22, 23, -1}, {30, 31, -1}};
    struct Case {
        int needle;
        int found;
        int16_t first, last;
    };
    const Case cases[] = {{20, 1, 10, 11}, {23, 1, 10, 11}, {30, 1, 15, 15}, {26, 0, 0, 0}};
    for (const Case& c : cases) {
        tagTRANSFER t{};
        EXPECT_EQ(engine.GetTranSect(t, c.needle), c.found) << c.needle;
        EXPECT_EQ(t.nFirst, c.first) << c.needle;
        EXPECT_EQ(t.nLast, c.last) << c.needle;
    }
    engine.m_vTransfer.clear();
    EXPECT_EQ(engine.GetTranSect(s, 20), 0);
}

TEST_F(CCompileTranTest, SpacingRuleInsideASection) {
    // A section 0-9 with knitting on its right: not at the right edge.
    engine.m_vTransfer = {{0, 9, -1}};
    engine.m_pLoopOrigin[10].bFront = 1;
    engine.m_nTranMode = 2;
    const std::vector<uint8_t> row(kWidth, 73);
    struct Case {
        int needle;
        std::vector<int> inPass;
        int expected;
    };
    const Case cases[] = {
        {5, {}, 1},      // two free needles on the left
        {5, {4, 3}, 0},  // an accepted needle two away
        {5, {3}, 0},     // an accepted needle after a free one
        {5, {4}, 1},     // next to an accepted one, then two free
        {1, {0}, 1},     // the section's start reached
        {11, {10}, 1},   // no section
    };
    for (const Case& c : cases) {
        engine.m_pTranMask.assign(kWidth, 0);
        for (int n : c.inPass) engine.m_pTranMask[n] = 1;
        EXPECT_EQ(engine.IsRightTran(row.data(), steps.data(), 0, c.needle), c.expected)
            << c.needle << " with " << c.inPass.size() << " accepted";
    }
}

TEST_F(CCompileTranTest, RightEdgeSectionAlternatesGroupsFromItsRightEnd) {
    Record(252, {1, 24, 0, 0, 1});
    engine.m_pLoopOrigin[0].bFront = 1;  // knitting only on the left
    engine.m_nTranMode = 2;
    std::vector<uint8_t> row = Row({74, 0, 73, 73, 73, 73, 73, 73});
    engine.m_vTransfer = {{2, 7, -1}};
    const int expected[] = {1, 1, 0, 0, 1, 1};  // needles 2..7
    for (int n = 2; n <= 7; ++n) {
        EXPECT_EQ(engine.IsRightTran(row.data(), steps.data(), 0, n), expected[n - 2]) << n;
    }
    // A trailing fake transfer: the needle before it stands for the section's end.
    row[8] = 252;
    engine.m_vTransfer = {{2, 8, 9}};
    EXPECT_EQ(engine.IsRightTran(row.data(), steps.data(), 0, 5), 0);
    // A different action between the needle and the end: the spacing rule decides.
    row[8] = 0;
    row[6] = 75;
    engine.m_vTransfer = {{2, 7, -1}};
    EXPECT_EQ(engine.IsRightTran(row.data(), steps.data(), 0, 5), 1);
}

TEST_F(CCompileTranTest, TransferGroupsOverPasses) {
    engine.m_nTranMode = 4;
    engine.m_bTranAllowed = 1;
    engine.m_vTransfer = {{0, 2, -1}, {4, 11, -1}};
    EXPECT_EQ(engine.IsTranRsvdNext(1), 0);  // narrower than the grouping

    engine.m_nTranMode = 2;
    std::vector<int> answers;
    for (int n = 4; n < 10; ++n) answers.push_back(engine.IsTranRsvdNext(n));
    EXPECT_EQ(answers, std::vector<int>({1, 1, 0, 0, 1, 1}));
    // Needles not allowed by the spacing rule do not advance the count.
    engine.m_bTranAllowed = 0;
    EXPECT_EQ(engine.IsTranRsvdNext(10), 1);
    EXPECT_EQ(engine.IsTranRsvdNext(11), 1);
    EXPECT_EQ(engine.m_nDrop4Tran, 2u << 6);
}

TEST_F(CCompileTranTest, LinkTransfersForTheNextRow) {
    Record(80, {2, 2, 0, 0, 2});
    Record(81, {1, 1, 0, 0, 1});
    Record(82, {2, 2, 'b', 0, 2});  // knits, then racks
    const std::vector<uint8_t> beds = Row({1, 2, 3, 3, 1, 0, 1, 2});
    const std::vector<uint8_t> next = Row({80, 81, 80, 81, 81, 80, 82, 80});
    std::vector<uint8_t> out(kWidth, 0);
    EXPECT_EQ(engine.GetTransfer4Link(out.data(), nullptr, next.data(), beds.data(), kWidth, 0), 1);
    EXPECT_EQ(out, Row({4, 5, 4, 5, 0, 0, 4, 0}));

    out.assign(kWidth, 0);
    const std::vector<uint8_t> preset = Row({0, 0, 0, 0, 7});
    engine.m_pLinkTran = preset.data();
    EXPECT_EQ(engine.GetTransfer4Link(out.data(), nullptr, next.data(), beds.data(), kWidth, 1), 1);
    EXPECT_EQ(out, Row({4, 5, 4, 5, 7, 0, 0, 0}));  // needle 6 racks first

    engine.m_pLinkTran = nullptr;
    out.assign(kWidth, 0);
    const std::vector<uint8_t> none(kWidth, 0);
    EXPECT_EQ(engine.GetTransfer4Link(out.data(), nullptr, next.data(), none.data(), kWidth, 0), 0);
}

// The link kinds are looked up per code of the next row: over widths, random beds, next
// rows of few and of many codes, with and without preset bytes and racking left to the
// next row, the link row equals the one found needle by needle.
TEST(CCompileTranLink, LinkKindsAsNeedleByNeedle) {
    zt_test::ScopedActStep table(zt_test::StandardActStep());
    const auto byNeedle = [](const uint8_t* preset, const std::vector<uint8_t>& next,
                             const std::vector<uint8_t>& beds, int skipRock, std::vector<uint8_t>& out) {
        int written = 0;
        for (size_t i = 0; i < next.size(); ++i) {
            if (preset != nullptr && preset[i] != 0) {
                out[i] = preset[i];
                written = 1;
                continue;
            }
            const uint8_t code = next[i];
            if (skipRock && !ulmo::IsNonKnitCode(code) && CCompile::HasRock(code)) continue;
            const uint8_t bed = CCPL::m_bActStep[code][0];
            if ((beds[i] == 1 || beds[i] == 3) && bed == 2) {
                out[i] = 4;
                written = 1;
            } else if ((beds[i] == 2 || beds[i] == 3) && bed == 1) {
                out[i] = 5;
                written = 1;
            }
        }
        return written;
    };
    std::mt19937 rng(29);
    std::vector<uint8_t> few = {0, 1, 2, 3, 20};
    int cases = 0;
    for (int width : {1, 7, 8, 9, 16, 23, 64, 67, 200}) {
        for (int trial = 0; trial < 12; ++trial) {
            const bool many = trial % 3 == 2;
            std::vector<uint8_t> next(width), beds(width), preset(width, 0), out(width), expected(width);
            for (auto& c : next) c = many ? static_cast<uint8_t>(rng() % 256) : few[rng() % few.size()];
            for (auto& b : beds) b = static_cast<uint8_t>(rng() % 5);
            if (trial % 2 == 1) {
                for (auto& p : preset) p = rng() % 6 == 0 ? static_cast<uint8_t>(4 + rng() % 8) : 0;
            }
            for (int k = 0; k < width; ++k) out[k] = expected[k] = static_cast<uint8_t>(rng() % 3 == 0 ? 9 : 0);
            const int skipRock = trial % 4 < 2 ? 1 : 0;
            CCompile engine;
            engine.m_nWidth = static_cast<int16_t>(width);
            engine.m_pLinkTran = trial % 2 == 1 ? preset.data() : nullptr;
            const int got = engine.GetTransfer4Link(out.data(), nullptr, next.data(), beds.data(), width, skipRock);
            const int want = byNeedle(engine.m_pLinkTran, next, beds, skipRock, expected);
            ASSERT_EQ(out, expected) << "width " << width << ", trial " << trial;
            ASSERT_EQ(got, want) << "width " << width << ", trial " << trial;
            ++cases;
        }
    }
    EXPECT_EQ(cases, 108);
}

TEST_F(CCompileTranTest, LinkTransferSelection) {
    struct Case {
        const char* name;
        uint8_t group;
        uint8_t rdf;
        int oneByOne;
        uint32_t drop4Tran;
        std::vector<uint8_t> loops;  // needles holding a loop
        std::vector<uint8_t> link;
        std::vector<uint8_t> sel;
        int result;
    };
    const Case cases[] = {
        {"right run counted from its right end", 2, 0, 0, 0, {0, 1, 2, 3, 4},
         {4, 4, 4, 4, 4}, {1, 0, 0, 1, 1}, 1},
        {"left part restarts at a gap", 2, 0, 0, 0, {11},
         {4, 4, 4, 0, 4, 4, 4}, {1, 1, 0, 0, 1, 1, 0}, 1},
        {"no grouping", 0, 0, 0, 0, {}, {4, 5, 0, 4}, {1, 1, 0, 1}, 1},
        {"RDF keeps one direction", 0, 1, 0, 0, {}, {4, 5, 4}, {1, 0, 1}, 1},
        {"1x1 every second needle", 1, 0, 1, 0, {}, {4, 4, 4, 4, 4, 4, 4, 4},
         {1, 0, 0, 0, 1, 0, 0, 0}, 1},
        {"byte 101 above 10: the waiting ones alone", 2, 0, 0, 0x10, {},
         {4, 4, 4, 8, 5}, {0, 0, 1, 1, 0}, 1},
        {"nothing", 2, 0, 0, 0, {}, {}, {}, 0},
        {"no grouping, 1x1: the even needles", 0, 0, 1, 0, {}, {4, 5, 4, 0, 5, 4}, {1, 0, 1, 0, 1, 0}, 1},
        {"no grouping, 1x1, byte 101 above 10: the waiting ones of the way taken", 0, 0, 1, 0x10, {},
         {4, 5, 0, 4}, {0, 0, 0, 1}, 1},
        {"no grouping: nothing", 0, 0, 0, 0, {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        engine.m_nTranMode = c.group;
        CCPL::m_bRDF = c.rdf;
        engine.m_n1x1Mode = c.oneByOne;
        engine.m_nDrop4Tran = c.drop4Tran;
        engine.m_pLoopOrigin.assign(kWidth, tagKNITINFO{});
        for (uint8_t n : c.loops) engine.m_pLoopOrigin[n].bBack = 1;
        std::vector<uint8_t> link(kWidth, 0);
        std::copy(c.link.begin(), c.link.end(), link.begin());
        std::vector<uint8_t> expected(kWidth, 0);
        std::copy(c.sel.begin(), c.sel.end(), expected.begin());
        std::vector<uint8_t> sel(kWidth, 7);
        EXPECT_EQ(engine.GetTransferStep(sel.data(), link.data(), kWidth), c.result) << c.name;
        EXPECT_EQ(sel, expected) << c.name;
    }
}

// Rows wider than a word, with gaps of many empty bytes that the selection passes
// over at once: a gap restarts the grouping however long it is, and needles after
// it, up to the row's last byte, are still chosen.
TEST_F(CCompileTranTest, LinkTransferSelectionAcrossLongGaps) {
    constexpr int kWide = 24;
    struct Case {
        const char* name;
        uint8_t group;
        int oneByOne;
        std::vector<std::pair<int, uint8_t>> link;  // needle, kind
        std::vector<int> sel;                       // needles selected
    };
    const Case cases[] = {
        {"grouping restarts after a long gap", 2, 0,
         {{0, 4}, {1, 4}, {2, 4}, {14, 4}, {15, 4}, {16, 4}, {17, 4}, {18, 4}, {21, 5}},
         {0, 1, 14, 15, 18, 21}},
        {"sparse needles, the last one in the row's tail", 0, 0, {{9, 4}, {23, 5}}, {9, 23}},
        {"1x1 counts every second needle across a gap", 1, 1,
         {{0, 4}, {2, 4}, {4, 4}, {16, 4}, {18, 4}}, {0, 4, 16}},
    };
    for (const Case& c : cases) {
        engine.m_nWidth = kWide;
        engine.m_nTranMode = c.group;
        CCPL::m_bRDF = 0;
        engine.m_n1x1Mode = c.oneByOne;
        engine.m_nDrop4Tran = 0;
        engine.m_pLoopOrigin.assign(kWide, tagKNITINFO{});
        std::vector<uint8_t> link(kWide, 0);
        for (const auto& [needle, kind] : c.link) link[needle] = kind;
        std::vector<uint8_t> expected(kWide, 0);
        for (int needle : c.sel) expected[needle] = 1;
        std::vector<uint8_t> sel(kWide, 7);
        EXPECT_EQ(engine.GetTransferStep(sel.data(), link.data(), kWide), 1) << c.name;
        EXPECT_EQ(sel, expected) << c.name;
    }
}

}  // namespace ccompile_tran_test
