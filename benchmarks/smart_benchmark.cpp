// Bind-off designs through back end 2: 1,000 needles with a 158 run at the left edge
// of every 4th row. Three figures per height, each per source row x needle: the whole
// compile, the carrier re-plan the needle walk makes after each bind-off (one re-plan
// of the expanded design, times the number of runs), and the bind-off's own rebuild of
// every run. Then inlay designs of the same width with an area every 20th row: the
// whole compile and the expansion of every area, and the whole compile of designs with
// a partial-jacquard run every 8th row. Linear work keeps each figure flat as
// the rows grow. Run through scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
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
#include "ulmo/quor/quor.h"
#include "ulmo/smart/auto_trocar.h"
#include "ulmo/smart/inlay_expand.h"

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

// The whole compile through back end 2 of a design whose end mark stands on its last
// source row; prepare sets what the engine needs beyond the machine, settings what the
// library needs.
void CompileBench(benchmark::State& state, const TestPattern& design,
                  const std::function<void(CCompile2&)>& prepare = {},
                  const LibrarySettings& settings = {}) {
    const int rows = static_cast<int>(state.range(0));
    zt_test::NoWarningPause noPause;
    zt_test::ScopedActStep actStep(zt_test::StandardActStep());
    zt::MessageRecorder recorder;
    CCompileSession session(&recorder, settings);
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
        if (prepare) prepare(e);
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        if ((e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, p.Rows(), folder / "piece") & 1u) == 0) {
            state.SkipWithError("the design did not compile");
        }
    }
    PerCell(state, rows);
}

void BM_Compile(benchmark::State& state) { CompileBench(state, Design(static_cast<int>(state.range(0)))); }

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

// Inlay designs: plain rows of carrier 1 with an area of knit type 40 every kAreaEvery
// rows, carrier 2 on the left half and carrier 3 on the right half of its rows. With a
// yarn delay of one row the area's carriers leave at its end, since the next area
// uses them only 16 rows on: each area is a run of its own, which the needle walk
// starts when it reaches it, and each run walks the design from row 0.
// The expansion keeps no count of passes: crossings, move rows and the carrier-less
// drop pairs of the securing stitches add passes, so where the carriage ends depends
// on the layout, and the back end stops a design whose last pass runs to the right
// (-137). Without the delay the carriers stay for the next area and draw the plain
// rows between into one run, where carrier 1 knits inlay sections in the run's
// alternating pass direction, split and crossed by the waiting carriers' one-needle
// places: areas of odd height then end on the right. Here carrier 1 knits an even number of
// plain rows on its own, the last ones after the last area's drop pairs, so the
// carriage ends on the left at every height.
constexpr int kAreaEvery = 20;
constexpr int kAreaRows = 4;
constexpr int kAreaFrom = 10;  // the first area's first row
constexpr uint8_t kYarnDelay = 1;
constexpr uint8_t kLeftCarrier = 162;  // front colours of carriers 2 and 3
constexpr uint8_t kRightCarrier = 163;

int Areas(int rows) { return (rows - kAreaFrom + kAreaEvery - 1) / kAreaEvery; }

// The expansion takes about 1.6 rows per source row.
TestPattern InlayDesign(int rows) {
    TestPattern p(kWidth, rows * 2);
    for (int r = 0; r < rows; ++r) {
        uint8_t* rec = p.OptRow(r);
        ulmo::SetOptSrcLine(rec, static_cast<uint16_t>(r + 1));
        if (r >= kAreaFrom && (r - kAreaFrom) % kAreaEvery < kAreaRows) {
            std::memset(p.Row(0, r), kLeftCarrier, kWidth / 2);
            std::memset(p.Row(0, r) + kWidth / 2, kRightCarrier, kWidth - kWidth / 2);
            rec[ZT_OPT::kKnitType] = ZtKnit::kAutoInlay;
        } else {
            std::memset(p.Row(0, r), kFrontKnit, kWidth);
            rec[ZT_OPT::kGauze1] = 1;
        }
    }
    p.OptRow(rows - 1)[ZT_OPT::kEndMark] = 1;
    return p;
}

// The library settings of the inlay designs: the yarn delay the inlay reads.
LibrarySettings InlaySettings() {
    LibrarySettings settings;
    settings.tflwYarnDelay = kYarnDelay;
    return settings;
}

