// One full-screen frame of a large design as the pattern view paints it:
// cells through the palette, the grid from 5-pixel cells, stitch symbols at
// 20-pixel cells. Run with --benchmark_repetitions=20 for the median.
#include <benchmark/benchmark.h>

#include <vector>

#include "libs/draw/cell_render.h"
#include "libs/draw/grid_drawing.h"
#include "libs/draw/mem_dc_cache.h"

namespace {

constexpr int kColumns = 1000;
constexpr int kRows = 2000;
constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;

// The generator starts from a fixed seed, so every run paints the same cells and timings stay
// comparable. Padding bytes past the last column stay zero.
std::vector<uint8_t> MakeDesign() {
    const int stride = draw::Plane8View::PaddedStride(kColumns);
    std::vector<uint8_t> cells(static_cast<size_t>(stride) * kRows);
    uint32_t seed = 12345;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            seed = seed * 1103515245u + 12345u;
            // Takes the top byte because the low bits of a generator modulo 2^32 repeat quickly;
            // the lowest byte cycles after 256 draws.
            cells[static_cast<size_t>(row) * stride + col] = static_cast<uint8_t>(seed >> 24);
        }
    return cells;
}

void BM_RenderFrame(benchmark::State& state) {
    const int cell = static_cast<int>(state.range(0));
    // Static, so the three cell sizes share one design, built before the timed loop.
    static const std::vector<uint8_t> design = MakeDesign();
    const draw::Plane8View plane = draw::Plane8View::Padded(design.data(), kColumns, kRows);
    draw::Palette256 palette;
    // The mask matters from v = 254, where the product first exceeds 24 bits; 255 gives 0x0203F9.
    for (int v = 0; v < 256; ++v)
        palette.colors[v] = static_cast<uint32_t>(v * 0x010307) & 0xFFFFFF;
    const draw::Raster& sheet = draw::GetMemDCCache().Sheet(draw::CMemDCCache::kNormal);
    const draw::Pen thin{.color = 0xC0C0C0};
    const draw::Pen thick{.color = 0x404040};
    draw::Raster frame(kFrameWidth, kFrameHeight);

    // Scrolled into the middle of the design.
    const int scrollX = kColumns * cell / 3, scrollY = kRows * cell / 3;
    // At cell 20 the scroll is (6666, 13333), so the frame starts inside a cell. At cell 1 only
    // 667 design pixels remain right of the scroll, fewer than the frame's 1920.
    const draw::SrcInfo src =
        draw::GetSrcInfo(kFrameWidth, kFrameHeight, scrollX, scrollY, kColumns, kRows, cell, cell);
    for (auto _ : state) {
        draw::RenderCells(frame, plane, src.firstColumn, src.firstRow, src.columns, src.rows, cell,
                          palette);
        if (cell >= 5)
            draw::DrawGrid(frame, scrollX, scrollY, src.columns * cell, src.rows * cell, kRows,
                           cell, thin, thick);
        if (cell == 20)
            draw::ShowStitch(frame, sheet, src.firstColumn, src.firstRow, src.columns, src.rows,
                             plane, 20, 16);
        // Exposing the pixel pointer and clobbering memory keeps the compiler from discarding the
        // frame's writes as unused.
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_RenderFrame)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
