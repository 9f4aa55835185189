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
    bool seen[256] = {};
    for (size_t i = 0; i < n; ++i) seen[row[i]] = true;
    k.codes.reset();
    for (int code = 0; code < 256; ++code) {
        if (seen[code]) k.codes.set(static_cast<size_t>(code));
    }
    k.bytes.assign(row, row + n);
    return k.codes;
}
