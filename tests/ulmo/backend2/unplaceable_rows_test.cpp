// Rows that no cam system of back end 2 will take: under direction rule 12 every pass
// starts on system 2, and a racked row's transfers conflict with the racking of the
// row system 1 last served. The compile must stop at the row, never turn passes for
// ever.

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "tests/ulmo/backend2/walks_fixture.h"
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

void Build(TestPattern& p, const Design& d) {
    Plain(p, kRows, 12);
    d.build(p, kRows);
    for (int r = 0; r < p.Rows(); ++r) ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
    p.OptRow(kRows - 1)[ZT_OPT::kEndMark] = 1;
}

// Whether a compile of the design ends before its walk turned kMaxPasses passes. The
// compile runs in a child process, where a watcher ends the child once the pass counter
// goes past the bound: a walk that never ends cannot hold up the test.
constexpr int kMaxPasses = 1000;  // the designs need fewer than twenty
enum ChildEnd { kEnded = 0, kTooManyPasses = 3 };

bool EndsWithinPasses(const Design& d, uint8_t systems) {
    const pid_t child = fork();
    if (child == 0) {
        TestPattern p(kWidth, kCanvas);
        Build(p, d);
        std::vector<uint16_t> lines(static_cast<size_t>(p.Rows()), 0);
        CCompile2 e;
        e.m_nWidth = kWidth;
        e.m_nHeight = kRows;
        e.m_nSysCams = systems;
        e.m_pLinePair = lines.data();
        e.m_nLinePairs = p.Rows();
        std::thread([&e] {
            // The counter wraps: it is read again until it stands past the bound.
            while (std::atomic_ref<int16_t>(e.m_nConCount).load(std::memory_order_relaxed) <= kMaxPasses) {
                std::this_thread::yield();
            }
            _exit(kTooManyPasses);
        }).detach();
        TempFolder folder;
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, p.Rows(), folder / "piece");
        _exit(kEnded);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == kEnded;
}

// Each design stops at its first racked row that no system takes, with the row and
// needle of the transfer or stitch refused, on two and three systems, and leaves no file.
TEST_F(Backend2Walks, ARowNoSystemTakesStopsTheCompileAtTheRow) {
    struct Case {
        const Design& design;
        std::pair<int32_t, int32_t> status;
    };
    const Case cases[] = {
        // Row 1's transfer to the back at needle 5.
        {kRackedUnderRule12[0], {ZT_ST_CAM_ERROR, ulmo::StatusRowCol(1, 5)}},
        // Row 1 knits and hands its transfers to the link; row 2's back stitch at
        // needle 5 goes to no system after row 1's racking.
        {kRackedUnderRule12[1], {ZT_ST_CAM_ERROR, ulmo::StatusRowCol(2, 5)}},
    };
    for (const Case& k : cases) {
        for (const uint8_t systems : {2, 3}) {
            SCOPED_TRACE(::testing::Message() << k.design.name << ", " << int(systems) << " systems");
            ASSERT_TRUE(EndsWithinPasses(k.design, systems));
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

}  // namespace backend2_unplaceable_rows_test
}  // namespace zt_test
