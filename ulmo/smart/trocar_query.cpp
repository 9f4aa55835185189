#include "ulmo/smart/trocar_query.h"

#include <cstddef>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"

namespace {

constexpr int kEdgeReach = 5;     // needles within which a run counts as at an edge
constexpr int kLookBack = 3;      // needles left of the run that are counted
constexpr int kRowsCounted = 3;   // row b and the two rows below it
constexpr int kCrowded = 6;       // that many stitches hold the run back

}  // namespace

bool IsCountedStitch(uint8_t code) { return code != 0 && code != 16 && code != 186; }

int GetTrocarRunCount(const uint8_t* row, int width, int needle) {
    if (row == nullptr || needle < 1 || needle > width) return 0;
    return CCPL::GetTrocarEndPos(row, needle - 1, width) - (needle - 1);
}

int CanStartPartTflw(const uint8_t* plane, int width, int canvasRows, int a, int b) {
    if (a <= 0) return 0;
    if (a < 4) return 1;
    if (plane == nullptr || b < 1 || b > canvasRows) return 0;
    const size_t stride = static_cast<size_t>(ulmo::RowStride(width));
    const uint8_t* row = plane + static_cast<size_t>(b - 1) * stride;
    if (a - CCheck::GetLeftStart0_16(row, 1, width) < kEdgeReach) return 1;
    if (CCheck::GetRghtEnd0_16(row, 1, width) - a < kEdgeReach) return 0;
    int stitches = 0;
    for (int r = b; r > b - kRowsCounted && r >= 1; --r) {
        const uint8_t* codes = plane + static_cast<size_t>(r - 1) * stride;
        for (int n = a - kLookBack; n < a; ++n) {
            if (n >= 1 && n <= width && IsCountedStitch(codes[n - 1])) ++stitches;
        }
    }
    return stitches < kCrowded ? 1 : 0;
}
