#include <cstring>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/row_stride.h"

using ulmo::RowStride;

namespace {

// Per-row bytes of an option row that a copy made for an inserted row must not
// repeat: small-figure mark, hidden row, empty-row columns, knit type, style and
// yarn group, carrier direction, clamps and cutter, comb and the reserved columns.
// Mode 3 also clears the yarn knot and the carrier in and out marks.
constexpr int kMode2Bytes[] = {3, 13, 18, 19, 54, 55, 56, 65, 75, 76, 77, 95, 112, 119,
                               122, 125};
constexpr int kMode3Bytes[] = {3,  13, 18, 19, 54, 55, 56,  62,  63,
                               64, 65, 75, 76, 77, 112, 119, 122, 125};
constexpr int kEndMarkByte = 95;

template <size_t N>
void ClearBytes(uint8_t* record, int stride, const int (&bytes)[N]) {
    for (int b : bytes) {
        if (b < stride) record[b] = 0;
    }
}

}  // namespace

int CCompile::GetWidth(const uint8_t* row, int width) {
    if (row == nullptr) return -1;
    for (int i = width - 1; i >= 0; --i) {
        if (row[i] != 0) return i + 1;
    }
    return -1;
}

int CCompile::IsNull(const uint8_t* row, int16_t last, int16_t first) {
    if (row == nullptr) return 1;
    // A position below 1 is not part of the row.
    for (int i = first < 1 ? 1 : first; i <= last; ++i) {
        if (row[i - 1] != 0) return 0;
    }
    return 1;
}

int CCompile::GetMostLeftPos(const uint8_t* row, int width) {
    if (row == nullptr) return width;
    for (int i = 0; i < width; ++i) {
        if (row[i] != 0) return i + 1;
    }
    return width;
}

int CCompile::GetMostRghtPos(const uint8_t* row, int width) {
    if (row == nullptr) return 1;
    for (int i = width - 1; i >= 0; --i) {
        if (row[i] != 0) return i + 1;
    }
    return 1;
}

void CCompile::InsertRow(int row, int count, int width, int rows, uint8_t* plane,
                         uint8_t mode) {
    if (plane == nullptr || width <= 0 || count <= 0) return;
    if (row < 1 || row > rows || count > rows - row) return;
    const size_t stride = static_cast<size_t>(RowStride(width));
    uint8_t* first = plane + static_cast<size_t>(row - 1) * stride;
    const size_t moved = static_cast<size_t>(rows - row + 1 - count);
    std::memmove(first + count * stride, first, moved * stride);

    if (mode == 0) {
        std::memset(first, 0, count * stride);
        return;
    }
    for (int k = 1; k < count; ++k) std::memcpy(first + k * stride, first, width);
    if (mode == 2) {
        for (int k = 0; k < count; ++k) {
            ClearBytes(first + k * stride, static_cast<int>(stride), kMode2Bytes);
        }
    } else if (mode == 3) {
        for (int k = 1; k <= count; ++k) {
            ClearBytes(first + k * stride, static_cast<int>(stride), kMode3Bytes);
        }
        for (int k = 0; k < count; ++k) {
            if (kEndMarkByte < static_cast<int>(stride)) first[k * stride + kEndMarkByte] = 0;
        }
    }
}

void CCompile::DelRow(int row, int count, int width, int rows, uint8_t* plane) {
    if (plane == nullptr || width <= 0 || count <= 0) return;
    if (row < 1 || count > rows - row + 1) return;
    const size_t stride = static_cast<size_t>(RowStride(width));
    uint8_t* first = plane + static_cast<size_t>(row - 1) * stride;
    const size_t moved = static_cast<size_t>(rows - row + 1 - count);
    std::memmove(first, first + count * stride, moved * stride);
    std::memset(plane + static_cast<size_t>(rows - count) * stride, 0, count * stride);
}
