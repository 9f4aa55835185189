#pragma once

#include <cstdint>
#include <vector>

#include "korvane/document/fill_region.h"
#include "korvane/view/core/pattern_view_state.h"
#include "platform/win/types.h"

// The magic wand ("魔术棒"): the connected region of cells sharing the clicked cell's
// code, which can be dragged to another place in the current plane. Cells are 1-based.
namespace korvane {

class CWandRegion {
public:
    // The region of (x, y)'s code reached over the four neighbours. False, and nothing
    // selected, when the cell holds 0 or lies outside the plane.
    bool Select(int32_t x, int32_t y, const FillGrid& plane);
    bool HasMask() const { return !mask_.empty(); }
    bool Contains(int32_t x, int32_t y) const;

    void SetGrabPoint(int32_t x, int32_t y) { grab_ = {x, y}; }
    zt::POINT GetGrabPoint() const { return grab_; }

    // The members move by ((x, y) - grab point); members leaving the plane are dropped.
    void MoveMask(int32_t x, int32_t y);

    // The members the outline marks: those with a 4-neighbour that is not a member (a
    // neighbour outside the plane is not), lowest row first, from the left.
    std::vector<zt::POINT> OutlineCells() const;

    // Moves the members' cells of `plane` by (dx, dy): each leaves 0 behind and lands at
    // its new place, or is lost past the plane's edge. A plane of another size than the
    // selection's is left as it is.
    void MoveCells(const FillGrid& plane, int32_t dx, int32_t dy) const;

private:
    uint8_t& Member(int32_t x, int32_t y) {
        return mask_[static_cast<size_t>(y - 1) * static_cast<size_t>(width_) + static_cast<size_t>(x - 1)];
    }

    zt::POINT grab_{0, 0};
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> mask_;  // width × height, 1 for members; empty when nothing is selected
};

// Where the view marks an outline cell (x, y) of a plane `height` rows high: below cell
// size 2 the single pixel at rect's top-left; otherwise a circle in rect, drawn as a
// rounded rectangle with corners `corner` × `corner` in white without fill.
struct WandOutlineMark {
    zt::RECT rect{};
    int32_t corner = 0;
};
WandOutlineMark OutlineMark(zt::POINT cell, int32_t height, int32_t scrollX, int32_t scrollY, int32_t cellSize);

// What the wand's press and move work on: the view's region (null before the tool is
// chosen), its current plane, its idle flag and canvas.
struct WandToolContext {
    CWandRegion* region = nullptr;
    FillGrid layer;
    PatternViewState& state;
    std::vector<uint8_t>& canvas;
};

// Press of the wand at (x, y). While idle, a press on a member grabs the region (the
// action is pending); a press elsewhere selects the region there anew, or nothing on an
// empty cell. While a grab is pending the press drops it: the members' cells move by
// (x, y) minus the grab point into the layer, cells past the edge are lost, and the
// region follows. True when the layer was written; the caller makes that one undo step.
bool WandPress(WandToolContext& c, int32_t x, int32_t y);

// Move of the wand while a grab is pending: the canvas shows the layer with the
// members' cells moved by (x, y) minus the grab point.
void WandMove(WandToolContext& c, int32_t x, int32_t y);

}  // namespace korvane
