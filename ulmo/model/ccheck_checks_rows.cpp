// Row checks that nothing in the compile calls: equal widths of the planes, codes
// that cannot be racked, and the minimum run length.

#include <cstddef>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/check_fail.h"
#include "ulmo/model/zt_opt.h"

using ulmo::CheckRecordStride;
using ulmo::RowStride;

namespace {

// Codes that cannot be knitted at a racking position.
bool IsRockSpecial(uint8_t code) {
    switch (code) {
    case 3: case 6: case 7: case 10: case 13: case 14: case 68: case 69: case 78: case 79:
    case 111: case 112: case 116: case 117: case 118: case 119: case 184:
        return true;
    default:
        return false;
    }
}

constexpr uint8_t kRunContinue = 99;

}  // namespace

int CCheck::CheckWidth(const uint8_t* const* planes, int width, int row) {
    if (planes == nullptr || planes[0] == nullptr || planes[1] == nullptr || row < 0) return 0;
    const size_t offset = static_cast<size_t>(row) * RowStride(width);
    return CCompile::GetWidth(planes[0] + offset, width) ==
                   CCompile::GetWidth(planes[1] + offset, width)
               ? 1
               : 0;
}

int CCheck::CheckRockSpecial(const uint8_t* plane, int width, int rows, const uint8_t* records,
                             int recordWidth) {
    const size_t stride = CheckRecordStride(records, recordWidth);
    if (stride == 0 || plane == nullptr) return 0;
    const size_t planeStride = static_cast<size_t>(RowStride(width));
    for (int r = 1; r <= rows; ++r) {
        if (records[(r - 1) * stride + ZT_OPT::kRockPos] != 1) continue;
        const uint8_t* codes = plane + (r - 1) * planeStride;
        for (int n = 1; n <= width; ++n) {
            if (IsRockSpecial(codes[n - 1])) return r * 65536 + n;
        }
    }
    return 0;
}

int CCheck::CheckMinInter(const uint8_t* row, int from, int to, int minLength, int& start) {
    if (row == nullptr) return 1;
    uint8_t code = 0;  // code of the open run, 0 when none is open
    int first = 0;
    int length = 0;
    // A run is judged when it ends; one that started with 99 is never too short.
    const auto tooShort = [&] { return code != 0 && code != kRunContinue && length < minLength; };
    for (int n = from < 1 ? 1 : from; n <= to; ++n) {
        const uint8_t c = row[n - 1];
        if (code != 0 && c != 0 && (c == code || c == kRunContinue)) {
            ++length;
            continue;
        }
        if (tooShort()) {
            start = first;
            return 0;
        }
        code = c;
        first = n;
        length = 1;
    }
    if (tooShort()) {
        start = first;
        return 0;
    }
    return 1;
}
