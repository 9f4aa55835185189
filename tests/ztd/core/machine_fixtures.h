#pragma once
// Hand-made machine and project files in the layouts the compiler writes.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ztd_test {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The first 100 bytes of a project file.
inline Bytes ProjectHeader(uint8_t type, uint8_t kind, uint8_t gauge) {
    Bytes h(100, 0);
    h[0] = 'Z';
    h[1] = 'T';
    h[3] = 5;
    h[4] = type;
    h[5] = kind;
    h[21] = gauge;
    return h;
}

// One byte per needle.
inline Bytes DatBytes(int width, int height, const Bytes& codes) {
    Bytes b(4, 0);
    Put16(b, 0, static_cast<uint16_t>(width));
    Put16(b, 2, static_cast<uint16_t>(height));
    b.insert(b.end(), codes.begin(), codes.end());
    return b;
}

// Packed rows from `start`, (width + 1) / 2 bytes each, the even needle high.
inline Bytes Packed(int width, int height, const Bytes& codes, size_t start) {
    const size_t rowBytes = static_cast<size_t>(width + 1) / 2;
    Bytes b(start + rowBytes * height, 0);
    Put16(b, 0, static_cast<uint16_t>(width));
    Put16(b, 2, static_cast<uint16_t>(height));
    for (int r = 0; r < height; ++r)
        for (int j = 0; j < width; ++j) {
            const uint8_t c = codes[static_cast<size_t>(r * width + j)] & 0x0F;
            b[start + rowBytes * r + j / 2] |= j % 2 == 0 ? static_cast<uint8_t>(c << 4) : c;
        }
    return b;
}

inline Bytes PatFile(int width, int height, const Bytes& codes) {
    return Packed(width, height, codes, std::max<size_t>(static_cast<size_t>(width / 2), 16));
}

// 182-byte records behind a 4-byte head holding their count.
inline Bytes ConLong(const std::vector<Bytes>& records) {
    Bytes b(4, 0);
    Put16(b, 2, static_cast<uint16_t>(records.size()));
    for (const Bytes& r : records) b.insert(b.end(), r.begin(), r.end());
    return b;
}

// 128-byte records behind a 128-byte head.
inline Bytes Records128(const std::vector<Bytes>& records) {
    Bytes b(128, 0);
    for (const Bytes& r : records) b.insert(b.end(), r.begin(), r.end());
    return b;
}

}  // namespace ztd_test
