/*
 * Puts prepared blocks down with two clicks and adapts module data to a design. The idle flag
 * carries the action: PlacePress flips it, the first press previews through PlaceMove on the
 * canvas, and the second pastes into the layer. Preview, reach and final paste take their skipped
 * rows from one helper, so they agree only if the caller passes the same HiddenRows each time.
 */
#include "korvane/view/core/placement_tools.h"

#include <algorithm>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

std::span<const uint8_t> SkippedRows(const BlockToolContext& c, HiddenRows hidden) {
    const SelectBoxContext& box = c.box->Context();
    // The two tests join before the choice is made; an empty span gives the paste no rows to skip.
    return hidden == HiddenRows::kAlways || box.hideEmptyRows ? box.rowRecords : std::span<const uint8_t>{};
}

void Paste(const BlockToolContext& c, const PlacedBlock& block, int32_t x, int32_t y, HiddenRows hidden,
           uint8_t* grid) {
    cell_blocks::PasteBlock(block.codes.data(), x, y, block.width, block.height, c.width, c.height,
                            grid, {}, cell_blocks::kPastePlain, 0.0f, SkippedRows(c, hidden));
}

}  // namespace

bool PlacedBlock::Usable() const {
    return width >= 1 && height >= 1 && codes.size() >= static_cast<size_t>(width) * static_cast<size_t>(height);
}

bool PlacePress(BlockToolContext& c, const PlacedBlock& block, int32_t x, int32_t y, HiddenRows hidden) {
    if (!HasLayer(c) || !block.Usable()) return false;
    // Flipped only after the checks, so a refused press leaves a pending action as it was.
    c.state.idle = !c.state.idle;
    if (!c.state.idle) {
        // The flag must already be false here, since PlaceMove does nothing while idle.
        PlaceMove(c, block, x, y, hidden);
        return false;
    }
    Paste(c, block, x, y, hidden, c.layer);
    return true;
}

void PlaceMove(BlockToolContext& c, const PlacedBlock& block, int32_t x, int32_t y, HiddenRows hidden) {
    if (!HasLayer(c) || !block.Usable() || c.state.idle) return;
    // The canvas is refilled first, or the block would remain at its former cell too.
    LayerToCanvas(c);
    Paste(c, block, x, y, hidden, c.canvas.data());
}

DocRect PlaceMoveReach(const BlockToolContext& c, const PlacedBlock& block, int32_t y, HiddenRows hidden) {
    if (!HasLayer(c) || !block.Usable() || c.state.idle) return {};
    return cell_blocks::PastedRows(y, block.height, c.width, c.height, cell_blocks::kPastePlain,
                                   SkippedRows(c, hidden));
}

bool PasteModuleStrip(std::span<uint8_t> strip, int32_t rows, const MdlOptData& options, int32_t row) {
    const int32_t width = options.width, height = options.height;
    if (width < 1 || height < 1 || options.bytes.size() < static_cast<size_t>(width) * height) return false;
    rows = std::min<int32_t>(rows, static_cast<int32_t>(strip.size() / kStripStride));
    const int32_t columns = std::min(width, kStripWidth);
    bool written = false;
    for (int32_t i = 0; i < height; ++i) {
        const int32_t r = row + i;  // 1-based strip row
        // With `row` 0 and three option rows, the first is dropped and the others go to rows 1 and
        // 2.
        if (r < 1 || r > rows) continue;
        const auto from = options.bytes.begin() + static_cast<ptrdiff_t>(i) * width;
        // Columns past the strip are cut, while the source still advances by its full width.
        std::copy_n(from, columns, strip.begin() + static_cast<ptrdiff_t>(r - 1) * kStripStride);
        written = true;
    }
    return written;
}

std::optional<CodeBlock> TileModule(const MdlData& module, int32_t width, int32_t height) {
    const int32_t w = module.width, h = module.height;
    if (w < 1 || h < 1 || module.codes.size() < static_cast<size_t>(w) * h || width < 0 || height < 0) {
        return std::nullopt;
    }
    if (width == 0) width = w;
    if (height == 0) height = h;
    CodeBlock block{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height)};
    for (int32_t j = 0; j < height; ++j) {
        for (int32_t k = 0; k < width; ++k) {
            // A module 3 wide tiled to 7 takes columns 0 1 2 0 1 2 0, so the last repeat is cut.
            block.codes[static_cast<size_t>(j) * width + k] = module.codes[static_cast<size_t>(j % h) * w + k % w];
        }
    }
    return block;
}

}  // namespace korvane
