#include <algorithm>
#include <cstdlib>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

// Overlap blocks: a left-moving block is 2n needles of 102 followed by n of 101, a
// right-moving block n needles of 103 followed by 2n of 104. The row knits a block
// plain (code 8) and n + 2 inserted rows move its loops over step by step.

namespace {

constexpr uint8_t kLeftTail = 101;   // the n needles of a left-moving block
constexpr uint8_t kLeftHead = 102;   // its 2n needles
constexpr uint8_t kRightHead = 103;  // the n needles of a right-moving block
constexpr uint8_t kRightTail = 104;  // its 2n needles
constexpr int kMaxBlock = 15;
constexpr int kOptMode = 3;  // CCompile::InsertRow on option rows

struct BlockCheck {
    int status;     // 0 no overlap code, 1 valid blocks, -1 invalid
    int addedRows;  // n + 2 per valid block
};

BlockCheck CheckBlocks(const uint8_t* row, int width) {
    constexpr BlockCheck kInvalid = {-1, 0};
    uint8_t open = 0;  // head code of the open block, 0 when none is open
    int heads = 0;
    int tails = 0;
    bool any = false;
    bool rightSeen = false;
    int added = 0;
    for (int i = 0; i <= width; ++i) {
        const uint8_t code = i < width ? row[i] : 0;  // the row's end closes a block
        any = any || (code >= kLeftTail && code <= kRightTail);
        if (code == kLeftTail && rightSeen) return kInvalid;
        if (open == kLeftHead) {
            if (code == kLeftHead && tails == 0) {
                ++heads;
                continue;
            }
            if (code == kLeftTail) {
                ++tails;
                continue;
            }
            if (tails == 0 || heads != 2 * tails) return kInvalid;
            added += tails + 2;
        } else if (open == kRightHead) {
            if (code == kRightHead && tails > 0) return kInvalid;
            if (code == kRightHead) {
                ++heads;
                continue;
            }
            if (code == kRightTail) {
                ++tails;
                continue;
            }
            if (tails != 2 * heads) return kInvalid;
            added += heads + 2;
        }
        if (code == kLeftTail || code == kRightTail) return kInvalid;
        open = code == kLeftHead || code == kRightHead ? code : 0;
        rightSeen = rightSeen || code == kRightHead;
        heads = open != 0 ? 1 : 0;
        tails = 0;
    }
    return {any ? 1 : 0, added};
}

// Back knitting with a transfer to the front racked `rack` needles to the left
// (negative: to the right); 110 for no racking.
uint8_t BackKnitToFront(int rack) {
    if (rack == 0) return ZtStitch::kTransferToFront;
    const int n = std::abs(rack);
    if (rack > 0) return static_cast<uint8_t>(n <= 7 ? 40 + n : 200 + n);
    return static_cast<uint8_t>(n <= 7 ? 50 + n : 210 + n);
}

// A code of the transfer rows for racking n: the 1-7 form below 8 needles, else the
// 8-16 form.
uint8_t ByRack(int n, int small, int large) {
    return static_cast<uint8_t>(n <= 7 ? small + n : large + n);
}

class OverlapRows {
public:
    OverlapRows(uint8_t* const* planes, int width, int rows, uint8_t* opt, int row)
        : planes_(planes),
          width_(width),
          rows_(rows),
          opt_(opt),
          row_(row),
          stride_(RowStride(width)) {}

    // Inserts count rows above row r and the rows inserted so far: empty plane rows
    // and copies of the record below them, all with cancel knitting set.
    void Insert(int count) {
        const int group = row_ + inserted_;  // 0-based top of r's group so far
        for (int p = 0; p < 3; ++p) {
            CCompile::InsertRow(group + 2, count, width_, rows_, planes_[p], 0);
        }
        CCompile::InsertRow(group + 1, count, ZT_OPT::kSize, rows_, opt_, kOptMode);
        for (int k = 1; k <= count; ++k) {
            opt_[static_cast<size_t>(group + k) * ZT_OPT::kSize + ZT_OPT::kCancelKnit] = 1;
        }
        first_ = group + 1;
        inserted_ += count;
    }

    // Writes code at the 1-based needle, moved by shift, of the k-th row just inserted.
    void Put(int k, int needle, int shift, uint8_t code) {
        const int pos = needle + shift;
        if (pos < 1 || pos > width_) return;
        planes_[0][static_cast<size_t>(first_ + k) * stride_ + (pos - 1)] = code;
    }

private:
    uint8_t* const* planes_;
    int width_;
    int rows_;
    uint8_t* opt_;
    int row_;
    int stride_;
    int inserted_ = 0;
    int first_ = 0;
};

}  // namespace

int CCPL::GetOverlapData(uint8_t* const* planes, int width, int rows, uint8_t* opt, int row) {
    if (planes == nullptr || planes[0] == nullptr || planes[1] == nullptr || planes[2] == nullptr ||
        opt == nullptr || width <= 0 || row < 0 || row >= rows) {
        return 0;
    }
    uint8_t* line = planes[0] + static_cast<size_t>(row) * RowStride(width);
    const BlockCheck check = CheckBlocks(line, width);
    if (check.status <= 0) return check.status;
    // The inserting moves the rows above r up; the last buffer row must stay free.
    if (row + check.addedRows + 2 > rows) return -2;

    const int left = CCheck::GetLeftStart0_16(line, 1, width);
    const int right = CCheck::GetRghtEnd0_16(line, 1, width);
    OverlapRows added(planes, width, rows, opt, row);

    // Left-moving blocks, the rightmost first.
    int leftShift = 0;
    while (const int end = GetEndThisColor(line, 1, width, kLeftTail)) {
        const int n = end - GetEndNoThisColor(line, 1, end, kLeftTail);
        std::fill(line + (end - 3 * n), line + end, ZtStitch::kFrontKnitNoLink);
        if (n > kMaxBlock) return -1;
        added.Insert(n + 2);
        const int lastHead = end - n;
        for (int p = lastHead; p >= left; --p) added.Put(0, p, leftShift, ByRack(n, 30, 190));
        for (int k = 0; k < n; ++k) {
            added.Put(1 + k, end - k, leftShift, BackKnitToFront(n - 2 * k - 1));
        }
        for (int p = lastHead; p >= left + n; --p) {
            added.Put(n + 1, p, leftShift, ByRack(n, 50, 210));
        }
        leftShift += 2 * n;
    }

    // Right-moving blocks, the leftmost first.
    int rightShift = 0;
    while (const int start = LineHasThisColor(line, 1, width, kRightHead, 0)) {
        const int after = GetStartNoThisColor(line, start, width, kRightHead);
        const int n = (after != 0 ? after : width + 1) - start;
        std::fill(line + (start - 1), line + std::min(start - 1 + 3 * n, right),
                  ZtStitch::kFrontKnitNoLink);
        if (n > kMaxBlock) return -1;
        added.Insert(n + 2);
        const int firstTail = start + n;
        for (int p = firstTail; p <= right; ++p) added.Put(0, p, -rightShift, ByRack(n, 20, 180));
        for (int k = 0; k < n; ++k) {
            added.Put(1 + k, start + k, -rightShift, BackKnitToFront(-(n - 2 * k - 1)));
        }
        for (int p = firstTail; p <= right - n; ++p) {
            added.Put(n + 1, p, -rightShift, ByRack(n, 40, 200));
        }
        rightShift += 2 * n;
    }
    return 1;
}
