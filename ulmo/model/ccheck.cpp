/*
 * Answers questions about pattern rows and option records: where the stitches of a row or block
 * begin and end, whether a stretch or column is empty, which row first has a given knit type, and
 * how machine rows relate to source lines. Nothing is kept between calls and the buffers are only
 * read. Needles, rows and columns are 1-based in arguments and results, so 0 is free to mean
 * "none", while the buffers are indexed from 0 at a stride given by RowStride. The block searches
 * build on the single-row ones, and the knit-type questions share one scan.
 */
#include "ulmo/model/ccheck.h"

#include <cstddef>

#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::GetOptSrcLine;
using ulmo::RowStride;

namespace {

constexpr int kKnitTypeByte = ZT_OPT::kKnitType;

bool IsAnyCode(uint8_t code) { return code != 0; }

// No-selection and fake-transfer codes sit on a needle without making a stitch.
bool IsStitch0_16(uint8_t code) {
    return code != 0 && code != 16 && code != 186 && code != 235 && code != 236;
}

// Without a stitch, or for a null row, the answer is width + 1. In the row 0, 0, 5, 16, 0 the
// start from needle 1 is 3 with either test.
template <typename Pred>
int LeftStart(const uint8_t* row, int from, int width, Pred isStitch) {
    if (row != nullptr) {
        for (int n = from < 1 ? 1 : from; n <= width; ++n) {
            if (isStitch(row[n - 1])) return n;
        }
    }
    return width + 1;
}

// Without a stitch the answer is from - 1, so for from = 1 an empty row has its start (width + 1)
// right of its end (0). In the row 0, 0, 5, 16, 0 the end is 4 with IsAnyCode but 3 with
// IsStitch0_16.
template <typename Pred>
int RghtEnd(const uint8_t* row, int from, int width, Pred isStitch) {
    if (row != nullptr) {
        for (int n = width; n >= from && n >= 1; --n) {
            if (isStitch(row[n - 1])) return n;
        }
    }
    return from - 1;
}

int FirstRowOfKnitType(const uint8_t* records, int recordWidth, int rows, uint8_t type) {
    if (records == nullptr) return 0;
    const size_t stride = static_cast<size_t>(RowStride(recordWidth));
    // A record too short to hold the knit-type byte would make the loop read into the next record.
    if (stride <= kKnitTypeByte) return 0;
    for (int r = 0; r < rows; ++r) {
        if (records[r * stride + kKnitTypeByte] == type) return r + 1;
    }
    return 0;
}

}  // namespace

int CCheck::GetLeftStart(const uint8_t* row, int from, int width) {
    return LeftStart(row, from, width, IsAnyCode);
}

int CCheck::GetRghtEnd(const uint8_t* row, int from, int width) {
    return RghtEnd(row, from, width, IsAnyCode);
}

int CCheck::GetLeftStart0_16(const uint8_t* row, int from, int width) {
    return LeftStart(row, from, width, IsStitch0_16);
}

int CCheck::GetRghtEnd0_16(const uint8_t* row, int from, int width) {
    return RghtEnd(row, from, width, IsStitch0_16);
}

// An empty row gives width + 1 and so never lowers the minimum; if the whole block is empty, that
// is the answer. `last` is not checked against the height of the plane.
int CCheck::GetMostLeftPos(const uint8_t* plane, int width, int first, int last) {
    int most = width + 1;
    if (plane == nullptr) return most;
    const size_t stride = static_cast<size_t>(RowStride(width));
    for (int r = first < 1 ? 1 : first; r <= last; ++r) {
        const int left = GetLeftStart0_16(plane + (r - 1) * stride, 1, width);
        if (left < most) most = left;
    }
    return most;
}

// The mirror of GetMostLeftPos: empty rows give 0 and never raise the maximum.
int CCheck::GetMostRghtPos(const uint8_t* plane, int width, int first, int last) {
    int most = 0;
    if (plane == nullptr) return most;
    const size_t stride = static_cast<size_t>(RowStride(width));
    for (int r = first < 1 ? 1 : first; r <= last; ++r) {
        const int right = GetRghtEnd0_16(plane + (r - 1) * stride, 1, width);
        if (right > most) most = right;
    }
    return most;
}

