// The knitting simulation's view of a large program (1000 needles × 2000 rows, 1920 ×
// 1040 client, grid and symbols at cell size 16): one whole frame drawn from scratch
// (under 30 ms), and one step of the machine panel a row forward with the view kept
// between paints (under 5 ms from the step to the presented frame); the line tool and a
// lifted block following the pointer. Run with --benchmark_repetitions=20 for the
// median and the minimum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "libs/draw/raster.h"
#include "stovik/core/needle_rows_view.h"
#include "stovik/core/view_frame.h"
#include "stovik/core/view_geometry.h"
#include "stovik/core/view_kept_frame.h"
#include "stovik/core/view_symbols.h"
#include "stovik/core/view_tools.h"

namespace {

// The fastest repetition, beside the median: the floor a loaded machine hides.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

constexpr int kNeedles = 1000;
constexpr int kRows = 2000;

stovik::ViewImage LargeImage() {
    std::vector<uint8_t> cells(static_cast<size_t>(kNeedles) * kRows);
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<uint8_t>((i * 7 + i / kNeedles) % 16);
    stovik::ViewImage image;
    image.Load(stovik::NeedleRowsView{.bytes = cells, .width = kNeedles, .height = kRows});
    return image;
}

stovik::ViewGeometry FullScreen(int cell) {
    stovik::ViewGeometry view;
    view.columns = stovik::ViewColumnsFor(kNeedles);
    view.rows = stovik::ViewRowsFor(kRows);
    view.cell = cell;
    view.clientWidth = 1920;
    view.clientHeight = 1040;
    view.ShowBottom();
    return view;
}

void BM_StovikViewFrame(benchmark::State& state) {
    const stovik::ViewImage image = LargeImage();
    const stovik::ViewGeometry view = FullScreen(static_cast<int>(state.range(0)));
    const draw::Raster symbols = stovik::MakeViewSymbolSheet();
    draw::Raster frame;
    for (auto _ : state) {
        stovik::RenderViewFrame(frame, stovik::ViewFrameInput{.view = view, .image = image, .symbols = symbols});
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_StovikViewFrame)->Arg(16)->Arg(2)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// The machine panel steps one row forward: the marked rows move up a row, the view
// follows them by a row, they blink white and the mouse rests over the view; the kept
// frame is presented.
void BM_StovikStepRow(benchmark::State& state) {
    const stovik::ViewImage image = LargeImage();
    stovik::ViewGeometry view = FullScreen(static_cast<int>(state.range(0)));
    const draw::Raster symbols = stovik::MakeViewSymbolSheet();
    stovik::ViewKeptFrame kept;
    int row = 1;
    std::vector<int> white;
    const auto input = [&] {
        return stovik::ViewFrameInput{
            .view = view, .image = image, .symbols = symbols, .whiteRows = white, .cursorX = 700, .cursorY = 500};
    };
    kept.Present(input());
    for (auto _ : state) {
        row = row % (kRows - 1) + 1;
        if (row == 1) view.ShowBottom();
        else view.ScrollBy(0, -view.cell);
        stovik::RowMarks marks{};
        marks[0] = static_cast<uint16_t>(row);
        marks[1] = static_cast<uint16_t>(row + 1);
        view.ScrollToMarks(marks);
        white = {row, row + 1};
        benchmark::DoNotOptimize(kept.Present(input()));
    }
}
BENCHMARK(BM_StovikStepRow)->Arg(16)->Arg(2)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// The line tool (0) or a lifted block of 40 × 30 cells (1) follows the pointer across
// the view, one cell a move; each move's frame is presented.
void BM_StovikToolMove(benchmark::State& state) {
    stovik::ViewImage image = LargeImage();
    const stovik::ViewGeometry view = FullScreen(16);
    const draw::Raster symbols = stovik::MakeViewSymbolSheet();
    stovik::ViewKeptFrame kept;
    const int firstRow = view.CellFromPoint(0, view.clientHeight - 1).row;
    const stovik::CellPos anchor{10, firstRow + 20};
    if (state.range(0) == 0) {
        image.SetTool(stovik::ViewTool::kLine);
        image.SetColour(5);
        image.LeftDown(anchor);
    } else {
        image.SetTool(stovik::ViewTool::kRegion);
        image.LeftDown(anchor);
        image.MouseMove({anchor.needle + 39, anchor.row + 29});
        image.LeftDown({anchor.needle + 39, anchor.row + 29});
        image.LeftDown(anchor);
    }
    int step = 0;
    for (auto _ : state) {
        const stovik::CellPos cell{anchor.needle + 20 + step % 60, anchor.row + (step / 60) % 20};
        ++step;
        image.MouseMove(cell);
        benchmark::DoNotOptimize(kept.Present(stovik::ViewFrameInput{
            .view = view, .image = image, .symbols = symbols, .cursorX = 700, .cursorY = 500}));
    }
}
BENCHMARK(BM_StovikToolMove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

}  // namespace

BENCHMARK_MAIN();
