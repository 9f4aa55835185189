#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "korvane/document/module_file.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/view/core/block_tools.h"

// The placement tools of the pattern view that put a prepared block down with two
// clicks: an imported DAT pattern (tool 25), a module or scaled selection (tool 27) and
// an inserted picture (tool 40). The first click shows the block in the canvas with
// its first column and lowest row at the cell, moves carry it, the second click writes it
// into the layer. The caller wraps the press in one undo edit of the layer and commits
// it when the press reports that it wrote the layer.
namespace korvane {

// A block to place: width × height codes, lowest row first.
struct PlacedBlock {
    std::span<const uint8_t> codes;
    int32_t width = 0;
    int32_t height = 0;

    // Sizes above 0 and codes for every cell.
    bool Usable() const;
};

// Which rows of the layer a placement leaves out and goes on above.
enum class HiddenRows {
    kWhileHiding,  // the rows the strip marks hidden, while the hide-empty-rows flag is on
    kAlways,       // the rows the strip marks hidden, whatever the flag
};

// Press at (x, y). The first click shows the block at the cell; the second writes it at
// the cell into the layer. True when the layer was written. Without a usable block the
// press does nothing.
bool PlacePress(BlockToolContext& c, const PlacedBlock& block, int32_t x, int32_t y, HiddenRows hidden);
// Move onto (x, y) while a placement is pending: the block is shown there instead.
void PlaceMove(BlockToolContext& c, const PlacedBlock& block, int32_t x, int32_t y, HiddenRows hidden);
// The rows a PlaceMove onto (x, y) writes.
DocRect PlaceMoveReach(const BlockToolContext& c, const PlacedBlock& block, int32_t y, HiddenRows hidden);

// The module's function-strip rows pasted into the design's strip (`rows` records of
// kStripStride bytes): byte k of an option row goes to column k + 1, its lowest row to
// row `row`; what lies outside the 130 columns or the rows is left out. True when some
// row was written.
bool PasteModuleStrip(std::span<uint8_t> strip, int32_t rows, const MdlOptData& options, int32_t row);

// The module repeated in both directions to width × height; a size of 0 takes the
// module's own. Nothing for a module without cells or a negative size.
std::optional<CodeBlock> TileModule(const MdlData& module, int32_t width, int32_t height);

}  // namespace korvane
