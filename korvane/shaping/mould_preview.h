#pragma once
// The preview of the shaping form: the body of the piece as the tables describe it now,
// one pixel per needle and body row, and where that picture goes in the preview frame.
// Drawn without a window; the window only fills its frame black and copies the picture
// into the placement rectangle (scaled smoothly when the rectangle differs in size).

#include "libs/draw/raster.h"

namespace korvane {

class CMould;
class PieceBuilder;

inline constexpr uint32_t kPreviewOutline = draw::Xrgb(0, 255, 0);
inline constexpr uint32_t kPreviewVNeck = draw::Xrgb(255, 255, 0);
inline constexpr uint32_t kPreviewHighlight = draw::Xrgb(255, 0, 0);

// The picture of the form's current tables on black: the outline and inner adds green,
// the V-neck yellow, the rows of the selected steps (or of the current row) red. Empty
// when the piece has no rows or no width.
draw::Raster DrawMouldPreview(const CMould& mould);

// Sets the pixels of the point lists of `piece` (built by PieceBuilder::BuildEdges) into
// picture, a picture of `height` body rows, the form's selected steps red.
void DrawMouldPreviewPoints(const CMould& mould, const PieceBuilder& piece, draw::Raster& picture, int height);

// Where a width x height picture goes in a frame of frameWidth x frameHeight pixels.
struct MouldPreviewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const MouldPreviewRect&) const = default;
};

// Per direction: centred at its own size when it fits with at least 10 pixels to spare
// on a side, otherwise stretched to the frame less 10 pixels on both sides.
MouldPreviewRect PlaceMouldPreview(int frameWidth, int frameHeight, int width, int height);

}  // namespace korvane
