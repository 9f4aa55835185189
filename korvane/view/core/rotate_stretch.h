#pragma once

#include <cstdint>

#include "korvane/edit/draw_tool.h"
#include "korvane/view/core/block_tools.h"

// Rotate (tool 35) and stretch (tool 36) of the block in the selection box. Their presses
// are BlockPress; their moves show the turned or rescaled block in the canvas, and
// the committing press stores it and clears the box. RotateSelection turns the box by a
// typed angle straight in the layer.
namespace korvane {

// The angles as the rotate tool stores them: a quarter, half, three quarters and a whole
// turn, in radians.
inline constexpr double kQuarterTurn = 1.5707963;
inline constexpr double kHalfTurn = 3.1415926;
inline constexpr double kThreeQuarterTurn = 4.7123889000000005;
inline constexpr double kWholeTurn = 6.2831852;

// Writes `block`, whose lowest-leftmost cell sits at (left, bottom), turned by `angle`
// about (cx, cy) into the grid: every grid cell near the block takes the block cell that
// the inverse turn brings it to, rounded to the nearest cell; cells that fall outside the
// block are left. A positive angle turns clockwise on screen (rows count upwards).
void RotateBlockInto(const CodeBlock& block, int32_t left, int32_t bottom, double cx, double cy,
                     double angle, int32_t width, int32_t height, uint8_t* grid);

// The interactive turn for the pointer at (px, py): pointer left of the centre leaves the
// block as it is, above it turns it a quarter, right of it half, below three quarters.
double PointerAngle(double cx, double cy, int32_t px, int32_t py);

// The turn the rotate dialog asks for: `degrees` clockwise, or counter-clockwise.
double DialogAngle(int degrees, bool counterClockwise);

// Move of tool 35 at cell (x, y): the box corner follows while nothing is grabbed; else
// the canvas shows the grabbed block turned towards the pointer about the box's
// centre, over its source cleared to 0 when clearSource.
void RotateDrag(BlockToolContext& c, int32_t x, int32_t y, bool clearSource);

// The rotate dialog's turn of the box by `angle` about its centre rounded down to a cell,
// written into the layer. The block is a grabbed one of the box's size, else the box's
// cells; it is freed afterwards. False without a box (no undo step); otherwise true,
// also for an empty box, and the caller records the undo step.
bool RotateSelection(BlockToolContext& c, double angle, bool clearSource);

// Move of tool 36 at cell (x, y): the box corner follows while no handle is grabbed; else
// the box's cells become 0 in the canvas and the block is rescaled, nearest cell,
// into the rectangle whose edge or corner by the grabbed handle lies at the pointer.
void StretchDrag(BlockToolContext& c, int32_t x, int32_t y);

}  // namespace korvane
