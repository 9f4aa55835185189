#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "libs/draw/raster.h"

// The rectangle of the simulation view's region tool: two corner cells dragged out on
// the view's image and the cell at which the user grabbed its contents. Cells count
// from 1, x the needle, y the row, row 1 the bottom row of the image. Images are byte
// grids whose rows are padded to a multiple of 4 bytes, row 1 first.
namespace stovik {

class CRegionBox {
public:
    // Orders two corners: a becomes (smaller x, larger y), b (larger x, smaller y).
    static void Normalize(int& ax, int& ay, int& bx, int& by);

    // True when all four corner values are above 0.
    bool IsValid() const { return x1 > 0 && y1 > 0 && x2 > 0 && y2 > 0; }
    // Inside the valid box, edges included.
    bool Contains(int x, int y) const;
    // Columns (rows) covered; −1 when the box is not valid.
    int GetWidth() const;
    int GetHeight() const;
    // From (x, y) to the box's lower left cell.
    void GetOffset(int x, int y, int& dx, int& dy) const;
    // Moves the corners by (x, y) − anchor, each value then limited to 1 … maxX (maxY).
    // Nothing while the anchor is unset.
    void MoveBy(int x, int y, int maxX, int maxY);

    // The box's cells of the source image, bottom row first, without padding.
    // Empty when the box is not valid; cells outside the source read as 0.
    std::vector<uint8_t> CopyBlock(int imageWidth, std::span<const uint8_t> source) const;
    // Writes a block of blockWidth × blockHeight cells (bottom row first) with its lower
    // left cell at (x, y); cells outside the image are skipped.
    static void PasteBlock(std::span<const uint8_t> block, int x, int y, int blockWidth,
                           int blockHeight, int imageWidth, int imageHeight,
                           std::span<uint8_t> destination);

    // The outline in white: single pixels below cell size 2, else a rounded one-cell
    // outline around every cell of the border rows and columns. scrollX and scrollY are
    // the view's pixel scroll position; the cells are placed as the view's client
    // buffer holds them (whole scrolled cells removed).
    void Draw(draw::Raster& raster, int imageRows, int scrollX, int scrollY, int cell) const;

    int x1 = -1;
    int y1 = -1;
    int x2 = -1;
    int y2 = -1;
    // The cell at which the box was grabbed; set by the owner.
    int anchorX = -1;
    int anchorY = -1;
};

}  // namespace stovik
