#pragma once
// The block a placed piece's rib is put down with: the rib module its execution made,
// with a mark row on top for the edges that start with a narrowing.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korvane/document/module_file.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/shaping/piece_shaping.h"

namespace korvane {

// Rib kinds the mark row tells apart.
enum : int { kBlockRibOther = 0, kBlockRib1x1 = 1, kBlockRib2x1 = 2 };

// The kind of a rib by its name: "1x1" and "2x1" in any case, else kBlockRibOther.
int RibKindOf(std::string_view ribName);

// Edge kinds 2 and 3 put a mark row on top of the rib module.
bool NeedsMarkRow(const PieceShape& shape);

// The mark row over a rib module of w × h codes (lowest row first): 183 on the first
// `firstCount` and the last `secondCount` cells, 180 on the range the scans of the
// module's columns find, 182 elsewhere. Scans and writes stay inside the module.
std::vector<uint8_t> MarkRow(std::span<const uint8_t> module, int32_t w, int32_t h, int32_t firstCount,
                             int32_t secondCount, int ribKind);

// The block a piece's rib is placed with: the module, plus the mark row on top when the
// shape asks for one. Empty for a module without cells.
CodeBlock RibBlock(const MdlData& module, const PieceShape& shape, int ribKind);

}  // namespace korvane
