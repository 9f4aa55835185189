#pragma once

#include <cstdint>
#include <span>

#include "dezad/core/buildup_pens.h"
#include "dezad/core/buildup_picture.h"
#include "dezad/core/stitch_trace.h"
#include "dezad/core/view_geometry.h"
#include "libs/draw/raster.h"

// The build-up view's whole picture, drawn without a window into its cache: black
// ground, the grey grid with the two needle dots of every cell, the visible passes
// (DrawPass), the trace marks in red and, while the row blinks, the selected row's band.
namespace dezad {

struct BuildupScene {
    const BuildupGeometry& view;
    const BuildupPicture& picture;
    const BuildupPens& pens;
    std::span<const TraceMark> marks;
    bool blink = false;        // RowBlink::On()
    uint32_t blinkColour = 0;  // RowBlink::Colour()
    int selectedRow = -1;      // the row ruler's selected row, -1 none
};

// Grid and mark colours.
inline constexpr uint32_t kGridColour = draw::Xrgb(127, 127, 127);
inline constexpr uint32_t kColumnLineColour = draw::Xrgb(64, 0, 0);
inline constexpr uint32_t kTraceMarkColour = draw::Xrgb(255, 0, 0);

// Redraws the cache, first resizing it to view.CacheWidth() × view.CacheHeight(). The
// window shows it from (view.SourceX(), view.SourceY()).
void RenderBuildup(draw::Raster& cache, const BuildupScene& scene);

// The cache without the trace marks, resized as above.
void RenderBuildupLayer(draw::Raster& cache, const BuildupScene& scene);
// Redraws display rows [firstRow, endRow) of a cache of the right size as
// RenderBuildupLayer draws them, leaving the other rows as they are.
void RenderBuildupRows(draw::Raster& cache, const BuildupScene& scene, int firstRow, int endRow);
// The trace marks over the layer.
void DrawTraceMarks(draw::Raster& cache, const BuildupScene& scene);

}  // namespace dezad
