// Rows that no cam system of back end 2 will take: under direction rule 12 every pass
// starts on system 2, and a racked row's transfers conflict with the racking of the
// row system 1 last served. The compile must stop at the row, never turn passes for
// ever.

#include <functional>
#include <iterator>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/pass_bound.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace backend2_unplaceable_rows_test {

constexpr int kRows = 4;
constexpr uint8_t kToBack = 100;
constexpr uint8_t kToFront = 110;
constexpr uint8_t kKnitThenToBack = 20;

// Rows 0 and 2 racked two needles to the left.
void RackEvenRows(TestPattern& p) {
    for (const int r : {0, 2}) {
        p.OptRow(r)[ZT_OPT::kRockDrt] = 1;
        p.OptRow(r)[ZT_OPT::kRockNum] = 2;
    }
}

const Design kRackedUnderRule12[] = {
    {"transfer rows",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; ++r) Fill(p, r, 4, 7, r % 2 == 0 ? kToBack : kToFront);
         RackEvenRows(p);
     }},
    {"knitting with transfers",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; ++r) {
             Fill(p, r, 0, 9, r % 2 == 0 ? kKnitThenToBack : kBack);
             if (r % 2 == 1 && r + 1 < rows) Fill(p, r, 0, 3, kToFront);
         }
         RackEvenRows(p);
     }},
};

// Rows 0..rows-1 of the design marked as a compile marks them: source rows and the end.
void MarkRows(TestPattern& p, int rows) {
    for (int r = 0; r < p.Rows(); ++r) ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
    p.OptRow(rows - 1)[ZT_OPT::kEndMark] = 1;
}

void Build(TestPattern& p, const Design& d) {
    Plain(p, kRows, 12);
    d.build(p, kRows);
    MarkRows(p, kRows);
}

constexpr int kMaxPasses = 1000;  // the designs need fewer than thirty

// Whether a compile of the built design ends before its walk turned kMaxPasses passes.
bool EndsWithinPasses(const std::function<void(TestPattern&)>& build, uint8_t systems,
                      uint8_t macType = 0) {
    return CompileEndsWithinPasses<CCompile2>(kMaxPasses, [&](CCompile2& e) {
        TestPattern p(kWidth, kCanvas);
        build(p);
        MarkRows(p, kRows);
        std::vector<uint16_t> lines(static_cast<size_t>(p.Rows()), 0);
        e.m_nWidth = kWidth;
        e.m_nHeight = kRows;
        e.m_nSysCams = systems;
        e.m_nMacType = macType;
        e.m_pLinePair = lines.data();
        e.m_nLinePairs = p.Rows();
        TempFolder folder;
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, p.Rows(), folder / "piece");
    });
}

// Each design stops at its first racked row that no system takes, with the row and
// needle of the transfer or stitch refused, on two and three systems, and leaves no file.
TEST_F(Backend2Walks, ARowNoSystemTakesStopsTheCompileAtTheRow) {
    struct Case {
        const Design& design;
        std::pair<int32_t, int32_t> status;
    };
    const Case cases[] = {
        // The first row's transfer to the back at needle 5 (statuses count rows from 1).
        {kRackedUnderRule12[0], {ZT_ST_CAM_ERROR, ulmo::StatusRowCol(1, 5)}},
        // The first row knits and hands its transfers to the link; the second row's back
        // stitch at needle 5 goes to no system after the first row's racking.
        {kRackedUnderRule12[1], {ZT_ST_CAM_ERROR, ulmo::StatusRowCol(2, 5)}},
    };
    for (const Case& k : cases) {
        for (const uint8_t systems : {2, 3}) {
            SCOPED_TRACE(::testing::Message() << k.design.name << ", " << int(systems) << " systems");
            ASSERT_TRUE(EndsWithinPasses([&](TestPattern& p) { Build(p, k.design); }, systems));
            TestPattern p(kWidth, kCanvas);
            Build(p, k.design);
            const Compiled c = Compile(p, kRows, systems);
            EXPECT_EQ(c.result, 0u);
            ASSERT_GE(c.messages.size(), 2u) << Told(c);
            EXPECT_EQ(c.messages[c.messages.size() - 2], k.status) << Told(c);
            EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
            EXPECT_FALSE(c.filesLeft);
        }
    }
}

// The same rows under the rules that start passes on system 1 still compile, and the
// two walks agree over them.
TEST_F(Backend2Walks, RackedRowsUnderOtherRulesStillCompile) {
    ExpectWalksAgree(kRackedUnderRule12, {0, 1, 2, 11});
}

// Ribs of front and back rows with transfers between them, the direction rules mixed
// row by row and one row racked, on two and three systems, for controller types 0 and
// 5: every compile ends, with both files or with a stop that names why and leaves none.
TEST_F(Backend2Walks, RibsOfMixedRulesWithARackedRowAlwaysEnd) {
    constexpr uint8_t kRules[] = {0, 1, 2, 11, 12};
    const auto rib = [&](int racked, int shift) {
        return [=](TestPattern& p) {
            Plain(p, kRows, 0);
            for (int r = 0; r < kRows; ++r) {
                Fill(p, r, 0, 9, r % 2 == 0 ? kKnitThenToBack : kBack);
                if (r % 2 == 1 && r + 1 < kRows) Fill(p, r, 0, 3, kToFront);
                p.OptRow(r)[ZT_OPT::kSystemSelect] = kRules[(r + shift) % std::size(kRules)];
            }
            p.OptRow(racked)[ZT_OPT::kRockDrt] = 1;
            p.OptRow(racked)[ZT_OPT::kRockNum] = 2;
        };
    };
    int compiled = 0, stopped = 0;
    for (const uint8_t type : {0, 5}) {
        for (const uint8_t systems : {2, 3}) {
            for (int racked = 0; racked < kRows; ++racked) {
                for (size_t shift = 0; shift < std::size(kRules); ++shift) {
                    SCOPED_TRACE(::testing::Message() << "controller type " << int(type) << ", " << int(systems)
                                                      << " systems, row " << racked << " racked, rules from "
                                                      << int(kRules[shift]));
                    const auto build = rib(racked, static_cast<int>(shift));
                    ASSERT_TRUE(EndsWithinPasses(build, systems, type));
                    macType_ = type;
                    TestPattern p(kWidth, kCanvas);
                    build(p);
                    const Compiled c = Compile(p, kRows, systems);
                    if ((c.result & 1u) != 0) {
                        ++compiled;
                        continue;
                    }
                    ++stopped;
                    ASSERT_GE(c.messages.size(), 2u) << Told(c);
                    const int32_t why = c.messages[c.messages.size() - 2].first;
                    EXPECT_TRUE(why == ZT_ST_CAM_ERROR || why == ZT_ST_END_ON_RIGHT) << Told(c);
                    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
                    EXPECT_FALSE(c.filesLeft);
                }
            }
        }
    }
    EXPECT_GT(compiled, 0);
    EXPECT_GT(stopped, 0);
}

}  // namespace backend2_unplaceable_rows_test
}  // namespace zt_test
