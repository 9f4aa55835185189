#pragma once

#include <cstdint>
#include <functional>

#include "platform/win/types.h"

namespace korvane {

class CKorvaneDoc;

enum class SlideDirection { kLeft, kRight, kUp, kDown };

// Which codes a slide to the right treats as empty (they are overwritten or cleared);
// without one only 0 is.
using SlideExclusion = std::function<bool(uint8_t code)>;

// Slides the cells of plane `layer` inside box (1-based columns left..right, rows
// bottom..top, cut to the canvas) to one side, as one undo step of that plane: left,
// up and down move every non-zero cell, in its order, to the row's left end or the
// column's top (highest row) or bottom end; right moves the cells `excluded` does not
// exclude to the row's right end. The rest of the box becomes 0. False, nothing done,
// when the box lies outside the canvas or the layer does not exist.
bool SlideCells(CKorvaneDoc& doc, int layer, const zt::RECT& box, SlideDirection direction,
                const SlideExclusion& excluded = {});

}  // namespace korvane