// Each area's run in turn, as the needle walk meets them: a run takes the first area
// left, and an expanded area keeps no row of type 40.
int ExpandAreas(TestPattern& p, int rows) {
    SmartContext s;
    const uint8_t sides[16] = {};
    for (int area = 0; area < Areas(rows); ++area) {
        if (ExpandSmartInlay(s, p.Planes(), kWidth, p.Rows(), p.Opt(), sides) != 0) return -1;
    }
    return CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, p.Rows());
}

void BM_InlayCompile(benchmark::State& state) {
    CompileBench(state, InlayDesign(static_cast<int>(state.range(0))), {}, InlaySettings());
}

void BM_InlayExpand(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    CCompileSession session(nullptr, InlaySettings());
    const TestPattern design = InlayDesign(rows);
    for (auto _ : state) {
        state.PauseTiming();
        TestPattern p = design;
        state.ResumeTiming();
        if (ExpandAreas(p, rows) < 0) state.SkipWithError("the design did not expand");
    }
    PerCell(state, rows);
}

// Partial-jacquard designs: plain rows of carrier 1 with a run of two rows of knit type
// 70 every kPartTflwEvery rows from row kPartTflwFrom, carrier 2 on the left half and
// carrier 3 on the right half, backing type 1. Each run is a system of its own, which
// the needle walk starts two rows before it.
constexpr int kPartTflwEvery = 8;
constexpr int kPartTflwRows = 2;
constexpr int kPartTflwFrom = 4;

// The expansion takes about three rows per source row.
TestPattern PartTflwDesign(int rows) {
    TestPattern p(kWidth, rows * 4);
    for (int r = 0; r < rows; ++r) {
        uint8_t* rec = p.OptRow(r);
        ulmo::SetOptSrcLine(rec, static_cast<uint16_t>(r + 1));
        if (r >= kPartTflwFrom && (r - kPartTflwFrom) % kPartTflwEvery < kPartTflwRows && r + 1 < rows) {
            std::memset(p.Row(0, r), kLeftCarrier, kWidth / 2);
            std::memset(p.Row(0, r) + kWidth / 2, kRightCarrier, kWidth - kWidth / 2);
            rec[ZT_OPT::kKnitType] = 70;
            rec[ZT_OPT::kStyle] = 1;
        } else {
            std::memset(p.Row(0, r), kFrontKnit, kWidth);
            rec[ZT_OPT::kGauze1] = 1;
        }
    }
    p.OptRow(rows - 1)[ZT_OPT::kEndMark] = 1;
    return p;
}

void BM_PartTflwCompile(benchmark::State& state) {
    CompileBench(state, PartTflwDesign(static_cast<int>(state.range(0))));
}

// Air-layer bulge designs: plain rows of carrier 1 with a bulge row every
// kAirBulgeEvery rows from row kAirBulgeFrom, carrier 2's front colour over the row in
// two passes (three with the lone colour's extra one). Each row is a run of its own.
// Each bulge row turns the carriage once more than a plain row: an even number of them
// ends the design on the left.
constexpr int kAirBulgeEvery = 4;
constexpr int kAirBulgeFrom = 4;

// The expansion takes at most three rows per source row.
TestPattern AirBulgeDesign(int rows) {
    TestPattern p(kWidth, rows * 3);
    const int runs = ((rows - 2 - kAirBulgeFrom) / kAirBulgeEvery + 1) & ~1;
    for (int r = 0; r < rows; ++r) {
        uint8_t* rec = p.OptRow(r);
        ulmo::SetOptSrcLine(rec, static_cast<uint16_t>(r + 1));
        const int k = r - kAirBulgeFrom;
        if (k >= 0 && k % kAirBulgeEvery == 0 && k / kAirBulgeEvery < runs) {
            std::memset(p.Row(0, r), kLeftCarrier, kWidth);
            rec[ZT_OPT::kKnitType] = 76;
            rec[ZT_OPT::kStyle] = 2;
        } else {
            std::memset(p.Row(0, r), kFrontKnit, kWidth);
            rec[ZT_OPT::kGauze1] = 1;
        }
    }
    p.OptRow(rows - 1)[ZT_OPT::kEndMark] = 1;
    return p;
}

void BM_AirBulgeCompile(benchmark::State& state) {
    CompileBench(state, AirBulgeDesign(static_cast<int>(state.range(0))));
}

