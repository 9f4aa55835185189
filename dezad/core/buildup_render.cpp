#include "dezad/core/buildup_render.h"

#include "dezad/core/draw_pass.h"
#include "libs/draw/primitives.h"

namespace dezad {
namespace {

void DrawGrid(draw::Raster& cache) {
    const int w = cache.width(), h = cache.height();
    const draw::Pen grey{kGridColour, 1};
    for (int k = 1; k <= h / kRowHeight; ++k) {
        const int y = kRowHeight * k;
        draw::DrawLine(cache, 0, y, w, y, grey);
        for (int j = 0; j < w / kCellWidth; ++j) {
            // Where the front (left) and the back (right) needle of the cell stand.
            cache.Set(kCellWidth * j + 7, y - 8, kGridColour);
            cache.Set(kCellWidth * j + 12, y - 22, kGridColour);
        }
    }
    const draw::Pen column{kColumnLineColour, 1};
    for (int j = 0; j < w / kCellWidth; ++j)
        draw::DrawLine(cache, kCellWidth * j, 0, kCellWidth * j, h, column);
}

// A mark outlines the back (upper) or front (lower) half of cell (column, row), both
// 1-based.
void DrawMark(draw::Raster& cache, const TraceMark& mark) {
    const int top = kRowHeight * mark.nRow - (mark.nBed == 1 ? 15 : 30);
    draw::DrawRect(cache, kCellWidth * (mark.nColumn - 1), top, kCellWidth, 15,
                   draw::Pen{kTraceMarkColour, kPenWidth});
}

}  // namespace

void RenderBuildup(draw::Raster& cache, const BuildupScene& scene) {
    const BuildupGeometry& view = scene.view;
    if (cache.width() != view.CacheWidth() || cache.height() != view.CacheHeight())
        cache = draw::Raster(view.CacheWidth(), view.CacheHeight(), draw::kBlack);
    // The whole ground is cleared even while blinking, so that a load during the blink
    // leaves nothing of the previous picture.
    cache.Fill(draw::kBlack);
    if (scene.blink && scene.selectedRow >= 0)
        draw::FillRect(cache, 0, kRowHeight * scene.selectedRow, view.clientWidth, kRowHeight,
                       scene.blinkColour);
    DrawGrid(cache);

    const VisibleRange visible = view.Visible();
    const PassPlace place{0, visible.firstNeedle, view.clientWidth / kCellWidth + 2};
    const int count = static_cast<int>(scene.picture.passes.size());
    for (int r = 0; r < visible.rows; ++r) {
        const int pass = visible.firstPass + visible.rows - 1 - r;
        if (pass < 0 || pass >= count) continue;
        PassPlace at = place;
        at.top = kRowHeight * r;
        DrawPass(cache, scene.picture, pass, at, scene.pens);
    }
    // Over every pass, so that no later pass covers a mark.
    for (const TraceMark& mark : scene.marks) DrawMark(cache, mark);
}

}  // namespace dezad
