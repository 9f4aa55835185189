#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// A padded code grid for the draw tool's tests, shown as text: one string per row, the
// top row first (as on screen), '.' for 0, 'X' for code 1, a digit for codes 2-9 and
// '#' for any other code.
struct DrawGrid {
    DrawGrid(int32_t w, int32_t h)
        : width(w), height(h), stride((w + 3) / 4 * 4), bytes(static_cast<size_t>(stride * h)) {}

    uint8_t* data() { return bytes.data(); }
    uint8_t& At(int32_t x, int32_t y) {
        return bytes[static_cast<size_t>((y - 1) * stride + x - 1)];
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int32_t y = height; y >= 1; --y) {
            std::string row;
            for (int32_t x = 1; x <= width; ++x) {
                const uint8_t c = bytes[static_cast<size_t>((y - 1) * stride + x - 1)];
                row += c == 0 ? '.' : c == 1 ? 'X' : c <= 9 ? static_cast<char>('0' + c) : '#';
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Number of cells holding code.
    int Count(uint8_t code) const {
        int n = 0;
        for (int32_t y = 1; y <= height; ++y) {
            for (int32_t x = 1; x <= width; ++x) {
                n += bytes[static_cast<size_t>((y - 1) * stride + x - 1)] == code;
            }
        }
        return n;
    }

    // A grid from text rows, the top row first ('.' is 0, a digit its code), its
    // padding bytes set to `pad`.
    static DrawGrid FromRows(const std::vector<std::string>& rows, uint8_t pad) {
        DrawGrid grid(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
        std::fill(grid.bytes.begin(), grid.bytes.end(), pad);
        for (int32_t y = 1; y <= grid.height; ++y) {
            for (int32_t x = 1; x <= grid.width; ++x) {
                const char ch = rows[static_cast<size_t>(grid.height - y)][static_cast<size_t>(x - 1)];
                grid.At(x, y) = ch == '.' ? 0 : static_cast<uint8_t>(ch - '0');
            }
        }
        return grid;
    }

    int32_t width, height, stride;
    std::vector<uint8_t> bytes;
};
