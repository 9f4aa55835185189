#pragma once

#include <cstdint>
#include <cstring>

namespace zt {

// Ends of a run of equal bytes, found a word of eight bytes at a time: whole rows and
// planes are scanned this way.

// The first byte from p on that is not `value`, or end.
inline const uint8_t* RunEnd(const uint8_t* p, const uint8_t* end, uint8_t value) {
    const uint64_t same = 0x0101010101010101ull * value;
    for (uint64_t word = 0; end - p >= 8; p += 8) {
        std::memcpy(&word, p, 8);
        if (word != same) break;
    }
    while (p < end && *p == value) ++p;
    return p;
}

// The first byte of the run of `value` that ends just before p, going back no further
// than begin; p itself when the byte before it is not `value`.
inline const uint8_t* RunBegin(const uint8_t* begin, const uint8_t* p, uint8_t value) {
    const uint64_t same = 0x0101010101010101ull * value;
    for (uint64_t word = 0; p - begin >= 8; p -= 8) {
        std::memcpy(&word, p - 8, 8);
        if (word != same) break;
    }
    while (p > begin && p[-1] == value) --p;
    return p;
}

}  // namespace zt
