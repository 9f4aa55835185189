#pragma once

#include <cstdint>

namespace zt {

// Packed needle rows: two needles share a byte, the low nibble of needle 1, 3, 5 ...
// in the high nibble and that of needle 2, 4, 6 ... in the low nibble.

// Bytes of one packed row of `width` needles.
constexpr int PackedRowBytes(int width) { return (width + 1) / 2; }

// Packs a row into PackedRowBytes(width) bytes; an odd last needle leaves its low
// nibble 0.
inline void PackNibbleRow(const uint8_t* row, int width, uint8_t* out) {
    // The whole pairs in a loop of their own, free of the odd needle's test, so that the
    // compiler packs many pairs at once: a whole needle file goes through here.
    const int pairs = width / 2;
    for (int k = 0; k < pairs; ++k) {
        out[k] = static_cast<uint8_t>(((row[2 * k] & 0x0F) << 4) | (row[2 * k + 1] & 0x0F));
    }
    if (width % 2 != 0) out[pairs] = static_cast<uint8_t>((row[width - 1] & 0x0F) << 4);
}

// Unpacks PackedRowBytes(width) bytes into width needles, one nibble each.
inline void UnpackNibbleRow(const uint8_t* in, int width, uint8_t* out) {
    for (int j = 0; j < width; ++j) {
        const uint8_t b = in[j / 2];
        out[j] = j % 2 == 0 ? static_cast<uint8_t>(b >> 4) : static_cast<uint8_t>(b & 0x0F);
    }
}

}  // namespace zt
