// One full-screen frame of the knitting simulation's view of a large program
// (1000 needles × 2000 rows, 1920 × 1040 client, grid and symbols at cell size 16),
// drawn as the view paints it. Aimed at under 30 ms per frame. Run with
// --benchmark_repetitions=20 for the median.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "libs/draw/raster.h"
#include "stovik/core/needle_rows_view.h"
#include "stovik/core/view_frame.h"
#include "stovik/core/view_geometry.h"
#include "stovik/core/view_symbols.h"
#include "stovik/core/view_tools.h"

namespace {

constexpr int kNeedles = 1000;
constexpr int kRows = 2000;

void BM_StovikViewFrame(benchmark::State& state) {
    std::vector<uint8_t> cells(static_cast<size_t>(kNeedles) * kRows);
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<uint8_t>((i * 7 + i / kNeedles) % 16);
    stovik::ViewImage image;
    image.Load(stovik::NeedleRowsView{.bytes = cells, .width = kNeedles, .height = kRows});
    stovik::ViewGeometry view;
    view.columns = stovik::ViewColumnsFor(kNeedles);
    view.rows = stovik::ViewRowsFor(kRows);
    view.cell = static_cast<int>(state.range(0));
    view.clientWidth = 1920;
    view.clientHeight = 1040;
    view.ShowBottom();
    const draw::Raster symbols = stovik::MakeViewSymbolSheet();
    draw::Raster frame;
    for (auto _ : state) {
        stovik::RenderViewFrame(frame, stovik::ViewFrameInput{.view = view, .image = image, .symbols = symbols});
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_StovikViewFrame)->Arg(16)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