int CCheck::IsNull(const uint8_t* row, int from, int to) {
    if (row == nullptr) return 1;
    int n = from < 1 ? 1 : from;
    // Blocks of bytes or-ed together without a branch, which the compiler vectorises:
    // the repair asks this of every row.
    constexpr int kBlock = 64;
    // Only whole blocks are taken, and the loop below does the rest: for needles 1 to 130 the
    // blocks are 1-64 and 65-128, leaving 129 and 130. An empty range gives 1.
    for (; n + kBlock - 1 <= to; n += kBlock) {
        uint8_t any = 0;
        for (int k = 0; k < kBlock; ++k) any |= row[n - 1 + k];
        if (any != 0) return 0;
    }
    for (; n <= to; ++n) {
        if (row[n - 1] != 0) return 0;
    }
    return 1;
}

int CCheck::IsNull(const uint16_t* row, int from, int to) {
    if (row == nullptr) return 1;
    for (int n = from < 1 ? 1 : from; n <= to; ++n) {
        if (row[n - 1] != 0) return 0;
    }
    return 1;
}

// The sense is the reverse of IsNull: 0 means that the column is blank, otherwise the result is
// the first row with a value. A null buffer or a column outside the stride also gives 0.
int CCheck::IsNullCol(const uint8_t* records, int recordWidth, int rows, int column) {
    const size_t stride = static_cast<size_t>(RowStride(recordWidth));
    if (records == nullptr || column < 1 || static_cast<size_t>(column) > stride) return 0;
    for (int r = 0; r < rows; ++r) {
        if (records[r * stride + column - 1] != 0) return r + 1;
    }
    return 0;
}

int CCheck::HasTflwSpread(const uint8_t* records, int recordWidth, int rows) {
    return FirstRowOfKnitType(records, recordWidth, rows, ZtKnit::kTflwSpread);
}

int CCheck::HasIntasiaDot(const uint8_t* records, int recordWidth, int rows) {
    return FirstRowOfKnitType(records, recordWidth, rows, ZtKnit::kFastIntasia);
}

int CCheck::HasNeckMode(const uint8_t* records, int recordWidth, int rows) {
    return FirstRowOfKnitType(records, recordWidth, rows, ZtKnit::kVNeck);
}

int CCheck::GetSrcLine(const uint8_t* records, int recordWidth, int row) {
    const size_t stride = static_cast<size_t>(RowStride(recordWidth));
    if (records == nullptr || row < 1 || stride <= ZT_OPT::kSrcLine + 1) return 0;
    return GetOptSrcLine(records + (row - 1) * stride);
}

int CCheck::GetDesLine(const uint8_t* records, int recordWidth, int p, int rows) {
    int answer = 1;
    for (int r = p < 1 ? 1 : p; r <= rows; ++r) {
        if (GetSrcLine(records, recordWidth, r) > p) break;
        answer = r;
    }
    return answer;
}

// Each area spans a code's first to last needle, even across other codes, so areas can overlap.
// The row 5, 0, 7, 5 gives code 5 with 1-4 and code 7 with 3-3, in ascending order of code.
// Needles are stored as int16_t, which limits width to 32767.
int CCheck::GetColorArea(std::vector<tagSUOGU>& areas, const uint8_t* row, int width) {
    areas.clear();
    if (row == nullptr) return 0;
    int first[256] = {};
    int last[256] = {};
    for (int n = 1; n <= width; ++n) {
        const uint8_t code = row[n - 1];
        if (code == 0) continue;
        // 0 can stand for "not seen yet" because needles count from 1.
        if (first[code] == 0) first[code] = n;
        last[code] = n;
    }
    for (int code = 1; code < 256; ++code) {
        if (first[code] == 0) continue;
        areas.push_back(tagSUOGU{static_cast<uint8_t>(code), static_cast<int16_t>(first[code]),
                                 static_cast<int16_t>(last[code]), 0});
    }
    return static_cast<int>(areas.size());
}
