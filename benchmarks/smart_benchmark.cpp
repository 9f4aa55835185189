// Bind-off designs through back end 2: 1,000 needles with a 158 run at the left edge
// of every 4th row. Three figures per height, each per source row x needle: the whole
// compile, the carrier re-plan the needle walk makes after each bind-off (one re-plan
// of the expanded design, times the number of runs), and the bind-off's own rebuild of
// every run. Linear work keeps each figure flat as the rows grow. Run through
// scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/gauze_info.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"
#include "ulmo/smart/auto_trocar.h"

namespace {

using zt_test::TestPattern;

constexpr int kWidth = 1000;
constexpr int kRunEvery = 4;
constexpr int kRunNeedles = 4;  // even: no parity rows
constexpr uint8_t kFrontKnit = 1;

int Runs(int rows) { return (rows + kRunEvery - 1) / kRunEvery; }

// Plain rows of carrier 1 with the runs, on a canvas with room for every step.
TestPattern Design(int rows) {
    TestPattern p(kWidth, rows + Runs(rows) * kRunNeedles);
    for (int r = 0; r < rows; ++r) {
        std::memset(p.Row(0, r), kFrontKnit, kWidth);
        if (r % kRunEvery == 0) std::memset(p.Row(0, r), 158, kRunNeedles);
        p.OptRow(r)[ZT_OPT::kGauze1] = 1;
        ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
    }
    p.OptRow(rows - 1)[ZT_OPT::kEndMark] = 1;
    return p;
}

// The bind-off at every run row in walk order, as the needle walk meets them.
int ExpandAll(TestPattern& p, int rows, const uint8_t* sides) {
    SmartContext s;
    uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
    int height = rows;
    for (int i = 0; i < height; ++i) {
        if (CCPL::HasTrocarColor(p.Row(0, i), 1, kWidth) == 0) continue;
        if (ExpandSmartTrocar(s, planes, kWidth, p.Rows(), p.Opt(), height, i, sides, nullptr, 0) != 0) return -1;
        height = CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, p.Rows());
    }
    return height;
}

// scripts/bench.sh divides the time by the cells: source rows x needles.
void PerCell(benchmark::State& state, int rows) { state.counters["cells"] = static_cast<double>(rows) * kWidth; }

void BM_Compile(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    zt_test::NoWarningPause noPause;
    zt_test::ScopedActStep actStep(zt_test::StandardActStep());
    zt::MessageRecorder recorder;
    CCompileSession session(&recorder);
    const TestPattern design = Design(rows);
    for (auto _ : state) {
        state.PauseTiming();
        TestPattern p = design;
        zt_test::TempFolder folder;
        recorder.sent.clear();
        state.ResumeTiming();
        CCompile2 e;
        e.m_nWidth = kWidth;
        e.m_nHeight = static_cast<int16_t>(rows);
        e.m_nSysCams = 2;
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        if ((e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, p.Rows(), folder / "piece") & 1u) == 0) {
            state.SkipWithError("the design did not compile");
        }
    }
    PerCell(state, rows);
}

// One re-plan of the expanded design per run, as the walk makes them.
void BM_Replan(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    TestPattern p = Design(rows);
    const uint8_t sides[16] = {};
    const int height = ExpandAll(p, rows, sides);
    if (height < 0) state.SkipWithError("the design did not expand");
    CCompile2 e;
    e.m_nWidth = kWidth;
    std::vector<tagGAUZEINFO> plans(static_cast<size_t>(p.Rows()));
    for (auto _ : state) {
        for (int run = 0; run < Runs(rows); ++run) {
            std::fill(plans.begin(), plans.end(), tagGAUZEINFO{});
            e.ShowGauzeDrt(p.Planes(), p.Opt(), kWidth, ZT_OPT::kSize, height, plans.data(), 0);
        }
    }
    PerCell(state, rows);
}

void BM_Rebuild(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const TestPattern design = Design(rows);
    const uint8_t sides[16] = {};
    for (auto _ : state) {
        state.PauseTiming();
        TestPattern p = design;
        state.ResumeTiming();
        if (ExpandAll(p, rows, sides) < 0) state.SkipWithError("the design did not expand");
    }
    PerCell(state, rows);
}

void Heights(benchmark::internal::Benchmark* b) {
    for (const int rows : {500, 1000, 2000, 4000}) b->Arg(rows);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Compile)->Apply(Heights)->Iterations(1);
BENCHMARK(BM_Replan)->Apply(Heights);
BENCHMARK(BM_Rebuild)->Apply(Heights);

}  // namespace

BENCHMARK_MAIN();
