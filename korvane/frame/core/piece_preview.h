#pragma once
// The picture the browse-pieces dialog previews for a selected plane file, read without
// a window. A plane picture (8 bits per pixel, colour codes) shows only its used part,
// anchored at its bottom-left corner, in the colours of the colour table; a picture of
// 16, 24 or 32 bits per pixel shows whole.

#include <string>

#include "libs/draw/raster.h"

namespace korvane {

struct PiecePreview {
    // Top row first; empty when there is nothing to show.
    draw::Raster picture;
    // The file holds a picture of fewer than 8 bits per pixel whose pixel data it holds
    // in whole: the picture support of the window shows it.
    bool lowDepth = false;
};

// Reads the picture at path: the information header at offset 14, bytes per pixel
// b = bit count / 8, rows of (width * b + 3) / 4 * 4 bytes from offset 1078 for 8 bits,
// 54 otherwise, stored bottom row first. For 8 bits the used part is v x u cells: u = 1
// + the highest stored row holding a non-zero code, v = 1 + the highest column holding
// one in stored rows 0..u-1 (the whole picture when no code is set). Nothing is read
// unless the file holds the header and all the rows it announces: a short file, or one
// whose sizes are not positive or larger than it can hold, previews nothing.
PiecePreview ReadPiecePreview(const std::string& path);

}  // namespace korvane
