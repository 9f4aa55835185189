#pragma once

#include <cstdint>

namespace korvane {

class CKorvaneDoc;

// The update hint the design's views get after a resize: they rebuild their buffers
// for the new size.
inline constexpr intptr_t kHintCanvasResized = 263;

// The canvas becomes width × height: each plane and the function strip keep their
// first min(old, new) rows and columns, the rest is 0. A resize cannot be undone: the
// undo ring and its snapshots are emptied. Marks the design modified. False, nothing
// changed, without a canvas or for a size the editor cannot hold; true (nothing to do)
// for the current size.
bool ResizeCanvas(CKorvaneDoc& doc, int32_t width, int32_t height);

}  // namespace korvane
