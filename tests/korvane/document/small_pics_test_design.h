/*
 * Builds a small canvas in memory, writes figure definition blocks into it and runs the real check
 * and expansion on the result. A test fills a Design, adds Blocks above its end row through
 * AddBlock, and calls Expand, which changes the Design in place. Rows and columns count from 1
 * with row 1 first in memory, while planes and record bytes count from 0. The end mark in byte 95
 * is left to the test and must agree with the end row passed to Expand.
 */
#pragma once
// Small designs with small-figure definition blocks, built cell by cell.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "korvane/document/small_pics.h"

namespace korvane::small_pics_test {

constexpr int kRec = 132;

struct Design {
    int width;
    int height;
    std::array<std::vector<uint8_t>, 3> planes;
    std::vector<uint8_t> rows;

    Design(int w, int h) : width(w), height(h), rows(static_cast<size_t>(h * kRec)) {
        for (auto& p : planes) p.assign(Stride() * static_cast<size_t>(h), 0);
    }
    // Rows are padded to a multiple of four bytes: width 10 takes 12.
    size_t Stride() const { return static_cast<size_t>((width + 3) / 4 * 4); }
    uint8_t* Cells(int plane, int row) {
        return planes[plane].data() + static_cast<size_t>(row - 1) * Stride();
    }
    // Writes just the given cells and checks no bounds; a longer list would run into the next row.
    void Set(int plane, int row, const std::vector<uint8_t>& cells, int fromCol = 1) {
        std::copy(cells.begin(), cells.end(), Cells(plane, row) + fromCol - 1);
    }
    std::vector<uint8_t> Get(int plane, int row) {
        return {Cells(plane, row), Cells(plane, row) + width};
    }
    uint8_t& Rec(int row, int byte) { return rows[static_cast<size_t>((row - 1) * kRec + byte)]; }
};

struct Body {
    std::vector<uint8_t> cells;
    uint8_t segment = 1;
    uint8_t offset = 0;
};

struct Block {
    int start;  // code row
    uint8_t mark;
    std::vector<uint8_t> codeRow;
    std::vector<Body> body;
    uint8_t count;
    std::vector<uint8_t> markers = {};
    std::vector<uint8_t> extras = {};
};

// Writes the block (code row, two empty rows, body, two empty rows, count row, then the
// repeat-marker and extra-rows rows) and returns its count row.
inline int AddBlock(Design& d, const Block& b) {
    d.Set(0, b.start, b.codeRow);
    int row = b.start + 3;
    for (const Body& body : b.body) {
        d.Set(0, row, body.cells);
        d.Rec(row, kSmallPicSegmentCol) = body.segment;
        d.Rec(row, kSmallPicOffsetCol) = body.offset;
        ++row;
    }
    const int countRow = row + 2;
    d.Set(0, countRow, {b.count});
    if (!b.markers.empty()) d.Set(0, countRow + 1, b.markers);
    if (!b.extras.empty()) d.Set(0, countRow + 2, b.extras);
    // The marks stop at the count row, so the marker and extra-rows rows above it stay unmarked.
    for (int r = b.start; r <= countRow; ++r) d.Rec(r, kSmallPicMarkCol) = b.mark;
    return countRow;
}

// Checks the definitions (they must be sound) and expands them.
inline int Expand(Design& d, int endRow, const SmallPicProgress& progress = {}) {
    std::vector<tagSMALLPIC> defs;
    std::vector<uint8_t> codes;
    EXPECT_EQ(CheckSmallPicDef(d.planes[0].data(), d.width, d.height, d.rows.data(), kRec, defs,
                               codes, endRow),
              1);
    std::array<std::vector<uint8_t>, 3> scratch;
    // The 0xEE filling makes any scratch byte that is used before being written show up in the
    // results.
    for (auto& s : scratch) s.assign(d.planes[0].size(), 0xEE);
    std::vector<uint8_t> rowsCopy(d.rows.size(), 0xEE);
    const int used = GetUsedWidth(d.planes[0].data(), d.width, endRow);
    return ExpandSmallPics({d.planes[0].data(), d.planes[1].data(), d.planes[2].data()},
                           {scratch[0].data(), scratch[1].data(), scratch[2].data()}, d.width,
                           d.height, d.rows.data(), rowsCopy.data(), kRec, defs, endRow, used,
                           progress);
}

using Cells = std::vector<uint8_t>;

}  // namespace korvane::small_pics_test
