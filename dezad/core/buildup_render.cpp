#include "dezad/core/buildup_render.h"

#include <algorithm>

#include "dezad/core/draw_pass.h"
#include "libs/draw/primitives.h"

namespace dezad {
namespace {

// A mark outlines the back (upper) or front (lower) half of cell (column, row), both
// 1-based.
void DrawMark(draw::Raster& cache, const TraceMark& mark) {
    const int top = kRowHeight * mark.nRow - (mark.nBed == 1 ? 15 : 30);
    draw::DrawRect(cache, kCellWidth * (mark.nColumn - 1), top, kCellWidth, 15,
                   draw::Pen{kTraceMarkColour, kPenWidth});
}

// The layer of a cache `cacheHeight` high from display row `firstRow` on, drawn from
// (0, 0) of `target`, which is as wide as the cache. A pass draws a little into the
// rows beside its own, so the passes of the rows beside the target's are drawn too.
void DrawLayer(draw::Raster& target, const BuildupScene& scene, int cacheHeight, int firstRow) {
    const BuildupGeometry& view = scene.view;
    const int w = target.width();
    const int y0 = kRowHeight * firstRow;
    // The whole ground is cleared even while blinking, so that a load during the blink
    // leaves nothing of the previous picture.
    target.Fill(draw::kBlack);
    if (scene.blink && scene.selectedRow >= 0)
        draw::FillRect(target, 0, kRowHeight * scene.selectedRow - y0, view.clientWidth, kRowHeight,
                       scene.blinkColour);

    const draw::Pen grey{kGridColour, 1};
    for (int k = std::max(1, firstRow); k <= cacheHeight / kRowHeight; ++k) {
        const int y = kRowHeight * k - y0;
        if (y - kRowHeight >= target.height()) break;
        draw::DrawLine(target, 0, y, w, y, grey);
        for (int j = 0; j < w / kCellWidth; ++j) {
            // Where the front (left) and the back (right) needle of the cell stand.
            target.Set(kCellWidth * j + 7, y - 8, kGridColour);
            target.Set(kCellWidth * j + 12, y - 22, kGridColour);
        }
    }
    const draw::Pen column{kColumnLineColour, 1};
    const int bottom = std::min(cacheHeight - y0, target.height());
    for (int j = 0; j < w / kCellWidth; ++j) draw::DrawLine(target, kCellWidth * j, 0, kCellWidth * j, bottom, column);

    const VisibleRange visible = view.Visible();
    const PassPlace place{0, visible.firstNeedle, view.clientWidth / kCellWidth + 2};
    const int count = static_cast<int>(scene.picture.passes.size());
    const int lastRow = firstRow + (target.height() + kRowHeight - 1) / kRowHeight;
    for (int r = std::max(0, firstRow - 1); r < std::min(visible.rows, lastRow + 1); ++r) {
        const int pass = visible.firstPass + visible.rows - 1 - r;
        if (pass < 0 || pass >= count) continue;
        PassPlace at = place;
        at.top = kRowHeight * r - y0;
        DrawPass(target, scene.picture, pass, at, scene.pens);
    }
}

}  // namespace

void RenderBuildupLayer(draw::Raster& cache, const BuildupScene& scene) {
    const BuildupGeometry& view = scene.view;
    if (cache.width() != view.CacheWidth() || cache.height() != view.CacheHeight())
        cache.Reshape(view.CacheWidth(), view.CacheHeight(), draw::kBlack);
    DrawLayer(cache, scene, cache.height(), 0);
}

void RenderBuildupRows(draw::Raster& cache, const BuildupScene& scene, int firstRow, int endRow) {
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, (cache.height() + kRowHeight - 1) / kRowHeight);
    if (firstRow >= endRow) return;
    const int y0 = kRowHeight * firstRow;
    const int height = std::min(kRowHeight * endRow, cache.height()) - y0;
    draw::Raster rows(cache.width(), height, draw::kBlack);
    DrawLayer(rows, scene, cache.height(), firstRow);
    std::copy_n(rows.Row(0), static_cast<size_t>(cache.width()) * height, cache.Row(y0));
}

void DrawTraceMarks(draw::Raster& cache, const BuildupScene& scene) {
    // Over every pass, so that no later pass covers a mark.
    for (const TraceMark& mark : scene.marks) DrawMark(cache, mark);
}

void RenderBuildup(draw::Raster& cache, const BuildupScene& scene) {
    RenderBuildupLayer(cache, scene);
    DrawTraceMarks(cache, scene);
}

}  // namespace dezad
