#pragma once
// Test helper: a small design of three planes (rows padded to a multiple of 4) and
// 132-byte option rows, addressed by 0-based row.

#include <cstdint>
#include <vector>

#include "ulmo/model/zt_opt.h"

namespace zt_test {

class TestPattern {
public:
    TestPattern(int width, int rows)
        : width_(width),
          rows_(rows),
          stride_((width + 3) & ~3),
          opt_(static_cast<size_t>(rows) * ZT_OPT::kSize, 0) {
        for (int p = 0; p < 3; ++p) {
            planes_[p].assign(static_cast<size_t>(rows) * stride_, 0);
            pointers_[p] = planes_[p].data();
        }
    }

    int Width() const { return width_; }
    int Rows() const { return rows_; }
    uint8_t* const* Planes() { return pointers_; }
    uint8_t* Plane(int p) { return planes_[p].data(); }
    uint8_t* Opt() { return opt_.data(); }
    uint8_t* Row(int p, int r) { return planes_[p].data() + static_cast<size_t>(r) * stride_; }
    uint8_t* OptRow(int r) { return opt_.data() + static_cast<size_t>(r) * ZT_OPT::kSize; }

    // Codes from needle 1 on; the rest of the row stays as it is.
    void SetRow(int p, int r, const std::vector<uint8_t>& codes) {
        for (size_t i = 0; i < codes.size() && i < static_cast<size_t>(width_); ++i) {
            Row(p, r)[i] = codes[i];
        }
    }
    std::vector<uint8_t> GetRow(int p, int r) {
        return std::vector<uint8_t>(Row(p, r), Row(p, r) + width_);
    }

private:
    int width_;
    int rows_;
    int stride_;
    std::vector<uint8_t> planes_[3];
    uint8_t* pointers_[3] = {};
    std::vector<uint8_t> opt_;
};

}  // namespace zt_test
