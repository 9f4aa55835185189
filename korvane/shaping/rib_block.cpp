// The block a placed piece's rib is put down with.
#include "korvane/shaping/rib_block.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace korvane {
namespace {

constexpr uint8_t kMarkPlain = 182;
constexpr uint8_t kMarkEdge = 183;
constexpr uint8_t kMarkRange = 180;

// What a scanned rib column starts with, seen from the top of the rib downwards.
enum class Stitch { kNone, kFront, kBack, kBoth };

// Column `col` of the module from row h − 3 down to row 0: the first cell knitting on
// the front (1, 8), on the back (2, 9) or on both beds (3, 10).
Stitch ScanColumn(std::span<const uint8_t> module, int32_t w, int32_t h, int32_t col) {
    if (col < 0 || col >= w) return Stitch::kNone;
    // The two highest rows are not read, so a module lower than 3 rows gives kNone. Cells with
    // other codes are passed over.
    for (int32_t row = h - 3; row >= 0; --row) {
        switch (module[static_cast<size_t>(row) * w + col]) {
        case 1: case 8: return Stitch::kFront;
        case 2: case 9: return Stitch::kBack;
        case 3: case 10: return Stitch::kBoth;
        default: break;
        }
    }
    return Stitch::kNone;
}

// Cells first..last of the row, cut to the row.
void Mark(std::vector<uint8_t>& row, int32_t first, int32_t last, uint8_t code) {
    // A count of 0 gives an empty range, such as 0 to -1, and marks nothing.
    first = std::max(first, 0);
    last = std::min(last, static_cast<int32_t>(row.size()) - 1);
    for (int32_t i = first; i <= last; ++i) row[static_cast<size_t>(i)] = code;
}

}  // namespace

int RibKindOf(std::string_view ribName) {
    std::string lower(ribName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (lower == "1x1") return kBlockRib1x1;
    if (lower == "2x1") return kBlockRib2x1;
    return kBlockRibOther;
}

// One edge of kind 2 or 3 is enough.
bool NeedsMarkRow(const PieceShape& shape) {
    const auto marks = [](uint8_t kind) { return kind == 2 || kind == 3; };
    return marks(shape.firstEdgeKind) || marks(shape.secondEdgeKind);
}

std::vector<uint8_t> MarkRow(std::span<const uint8_t> module, int32_t w, int32_t h, int32_t firstCount,
                             int32_t secondCount, int ribKind) {
    if (w < 1 || h < 1 || module.size() < static_cast<size_t>(w) * h) return {};
    // Later marks cover earlier ones: plain everywhere, then the edges, then the range, which wins
    // where it overlaps an edge. With both counts 0 the row stays plain.
    std::vector<uint8_t> row(static_cast<size_t>(w), kMarkPlain);
    Mark(row, 0, firstCount - 1, kMarkEdge);
    Mark(row, w - secondCount, w - 1, kMarkEdge);
    const bool rib2 = ribKind == kBlockRib2x1;
    if (firstCount != 0 && secondCount != 0) {
        // With marks at both edges the range lies around the middle. For w = 40 and no stitch
        // found, it runs from 13 to 26.
        const int32_t s = (w - 1) / 2 - 6;
        int32_t u = 0;
        // Below 13 columns s is negative: there is nothing to scan, and Mark cuts the range to the
        // row.
        if (s >= 0) {
            const Stitch at = ScanColumn(module, w, h, s);
            if (at == Stitch::kFront) u += 1;
            if (at == Stitch::kBack && rib2) u += 2;
        }
        const int32_t left = s + u;
        // The shift u found on the left narrows both ends alike, and the right column is scanned
        // at its shifted place. For w = 40 in a 1x1 rib with front stitches at both scanned
        // columns, left is 14 and right goes from 25 to 24.
        int32_t right = w / 2 - u + 6;
        if (right < w) {
            switch (ScanColumn(module, w, h, right)) {
            case Stitch::kFront: right -= ribKind == kBlockRib1x1 ? 1 : 0; break;
            case Stitch::kBack: right += rib2 ? 1 : 0; break;
            case Stitch::kBoth: right -= 1; break;
            case Stitch::kNone: break;
            }
        }
        Mark(row, left, right, kMarkRange);
    } else if (firstCount != 0) {
        // With only the first edge marked, the range takes the last n + 1 cells, at the opposite
        // end. For w = 40, a front stitch in column 34 of a 1x1 rib makes n 6 and the range 33 to
        // 39.
        int32_t n = 5;
        if (w >= 6) {
            switch (ScanColumn(module, w, h, w - 6)) {
            case Stitch::kFront: n += rib2 ? 2 : 1; break;
            case Stitch::kBack: n += rib2 ? 1 : 0; break;
            default: break;
            }
        }
        Mark(row, w - n - 1, w - 1, kMarkRange);
    } else if (secondCount != 0) {
        // With only the second edge marked, the range starts at column 0 instead. A back stitch in
        // column 5 of a 2x1 rib makes it 0 to 6.
        int32_t n = 5;
        if (n < w) {
            switch (ScanColumn(module, w, h, 5)) {
            case Stitch::kFront: n += rib2 ? 0 : 1; break;
            case Stitch::kBack: n += rib2 ? 1 : 0; break;
            case Stitch::kBoth: n += 2; break;
            case Stitch::kNone: break;
            }
        }
        Mark(row, 0, n, kMarkRange);
    }
    return row;
}

CodeBlock RibBlock(const MdlData& module, const PieceShape& shape, int ribKind) {
    const int32_t w = module.width, h = module.height;
    if (w < 1 || h < 1 || module.codes.size() < static_cast<size_t>(w) * h) return {};
    // Takes just the first w × h codes; any beyond them are left out of the block.
    CodeBlock block{w, h, std::vector<uint8_t>(module.codes.begin(), module.codes.begin() + static_cast<ptrdiff_t>(w) * h)};
    if (NeedsMarkRow(shape)) {
        const std::vector<uint8_t> top =
            MarkRow(block.codes, w, h, shape.firstEdgeCount, shape.secondEdgeCount, ribKind);
        // Rows are stored lowest first, so appending puts the mark row on top without shifting the
        // module. The height must grow with it, to keep the number of codes equal to width times
        // height.
        block.codes.insert(block.codes.end(), top.begin(), top.end());
        ++block.height;
    }
    return block;
}

}  // namespace korvane
