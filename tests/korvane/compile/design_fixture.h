#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace korvane::testing {

// Three planes of width × height cells (rows padded to 4, row 0 first) and height
// compile rows of 132 bytes, as the pre-compile passes receive them.
struct Design {
    static constexpr int kRecord = 132;

    Design(int w, int h)
        : width(w), height(h), stride((w + 3) / 4 * 4), rows(static_cast<size_t>(h) * kRecord) {
        for (auto& plane : planes) plane.assign(static_cast<size_t>(stride) * h, 0);
    }

    uint8_t& Cell(int plane, int row, int column) {
        return planes[plane][static_cast<size_t>(row) * stride + column - 1];
    }
    uint8_t& Cell(int row, int column) { return Cell(0, row, column); }
    uint8_t& Rec(int row, int byte) { return rows[static_cast<size_t>(row) * kRecord + byte]; }
    uint8_t* Row(int row) { return &Cell(0, row, 1); }
    void Fill(int row, int first, int last, uint8_t code) {
        for (int c = first; c <= last; ++c) Cell(row, c) = code;
    }
    // Marks 0-based row as the end row.
    void SetEnd(int row) { Rec(row, 95) = 1; }
    std::array<uint8_t*, 3> Planes() { return {planes[0].data(), planes[1].data(), planes[2].data()}; }

    int width;
    int height;
    int stride;
    std::array<std::vector<uint8_t>, 3> planes;
    std::vector<uint8_t> rows;
};

}  // namespace korvane::testing
