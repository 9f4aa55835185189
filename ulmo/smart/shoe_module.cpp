/*
 * Replaces module codes in a block of rows with the stitches of their modules, then moves back
 * stitches that stand too close to their neighbours. ApplyShoeModules runs the two steps in that
 * order, because the second has to see the stitches the modules brought in. All changes are made
 * in place on the caller's plane; the module table and m_bActStep are read from static CCPL
 * members.
 */
#include "ulmo/smart/shoe_module.h"

#include <algorithm>
#include <cstddef>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"

namespace {

constexpr uint8_t kFirstModuleCode = 200;
constexpr uint8_t kLastModuleCode = 220;
constexpr int kCrowdedAfter = 4;  // a back stitch this close after a stitch is crowded
constexpr int kCrowdedSpan = 5;   // when the next stitch follows this close
constexpr int kRoomSpan = 4;      // stitches farther apart leave room for a back stitch

// The row must be at least 1, as row - 1 is turned into an unsigned offset.
uint8_t* ShoeRowOf(uint8_t* plane, int width, int row) {
    return plane + static_cast<size_t>(row - 1) * static_cast<size_t>(ulmo::RowStride(width));
}

// The first knitting needle from `from` on, 0 when none.
int NextKnit(const uint8_t* row, int from, int width) {
    return GetLeftKnitPos(row, from, width, CCPL::m_bActStep);
}

}  // namespace

void ApplyShoeModules(uint8_t* plane, int width, int first, int last) {
    for (int r = first; r <= last; ++r) {
        const uint8_t* row = ShoeRowOf(plane, width, r);
        for (int n = 1; n <= width; ++n) {
            const uint8_t code = row[n - 1];
            if (code < kFirstModuleCode || code > kLastModuleCode) continue;
            // The scan reads the plane as already changed, so a large marker block is tiled. A
            // block 4 needles wide and 6 rows high with a module of 2 columns and 3 rows takes
            // four copies, provided the module's own codes lie outside 200-220.
            if (const tagModule* module = GetShoeModule(code)) PutShoeModule(plane, width, r, last, n, *module);
        }
    }
    MoveShoeBackStitch(plane, width, first, last);
}

const tagModule* GetShoeModule(uint8_t code) {
    if (CCPL::m_pShoeModule == nullptr) return nullptr;
    const auto& list = (*CCPL::m_pShoeModule)[code];
    // The pointer leads into the shared table, so it holds only while that list stays unchanged.
    return list.empty() ? nullptr : &list.front();
}

void PutShoeModule(uint8_t* plane, int width, int first, int last, int needle,
                   const tagModule& module) {
    if (needle < 1 || needle > width || module.nCols == 0) return;
    const int cols = module.nCols;
    // A code list too short for nRows is cut to whole rows: 7 codes in 3 columns give 2 rows.
    const int rows = std::min<int>(module.nRows, static_cast<int>(module.codes.size()) / cols);
    // Kept before the first write, which overwrites the marker on this row.
    const uint8_t marker = ShoeRowOf(plane, width, first)[needle - 1];
    for (int r = first, k = 0; r <= last && k < rows; ++r) {
        uint8_t* row = ShoeRowOf(plane, width, r);
        if (row[needle - 1] != marker) continue;
        const uint8_t* codes = module.codes.data() + static_cast<size_t>(k) * cols;
        for (int j = 0; j < cols && needle + j <= width && row[needle - 1 + j] == marker; ++j) {
            row[needle - 1 + j] = codes[j];
        }
        ++k;
    }
}

void MoveShoeBackStitch(uint8_t* plane, int width, int first, int last) {
    for (int r = first; r <= last; ++r) {
        uint8_t* row = ShoeRowOf(plane, width, r);
        int b = NextKnit(row, 1, width);
        for (int x = b == 0 ? 0 : NextKnit(row, b + 1, width); x != 0;) {
            if (row[x - 1] == ZtStitch::kBackKnitNoLink && x - b < kCrowdedAfter) {
                const int c = NextKnit(row, x + 1, width);
                // The gap search stands last because it already writes the stitch when it finds
                // room. The 9 is still in place meanwhile, so its own row is passed over. With
                // stitches at 10, 12 and 14 the span is 4 and a 9 at needle 12 may move; with 10,
                // 12 and 15 it stays.
                if (c != 0 && c - b < kCrowdedSpan && FindShoeBackGap(plane, width, first, last, x) != 0) {
                    row[x - 1] = 0;
                    // The next stitch becomes the left neighbour without being tested as a
                    // candidate itself.
                    b = c;
                    x = NextKnit(row, c + 1, width);
                    continue;
                }
            }
            b = x;
            x = NextKnit(row, x + 1, width);
        }
    }
}

int FindShoeBackGap(uint8_t* plane, int width, int first, int last, int needle) {
    if (needle < 1 || needle > width) return 0;
    for (int r = first; r <= last; ++r) {
        uint8_t* row = ShoeRowOf(plane, width, r);
        if (row[needle - 1] != 0) continue;
        const int left = GetRghtKnitPos(row, 1, needle - 1, CCPL::m_bActStep);
        int right = NextKnit(row, needle + 1, width);
        if (right == 0) right = width + 1;
        // For needle 10, stitches at 8 and 13 are 5 apart and leave room, while 8 and 12 do not.
        // The stitch arrives as 2 instead of 9, so MoveShoeBackStitch does not move it again.
        if (right - left > kRoomSpan) {
            row[needle - 1] = ZtStitch::kBackKnit;
            return 1;
        }
    }
    return 0;
}
