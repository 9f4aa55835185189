/*
 * Keeps a mask of the cells the wand picked and moves those cells with the pointer. A press
 * outside the mask selects anew; a press on a member stores the grab point and leaves the action
 * pending. Moves then rebuild the canvas from the layer, and the next press writes that canvas
 * into the layer and shifts the mask. Cells and mask both move relative to the grab point, so it
 * must be set before either moves.
 */
#include "korvane/view/core/wand_region.h"

#include <algorithm>
#include <utility>

namespace korvane {

bool CWandRegion::Select(int32_t x, int32_t y, const FillGrid& plane) {
    mask_.clear();
    if (!plane.Contains(x, y)) return false;
    const uint8_t code = plane.At(x, y);
    if (code == 0) return false;
    width_ = plane.width;
    height_ = plane.height;
    // The mask is filled after both early returns, so a failed Select leaves it empty, which is
    // how HasMask and Contains know that nothing is selected.
    mask_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    for (const zt::POINT& cell :
         GrowRegion(plane, x, y, [&](int32_t cx, int32_t cy) { return plane.At(cx, cy) == code; })) {
        Member(cell.x, cell.y) = 1;
    }
    return true;
}

bool CWandRegion::Contains(int32_t x, int32_t y) const {
    if (mask_.empty() || x < 1 || x > width_ || y < 1 || y > height_) return false;
    return mask_[static_cast<size_t>(y - 1) * static_cast<size_t>(width_) + static_cast<size_t>(x - 1)] != 0;
}

void CWandRegion::MoveMask(int32_t x, int32_t y) {
    if (mask_.empty()) return;
    // The old mask is read from a separate vector, as writing shifted members into the one being
    // scanned could move some of them twice.
    const std::vector<uint8_t> old = std::move(mask_);
    mask_.assign(old.size(), 0);
    // Grabbed at (3, 2) and dropped at (5, 1), the offset is (2, -1), so member (4, 2) becomes (6,
    // 1).
    const int32_t dx = x - grab_.x;
    const int32_t dy = y - grab_.y;
    for (int32_t r = 1; r <= height_; ++r) {
        for (int32_t col = 1; col <= width_; ++col) {
            const int32_t tx = col + dx;
            const int32_t ty = r + dy;
            if (old[static_cast<size_t>(r - 1) * static_cast<size_t>(width_) + static_cast<size_t>(col - 1)] != 0 &&
                tx >= 1 && tx <= width_ && ty >= 1 && ty <= height_) {
                Member(tx, ty) = 1;
            }
        }
    }
}

std::vector<zt::POINT> CWandRegion::OutlineCells() const {
    std::vector<zt::POINT> cells;
    for (int32_t y = 1; y <= height_; ++y) {
        for (int32_t x = 1; x <= width_; ++x) {
            if (Contains(x, y) &&
                !(Contains(x - 1, y) && Contains(x + 1, y) && Contains(x, y - 1) && Contains(x, y + 1))) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

void CWandRegion::MoveCells(const FillGrid& plane, int32_t dx, int32_t dy) const {
    if (mask_.empty() || plane.width != width_ || plane.height != height_) return;
    // Every member is lifted before any lands, so no member is overwritten before it moves.
    struct Lifted {
        int32_t x, y;
        uint8_t code;
    };
    std::vector<Lifted> lifted;
    for (int32_t y = 1; y <= height_; ++y) {
        for (int32_t x = 1; x <= width_; ++x) {
            if (!Contains(x, y)) continue;
            lifted.push_back({x + dx, y + dy, plane.At(x, y)});
            plane.At(x, y) = 0;
        }
    }
    for (const Lifted& cell : lifted) {
        if (plane.Contains(cell.x, cell.y)) plane.At(cell.x, cell.y) = cell.code;
    }
}

WandOutlineMark OutlineMark(zt::POINT cell, int32_t height, int32_t scrollX, int32_t scrollY, int32_t cellSize) {
    const int32_t col = cell.x - 1;
    const int32_t row = cell.y - 1;
    if (cellSize < 2) {
        const int32_t left = col - scrollX;
        const int32_t top = height - row - scrollY - 1;
        return {{left, top, left + 1, top + 1}, 0};
    }
    // The scroll is in pixels; whole cells of it shift the mark.
    const int32_t left = cellSize * (col - scrollX / cellSize);
    // With height 10, cell size 8 and both scrolls 20, cell (4, 3) gets left 8 * (3 - 2) = 8 and
    // top 8 * (10 - 2 - 2 - 1) = 40.
    const int32_t top = cellSize * (height - row - scrollY / cellSize - 1);
    return {{left, top, left + cellSize, top + cellSize}, cellSize / 2};
}

namespace {

// The canvas: the layer with the members' cells moved to follow (x, y).
void ShowMoved(WandToolContext& c, int32_t x, int32_t y) {
    // Starting from the layer each time keeps successive moves from adding up, and the copy comes
    // before data() is taken because assign may reallocate.
    c.canvas.assign(c.layer.cells, c.layer.cells + c.layer.Size());
    const zt::POINT grab = c.region->GetGrabPoint();
    c.region->MoveCells({c.canvas.data(), c.layer.width, c.layer.height}, x - grab.x, y - grab.y);
}

}  // namespace

bool WandPress(WandToolContext& c, int32_t x, int32_t y) {
    if (c.region == nullptr || c.layer.cells == nullptr) return false;
    c.state.idle = !c.state.idle;
    if (c.state.idle) {
        // The drop lands where this press is, whether or not a move showed it there.
        ShowMoved(c, x, y);
        std::copy(c.canvas.begin(), c.canvas.end(), c.layer.cells);
        // The mask moves last, since ShowMoved finds the cells to lift by their old places.
        c.region->MoveMask(x, y);
        return true;
    }
    c.canvas.assign(c.layer.cells, c.layer.cells + c.layer.Size());
    if (c.region->Contains(x, y)) {
        c.region->SetGrabPoint(x, y);
        return false;
    }
    c.region->Select(x, y, {c.canvas.data(), c.layer.width, c.layer.height});
    // A new selection is not a pending action, so the flag goes back to idle and the next press
    // can grab.
    c.state.idle = true;
    return false;
}

void WandMove(WandToolContext& c, int32_t x, int32_t y) {
    if (c.region == nullptr || !c.region->HasMask() || c.state.idle || c.layer.cells == nullptr) return;
    ShowMoved(c, x, y);
}

}  // namespace korvane
