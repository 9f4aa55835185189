#pragma once

#include <cstdint>

#include "libs/draw/raster.h"

// Drawing primitives on a Raster. Everything is clipped to the raster: no
// pixel outside it is written, whatever the coordinates. Each primitive writes
// each of its pixels once, so that drawing it twice with an XOR pen restores
// the raster.

namespace draw {

enum class PenOp : uint8_t {
    kCopy,  // px = colour
    kXor,   // px ^= colour
};

struct Pen {
    uint32_t color = kBlack;
    int width = 1;   // 1 or 2 pixels
    int dashOn = 0;  // 0: solid; else dashOn pixels drawn, then dashOff left out
    int dashOff = 0;
    PenOp op = PenOp::kCopy;
};

// A line from (x0, y0) towards (x1, y1); like a GDI LineTo, the end point
// itself is not drawn. A second pixel of a 2-pixel pen lies below (x-major
// lines) or right (y-major lines) of the first. The dash pattern starts at
// (x0, y0).
void DrawLine(Raster& raster, int x0, int y0, int x1, int y1, const Pen& pen);

// The outline of the w × h pixels from (x, y); a 2-pixel pen adds the ring
// just inside.
void DrawRect(Raster& raster, int x, int y, int w, int h, const Pen& pen);

// Fills the w × h pixels from (x, y).
void FillRect(Raster& raster, int x, int y, int w, int h, uint32_t color);

// DrawRect with quarter-circle corners of the given radius (at most half the
// shorter side).
void DrawRoundRect(Raster& raster, int x, int y, int w, int h, int radius, const Pen& pen);

// The outline of the ellipse centred on (cx, cy) with radii rx and ry
// (midpoint algorithm); a 2-pixel pen adds the ellipse one pixel inside.
void DrawEllipse(Raster& raster, int cx, int cy, int rx, int ry, const Pen& pen);

// The filled ellipse centred on (cx, cy) with radii rx and ry.
void FillEllipse(Raster& raster, int cx, int cy, int rx, int ry, uint32_t color);

// The part of DrawEllipse's outline from startDegrees over sweepDegrees,
// angles counter-clockwise from the positive x axis as seen on the screen;
// a negative sweep runs clockwise.
void DrawArc(Raster& raster, int cx, int cy, int rx, int ry, double startDegrees,
             double sweepDegrees, const Pen& pen);

// Copies the w × h pixels of `source` from (sx, sy) to (dx, dy) of `target`,
// leaving out white (0xFFFFFF) pixels: the transparent copy of a sprite.
void BlitTransparent(Raster& target, int dx, int dy, const Raster& source, int sx, int sy, int w,
                     int h);

}  // namespace draw
