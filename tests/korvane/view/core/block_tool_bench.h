#pragma once
// One pattern view's layer, box, flags and buffers for the block-tool handlers, on a
// small plane drawn as text (top row first), with the strip rows the box context reads.

#include <cstdint>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/block_tools.h"
#include "korvane/view/core/select_box.h"
#include "tests/korvane/edit/draw_grid.h"

namespace korvane_test {

using korvane::BlockBuffers;
using korvane::BlockToolContext;
using korvane::CSelectBox;
using korvane::kHiddenRowByte;
using korvane::kStripStride;
using korvane::PatternViewState;

using Rows = std::vector<std::string>;
constexpr uint8_t kPad = 0xEE;  // row padding; no tool may write it

struct Bench {
    DrawGrid grid;
    CSelectBox box;
    PatternViewState state;
    std::vector<uint8_t> canvas;
    BlockBuffers buffers;
    std::vector<uint8_t> strip;
    BlockToolContext ctx{.state = state, .canvas = canvas, .buffers = buffers};

    explicit Bench(const Rows& rows)
        : grid(DrawGrid::FromRows(rows, kPad)), strip(static_cast<size_t>(grid.height) * kStripStride, 0) {
        ctx.box = &box;
        ctx.layer = grid.data();
        ctx.width = grid.width;
        ctx.height = grid.height;
        box.Context().rowRecords = strip;
    }
    Rows Layer() const { return grid.Rows(); }
    // The canvas as the view shows it while an action is pending.
    Rows Shown() const {
        DrawGrid shown(grid.width, grid.height);
        shown.bytes = canvas;
        return shown.Rows();
    }
    bool PaddingIntact() {
        for (int32_t y = 1; y <= grid.height; ++y) {
            for (int32_t x = grid.width + 1; x <= grid.stride; ++x) {
                if (grid.At(x, y) != kPad) return false;
            }
        }
        return true;
    }
    void SetBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        box.SetStartPoint(x1, y1);
        box.SetEndPoint(x2, y2);
    }
    void Hide(int32_t row) { strip[static_cast<size_t>(row - 1) * kStripStride + kHiddenRowByte] = 1; }
};

}  // namespace korvane_test
