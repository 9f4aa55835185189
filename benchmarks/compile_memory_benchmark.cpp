// The peak memory of 1,000 x 2,000 compiles. Each compile runs in a child process of
// its own, so that the peak resident size (counter `peak_rss_MiB`) is that compile's
// and nothing else's.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <optional>
#include <string>
#include <utility>

#include "benchmarks/child_run.h"
#include "tests/support/sample_designs.h"
#include "tests/support/temp_folder.h"

namespace {

using zt_test::SampleKind;

void BM_PeakMemory(benchmark::State& state, zt_test::SampleDesign design) {
    rusage usage{};
    for (auto _ : state) {
        zt_test::TempFolder out;
        const std::optional<bool> compiled =
            bench::RunInChild([&] { return zt_test::CompileSample(design, out.Path()).compiled; }, &usage);
        if (!compiled || !*compiled) state.SkipWithError("the design did not compile");
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

const int kRegistered = [] {
    for (const auto& [name, kind] : {std::pair{"plain", SampleKind::Plain}, {"jacquard", SampleKind::Jacquard}}) {
        benchmark::RegisterBenchmark((std::string("PeakMemory/") + name + "/1000x2000").c_str(), BM_PeakMemory,
                                     zt_test::SampleDesign{kind, 1000, 2000, 0, false, 1})
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
