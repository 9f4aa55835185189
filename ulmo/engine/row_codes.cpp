#include "ulmo/engine/row_codes.h"

#include <cstring>

const CRowCodes::Kept& CRowCodes::Find(const uint8_t* row, int width) {
    if (row == nullptr || width <= 0) return none_;
    const size_t n = static_cast<size_t>(width);
    for (const Kept& k : kept_) {
        if (k.bytes.size() == n && std::memcmp(k.bytes.data(), row, n) == 0) return k;
    }
    Kept& k = kept_[oldest_];
    oldest_ = (oldest_ + 1) % kept_.size();
    // Two tables taken in turn: a store need not wait for the one before it to the
    // same place, which a row of one code asks at every needle.
    alignas(8) bool seen[2][256] = {};
    const auto see = [&seen](uint64_t word) {
        for (int b = 0; b < 64; b += 16) {
            seen[0][(word >> b) & 0xFF] = true;
            seen[1][(word >> (b + 8)) & 0xFF] = true;
        }
    };
    // Eight needles at a time, a word equal to the one before it passed over: rows
    // mostly repeat a pattern of a few needles, or hold one code.
    size_t i = 0;
    if (n >= 8) {
        uint64_t last;
        std::memcpy(&last, row, sizeof last);
        see(last);
        for (i = 8; i + 8 <= n; i += 8) {
            uint64_t word;
            std::memcpy(&word, row + i, sizeof word);
            if (word == last) continue;
            see(word);
            last = word;
        }
    }
    for (; i < n; ++i) seen[0][row[i]] = true;
    k.codes.reset();
    k.count = 0;
    // Then the codes seen, eight table bytes at a time.
    for (int code = 0; code < 256; code += 8) {
        uint64_t a;
        uint64_t b;
        std::memcpy(&a, &seen[0][code], sizeof a);
        std::memcpy(&b, &seen[1][code], sizeof b);
        if ((a | b) == 0) continue;
        for (int j = 0; j < 8; ++j) {
            if (!seen[0][code + j] && !seen[1][code + j]) continue;
            k.codes.set(static_cast<size_t>(code + j));
            k.list[k.count++] = static_cast<uint8_t>(code + j);
        }
    }
    k.bytes.assign(row, row + n);
    return k;
}
