// The peak memory of a 1,000 x 2,000 plain compile. A program of its own, so that the
// process's peak resident size (counter `peak_rss_MiB`) is the compile's and nothing
// else's.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "tests/support/sample_designs.h"
#include "tests/support/temp_folder.h"

namespace {

void BM_PeakMemory(benchmark::State& state) {
    const zt_test::SampleDesign design{zt_test::SampleKind::Plain, 1000, 2000, 0, false, 1};
    for (auto _ : state) {
        zt_test::TempFolder out;
        if (!zt_test::CompileSample(design, out.Path()).compiled) {
            state.SkipWithError("the design did not compile");
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["cells"] = 1000.0 * 2000.0;
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Name("PeakMemory/plain/1000x2000")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
