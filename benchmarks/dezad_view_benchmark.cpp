// The build-up view of a large panel (1000 needles, 2000 knitted passes, 1920 × 1040
// client): the whole cache drawn from scratch, and one line of the vertical scroll bar
// with the kept cache. Run with --benchmark_repetitions=20 for the median.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "dezad/core/buildup_kept_frame.h"
#include "dezad/core/buildup_render.h"
#include "tests/dezad/core/buildup_fixtures.h"

namespace {

constexpr int kNeedles = 1000;
constexpr int kPasses = 2000;

// Both beds of every pass point at the one grid row, so the passes differ only in their carrier,
// which cycles from 1 to 8: pass 7 gets 8 and pass 8 gets 1 again.
dezad::BuildupPicture LargePicture() {
    std::vector<uint8_t> row(kNeedles);
    // Needles 0, 1, 2, 3 get 1, 2, 3, 1, so no needle holds 0 and neighbours always differ.
    for (int n = 0; n < kNeedles; ++n) row[static_cast<size_t>(n)] = static_cast<uint8_t>(n % 3 + 1);
    dezad::BuildupPicture picture;
    picture.grid = dezad_test::Grid(kNeedles, {row});
    for (int p = 0; p < kPasses; ++p)
        picture.passes.push_back(dezad_test::MakePass({.backRow = 1, .backAct = 1, .backMain = {1}, .frontRow = 1,
                                                       .frontAct = 1, .frontMain = {2},
                                                       .carrier = static_cast<uint8_t>(p % 8 + 1)}));
    return picture;
}

dezad::BuildupGeometry FullScreen() {
    dezad::BuildupGeometry view{.clientWidth = 1920, .clientHeight = 1040, .width = kNeedles, .passCount = kPasses};
    // Starting at the bottom leaves the line-up case rows above to scroll into.
    view.ShowBottom();
    return view;
}

void BM_DezadViewWhole(benchmark::State& state) {
    const dezad::BuildupPicture picture = LargePicture();
    const dezad::BuildupGeometry view = FullScreen();
    const dezad::BuildupPens pens;
    draw::Raster cache;
    for (auto _ : state) {
        dezad::RenderBuildup(cache, {.view = view, .picture = picture, .pens = pens});
        benchmark::DoNotOptimize(cache);
    }
}
BENCHMARK(BM_DezadViewWhole)->Unit(benchmark::kMillisecond);

void BM_DezadViewLineUp(benchmark::State& state) {
    const dezad::BuildupPicture picture = LargePicture();
    dezad::BuildupGeometry view = FullScreen();
    const dezad::BuildupPens pens;
    // Stays empty: the scroll handler takes a mark list, and this case has no marks to give it.
    std::vector<dezad::TraceMark> marks;
    dezad::BuildupKeptFrame kept;
    // The first frame is presented before the loop, so its cost stays out of the timing.
    kept.Present({.view = view, .picture = picture, .pens = pens});
    for (auto _ : state) {
        // With less than one row left above, the view jumps back to the bottom, and that
        // iteration's frame follows the jump as well as the line.
        if (view.scrollY < dezad::kRowHeight) view.ShowBottom();
        dezad::OnVScroll(view, marks, dezad::ScrollCode::LineBack);
        benchmark::DoNotOptimize(kept.Present({.view = view, .picture = picture, .pens = pens}));
    }
}
BENCHMARK(BM_DezadViewLineUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
