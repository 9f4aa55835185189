#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "korvane/document/app_helpers.h"
#include "korvane/document/doc_change.h"
#include "korvane/document/korvane_doc.h"
#include "libs/draw/raster.h"

// Cell addressing shared by the block operations and the fill tools.
namespace korvane::cell_grid {

inline int32_t Stride(int32_t width) { return draw::Plane8View::PaddedStride(width); }

// Byte index of the 1-based cell (x, y) in a grid of the given row stride.
inline size_t At(int32_t stride, int32_t x, int32_t y) {
    return static_cast<size_t>(y - 1) * static_cast<size_t>(stride) + static_cast<size_t>(x - 1);
}

inline bool InGrid(int32_t width, int32_t height, int32_t x, int32_t y) {
    return x >= 1 && x <= width && y >= 1 && y <= height;
}

inline bool InList(std::span<const uint8_t> codes, uint8_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Row records are strip rows; kHiddenRowByte = 1 marks a hidden row. Rows the records do
// not reach are not hidden.
inline bool IsHiddenRow(std::span<const uint8_t> rowRecords, int32_t row) {
    if (row < 1) return false;
    const size_t at = static_cast<size_t>(row - 1) * kStripStride + kHiddenRowByte;
    return at < rowRecords.size() && rowRecords[at] == 1;
}

// Non-negative remainder.
inline int32_t Mod(int32_t a, int32_t m) {
    const int32_t r = a % m;
    return r < 0 ? r + m : r;
}

// The mirror partner of code by the 60 pairs; null pairs: the code itself.
inline uint8_t MirrorCode(uint8_t code, const uint8_t* mirrorPairs) {
    return mirrorPairs != nullptr ? GetMirrorCode(code, mirrorPairs) : code;
}

// A box's 1-based columns left..right and rows bottom..top.
struct Edges {
    int32_t left, right, bottom, top;
};
inline Edges EdgesOf(const DocRect& box) {
    return {box.col + 1, box.col + box.cols, box.row + 1, box.row + box.rows};
}

}  // namespace korvane::cell_grid
