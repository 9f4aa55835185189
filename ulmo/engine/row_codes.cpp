#include "ulmo/engine/row_codes.h"

#include <cstring>

const CRowCodes::Set& CRowCodes::Of(const uint8_t* row, int width) {
    if (row == nullptr || width <= 0) return none_;
    const size_t n = static_cast<size_t>(width);
    for (const Kept& k : kept_) {
        if (k.bytes.size() == n && std::memcmp(k.bytes.data(), row, n) == 0) return k.codes;
    }
    Kept& k = kept_[oldest_];
    oldest_ = (oldest_ + 1) % kept_.size();
    // Two tables taken in turn: a store need not wait for the one before it to the
    // same place, which a row of one code asks at every needle.
    bool seen[2][256] = {};
    size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        seen[0][row[i]] = true;
        seen[1][row[i + 1]] = true;
    }
    if (i < n) seen[0][row[i]] = true;
    k.codes.reset();
    for (int code = 0; code < 256; ++code) {
        if (seen[0][code] || seen[1][code]) k.codes.set(static_cast<size_t>(code));
    }
    k.bytes.assign(row, row + n);
    return k.codes;
}
