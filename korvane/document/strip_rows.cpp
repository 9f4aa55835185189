/*
 * Fills, inserts and cleans rows of strip bytes in place, in buffers the caller owns. Both ways of
 * copying a row zero one shared list of positions afterwards, so a change to that list affects
 * both. The insert takes its row length from the width it is given; the other two functions step
 * by the fixed record size.
 */
#include "korvane/document/strip_rows.h"

#include <cstring>

#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

constexpr size_t kRowBytes = ZT_OPT::kSize;
constexpr int kEndMark = 95;
constexpr int kRuleByte = 73;
constexpr int kInitCleared[] = {3, 13, 18, 19, 54, 55, 56, 62, 63, 64, 65, 75, 76, 77, 95, 112};
constexpr int kInsertAlsoCleared[] = {119, 122, 125};
constexpr int kCarrierBytes[] = {59, 60, 61, 67, 68, 69};

}  // namespace

void InitOptRows(uint8_t* rows, uint8_t* tmpl, int count, bool end) {
    if (rows == nullptr || tmpl == nullptr || count <= 0) return;
    for (int k = 0; k < count; ++k) {
        uint8_t* row = rows + static_cast<size_t>(k) * kRowBytes;
        std::memcpy(row, tmpl, kRowBytes);
        for (int at : kInitCleared) row[at] = 0;
    }
    // The loop has zeroed this byte in each new row, so the mark is put back last.
    if (end) {
        rows[static_cast<size_t>(count - 1) * kRowBytes + kEndMark] = tmpl[kEndMark];
        tmpl[kEndMark] = 0;
    }
}

void InsertOptRows(int row, int count, int width, int height, uint8_t* rows, int mode) {
    if (rows == nullptr || width <= 0 || row < 1 || row > height || count < 1 ||
        row + count > height) {
        return;
    }
    const size_t stride = static_cast<size_t>((width + 3) / 4 * 4);
    uint8_t* at = rows + static_cast<size_t>(row - 1) * stride;
    // The regions overlap, hence memmove. With height 10, row 3 and count 2, rows 3 to 8 move to 5
    // to 10.
    std::memmove(at + static_cast<size_t>(count) * stride, at,
                 static_cast<size_t>(height - count - row + 1) * stride);
    const int kind = mode & 0xFF;
    if (kind == 0) {
        std::memset(at, 0, static_cast<size_t>(count) * stride);
        return;
    }
    if (kind != 1 && kind != 2) return;
    // The row that stood at the insertion point now lies count rows higher; the guard row + count
    // <= height keeps it inside the array.
    const uint8_t* source = at + static_cast<size_t>(count) * stride;
    for (int k = 0; k < count; ++k) {
        uint8_t* copy = at + static_cast<size_t>(k) * stride;
        std::memcpy(copy, source, static_cast<size_t>(width));
        // Guards narrow grids: at a stride of 120, bytes 122 and 125 would fall into a following
        // row.
        const auto clear = [&](int byte) {
            if (static_cast<size_t>(byte) < stride) copy[byte] = 0;
        };
        for (int byte : kInitCleared) clear(byte);
        for (int byte : kInsertAlsoCleared) clear(byte);
        if (kind == 2) {
            for (int byte : kCarrierBytes) clear(byte);
        }
    }
}

int ClearOptCol73(uint8_t* rows, int count) {
    for (int k = 0; rows != nullptr && k < count; ++k) {
        uint8_t& rule = rows[static_cast<size_t>(k) * kRowBytes + kRuleByte];
        if (rule != 21 && rule != 22) rule = 0;
    }
    return count;
}

}  // namespace korvane