void Heights(benchmark::internal::Benchmark* b) {
    for (const int rows : {500, 1000, 2000, 4000}) b->Arg(rows);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Compile)->Apply(Heights)->Iterations(1);
BENCHMARK(BM_Replan)->Apply(Heights);
BENCHMARK(BM_Rebuild)->Apply(Heights);
BENCHMARK(BM_InlayCompile)->Apply(Heights)->Iterations(1);
BENCHMARK(BM_InlayExpand)->Apply(Heights);
BENCHMARK(BM_PartTflwCompile)->Apply(Heights)->Iterations(1);
BENCHMARK(BM_AirBulgeCompile)->Apply(Heights)->Iterations(1);

// Macro-colour designs: plain rows of carrier 1 with a run of macro colour 130 over the
// first kMacroNeedles needles of every kRunEvery-th row from row 2. The module, which
// stands above the design in the source pattern, draws the run as kMacroRows rows of
// front knitting: each macro row gets two rows inserted above it, and the carriage
// ends on the left at every height.
constexpr int kMacroNeedles = 100;
constexpr int kMacroRows = 3;
constexpr uint8_t kMacroColour = 130;

TestPattern MacroDesign(int rows) {
    const int module = rows + 1;  // 0-based colour row of the module
    TestPattern p(kWidth, rows + Runs(rows) * (kMacroRows - 1) + kMacroRows + 8);
    for (int r = 0; r < rows; ++r) {
        std::memset(p.Row(0, r), kFrontKnit, kWidth);
        if (r % kRunEvery == 2) std::memset(p.Row(0, r), kMacroColour, kMacroNeedles);
        p.OptRow(r)[ZT_OPT::kGauze1] = 1;
        ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
    }
    p.OptRow(rows - 1)[ZT_OPT::kEndMark] = 1;
    std::memset(p.Row(0, module), kMacroColour, kMacroNeedles);
    for (int k = 0; k < kMacroRows; ++k) {
        std::memset(p.Row(0, module + 3 + k), kFrontKnit, kMacroNeedles);
        p.OptRow(module + 3 + k)[ZT_OPT::kSmallPicCount] = 1;
    }
    return p;
}

void BM_MacroCompile(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    // The driver's unexpanded copy of the design is where the module is read.
    TestPattern source = MacroDesign(rows);
    const int16_t first = static_cast<int16_t>(rows + 2);
    std::vector<tagSMALLPIC> modules = {{first, static_cast<int16_t>(first + kMacroRows + 5), 1, 0, 1}};
    CompileBench(state, source, [&](CCompile2& e) {
        e.m_pMacroModule = &modules;
        CQUOR::SetSourceData(source.Plane(0), source.Opt());
    });
}
BENCHMARK(BM_MacroCompile)->Apply(Heights)->Iterations(1);
// Complex-row designs: plain rows of carrier 1 with a complex row (knit type 77) every
// kRunEvery rows, carrier 2 in a plain section on the left half and carrier 3 in one on
// the right, an empty needle between them. Each row is a run of its own, two passes; an
// even number of them keeps the design ending on the left.
TestPattern ComplexDesign(int rows) {
    TestPattern p(kWidth, rows * 2);
    const int complexRows = ((rows - 1) / kRunEvery) & ~1;
    for (int r = 0; r < rows; ++r) {
        uint8_t* rec = p.OptRow(r);
        ulmo::SetOptSrcLine(rec, static_cast<uint16_t>(r + 1));
        if (r % kRunEvery == kRunEvery - 1 && r / kRunEvery < complexRows) {
            std::memset(p.Row(0, r), kLeftCarrier, kWidth / 2);
            std::memset(p.Row(0, r) + kWidth / 2 + 1, kRightCarrier, kWidth - kWidth / 2 - 1);
            std::memset(p.Row(1, r), 1, kWidth);
            p.Row(1, r)[kWidth / 2] = 0;
            rec[ZT_OPT::kKnitType] = 77;
        } else {
            std::memset(p.Row(0, r), kFrontKnit, kWidth);
            rec[ZT_OPT::kGauze1] = 1;
        }
    }
    p.OptRow(rows - 1)[ZT_OPT::kEndMark] = 1;
    return p;
}

void BM_ComplexCompile(benchmark::State& state) {
    CompileBench(state, ComplexDesign(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_ComplexCompile)->Apply(Heights)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
