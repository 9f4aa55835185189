/*
 * Converts the expansion table to and from the .SET image, one 16-byte record a row. Both
 * directions find a record through RowAt, and the field offsets 0, 1, 3, 5 and 7 must stay the
 * same in both.
 */
#include "ztd/core/set_layout.h"

#include <algorithm>

#include "platform/win/byte_order.h"

namespace ztd {
namespace {

constexpr size_t kRowSize = 16;
static_assert(kRowSize * kExpandRows * kExpandPages == kSetFileSize);

// Page and row count from zero: page 1, row 2 starts at (16 + 2) * 16 = byte 288.
uint8_t* RowAt(uint8_t* bytes, int page, int row) {
    return bytes + (static_cast<size_t>(page) * kExpandRows + row) * kRowSize;
}

}  // namespace

std::vector<uint8_t> EncodeSet(const ExpandTable& table) {
    std::vector<uint8_t> bytes(kSetFileSize, 0);
    for (int page = 0; page < kExpandPages; ++page) {
        for (int row = 0; row < kExpandRows; ++row) {
            const ExpandRow& r = table[page][row];
            uint8_t* out = RowAt(bytes.data(), page, row);
            out[0] = r.command;
            zt::PutU16LE(out + 1, r.startPoint);
            zt::PutU16LE(out + 3, r.endPoint);
            zt::PutU16LE(out + 5, r.start);
            zt::PutU16LE(out + 7, r.end);
        }
    }
    return bytes;
}

void DecodeSet(std::span<const uint8_t> bytes, ExpandTable& table) {
    // Short input is padded with zeros, so an empty span clears the whole table instead of leaving
    // it as it was.
    std::vector<uint8_t> buffer(kSetFileSize, 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), kSetFileSize), buffer.begin());
    for (int page = 0; page < kExpandPages; ++page) {
        for (int row = 0; row < kExpandRows; ++row) {
            const uint8_t* in = RowAt(buffer.data(), page, row);
            table[page][row] = ExpandRow{in[0], zt::GetU16LE(in + 1), zt::GetU16LE(in + 3),
                                         zt::GetU16LE(in + 5), zt::GetU16LE(in + 7)};
        }
    }
}

}  // namespace ztd
