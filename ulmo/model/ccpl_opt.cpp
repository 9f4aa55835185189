/*
 * Works on whole option records: copies them for inserted rows, searches them for end marks and
 * carriers, and compares two rows needle by needle to place transfers. Row numbers in arguments
 * and results count from 1. The searches report a miss in different ways, such as -1 from
 * GetHeight, 0 from GetMastEnd and carrier 1 from GetFirstGauzeOfCloth, so callers cannot share
 * one test.
 */
#include <algorithm>
#include <cstring>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsEndRowMark;
using ulmo::RowStride;

// Whole option rows: copies for inserted rows, end rows, first carriers, and the
// automatic transfer row.

namespace {

// Per-row work bytes that a copy made for an inserted row must not repeat: small
// figure, macro, cam slot, empty-row marks, knit type, style, yarn group, knot
// carrier, direction, clamps and cutter, end mark, start board, reserved columns.
constexpr int kWorkBytes[] = {3,  9,  13, 18, 19, 54,  55,  56,  62,
                              65, 75, 76, 77, 95, 112, 119, 122, 125};

bool IsPlainRow(const uint8_t* opt) {
    return ZtKnit::Normalize(opt[ZT_OPT::kKnitType]) == ZtKnit::kPlain;
}

}  // namespace

void CCPL::CopyOpt(uint8_t* des, const uint8_t* src, int len) {
    if (des == nullptr || src == nullptr || len <= 0) return;
    // memmove lets source and target overlap or be the same record, which then only loses its work
    // bytes.
    std::memmove(des, src, static_cast<size_t>(len));
    for (int byte : kWorkBytes) {
        if (byte < len) des[byte] = 0;
    }
}

int CCPL::GetHeight(const uint8_t* opt, int stride, int count) {
    stride = RowStride(stride);
    if (opt == nullptr || stride <= ZT_OPT::kEndMark) return -1;
    for (int r = 0; r < count; ++r) {
        // The end row belongs to the pattern, so a mark at index 4 gives height 5. The -1 of a
        // miss makes a loop up to the height run zero times.
        if (IsEndRowMark(opt[static_cast<size_t>(r) * stride + ZT_OPT::kEndMark])) return r + 1;
    }
    return -1;
}

int CCPL::GetMastEnd(const uint8_t* opt, int stride, int first, int count) {
    stride = RowStride(stride);
    if (opt == nullptr || stride <= ZT_OPT::kEndMark) return 0;
    for (int r = std::max(first, 1); r <= count; ++r) {
        if (opt[static_cast<size_t>(r - 1) * stride + ZT_OPT::kEndMark] == ZT_OPT::kMastEnd) {
            return r;
        }
    }
    return 0;
}

uint8_t CCPL::GetFirstGauzeOfCloth(const uint8_t* opt, int count) {
    if (opt == nullptr) return 1;
    for (int r = 0; r < count; ++r) {
        const uint8_t* row = opt + static_cast<size_t>(r) * ZT_OPT::kSize;
        if (!IsPlainRow(row)) continue;
        // Gauze1 goes before Gauze2 within a row, and rows of other knit types are passed over
        // even if these bytes hold a carrier.
        if (ulmo::IsValidGauze(row[ZT_OPT::kGauze1])) return row[ZT_OPT::kGauze1];
        if (ulmo::IsValidGauze(row[ZT_OPT::kGauze2])) return row[ZT_OPT::kGauze2];
    }
    return 1;
}

uint8_t CCPL::GetNextValidGauze(const uint8_t* const* planes, int width, int from, int to,
                                int first, int count, const uint8_t* opt) {
    if (planes == nullptr || planes[0] == nullptr || planes[1] == nullptr || opt == nullptr) {
        return 0;
    }
    const size_t stride = static_cast<size_t>(RowStride(width));
    from = std::max(from, 1);
    to = std::min(to, width);
    uint8_t value = 0;
    for (int r = std::max(first, 1); r <= count; ++r) {
        const uint8_t* row = opt + static_cast<size_t>(r - 1) * ZT_OPT::kSize;
        if (IsPlainRow(row)) {
            value = row[ZT_OPT::kGauze1];
        } else {
            value = HasYarnColor(planes[0] + (r - 1) * stride, from, to);
            // The second plane is searched only when the first shows no carrier colour in the
            // range.
            if (value == 0) value = GetFirstIntasiaYarn(planes[1] + (r - 1) * stride, from, to);
        }
        if (ulmo::IsValidGauze(value)) return value;
    }
    // Without a valid carrier this is the value of the last row read, or 0 if none was read, so
    // the caller must check it again.
    return value;
}

int CCPL::HasColorInCol(const uint8_t* grid, int width, int first, int count, int column,
                        uint8_t code) {
    if (grid == nullptr || column < 1 || column > width) return 0;
    const size_t stride = static_cast<size_t>(RowStride(width));
    for (int r = std::max(first, 1); r <= count; ++r) {
        if (grid[(r - 1) * stride + (column - 1)] == code) return 1;
    }
    return 0;
}

int CCPL::GetAutoTranData(uint8_t* out, const uint8_t* row, const uint8_t* next, int width,
                          const uint8_t (*actStep)[5]) {
    if (out == nullptr || row == nullptr || next == nullptr || actStep == nullptr) return 0;
    constexpr uint8_t kToBack = 100;
    constexpr uint8_t kToFront = 110;
    constexpr uint8_t kEmptyRecord = 249;  // stands for the air-layer colours 241-255
    int wrote = 0;
    for (int i = 0; i < width; ++i) {
        const int a = actStep[row[i]][4];
        // The next row's codes are folded into one table entry per group, so 165 is looked up as 1
        // and 145 as 2.
        uint8_t code = next[i];
        if (code >= 161 && code <= 176)
            code = 1;
        else if (code >= 141 && code <= 156)
            code = 2;
        else if (code >= 121 && code <= 136)
            code = 3;
        else if (code >= 241)
            code = kEmptyRecord;
        const int b = actStep[code][4];
        uint8_t transfer = 0;
        // A row entry of 3 can go either way: against 2 it gives 100, against 1 it gives 110.
        // Equal entries need no transfer.
        if ((a == 1 || a == 3) && b == 2)
            transfer = kToBack;
        else if ((a == 2 || a == 3) && b == 1)
            transfer = kToFront;
        // Other needles keep what out held before, so the caller must fill it first.
        if (transfer != 0) {
            out[i] = transfer;
            wrote = 1;
        }
    }
    return wrote;
}
