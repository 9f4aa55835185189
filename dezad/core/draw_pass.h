#pragma once

#include "dezad/core/buildup_pens.h"
#include "dezad/core/buildup_picture.h"
#include "libs/draw/raster.h"

// One pass of the build-up picture in its display row of the view's cache: the loop
// shape of each needle's action in the pen of the action or of its carrier, the yarn
// joining the loops of each carrier and the carrier labels.
namespace dezad {

// Where the pass is drawn: its row's top y, and the visible needles firstNeedle …
// firstNeedle + needles - 1 (0-based), drawn from x = 0 in 20-pixel columns.
struct PassPlace {
    int top = 0;
    int firstNeedle = 0;
    int needles = 0;
};

// Draws pass `pass` of the picture, which must be shown (IsShownPass). The pass index
// chooses the direction its intarsia areas are built in.
void DrawPass(draw::Raster& cache, const BuildupPicture& picture, int pass, const PassPlace& at,
              const BuildupPens& pens);

}  // namespace dezad
