#pragma once
// The 16 x 16 images of the browse-pieces tree (bitmaps 317-323), drawn in code, in
// the order of korvane::PieceTreeImage.

class wxImageList;

namespace korvane {

// A new list of the seven images, white transparent; the caller owns it.
wxImageList* MakePieceTreeImages();

}  // namespace korvane
